; SPDX-License-Identifier: LicenseRef-Zahlomat
; The installer's and the uninstaller's own texts in French; @LANG@ stands for
; the language's NSIS name.
LangString LicenceHeading @LANG@ "Licence : seule la version allemande fait foi"
LangString LicenceSubheading @LANG@ "La version allemande, qui fait foi, vient en premier ; la traduction française la suit."
LangString StartZahlomat @LANG@ "Lancer Zahlomat"
LangString DesktopShortcut @LANG@ "Créer un raccourci sur le bureau"
; The Start-menu shortcuts' names, without ".lnk"; "Zahlomat" itself is the same in every language.
LangString OwnPhotosShortcut @LANG@ "Zahlomat – Mes photos…"
LangString UninstallShortcut @LANG@ "Désinstaller Zahlomat"
LangString AlreadyInstalled @LANG@ "Zahlomat est déjà installé. $\n$\nSupprimer l’ancienne version et installer la nouvelle ?"
LangString UninstallFailed @LANG@ "L’ancienne version n’a pas pu être supprimée."
LangString RemovedAll @LANG@ "Zahlomat a été supprimé de cet ordinateur."
; Line breaks as the page's InstallOptions file writes them.
LangString KeptPhotos @LANG@ "Zahlomat a été supprimé de cet ordinateur.\r\n\r\nLes photos et les autres fichiers que vous avez placés vous-même dans le dossier du programme y sont restés :\r\n$INSTDIR"
LangString UninstallingFrom @LANG@ "Supprimer de :"
