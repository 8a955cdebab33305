; SPDX-License-Identifier: LicenseRef-Zahlomat
; The installer's and the uninstaller's own texts in Ukrainian; @LANG@ stands for
; the language's NSIS name.
LangString LicenceHeading @LANG@ "Ліцензія: чинною є німецька версія"
LangString LicenceSubheading @LANG@ "Спершу німецька версія, яка є чинною, за нею — український переклад."
LangString StartZahlomat @LANG@ "Запустити Zahlomat"
LangString DesktopShortcut @LANG@ "Створити ярлик на робочому столі"
; The Start-menu shortcuts' names, without ".lnk"; "Zahlomat" itself is the same in every language.
LangString OwnPhotosShortcut @LANG@ "Zahlomat – Власні фото…"
LangString UninstallShortcut @LANG@ "Видалити Zahlomat"
LangString AlreadyInstalled @LANG@ "Zahlomat уже встановлено. $\n$\nВидалити стару версію і встановити нову?"
LangString UninstallFailed @LANG@ "Не вдалося видалити стару версію."
LangString RemovedAll @LANG@ "Zahlomat видалено з цього комп’ютера."
; Line breaks as the page's InstallOptions file writes them.
LangString KeptPhotos @LANG@ "Zahlomat видалено з цього комп’ютера.\r\n\r\nФото та інші файли, які ви самі поклали в теку програми, залишилися там:\r\n$INSTDIR"
LangString UninstallingFrom @LANG@ "Видалення з:"
