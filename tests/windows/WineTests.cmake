# SPDX-License-Identifier: LicenseRef-Zahlomat
# What every test of the Windows build needs under Wine: the emulator, the
# template prefix made once per run, the folders of the DLLs and plugins,
# and a font folder for the offscreen platform (Liberation and DejaVu, the
# faces the Windows names stand for on Linux).
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_SOURCE_DIR}/windows/wine_run.sh)
set(WINE_TEMPLATE ${CMAKE_BINARY_DIR}/wine-template)
set(WINE_FONTS ${CMAKE_BINARY_DIR}/test-fonts)

file(MAKE_DIRECTORY ${WINE_FONTS})
file(GLOB host_fonts /usr/share/fonts/truetype/liberation/*.ttf /usr/share/fonts/truetype/dejavu/*.ttf)
foreach(font IN LISTS host_fonts)
  get_filename_component(font_name ${font} NAME)
  file(CREATE_LINK ${font} ${WINE_FONTS}/${font_name} SYMBOLIC)
endforeach()

# A host path as Wine's Z: drive names it.
function(wine_path out path)
  string(REPLACE "/" "\\\\" windows "${path}")
  set(${out} "Z:${windows}" PARENT_SCOPE)
endfunction()
set(dll_dirs)
foreach(dir ${ZAHLOMAT_WINDOWS_PREFIX}/bin ${ZAHLOMAT_MINGW_DLL_DIRS})
  wine_path(windows_dir ${dir})
  list(APPEND dll_dirs "${windows_dir}")
endforeach()
string(REPLACE ";" "\\;" dll_dirs "${dll_dirs}")
wine_path(plugin_dir ${ZAHLOMAT_WINDOWS_PREFIX}/plugins)
list(APPEND UNIT_ENVIRONMENT ZAHLOMAT_WINE_TEMPLATE=${WINE_TEMPLATE} "ZAHLOMAT_WINE_PATH=${dll_dirs}"
     ZAHLOMAT_WINE_FONTS=${WINE_FONTS} QT_PLUGIN_PATH=${plugin_dir})
# The real-window tests run the deployed folder as a user gets it: no DLL
# is found but those beside the program.
set(WINE_ENVIRONMENT ZAHLOMAT_WINE_TEMPLATE=${WINE_TEMPLATE} ZAHLOMAT_LOCALES=${ZAHLOMAT_LOCALES})
set(WINDOWS_STAGE ${CMAKE_BINARY_DIR}/stage)
add_test(NAME windows_stage COMMAND ${CMAKE_COMMAND} -E env DESTDIR= ${CMAKE_COMMAND} --install ${CMAKE_BINARY_DIR}
                                    --prefix ${WINDOWS_STAGE})
set_tests_properties(windows_stage PROPERTIES FIXTURES_SETUP windows_stage TIMEOUT 120 LABELS windows)

add_test(NAME wine_prefix COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/wine_prefix.sh ${WINE_TEMPLATE})
set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine_prefix TIMEOUT 300 LABELS windows)
