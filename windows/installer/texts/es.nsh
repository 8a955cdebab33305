; SPDX-License-Identifier: LicenseRef-Zahlomat
; The installer's and the uninstaller's own texts in Spanish; @LANG@ stands for
; the language's NSIS name.
LangString LicenceHeading @LANG@ "Licencia: prevalece la versión alemana"
LangString LicenceSubheading @LANG@ "Primero figura la versión alemana, que es la que prevalece; después, su traducción al español."
LangString StartZahlomat @LANG@ "Iniciar Zahlomat"
LangString DesktopShortcut @LANG@ "Crear un acceso directo en el escritorio"
; The Start-menu shortcuts' names, without ".lnk"; "Zahlomat" itself is the same in every language.
LangString OwnPhotosShortcut @LANG@ "Zahlomat – Mis fotos…"
LangString UninstallShortcut @LANG@ "Desinstalar Zahlomat"
LangString AlreadyInstalled @LANG@ "Zahlomat ya está instalado. $\n$\n¿Desinstalar la versión anterior e instalar la nueva?"
LangString UninstallFailed @LANG@ "No se ha podido desinstalar la versión anterior."
LangString RemovedAll @LANG@ "Zahlomat se ha desinstalado de este equipo."
; Line breaks as the page's InstallOptions file writes them.
LangString KeptPhotos @LANG@ "Zahlomat se ha desinstalado de este equipo.\r\n\r\nLas fotos y demás archivos que usted añadió a la carpeta del programa siguen allí:\r\n$INSTDIR"
LangString UninstallingFrom @LANG@ "Desinstalar de:"
