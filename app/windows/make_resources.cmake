# Writes the screensaver's resource script: the icon's directory entry needs the size of
# its picture, which exists only once the art generator has drawn it.
#   cmake -DTEMPLATE=.. -DICON_PNG=.. -DMANIFEST=.. -DVERSION=0.8 -DOUT=.. -P make_resources.cmake
if(NOT EXISTS "${ICON_PNG}")
  message(FATAL_ERROR "the icon's picture was not drawn: ${ICON_PNG}")
endif()
file(SIZE "${ICON_PNG}" ICON_BYTES)
file(READ "${ICON_PNG}" header LIMIT 24 HEX)
# The PNG header's width and height (big-endian, bytes 16..23); an icon entry holds
# each in one byte, 0 meaning 256.
string(SUBSTRING "${header}" 32 8 width_hex)
string(SUBSTRING "${header}" 40 8 height_hex)
math(EXPR ICON_WIDTH "0x${width_hex}")
math(EXPR ICON_HEIGHT "0x${height_hex}")
if(ICON_WIDTH GREATER 256 OR ICON_HEIGHT GREATER 256)
  message(FATAL_ERROR "the icon's picture is larger than 256 x 256")
endif()
math(EXPR ICON_SIZE_WORD "(${ICON_HEIGHT} % 256) * 256 + ${ICON_WIDTH} % 256"
  OUTPUT_FORMAT HEXADECIMAL)
string(REPLACE "." "," VERSION_COMMAS "${VERSION}")
configure_file("${TEMPLATE}" "${OUT}" @ONLY)
