; SPDX-License-Identifier: LicenseRef-Zahlomat
; The installer's and the uninstaller's own texts in Persian; @LANG@ stands for
; the language's NSIS name.
LangString LicenceHeading @LANG@ "مجوز: نسخهٔ آلمانی معتبر است"
LangString LicenceSubheading @LANG@ "اول نسخهٔ آلمانی آمده که معتبر است و پس از آن ترجمهٔ فارسی."
LangString StartZahlomat @LANG@ "اجرای Zahlomat"
LangString DesktopShortcut @LANG@ "ساختن میان‌بر روی دسکتاپ"
; The Start-menu shortcuts' names, without ".lnk"; "Zahlomat" itself is the same in every language.
LangString OwnPhotosShortcut @LANG@ "Zahlomat – عکس‌های خودم…"
LangString UninstallShortcut @LANG@ "حذف Zahlomat"
LangString AlreadyInstalled @LANG@ "برنامهٔ Zahlomat از قبل نصب شده است. $\n$\nنسخهٔ قدیمی حذف و نسخهٔ تازه نصب شود؟"
LangString UninstallFailed @LANG@ "نسخهٔ قدیمی حذف نشد."
LangString RemovedAll @LANG@ "برنامهٔ Zahlomat از این کامپیوتر حذف شد."
; Line breaks as the page's InstallOptions file writes them.
LangString KeptPhotos @LANG@ "برنامهٔ Zahlomat از این کامپیوتر حذف شد.\r\n\r\nعکس‌ها و فایل‌های دیگری که خودتان در پوشهٔ برنامه گذاشته بودید، همان‌جا مانده‌اند:\r\n$INSTDIR"
LangString UninstallingFrom @LANG@ "حذف از:"
