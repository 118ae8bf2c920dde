# Cross build for another Linux processor with Debian's cross compilers,
# named by KORIDO_PROCESSZOR, an entry of processzorok.cmake (aarch64,
# armhf, ...). Linked statically, so the matching qemu user-mode emulator
# runs the tests with no libraries of the target installed.
if(NOT KORIDO_PROCESSZOR)
  message(FATAL_ERROR "linux-cross.cmake needs -DKORIDO_PROCESSZOR=<name in cmake/processzorok.cmake>")
endif()
# try_compile projects read this file again and need the name too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KORIDO_PROCESSZOR)

include(${CMAKE_CURRENT_LIST_DIR}/processzorok.cmake)
korido_processzor(${KORIDO_PROCESSZOR} cel)

string(REGEX MATCH "^[^-]+" processzor "${cel_TRIPLET}")
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${processzor})

set(CMAKE_C_COMPILER ${cel_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${cel_TRIPLET}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${cel_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# (A static program of the project's own links -static or -static-pie itself.)
if(NOT KORIDO_STATIC)
  set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
endif()

# Only the tests run the emulator, so a build without them (the release's)
# needs none; tests/ asks for it. (This file is read again inside CMake's
# compiler checks, where no project variable is set, so it cannot ask.)
find_program(KORIDO_QEMU NAMES qemu-${cel_QEMU}-static qemu-${cel_QEMU})
if(KORIDO_QEMU)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KORIDO_QEMU})
endif()
