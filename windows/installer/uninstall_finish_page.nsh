  ; The uninstaller's last page names what it kept; the text goes to the
  ; page's InstallOptions file, where line breaks are written \r\n.
  Var UNINSTALL_FINISH_TEXT
  !define MUI_FINISHPAGE_TEXT "$UNINSTALL_FINISH_TEXT"
  !insertmacro MUI_UNPAGE_FINISH
