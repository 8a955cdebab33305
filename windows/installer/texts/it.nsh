; SPDX-License-Identifier: LicenseRef-Zahlomat
; The installer's and the uninstaller's own texts in Italian; @LANG@ stands for
; the language's NSIS name.
LangString LicenceHeading @LANG@ "Licenza: fa fede solo la versione tedesca"
LangString LicenceSubheading @LANG@ "Prima viene la versione tedesca, che fa fede; poi segue la traduzione italiana."
LangString StartZahlomat @LANG@ "Avvia Zahlomat"
LangString DesktopShortcut @LANG@ "Crea un collegamento sul desktop"
; The Start-menu shortcuts' names, without ".lnk"; "Zahlomat" itself is the same in every language.
LangString OwnPhotosShortcut @LANG@ "Zahlomat – Le mie foto…"
LangString UninstallShortcut @LANG@ "Disinstalla Zahlomat"
LangString AlreadyInstalled @LANG@ "Zahlomat è già installato. $\n$\nRimuovere la vecchia versione e installare quella nuova?"
LangString UninstallFailed @LANG@ "Non è stato possibile rimuovere la vecchia versione."
LangString RemovedAll @LANG@ "Zahlomat è stato rimosso da questo computer."
; Line breaks as the page's InstallOptions file writes them.
LangString KeptPhotos @LANG@ "Zahlomat è stato rimosso da questo computer.\r\n\r\nLe foto e gli altri file che hai messo tu nella cartella del programma sono rimasti lì:\r\n$INSTDIR"
LangString UninstallingFrom @LANG@ "Rimozione da:"
