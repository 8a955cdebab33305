;--------------------------------
; Zahlomat's own steps

; The Start-menu shortcuts' names the installer recorded, in its language.
Var OWN_PHOTOS_LINK
Var UNINSTALL_LINK

; The modern interface appends a blank to every page's title.
Function TitleWithoutBlank
  SendMessage $HWNDPARENT ${WM_SETTEXT} 0 "STR:$(^SetupCaption)"
FunctionEnd
Function un.TitleWithoutBlank
  SendMessage $HWNDPARENT ${WM_SETTEXT} 0 "STR:$(^UninstallCaption)"
FunctionEnd

; The game runs without the installer's administrator rights: Explorer,
; running as the user, opens the Start-menu shortcut, which starts it in the
; program's folder beside the demo photos. Without that shortcut it starts
; from here, in the program's folder.
Function StartZahlomat
  IfFileExists "$SMPROGRAMS\$STARTMENU_FOLDER\Zahlomat.lnk" 0 direct
    Exec '"$WINDIR\explorer.exe" "$SMPROGRAMS\$STARTMENU_FOLDER\Zahlomat.lnk"'
    Return
  direct:
  SetOutPath "$INSTDIR"
  Exec '"$INSTDIR\zahlomat.exe"'
FunctionEnd

Function CreateDesktopShortcut
  SetOutPath "$INSTDIR"
  CreateShortCut "$DESKTOP\Zahlomat.lnk" "$INSTDIR\zahlomat.exe" "--language $(LanguageCode)"
FunctionEnd

; What the uninstaller's last page says: whether the program's folder is
; gone or kept what the user put there.
!macro UninstallFinishText
  StrCpy $UNINSTALL_FINISH_TEXT "$(RemovedAll)"
  IfFileExists "$INSTDIR\*.*" 0 +2
    StrCpy $UNINSTALL_FINISH_TEXT "$(KeptPhotos)"
!macroend
