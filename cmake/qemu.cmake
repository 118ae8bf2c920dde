# How the program of a cross build for Linux is linked, and what qemu's user
# mode needs to run it: KORIDO_STATIKUS is ON when it links statically (the
# project's option, or -static in the linker flags, as linux-cross.cmake
# has it). A dynamic one needs the target's C library and loader: the
# emulator is given the toolchain's root (its sysroot, else the first root
# path that holds a lib folder) as qemu's -L, unless it has one or
# QEMU_LD_PREFIX names it. KORIDO_GYOKER_HIANYZIK is ON where no root is
# known; the tests then fail and say so.
set(KORIDO_STATIKUS OFF)
set(KORIDO_GYOKER_HIANYZIK OFF)
string(TOUPPER "${CMAKE_BUILD_TYPE}" tipus)
if(KORIDO_STATIC OR " ${CMAKE_EXE_LINKER_FLAGS} ${CMAKE_EXE_LINKER_FLAGS_${tipus}} " MATCHES " -static(-pie)? ")
  set(KORIDO_STATIKUS ON)
endif()
if(CMAKE_CROSSCOMPILING AND NOT WIN32 AND CMAKE_CROSSCOMPILING_EMULATOR AND NOT KORIDO_STATIKUS)
  list(GET CMAKE_CROSSCOMPILING_EMULATOR 0 emulator)
  get_filename_component(emulator "${emulator}" NAME)
  if(emulator MATCHES "^qemu-" AND NOT "-L" IN_LIST CMAKE_CROSSCOMPILING_EMULATOR
     AND NOT DEFINED ENV{QEMU_LD_PREFIX})
    set(gyoker "${CMAKE_SYSROOT}")
    if(NOT gyoker)
      foreach(ut IN LISTS CMAKE_FIND_ROOT_PATH)
        if(IS_DIRECTORY "${ut}/lib")
          set(gyoker "${ut}")
          break()
        endif()
      endforeach()
    endif()
    if(gyoker)
      # A normal variable: the targets made from here on take it.
      set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CROSSCOMPILING_EMULATOR} -L ${gyoker})
      list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " szavak)
      message(STATUS "a dynamic program: its tests run under ${szavak}")
    else()
      set(KORIDO_GYOKER_HIANYZIK ON)
      message(WARNING "the program links dynamically, and no root of the target's libraries is "
        "known to give qemu: set CMAKE_SYSROOT or CMAKE_FIND_ROOT_PATH in the toolchain file, or "
        "QEMU_LD_PREFIX in the environment")
    endif()
  endif()
endif()
