# Cross build for another Linux processor with Debian's cross compilers,
# named by KORIDO_TRIPLET (aarch64-linux-gnu, arm-linux-gnueabihf, ...).
# Linked statically, so the matching qemu user-mode emulator runs the tests
# with no libraries of the target installed.
if(NOT KORIDO_TRIPLET)
  message(FATAL_ERROR "linux-cross.cmake needs -DKORIDO_TRIPLET=<triplet>")
endif()
# try_compile projects read this file again and need the triplet too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KORIDO_TRIPLET)

string(REGEX MATCH "^[^-]+" processzor "${KORIDO_TRIPLET}")
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${processzor})

set(CMAKE_C_COMPILER ${KORIDO_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${KORIDO_TRIPLET}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${KORIDO_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# qemu names 32-bit x86 i386, every 32-bit ARM variant arm, and
# little-endian 64-bit POWER ppc64le.
set(qemu_nev ${processzor})
if(processzor MATCHES "^i[3-6]86$")
  set(qemu_nev i386)
elseif(processzor MATCHES "^arm")
  set(qemu_nev arm)
elseif(processzor STREQUAL "powerpc64le")
  set(qemu_nev ppc64le)
endif()
# Only the tests run the emulator, so a build without them (the release's)
# needs none; tests/ asks for it. (This file is read again inside CMake's
# compiler checks, where no project variable is set, so it cannot ask.)
find_program(KORIDO_QEMU NAMES qemu-${qemu_nev}-static qemu-${qemu_nev})
if(KORIDO_QEMU)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KORIDO_QEMU})
endif()
