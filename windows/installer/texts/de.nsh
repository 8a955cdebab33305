; SPDX-License-Identifier: LicenseRef-Zahlomat
; The installer's and the uninstaller's own texts in German; @LANG@ stands for
; the language's NSIS name.
LangString LicenceHeading @LANG@ "Lizenz: es gilt die deutsche Fassung"
LangString LicenceSubheading @LANG@ "Die deutsche Fassung steht vorn, die englische Übersetzung folgt ihr."
LangString StartZahlomat @LANG@ "Zahlomat starten"
LangString DesktopShortcut @LANG@ "Verknüpfung auf dem Desktop anlegen"
; The Start-menu shortcuts' names, without ".lnk"; "Zahlomat" itself is the same in every language.
LangString OwnPhotosShortcut @LANG@ "Zahlomat – Eigene Fotos …"
LangString UninstallShortcut @LANG@ "Zahlomat entfernen"
LangString AlreadyInstalled @LANG@ "Zahlomat ist schon installiert. $\n$\nDie alte Version entfernen und die neue installieren?"
LangString UninstallFailed @LANG@ "Die alte Version konnte nicht entfernt werden."
LangString RemovedAll @LANG@ "Zahlomat wurde von diesem Computer entfernt."
; Line breaks as the page's InstallOptions file writes them.
LangString KeptPhotos @LANG@ "Zahlomat wurde von diesem Computer entfernt.\r\n\r\nFotos und andere Dateien, die Sie selbst in den Programmordner gelegt haben, sind dort geblieben:\r\n$INSTDIR"
LangString UninstallingFrom @LANG@ "Wird entfernt aus:"
