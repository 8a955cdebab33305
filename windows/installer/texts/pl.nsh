; SPDX-License-Identifier: LicenseRef-Zahlomat
; The installer's and the uninstaller's own texts in Polish; @LANG@ stands for
; the language's NSIS name.
LangString LicenceHeading @LANG@ "Licencja: wiążąca jest wersja niemiecka"
LangString LicenceSubheading @LANG@ "Najpierw wiążąca wersja niemiecka, po niej tłumaczenie na język polski."
LangString StartZahlomat @LANG@ "Uruchom Zahlomat"
LangString DesktopShortcut @LANG@ "Utwórz skrót na pulpicie"
; The Start-menu shortcuts' names, without ".lnk"; "Zahlomat" itself is the same in every language.
LangString OwnPhotosShortcut @LANG@ "Zahlomat – Własne zdjęcia…"
LangString UninstallShortcut @LANG@ "Odinstaluj Zahlomat"
LangString AlreadyInstalled @LANG@ "Zahlomat jest już zainstalowany. $\n$\nUsunąć starą wersję i zainstalować nową?"
LangString UninstallFailed @LANG@ "Nie udało się usunąć starej wersji."
LangString RemovedAll @LANG@ "Zahlomat został usunięty z tego komputera."
; Line breaks as the page's InstallOptions file writes them.
LangString KeptPhotos @LANG@ "Zahlomat został usunięty z tego komputera.\r\n\r\nZdjęcia i inne pliki dodane samodzielnie do folderu programu pozostały tam:\r\n$INSTDIR"
LangString UninstallingFrom @LANG@ "Usuwanie z:"
