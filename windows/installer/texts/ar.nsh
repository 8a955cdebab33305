; SPDX-License-Identifier: LicenseRef-Zahlomat
; The installer's and the uninstaller's own texts in Arabic; @LANG@ stands for
; the language's NSIS name.
LangString LicenceHeading @LANG@ "الترخيص: النسخة الألمانية هي المعتمدة"
LangString LicenceSubheading @LANG@ "تأتي أولًا النسخة الألمانية، وهي المعتمدة، وتليها الترجمة العربية."
LangString StartZahlomat @LANG@ "تشغيل Zahlomat"
LangString DesktopShortcut @LANG@ "إنشاء اختصار على سطح المكتب"
; The Start-menu shortcuts' names, without ".lnk"; "Zahlomat" itself is the same in every language.
LangString OwnPhotosShortcut @LANG@ "Zahlomat – صوري الخاصة…"
LangString UninstallShortcut @LANG@ "إلغاء تثبيت Zahlomat"
LangString AlreadyInstalled @LANG@ "برنامج Zahlomat مثبّت من قبل. $\n$\nإزالة النسخة القديمة وتثبيت النسخة الجديدة؟"
LangString UninstallFailed @LANG@ "تعذّرت إزالة النسخة القديمة."
LangString RemovedAll @LANG@ "تمت إزالة Zahlomat من هذا الحاسوب."
; Line breaks as the page's InstallOptions file writes them.
LangString KeptPhotos @LANG@ "تمت إزالة Zahlomat من هذا الحاسوب.\r\n\r\nأما الصور والملفات الأخرى التي أُضيفت يدويًا إلى مجلد البرنامج فقد بقيت فيه:\r\n$INSTDIR"
LangString UninstallingFrom @LANG@ "إزالة من:"
