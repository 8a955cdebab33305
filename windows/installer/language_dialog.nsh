  ; The uninstaller speaks the language the installer was run in.
  !define MUI_LANGDLL_REGISTRY_ROOT HKLM
  !define MUI_LANGDLL_REGISTRY_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zahlomat"
  !define MUI_LANGDLL_REGISTRY_VALUENAME "Installer Language"
  ; The dialog is offered every time, preselected from a former choice or else from Windows' display language.
  !define MUI_LANGDLL_ALWAYSSHOW
  !define MUI_LANGDLL_WINDOWTITLE "Zahlomat"
  !define MUI_LANGDLL_INFO "Sprache / Language"
