; SPDX-License-Identifier: LicenseRef-Zahlomat
; The installer's and the uninstaller's own texts in Russian; @LANG@ stands for
; the language's NSIS name.
LangString LicenceHeading @LANG@ "Лицензия: действует немецкая версия"
LangString LicenceSubheading @LANG@ "Сначала действующая немецкая версия, за ней — русский перевод."
LangString StartZahlomat @LANG@ "Запустить Zahlomat"
LangString DesktopShortcut @LANG@ "Создать ярлык на рабочем столе"
; The Start-menu shortcuts' names, without ".lnk"; "Zahlomat" itself is the same in every language.
LangString OwnPhotosShortcut @LANG@ "Zahlomat – Свои фото…"
LangString UninstallShortcut @LANG@ "Удалить Zahlomat"
LangString AlreadyInstalled @LANG@ "Zahlomat уже установлен. $\n$\nУдалить старую версию и установить новую?"
LangString UninstallFailed @LANG@ "Не удалось удалить старую версию."
LangString RemovedAll @LANG@ "Zahlomat удалён с этого компьютера."
; Line breaks as the page's InstallOptions file writes them.
LangString KeptPhotos @LANG@ "Zahlomat удалён с этого компьютера.\r\n\r\nФото и другие файлы, которые вы сами положили в папку программы, остались там:\r\n$INSTDIR"
LangString UninstallingFrom @LANG@ "Удаление из:"
