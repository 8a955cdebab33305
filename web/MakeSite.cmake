# SPDX-License-Identifier: LicenseRef-Zahlomat
# Makes the site in SITE (and the stamp SITE.stamp) from the linked program in PROGRAM_DIR, the page's
# own files, the native build's demo folder and icons in ASSETS, the faces
# and sounds of Debian's packages and the licences of all of it. Run by the
# build (web/CMakeLists.txt) with cmake -P.
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE} ${SITE}/fonts ${SITE}/sounds ${SITE}/icons)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN}: ${status}")
  endif()
endfunction()

# The program and Qt's loader, and the page around them.
file(COPY ${PROGRAM_DIR}/zahlomat.js ${PROGRAM_DIR}/zahlomat.wasm ${PROGRAM_DIR}/qtloader.js DESTINATION ${SITE})
file(GLOB page ${SOURCE}/web/page/*)
file(COPY ${page} DESTINATION ${SITE})
file(COPY ${SOURCE}/web/site-README.md DESTINATION ${SITE})
file(RENAME ${SITE}/site-README.md ${SITE}/README.md)
file(GLOB catalogues ${SOURCE}/i18n/zahlomat_*.ts)
run(${PYTHON} ${SOURCE}/web/site_js.py ${SITE}/site.js ${SITE}/zahlomat.wasm ${LANGUAGES} ${catalogues})
file(COPY ${ASSETS}/icons/hicolor/scalable/apps/zahlomat.svg DESTINATION ${SITE}/icons)
foreach(size 192 256)
  if(EXISTS ${ASSETS}/icons/hicolor/${size}x${size}/apps/zahlomat.png)
    file(COPY_FILE ${ASSETS}/icons/hicolor/${size}x${size}/apps/zahlomat.png ${SITE}/icons/zahlomat-${size}.png)
  endif()
endforeach()

# What the program finds in its file system: the demo folder it plays in, and
# the faces the layout is drawn in, each a file of the site of its own.
file(GLOB demo RELATIVE ${ASSETS}/demo ${ASSETS}/demo/*)
file(COPY ${ASSETS}/demo DESTINATION ${SITE})
# Liberation Serif and Sans, metric-compatible with Times New Roman and Arial,
# in the faces the layout uses, cut down to the scripts of the game's
# languages: Latin with its extensions (Turkish, Polish), Cyrillic
# (Ukrainian, Russian), punctuation, quotes and the signs of arithmetic.
set(liberation /usr/share/fonts/truetype/liberation)
set(characters "U+0020-007E,U+00A0-017F,U+0400-045F,U+0490-0491,U+2010-2027,U+2030-203A,U+20AC,U+2212")
set(fonts "")
foreach(face LiberationSerif-Regular LiberationSerif-Bold LiberationSerif-BoldItalic LiberationSans-Regular
             LiberationSans-Bold)
  run(${PYTHON} -m fontTools.subset ${liberation}/${face}.ttf --unicodes=${characters} --layout-features=* --drop-tables+=FFTM --output-file=${SITE}/fonts/${face}.ttf)
  list(APPEND fonts fonts/${face}.ttf)
endforeach()
# DejaVu Sans's Arabic letters, for the languages written in them alone: the
# page brings these faces only to them.
set(arabic_fonts "")
foreach(face DejaVuSans DejaVuSans-Bold)
  run(${PYTHON} ${SOURCE}/web/arabic_face.py /usr/share/fonts/truetype/dejavu/${face}.ttf "DejaVu Sans Arabic"
      ${SITE}/fonts/${face}-Arabic.ttf)
  list(APPEND arabic_fonts fonts/${face}-Arabic.ttf)
endforeach()

# What to put where before the program starts.
set(entries "")
foreach(file IN LISTS demo)
  string(REPLACE "%" "%25" source "${file}")
  string(REPLACE " " "%20" source "${source}")
  list(APPEND entries "{\"source\": \"demo/${source}\", \"destination\": \"/demo/${file}\"}")
endforeach()
foreach(font IN LISTS fonts)
  list(APPEND entries "{\"source\": \"${font}\", \"destination\": \"/${font}\"}")
endforeach()
foreach(font IN LISTS arabic_fonts)
  list(APPEND entries "{\"source\": \"${font}\", \"destination\": \"/${font}\", \"script\": \"Arab\"}")
endforeach()
list(JOIN entries ",\n " entries)
file(WRITE ${SITE}/preload.json "[${entries}]\n")

# The desktop's two event sounds as WAV, which every browser plays, in one
# channel at 22050 Hz: beeps that lose nothing by it.
foreach(sound dialog-information dialog-error)
  run(${SOX} /usr/share/sounds/freedesktop/stereo/${sound}.oga -c 1 -r 22050 -b 16 ${SITE}/sounds/${sound}.wav)
endforeach()

# The service worker that keeps the site for a visit without the network.
run(${PYTHON} ${SOURCE}/web/service_worker.py ${SITE} ${SOURCE}/web/service-worker.js)

# The licences of what the site ships.
file(COPY ${DEPS}/licences/ DESTINATION ${SITE}/licences)
file(COPY_FILE ${SOURCE}/LICENSE ${SITE}/licences/Zahlomat.txt)
file(MAKE_DIRECTORY ${SITE}/licences/fonts-liberation ${SITE}/licences/sound-theme-freedesktop)
file(COPY_FILE /usr/share/doc/fonts-liberation/copyright ${SITE}/licences/fonts-liberation/copyright.txt)
file(MAKE_DIRECTORY ${SITE}/licences/fonts-dejavu-core)
file(COPY_FILE /usr/share/doc/fonts-dejavu-core/copyright ${SITE}/licences/fonts-dejavu-core/copyright.txt)
file(COPY_FILE /usr/share/doc/sound-theme-freedesktop/copyright
     ${SITE}/licences/sound-theme-freedesktop/copyright.txt)

# Precompressed copies of what is worth compressing, for servers that send
# them as they are (README.md).
file(GLOB_RECURSE compressible ${SITE}/*.wasm ${SITE}/*.js ${SITE}/*.html ${SITE}/*.css ${SITE}/*.json ${SITE}/*.ttf
     ${SITE}/*.svg ${SITE}/*.wav ${SITE}/*.bmp ${SITE}/*.webmanifest)
foreach(file IN LISTS compressible)
  run(${BROTLI} --best --keep --force ${file})
  run(${GZIP} --best --keep --force --no-name ${file})
endforeach()
file(TOUCH ${SITE}.stamp)
