  ; "Zahlomat starten", ticked, and the desktop shortcut, unticked.
  !define MUI_FINISHPAGE_RUN
  !define MUI_FINISHPAGE_RUN_TEXT "$(StartZahlomat)"
  !define MUI_FINISHPAGE_RUN_FUNCTION StartZahlomat
  !define MUI_FINISHPAGE_SHOWREADME
  !define MUI_FINISHPAGE_SHOWREADME_TEXT "$(DesktopShortcut)"
  !define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
  !define MUI_FINISHPAGE_SHOWREADME_FUNCTION CreateDesktopShortcut
