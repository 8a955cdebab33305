; SPDX-License-Identifier: LicenseRef-Zahlomat
; The installer's and the uninstaller's own texts in English; @LANG@ stands for
; the language's NSIS name.
LangString LicenceHeading @LANG@ "Licence: the German version prevails"
LangString LicenceSubheading @LANG@ "The German version, which prevails, comes first; the English translation follows it."
LangString StartZahlomat @LANG@ "Start Zahlomat"
LangString DesktopShortcut @LANG@ "Create a shortcut on the desktop"
; The Start-menu shortcuts' names, without ".lnk"; "Zahlomat" itself is the same in every language.
LangString OwnPhotosShortcut @LANG@ "Zahlomat – Your own photos…"
LangString UninstallShortcut @LANG@ "Uninstall Zahlomat"
LangString AlreadyInstalled @LANG@ "Zahlomat is already installed. $\n$\nRemove the old version and install the new one?"
LangString UninstallFailed @LANG@ "The old version could not be removed."
LangString RemovedAll @LANG@ "Zahlomat has been removed from this computer."
; Line breaks as the page's InstallOptions file writes them.
LangString KeptPhotos @LANG@ "Zahlomat has been removed from this computer.\r\n\r\nPhotos and other files that you put into the program's folder yourself have been kept there:\r\n$INSTDIR"
LangString UninstallingFrom @LANG@ "Remove from:"
