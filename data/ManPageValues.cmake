# SPDX-License-Identifier: LicenseRef-Zahlomat
# The translated man page's values, as the English page gets them when CMake
# configures it: cmake -DVALUES=FILE -DIN=PAGE.in -DOUT=PAGE -P ManPageValues.cmake
include(${VALUES})
if(NOT EXISTS ${IN})
  message(FATAL_ERROR "${IN} is missing: a paragraph of the man page lacks its translation")
endif()
configure_file(${IN} ${OUT} @ONLY)
