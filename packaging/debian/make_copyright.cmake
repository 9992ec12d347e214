# Writes the package's copyright file: the template with the embedded font's copyright
# lines and licence text filled in from the font's licence file, indented as the
# machine-readable copyright format wants.
# Arguments: TEMPLATE, FONT_LICENSE, OUT.
cmake_minimum_required(VERSION 3.25)
file(READ "${FONT_LICENSE}" text)
string(REGEX MATCH "\nCopyright:\n(.+)\nLicense:[^\n]*\n(.+)$" found "${text}")
if(NOT found)
  message(FATAL_ERROR "${FONT_LICENSE} has no Copyright: and License: fields")
endif()
set(copyright "${CMAKE_MATCH_1}")
string(STRIP "${CMAKE_MATCH_2}" license)

# Continuation lines start with a space; an empty one is written " .".
string(REPLACE "\n" "\n " FONT_COPYRIGHT "${copyright}")
string(REPLACE "\n" "\n " license " ${license}")
string(REGEX REPLACE "\n \n" "\n .\n" license "${license}")
string(REGEX REPLACE "\n \n" "\n .\n" FONT_LICENSE "${license}")
configure_file("${TEMPLATE}" "${OUT}" @ONLY)
