  ; The uninstaller speaks the language the installer was run in.
  !define MUI_LANGDLL_REGISTRY_ROOT HKLM
  !define MUI_LANGDLL_REGISTRY_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zahlomat"
  !define MUI_LANGDLL_REGISTRY_VALUENAME "Installer Language"
  ; The dialog is offered every time, preselected from a former choice or else from Windows' display language.
  !define MUI_LANGDLL_ALWAYSSHOW
  !define MUI_LANGDLL_WINDOWTITLE "Zahlomat"
  !define MUI_LANGDLL_INFO "Sprache / Language"

  ; The German licence text comes first where the installer speaks German;
  ; elsewhere the English translation does, under a heading that names the German as the one that holds.
  LicenseLangString LicenceFile ${LANG_GERMAN} "@CPACK_RESOURCE_FILE_LICENSE@"
  LicenseLangString LicenceFile ${LANG_ENGLISH} "@ZAHLOMAT_LICENCE@"
  LicenseLangString LicenceFile ${LANG_FRENCH} "@ZAHLOMAT_LICENCE@"
  LicenseLangString LicenceFile ${LANG_SPANISH} "@ZAHLOMAT_LICENCE@"
  LicenseLangString LicenceFile ${LANG_TURKISH} "@ZAHLOMAT_LICENCE@"
  LicenseLangString LicenceFile ${LANG_POLISH} "@ZAHLOMAT_LICENCE@"
  LicenseLangString LicenceFile ${LANG_UKRAINIAN} "@ZAHLOMAT_LICENCE@"

  ; The game's --language option.
  LangString LanguageCode ${LANG_GERMAN} "de"
  LangString LanguageCode ${LANG_ENGLISH} "en"
  LangString LanguageCode ${LANG_FRENCH} "fr"
  LangString LanguageCode ${LANG_SPANISH} "es"
  LangString LanguageCode ${LANG_TURKISH} "tr"
  LangString LanguageCode ${LANG_POLISH} "pl"
  LangString LanguageCode ${LANG_UKRAINIAN} "uk"

  LangString LicenceHeading ${LANG_GERMAN} "Lizenz: es gilt die deutsche Fassung"
  LangString LicenceHeading ${LANG_ENGLISH} "Licence: the German version holds"
  LangString LicenceHeading ${LANG_FRENCH} "Licence : seule la version allemande fait foi"
  LangString LicenceHeading ${LANG_SPANISH} "Licencia: prevalece la versión alemana"
  LangString LicenceHeading ${LANG_TURKISH} "Lisans: Almanca metin geçerlidir"
  LangString LicenceHeading ${LANG_POLISH} "Licencja: wiążąca jest wersja niemiecka"
  LangString LicenceHeading ${LANG_UKRAINIAN} "Ліцензія: чинною є німецька версія"

  LangString LicenceSubheading ${LANG_GERMAN} "Die deutsche Fassung steht vorn, die englische Übersetzung folgt ihr."
  LangString LicenceSubheading ${LANG_ENGLISH} "The English translation comes first; the German version that holds follows it."
  LangString LicenceSubheading ${LANG_FRENCH} "La traduction anglaise vient d'abord ; la version allemande, qui fait foi, la suit."
  LangString LicenceSubheading ${LANG_SPANISH} "Primero figura la traducción inglesa; después, la versión alemana, que es la que prevalece."
  LangString LicenceSubheading ${LANG_TURKISH} "Önce İngilizce çeviri, ardından geçerli olan Almanca metin gelir."
  LangString LicenceSubheading ${LANG_POLISH} "Najpierw tłumaczenie angielskie, po nim wiążąca wersja niemiecka."
  LangString LicenceSubheading ${LANG_UKRAINIAN} "Спершу англійський переклад, за ним чинна німецька версія."

  LangString StartZahlomat ${LANG_GERMAN} "Zahlomat starten"
  LangString StartZahlomat ${LANG_ENGLISH} "Start Zahlomat"
  LangString StartZahlomat ${LANG_FRENCH} "Lancer Zahlomat"
  LangString StartZahlomat ${LANG_SPANISH} "Iniciar Zahlomat"
  LangString StartZahlomat ${LANG_TURKISH} "Zahlomat'ı başlat"
  LangString StartZahlomat ${LANG_POLISH} "Uruchom Zahlomat"
  LangString StartZahlomat ${LANG_UKRAINIAN} "Запустити Zahlomat"

  LangString DesktopShortcut ${LANG_GERMAN} "Verknüpfung auf dem Desktop anlegen"
  LangString DesktopShortcut ${LANG_ENGLISH} "Create a shortcut on the desktop"
  LangString DesktopShortcut ${LANG_FRENCH} "Créer un raccourci sur le bureau"
  LangString DesktopShortcut ${LANG_SPANISH} "Crear un acceso directo en el escritorio"
  LangString DesktopShortcut ${LANG_TURKISH} "Masaüstünde kısayol oluştur"
  LangString DesktopShortcut ${LANG_POLISH} "Utwórz skrót na pulpicie"
  LangString DesktopShortcut ${LANG_UKRAINIAN} "Створити ярлик на робочому столі"

  ; The Start-menu shortcuts' names, without ".lnk"; "Zahlomat" itself is the same in every language.
  LangString OwnPhotosShortcut ${LANG_GERMAN} "Zahlomat – Eigene Fotos …"
  LangString OwnPhotosShortcut ${LANG_ENGLISH} "Zahlomat – Own photos …"
  LangString OwnPhotosShortcut ${LANG_FRENCH} "Zahlomat – Mes photos …"
  LangString OwnPhotosShortcut ${LANG_SPANISH} "Zahlomat – Mis fotos …"
  LangString OwnPhotosShortcut ${LANG_TURKISH} "Zahlomat – Kendi fotoğraflarım …"
  LangString OwnPhotosShortcut ${LANG_POLISH} "Zahlomat – Własne zdjęcia …"
  LangString OwnPhotosShortcut ${LANG_UKRAINIAN} "Zahlomat – Власні фото …"

  LangString UninstallShortcut ${LANG_GERMAN} "Zahlomat entfernen"
  LangString UninstallShortcut ${LANG_ENGLISH} "Uninstall Zahlomat"
  LangString UninstallShortcut ${LANG_FRENCH} "Désinstaller Zahlomat"
  LangString UninstallShortcut ${LANG_SPANISH} "Desinstalar Zahlomat"
  LangString UninstallShortcut ${LANG_TURKISH} "Zahlomat'ı kaldır"
  LangString UninstallShortcut ${LANG_POLISH} "Odinstaluj Zahlomat"
  LangString UninstallShortcut ${LANG_UKRAINIAN} "Видалити Zahlomat"

  LangString AlreadyInstalled ${LANG_GERMAN} "Zahlomat ist schon installiert. $\n$\nSoll die alte Version vor der neuen entfernt werden?"
  LangString AlreadyInstalled ${LANG_ENGLISH} "Zahlomat is already installed. $\n$\nShould the old version be removed before the new one is installed?"
  LangString AlreadyInstalled ${LANG_FRENCH} "Zahlomat est déjà installé. $\n$\nSupprimer l'ancienne version avant d'installer la nouvelle ?"
  LangString AlreadyInstalled ${LANG_SPANISH} "Zahlomat ya está instalado. $\n$\n¿Eliminar la versión anterior antes de instalar la nueva?"
  LangString AlreadyInstalled ${LANG_TURKISH} "Zahlomat zaten kurulu. $\n$\nYeni sürüm kurulmadan önce eski sürüm kaldırılsın mı?"
  LangString AlreadyInstalled ${LANG_POLISH} "Zahlomat jest już zainstalowany. $\n$\nCzy usunąć starą wersję przed zainstalowaniem nowej?"
  LangString AlreadyInstalled ${LANG_UKRAINIAN} "Zahlomat уже встановлено. $\n$\nВидалити стару версію перед встановленням нової?"

  LangString UninstallFailed ${LANG_GERMAN} "Die alte Version konnte nicht entfernt werden."
  LangString UninstallFailed ${LANG_ENGLISH} "The old version could not be removed."
  LangString UninstallFailed ${LANG_FRENCH} "L'ancienne version n'a pas pu être supprimée."
  LangString UninstallFailed ${LANG_SPANISH} "No se ha podido eliminar la versión anterior."
  LangString UninstallFailed ${LANG_TURKISH} "Eski sürüm kaldırılamadı."
  LangString UninstallFailed ${LANG_POLISH} "Nie udało się usunąć starej wersji."
  LangString UninstallFailed ${LANG_UKRAINIAN} "Не вдалося видалити стару версію."

  LangString RemovedAll ${LANG_GERMAN} "Zahlomat wurde von diesem Computer entfernt."
  LangString RemovedAll ${LANG_ENGLISH} "Zahlomat has been removed from this computer."
  LangString RemovedAll ${LANG_FRENCH} "Zahlomat a été supprimé de cet ordinateur."
  LangString RemovedAll ${LANG_SPANISH} "Zahlomat se ha eliminado de este equipo."
  LangString RemovedAll ${LANG_TURKISH} "Zahlomat bu bilgisayardan kaldırıldı."
  LangString RemovedAll ${LANG_POLISH} "Zahlomat został usunięty z tego komputera."
  LangString RemovedAll ${LANG_UKRAINIAN} "Zahlomat видалено з цього комп’ютера."

  ; Line breaks as the page's InstallOptions file writes them.
  LangString KeptPhotos ${LANG_GERMAN} "Zahlomat wurde von diesem Computer entfernt.\r\n\r\nFotos und andere Dateien, die Sie selbst in den Programmordner gelegt haben, sind dort geblieben:\r\n$INSTDIR"
  LangString KeptPhotos ${LANG_ENGLISH} "Zahlomat has been removed from this computer.\r\n\r\nPhotos and other files that you put into the program's folder yourself have been kept there:\r\n$INSTDIR"
  LangString KeptPhotos ${LANG_FRENCH} "Zahlomat a été supprimé de cet ordinateur.\r\n\r\nLes photos et autres fichiers que vous avez mis vous-même dans le dossier du programme y ont été conservés :\r\n$INSTDIR"
  LangString KeptPhotos ${LANG_SPANISH} "Zahlomat se ha eliminado de este equipo.\r\n\r\nLas fotos y demás archivos que usted mismo puso en la carpeta del programa se han conservado allí:\r\n$INSTDIR"
  LangString KeptPhotos ${LANG_TURKISH} "Zahlomat bu bilgisayardan kaldırıldı.\r\n\r\nProgram klasörüne kendiniz koyduğunuz fotoğraflar ve diğer dosyalar orada bırakıldı:\r\n$INSTDIR"
  LangString KeptPhotos ${LANG_POLISH} "Zahlomat został usunięty z tego komputera.\r\n\r\nZdjęcia i inne pliki umieszczone przez Ciebie w folderze programu zostały tam zachowane:\r\n$INSTDIR"
  LangString KeptPhotos ${LANG_UKRAINIAN} "Zahlomat видалено з цього комп’ютера.\r\n\r\nФото та інші файли, які ви самі поклали в теку програми, залишилися там:\r\n$INSTDIR"
