# SPDX-License-Identifier: LicenseRef-Zahlomat
# The installer (NSIS) and the portable zip: the program, the DLLs and
# plugins it loads, the demo photos beside it, and the licences.
set(deps ${ZAHLOMAT_WINDOWS_PREFIX})
list(GET ZAHLOMAT_MINGW_DLL_DIRS 0 gcc_runtime_dir)
list(GET ZAHLOMAT_MINGW_DLL_DIRS 1 target_dll_dir)

install(TARGETS zahlomat RUNTIME DESTINATION .)
install(FILES ${deps}/bin/Qt6Core.dll ${deps}/bin/Qt6Gui.dll ${deps}/bin/Qt6Widgets.dll ${deps}/bin/libexif-12.dll
              ${gcc_runtime_dir}/libstdc++-6.dll ${gcc_runtime_dir}/libgcc_s_seh-1.dll
              ${target_dll_dir}/libwinpthread-1.dll
        DESTINATION .)
install(FILES ${deps}/plugins/platforms/qwindows.dll DESTINATION platforms)
install(FILES ${deps}/plugins/styles/qwindowsvistastyle.dll DESTINATION styles)
# Explorer starts the program in its own folder: the demo lies beside it.
install(DIRECTORY ${ZAHLOMAT_ASSETS}/demo/ DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE RENAME LICENSE.txt DESTINATION .)
# The licence's translations beside it, each a translation of the German text that holds.
foreach(code IN LISTS ZAHLOMAT_LICENCE_TRANSLATIONS)
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE.${code} RENAME LICENSE.${code}.txt DESTINATION .)
endforeach()
install(DIRECTORY ${deps}/licences/ DESTINATION licences)
# The DLLs are stripped like the program: the cross-built ones carry symbols.
install(CODE "
  file(GLOB_RECURSE dlls \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\")
  foreach(dll IN LISTS dlls)
    execute_process(COMMAND ${CMAKE_STRIP} --strip-unneeded \"\${dll}\" COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
")

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_VERBATIM_VARIABLES ON)  # the NSIS commands below keep their backslashes
set(CPACK_PACKAGE_NAME Zahlomat)
set(CPACK_PACKAGE_VENDOR "${ZAHLOMAT_COMPANY}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME Zahlomat-${PROJECT_VERSION}-win64)
set(CPACK_STRIP_FILES ON)
# Every installer's licence page opens on the German text, the one that
# holds; the translation into the installer's language follows it (English
# for the German and the English installer).
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
string(REGEX MATCH "^[^\n]*\n([^\n]*)\n\n(English\n.*)\n\n(Deutsch\n.*)\n\n([^\n]*)\n([^\n]*)\n$" licence_parts "${licence}")
if(NOT licence_parts)
  message(FATAL_ERROR "LICENSE does not have its parts: title, copyright, English, Deutsch, the English and the German last word")
endif()
set(german_licence "Zahlomat-Lizenz (LicenseRef-Zahlomat)\n${CMAKE_MATCH_1}\n\n${CMAKE_MATCH_3}\n\n${CMAKE_MATCH_5}\n\n\n")
set(licence_pages ${CMAKE_BINARY_DIR}/installer)
foreach(code de en)
  file(WRITE ${licence_pages}/LICENSE-${code}.txt "${german_licence}${CMAKE_MATCH_2}\n\n${CMAKE_MATCH_4}\n")
endforeach()
foreach(code IN LISTS ZAHLOMAT_LICENCE_TRANSLATIONS)
  file(READ ${PROJECT_SOURCE_DIR}/LICENSE.${code} translation)
  file(WRITE ${licence_pages}/LICENSE-${code}.txt "${german_licence}${translation}")
endforeach()
set(CPACK_RESOURCE_FILE_LICENSE ${licence_pages}/LICENSE-de.txt)
list(TRANSFORM ZAHLOMAT_LICENCE_TRANSLATIONS PREPEND ${PROJECT_SOURCE_DIR}/LICENSE. OUTPUT_VARIABLE licence_files)
# The installer is put together here, when CMake runs: an edited licence or
# installer text makes it run again.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE ${licence_files})
# No version in the folder, the Start menu or the uninstall key: a newer
# installer replaces an older one, after running its uninstaller.
set(CPACK_PACKAGE_INSTALL_DIRECTORY Zahlomat)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Zahlomat)
set(CPACK_NSIS_PACKAGE_NAME Zahlomat)
set(CPACK_NSIS_DISPLAY_NAME Zahlomat)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_MUI_ICON ${ZAHLOMAT_ASSETS}/icons/zahlomat.ico)
set(CPACK_NSIS_MUI_UNIICON ${ZAHLOMAT_ASSETS}/icons/zahlomat.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME zahlomat.exe)
set(CPACK_NSIS_MUI_WELCOMEFINISHPAGE_BITMAP ${ZAHLOMAT_ASSETS}/icons/installer-side.bmp)
set(CPACK_NSIS_MUI_UNWELCOMEFINISHPAGE_BITMAP ${ZAHLOMAT_ASSETS}/icons/installer-side.bmp)
set(CPACK_NSIS_MUI_HEADERIMAGE ${ZAHLOMAT_ASSETS}/icons/installer-header.bmp)
# Debian's makensis makes a 32-bit installer by default, which installs
# nothing under 64-bit Windows; the script and the licence are UTF-8.
# The footer names the program (CPack's own BrandingText adds a trim option
# that Debian's makensis refuses).
# The installer carries a version resource like the program's, and is as
# aware of the screen's scale as the program.
set(CPACK_NSIS_DEFINES "Target amd64-unicode\n!include FileFunc.nsh\nBrandingText \"Zahlomat ${PROJECT_VERSION}\"
  VIProductVersion ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0
  VIFileVersion ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0
  VIAddVersionKey /LANG=1031 ProductName Zahlomat
  VIAddVersionKey /LANG=1031 CompanyName \"${ZAHLOMAT_COMPANY}\"
  VIAddVersionKey /LANG=1031 FileDescription \"Zahlomat – Installation\"
  VIAddVersionKey /LANG=1031 FileVersion ${PROJECT_VERSION}
  VIAddVersionKey /LANG=1031 ProductVersion ${PROJECT_VERSION}
  VIAddVersionKey /LANG=1031 LegalCopyright \"${ZAHLOMAT_COPYRIGHT}\"
  ManifestDPIAware true
  ManifestDPIAwareness PerMonitorV2,System")
set(CPACK_NSIS_EXECUTABLE_PRE_ARGUMENTS "-INPUTCHARSET UTF8")  # one argument: CPack would prefix a lone "UTF8"
# Both shortcuts start in the program's folder, the demo photos, and in the
# language the installer spoke; their names in that language are recorded
# for the uninstaller, which may speak another one.
set(shortcut_folder "$SMPROGRAMS\\$STARTMENU_FOLDER")
set(uninstall_key "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Zahlomat")
set(CPACK_NSIS_CREATE_ICONS_EXTRA "
  SetOutPath \"$INSTDIR\"
  CreateShortCut \"${shortcut_folder}\\Zahlomat.lnk\" \"$INSTDIR\\zahlomat.exe\" \"--language $(LanguageCode)\"
  CreateShortCut \"${shortcut_folder}\\$(OwnPhotosShortcut).lnk\" \"$INSTDIR\\zahlomat.exe\" \"--language $(LanguageCode) --choose-folder\"
  WriteRegStr SHCTX \"${uninstall_key}\" \"OwnPhotosShortcut\" \"$(OwnPhotosShortcut).lnk\"
  WriteRegStr SHCTX \"${uninstall_key}\" \"UninstallShortcut\" \"$(UninstallShortcut).lnk\"")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "
  ReadRegStr $OWN_PHOTOS_LINK SHCTX \"${uninstall_key}\" \"OwnPhotosShortcut\"
  ReadRegStr $UNINSTALL_LINK SHCTX \"${uninstall_key}\" \"UninstallShortcut\"")
set(CPACK_NSIS_DELETE_ICONS_EXTRA "
  Delete \"$SMPROGRAMS\\$MUI_TEMP\\Zahlomat.lnk\"
  StrCmp $OWN_PHOTOS_LINK \"\" +2
    Delete \"$SMPROGRAMS\\$MUI_TEMP\\$OWN_PHOTOS_LINK\"
  Delete \"$DESKTOP\\Zahlomat.lnk\"")
# The size Windows' list of programs shows, in KiB.
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "
  \${GetSize} \"$INSTDIR\" \"/S=0K\" $0 $1 $2
  IntFmt $0 \"0x%08X\" $0
  WriteRegDWORD SHCTX \"${uninstall_key}\" \"EstimatedSize\" \"$0\"
  WriteRegStr HKLM \"${uninstall_key}\" \"Installer Language\" $LANGUAGE")

# CMake's own installer script in every language the game speaks, German
# first and the default: Windows' display language preselects one in the
# language dialog. Each language's NSIS name, keyed by its code; its texts
# are installer/texts/CODE.nsh, the same ones as the German.
set(nsis_name_de German)
set(nsis_name_en English)
set(nsis_name_fr French)
set(nsis_name_es Spanish)
set(nsis_name_tr Turkish)
set(nsis_name_pl Polish)
set(nsis_name_uk Ukrainian)
set(nsis_name_ru Russian)
set(nsis_name_it Italian)
set(nsis_name_pt_BR PortugueseBR)
set(nsis_name_ar Arabic)
set(nsis_name_fa Farsi)
file(READ ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in template)
string(REGEX REPLACE "\n *!insertmacro MUI_LANGUAGE \"[A-Za-z]+\"[^\n]*" "" template "${template}")
set(languages)
set(texts)
foreach(code IN LISTS ZAHLOMAT_SPOKEN_LANGUAGES)
  set(own_texts ${CMAKE_CURRENT_SOURCE_DIR}/installer/texts/${code}.nsh)
  if(NOT DEFINED nsis_name_${code} OR NOT EXISTS ${own_texts})
    message(FATAL_ERROR "The installer lacks the language ${code}: its NSIS name in windows/Package.cmake, its texts in ${own_texts}")
  endif()
  string(TOUPPER "${nsis_name_${code}}" nsis)
  string(APPEND languages "  !insertmacro MUI_LANGUAGE \"${nsis_name_${code}}\"\n")
  file(READ ${own_texts} own)
  string(REGEX REPLACE "^(;[^\n]*\n)+" "" own "${own}") # the file's heading
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${own_texts})
  string(REGEX MATCHALL "LangString [A-Za-z]+" names "${own}")
  if(code STREQUAL de)
    set(german_names "${names}")
  elseif(NOT names STREQUAL german_names)
    message(FATAL_ERROR "${own_texts} does not have the German texts, in their order: ${names}")
  endif()
  string(REPLACE "@LANG@" "\${LANG_${nsis}}" own "${own}")
  string(APPEND texts "LicenseLangString LicenceFile \${LANG_${nsis}} \"${licence_pages}/LICENSE-${code}.txt\"
LangString LanguageCode \${LANG_${nsis}} \"${code}\"\n${own}")
endforeach()
string(REPLACE "Function .onInit\n" "Function .onInit\n  !insertmacro MUI_LANGDLL_DISPLAY\n" template "${template}")
string(REPLACE "Function un.onInit\n" "Function un.onInit\n  !insertmacro MUI_UNGETLANGUAGE\n" template "${template}")
# An installed version: one question, remove it and go on, or cancel.
string(REPLACE "MB_YESNOCANCEL|MB_ICONEXCLAMATION \\\n  \"@CPACK_NSIS_PACKAGE_NAME@ is already installed. $\\n$\\nDo you want to uninstall the old version before installing the new one?\" \\\n  /SD IDYES IDYES uninst IDNO inst"
               "MB_YESNO|MB_ICONQUESTION \"$(AlreadyInstalled)\" /SD IDYES IDYES uninst" template "${template}")
if(NOT template MATCHES "AlreadyInstalled")
  message(FATAL_ERROR "CMake's installer script no longer asks as it did before installing over an installed version")
endif()
# The uninstaller's label before its folder, as short as each language needs.
string(REPLACE "  !insertmacro MUI_UNPAGE_CONFIRM\n"
               "  !define MUI_UNCONFIRMPAGE_TEXT_LOCATION \"$(UninstallingFrom)\"\n  !insertmacro MUI_UNPAGE_CONFIRM\n"
               template "${template}")
string(REPLACE "\"Uninstall failed.\"" "\"$(UninstallFailed)\"" template "${template}")
string(REPLACE "CreateShortCut \"$SMPROGRAMS\\$STARTMENU_FOLDER\\Uninstall.lnk\""
               "CreateShortCut \"$SMPROGRAMS\\$STARTMENU_FOLDER\\$(UninstallShortcut).lnk\"" template "${template}")
string(REPLACE "Delete \"$SMPROGRAMS\\$MUI_TEMP\\Uninstall.lnk\"" "Delete \"$SMPROGRAMS\\$MUI_TEMP\\$UNINSTALL_LINK\""
               template "${template}")
# Windows reads these two as numbers.
foreach(value NoRepair NoModify)
  string(REPLACE "  Push \"${value}\"\n  Push \"1\"\n  Call ConditionalAddToRegistry\n"
                 "  WriteRegDWORD SHCTX \"${uninstall_key}\" \"${value}\" 1\n"
                 template "${template}")
endforeach()
# The pages of its own: the licence's heading, "Zahlomat starten" and the
# desktop shortcut on the finish page, and the uninstaller's last page; the
# steps and texts they use.
foreach(part licence_page finish_page uninstall_finish_page language_dialog functions)
  file(READ ${CMAKE_CURRENT_SOURCE_DIR}/installer/${part}.nsh ${part})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/installer/${part}.nsh)
endforeach()
string(REPLACE "  @CPACK_NSIS_LICENSE_PAGE@\n" "${licence_page}" template "${template}")
string(REPLACE "  !insertmacro MUI_UNPAGE_INSTFILES\n"
               "  !insertmacro MUI_UNPAGE_INSTFILES\n${uninstall_finish_page}${languages}${language_dialog}${texts}" template "${template}")
string(REPLACE "  !insertmacro MUI_PAGE_FINISH\n" "${finish_page}  !insertmacro MUI_PAGE_FINISH\n" template "${template}")
# Every page's title without the blank that the modern interface appends.
string(REPLACE "\n  !insertmacro MUI_PAGE_" "\n  !define MUI_PAGE_CUSTOMFUNCTION_SHOW TitleWithoutBlank\n  !insertmacro MUI_PAGE_"
               template "${template}")
string(REPLACE "\n  !insertmacro MUI_UNPAGE_" "\n  !define MUI_PAGE_CUSTOMFUNCTION_SHOW un.TitleWithoutBlank\n  !insertmacro MUI_UNPAGE_"
               template "${template}")
string(REPLACE "  RMDir \"$INSTDIR\"\n" "  RMDir \"$INSTDIR\"\n  !insertmacro UninstallFinishText\n" template "${template}")
string(REPLACE "\n;--------------------------------\n; Create custom pages\n"
               "\n${functions}\n;--------------------------------\n; Create custom pages\n" template "${template}")
file(WRITE ${CMAKE_BINARY_DIR}/nsis-template/NSIS.template.in "${template}")
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_BINARY_DIR}/nsis-template)
include(CPack)
