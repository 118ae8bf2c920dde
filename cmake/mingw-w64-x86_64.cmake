# Cross build for 64-bit Windows with Debian's mingw-w64 compiler (the posix
# thread variant: GoogleTest needs std::mutex). Tests run under wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Static: korido.exe needs no DLL beside Windows' own.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Only the tests run wine, so a build without them (the release's) needs
# none; tests/ asks for it. (This file is read again inside CMake's compiler
# checks, where no project variable is set, so it cannot ask.)
find_program(KORIDO_WINE NAMES wine wine64)
if(KORIDO_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KORIDO_WINE})
endif()
