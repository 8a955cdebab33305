# SPDX-License-Identifier: LicenseRef-Zahlomat
# Sourced by the installer tests: what the installer shows in each language
# the game speaks, keyed by the language's code; a language the game speaks
# without its row here fails the test.
# installer_language CODE: sets $locale (the Unix locale whose display
# language Wine gives Windows), the installer's and the uninstaller's window
# titles $setup and $removal, the heading of the licence's text after the
# German one $licence_translation, and the Start-menu shortcuts' names
# $own_photos and $uninstall, and $direction, "rtl" for an installer laid
# out from right to left, else "ltr".
# One row a language: CODE|LOCALE|SETUP|REMOVAL|LICENCE TRANSLATION|OWN PHOTOS|UNINSTALL|DIRECTION.
# NSIS's Persian window titles end in a blank of their own.
installer_language_rows() {
  cat <<'TABLE'
de|de_DE|Installation von Zahlomat|Deinstallation von Zahlomat|English|Zahlomat – Eigene Fotos …|Zahlomat entfernen|ltr
en|en_US|Zahlomat Setup|Zahlomat Uninstall|English|Zahlomat – Your own photos…|Uninstall Zahlomat|ltr
fr|fr_FR|Installation de Zahlomat|Désinstallation de Zahlomat|Français (traduction)|Zahlomat – Mes photos…|Désinstaller Zahlomat|ltr
es|es_ES|Instalación de Zahlomat|Desinstalación de Zahlomat|Español (traducción)|Zahlomat – Mis fotos…|Desinstalar Zahlomat|ltr
tr|tr_TR|Zahlomat Kurulumu|Zahlomat Kaldırma|Türkçe (çeviri)|Zahlomat – Kendi fotoğraflarım…|Zahlomat'ı kaldır|ltr
pl|pl_PL|Instalator Zahlomat|Deinstalator Zahlomat|Polski (tłumaczenie)|Zahlomat – Własne zdjęcia…|Odinstaluj Zahlomat|ltr
uk|uk_UA|Zahlomat Встановлення|Zahlomat Видалення|Українська (переклад)|Zahlomat – Власні фото…|Видалити Zahlomat|ltr
ru|ru_RU|Установка Zahlomat|Удаление Zahlomat|Русский (перевод)|Zahlomat – Свои фото…|Удалить Zahlomat|ltr
it|it_IT|Installazione di Zahlomat|Disinstallazione di Zahlomat|Italiano (traduzione)|Zahlomat – Le mie foto…|Disinstalla Zahlomat|ltr
pt_BR|pt_BR|Instalação do Zahlomat|Desinstalação do Zahlomat|Português do Brasil (tradução)|Zahlomat – Minhas fotos…|Desinstalar o Zahlomat|ltr
ar|ar_SA|تنصيب Zahlomat|إزالة Zahlomat|العربية (ترجمة)|Zahlomat – صوري الخاصة…|إلغاء تثبيت Zahlomat|rtl
fa|fa_IR|نصب Zahlomat |حذف Zahlomat |فارسی (ترجمه)|Zahlomat – عکس‌های خودم…|حذف Zahlomat|rtl
TABLE
}
installer_language() {
  local row
  row=$(installer_language_rows | grep "^$1|") || fail "tests/windows/installer_languages.sh has no row for the language $1"
  IFS='|' read -r _ locale setup removal licence_translation own_photos uninstall direction <<<"$row"
}
