; SPDX-License-Identifier: LicenseRef-Zahlomat
; The installer's and the uninstaller's own texts in Brazilian Portuguese;
; @LANG@ stands for the language's NSIS name.
LangString LicenceHeading @LANG@ "Licença: prevalece a versão alemã"
LangString LicenceSubheading @LANG@ "Primeiro vem a versão alemã, que é a que prevalece; depois, a tradução para o português."
LangString StartZahlomat @LANG@ "Iniciar o Zahlomat"
LangString DesktopShortcut @LANG@ "Criar um atalho na área de trabalho"
; The Start-menu shortcuts' names, without ".lnk"; "Zahlomat" itself is the same in every language.
LangString OwnPhotosShortcut @LANG@ "Zahlomat – Minhas fotos…"
LangString UninstallShortcut @LANG@ "Desinstalar o Zahlomat"
LangString AlreadyInstalled @LANG@ "O Zahlomat já está instalado. $\n$\nDesinstalar a versão anterior e instalar a nova?"
LangString UninstallFailed @LANG@ "Não foi possível desinstalar a versão anterior."
LangString RemovedAll @LANG@ "O Zahlomat foi removido deste computador."
; Line breaks as the page's InstallOptions file writes them.
LangString KeptPhotos @LANG@ "O Zahlomat foi removido deste computador.\r\n\r\nAs fotos e os outros arquivos que você colocou na pasta do programa continuam lá:\r\n$INSTDIR"
LangString UninstallingFrom @LANG@ "Desinstalar de:"
