# Cross build for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64,
# libz-mingw-w64-dev). Programs are linked statically: the .scr must run on its own.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QG_MINGW_PREFIX x86_64-w64-mingw32)
# The POSIX thread model: the standard library's threads and mutexes work with it, and
# winpthread is linked in statically like the rest of the runtime.
find_program(CMAKE_C_COMPILER NAMES ${QG_MINGW_PREFIX}-gcc-posix ${QG_MINGW_PREFIX}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${QG_MINGW_PREFIX}-g++-posix ${QG_MINGW_PREFIX}-g++
  REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${QG_MINGW_PREFIX}-windres REQUIRED)
set(CMAKE_ASM_COMPILER ${CMAKE_C_COMPILER})

set(CMAKE_FIND_ROOT_PATH /usr/${QG_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# zlib as a static library, never the DLL's import library.
set(ZLIB_USE_STATIC_LIBS ON)
# Sections start on page boundaries in the file as in memory, so that the loader can map the
# embedded pictures from the file page by page as they are read; Wine otherwise copies the
# whole image into memory at start.
set(CMAKE_EXE_LINKER_FLAGS_INIT
  "-static -static-libgcc -static-libstdc++ -Wl,--file-alignment,4096")
# A release .scr goes out without its symbol table.
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")
