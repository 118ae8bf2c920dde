# The processors korido is built and tested for, written once: the toolchain
# file, the tests, bench/utasitasok.sh and CI read it. One entry each:
#
#   name|triplet of Debian's cross compiler|qemu's name|models
#
# models: the qemu -cpu models its tests run on, each `model=forms`, where
# `-` is the emulator's default (or, for x86_64, this machine itself) and
# forms are the processor-specific forms that model runs, the plainest
# first, joined by `+`: the last is the one a run must choose.
set(KORIDO_PROCESSZOROK
  "x86_64|x86_64-linux-gnu|x86_64|-=portable+sse2+sse42+avx2 Nehalem=portable+sse2+sse42 SandyBridge,-x2apic,-tsc-deadline=portable+sse2+sse42 qemu64=portable+sse2"
  "aarch64|aarch64-linux-gnu|aarch64|-=portable+neon"
  "armhf|arm-linux-gnueabihf|arm|-=portable+neon32 cortex-r5f=portable"
  "armel|arm-linux-gnueabi|arm|arm1176=portable"
  "i686|i686-linux-gnu|i386|-=portable+sse2 pentium2=portable"
  "s390x|s390x-linux-gnu|s390x|-=portable+z13 max,vx=off,vxeh=off=portable"
  "ppc64el|powerpc64le-linux-gnu|ppc64le|-=portable+vsx"
  "riscv64|riscv64-linux-gnu|riscv64|-=portable")

# korido_processzor(NAME PREFIX): PREFIX_TRIPLET, PREFIX_QEMU,
# PREFIX_MODELLEK (a list of model=forms) and PREFIX_MODELLNEVEK (the
# models alone, in the same order) of processor NAME.
function(korido_processzor nev elotag)
  foreach(sor IN LISTS KORIDO_PROCESSZOROK)
    string(REPLACE "|" ";" mezok "${sor}")
    list(GET mezok 0 n)
    if(n STREQUAL nev)
      list(GET mezok 1 triplet)
      list(GET mezok 2 qemu)
      list(GET mezok 3 modellek)
      string(REPLACE " " ";" modellek "${modellek}")
      # A model may hold "=" itself (max,vx=off): its forms follow the last.
      list(TRANSFORM modellek REPLACE "=[^=]*$" "" OUTPUT_VARIABLE nevek)
      set(${elotag}_MODELLNEVEK "${nevek}" PARENT_SCOPE)
      set(${elotag}_TRIPLET ${triplet} PARENT_SCOPE)
      set(${elotag}_QEMU ${qemu} PARENT_SCOPE)
      set(${elotag}_MODELLEK "${modellek}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "no processor '${nev}' in cmake/processzorok.cmake")
endfunction()

# As a script (cmake -P), prints the table for shell scripts, one line a
# model: name triplet qemu model forms.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  foreach(sor IN LISTS KORIDO_PROCESSZOROK)
    string(REGEX MATCH "^[^|]+" nev "${sor}")
    korido_processzor(${nev} p)
    foreach(m model IN ZIP_LISTS p_MODELLEK p_MODELLNEVEK)
      string(REGEX REPLACE "^.*=" "" formak "${m}")
      execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${nev} ${p_TRIPLET} ${p_QEMU} ${model} ${formak}")
    endforeach()
  endforeach()
endif()
