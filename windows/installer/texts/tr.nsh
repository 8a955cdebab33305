; SPDX-License-Identifier: LicenseRef-Zahlomat
; The installer's and the uninstaller's own texts in Turkish; @LANG@ stands for
; the language's NSIS name.
LangString LicenceHeading @LANG@ "Lisans: Almanca metin geçerlidir"
LangString LicenceSubheading @LANG@ "Önce geçerli olan Almanca metin, ardından onun Türkçe çevirisi gelir."
LangString StartZahlomat @LANG@ "Zahlomat'ı başlat"
LangString DesktopShortcut @LANG@ "Masaüstünde kısayol oluştur"
; The Start-menu shortcuts' names, without ".lnk"; "Zahlomat" itself is the same in every language.
LangString OwnPhotosShortcut @LANG@ "Zahlomat – Kendi fotoğraflarım…"
LangString UninstallShortcut @LANG@ "Zahlomat'ı kaldır"
LangString AlreadyInstalled @LANG@ "Zahlomat zaten kurulu. $\n$\nEski sürüm kaldırılıp yeni sürüm kurulsun mu?"
LangString UninstallFailed @LANG@ "Eski sürüm kaldırılamadı."
LangString RemovedAll @LANG@ "Zahlomat bu bilgisayardan kaldırıldı."
; Line breaks as the page's InstallOptions file writes them.
LangString KeptPhotos @LANG@ "Zahlomat bu bilgisayardan kaldırıldı.\r\n\r\nProgram klasörüne kendiniz koyduğunuz fotoğraflar ve diğer dosyalar silinmedi, orada duruyor:\r\n$INSTDIR"
LangString UninstallingFrom @LANG@ "Kaldırılacak yer:"
