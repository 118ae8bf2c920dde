# The processors korido is built and tested for, written once: the toolchain
# file, the tests, the release, bench/utasitasok.sh and CI read it. One
# entry each:
#
#   name|triplet of Debian's cross compiler|qemu's name|release|release flags|models|what it is
#
# release: `-` when the release has no program for it, else `static` or
# `static-pie` (position-independent, where Debian 12's C library has the
# start-up code for it); release flags: what its release program is built
# with beyond the build's own, or `-`.
#
# models: the qemu -cpu models its tests run on, each `model=forms` or
# `model=forms:preset`. `-` is the emulator's default (or, for x86_64, this
# machine itself); forms are the processor-specific forms that model runs,
# the best first, joined by `+`: the first is the one a run must choose.
# The first model's tests run in the preset named as the processor (x86_64:
# `default`), every other model's in the preset it names; cmake/presetek.cmake
# writes those presets into CMakePresets.json.
set(KORIDO_PROCESSZOROK
  # max,-bmi2: AVX2 without BMI2, which the AVX2 form needs beside it, so
  # the SSE2 form.
  "x86_64|x86_64-linux-gnu|x86_64|static-pie|-|-=avx2+sse2 Nehalem=sse2:noavx2 SandyBridge,-x2apic,-tsc-deadline=sse2:sandybridge qemu64=sse2:sse2 Opteron_G3,-misalignsse=sse2:k10 max,-bmi2=sse2:nobmi2|64-bit x86"
  "aarch64|aarch64-linux-gnu|aarch64|static-pie|-|-=neon|64-bit ARM"
  "armhf|arm-linux-gnueabihf|arm|static|-|-=neon32+portable cortex-r5f=portable:armhf-noneon|32-bit ARM, hard float"
  # Built for the ARM1176 of the Raspberry Pi Zero and 1, with armel's
  # soft-float calling convention: every 32-bit ARM Linux from ARMv6 on.
  "armel|arm-linux-gnueabi|arm|static|-mcpu=arm1176jzf-s|arm1176=portable|32-bit ARM, soft float, ARMv5TE"
  "i686|i686-linux-gnu|i386|-|-|-=sse2+portable pentium2=portable:i686-nosse2|32-bit x86"
  "s390x|s390x-linux-gnu|s390x|-|-|-=z13+portable max,vx=off,vxeh=off=portable:s390x-novx|IBM Z, big-endian"
  "ppc64el|powerpc64le-linux-gnu|ppc64le|-|-|-=vsx|64-bit POWER, little-endian"
  "riscv64|riscv64-linux-gnu|riscv64|static|-|-=portable|64-bit RISC-V"
  "mips64el|mips64el-linux-gnuabi64|mips64el|static|-|-=portable|64-bit MIPS, little-endian"
  "mipsel|mipsel-linux-gnu|mipsel|static|-|-=portable|32-bit MIPS, little-endian")

# korido_processzor(NAME PREFIX): of processor NAME, PREFIX_TRIPLET,
# PREFIX_QEMU, PREFIX_KIADAS (release), PREFIX_JELZOK (release flags, or
# empty), PREFIX_MODELLEK (a list of model=forms), PREFIX_MODELLNEVEK (the
# models alone) and PREFIX_PRESETEK (each model's preset), in one order, and
# PREFIX_LEIRAS (what it is).
function(korido_processzor nev elotag)
  foreach(sor IN LISTS KORIDO_PROCESSZOROK)
    string(REPLACE "|" ";" mezok "${sor}")
    list(GET mezok 0 n)
    if(n STREQUAL nev)
      list(GET mezok 1 triplet)
      list(GET mezok 2 qemu)
      list(GET mezok 3 kiadas)
      list(GET mezok 4 jelzok)
      list(GET mezok 5 modellek)
      list(GET mezok 6 leiras)
      string(REPLACE " " ";" modellek "${modellek}")
      set(elso ${nev})
      if(nev STREQUAL "x86_64")
        set(elso default)
      endif()
      set(presetek)
      set(parok)
      foreach(m IN LISTS modellek)
        if(m MATCHES ":([^:=]+)$")
          list(APPEND presetek ${CMAKE_MATCH_1})
          string(REGEX REPLACE ":[^:=]+$" "" m "${m}")
        else()
          list(APPEND presetek ${elso})
        endif()
        list(APPEND parok "${m}")
      endforeach()
      # A model may hold "=" itself (max,vx=off): its forms follow the last.
      list(TRANSFORM parok REPLACE "=[^=]*$" "" OUTPUT_VARIABLE nevek)
      if(jelzok STREQUAL "-")
        set(jelzok "")
      endif()
      set(${elotag}_TRIPLET ${triplet} PARENT_SCOPE)
      set(${elotag}_QEMU ${qemu} PARENT_SCOPE)
      set(${elotag}_KIADAS ${kiadas} PARENT_SCOPE)
      set(${elotag}_JELZOK "${jelzok}" PARENT_SCOPE)
      set(${elotag}_MODELLEK "${parok}" PARENT_SCOPE)
      set(${elotag}_MODELLNEVEK "${nevek}" PARENT_SCOPE)
      set(${elotag}_PRESETEK "${presetek}" PARENT_SCOPE)
      set(${elotag}_LEIRAS "${leiras}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "no processor '${nev}' in cmake/processzorok.cmake")
endfunction()

# korido_sajat_processzor(VAR): the table's name of the processor the build
# is for, by CMAKE_SYSTEM_PROCESSOR as the system or the toolchain says it;
# empty for a processor the table lacks. A 32-bit ARM system says armv6l or
# armv7l for armel and armhf alike: there the compiler's floating-point ABI
# decides, as do the byte order for MIPS and the pointer size for x86.
function(korido_sajat_processzor valtozo)
  string(TOLOWER "${CMAKE_SYSTEM_PROCESSOR}" p)
  set(bit64 OFF)
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(bit64 ON)
  endif()
  set(kicsi OFF)
  if(CMAKE_CXX_BYTE_ORDER STREQUAL "LITTLE_ENDIAN")
    set(kicsi ON)
  endif()
  set(nev "")
  if(p MATCHES "^(x86_64|amd64|x64|i[3-6]86|x86)$")
    if(bit64)
      set(nev x86_64)
    else()
      set(nev i686)
    endif()
  elseif(p MATCHES "^(aarch64|arm64)" AND bit64)
    set(nev aarch64)
  elseif(p MATCHES "^arm" AND NOT bit64)
    include(CheckCXXSourceCompiles)
    check_cxx_source_compiles("#ifndef __ARM_PCS_VFP
#error soft-float calling convention
#endif
int main() { return 0; }" KORIDO_ARM_HARD_FLOAT)
    if(KORIDO_ARM_HARD_FLOAT)
      set(nev armhf)
    else()
      set(nev armel)
    endif()
  elseif(p STREQUAL "s390x")
    set(nev s390x)
  elseif(p MATCHES "^(ppc64le|powerpc64le)$")
    set(nev ppc64el)
  elseif(p STREQUAL "riscv64")
    set(nev riscv64)
  elseif(p MATCHES "^mips" AND kicsi)
    if(bit64)
      set(nev mips64el)
    else()
      set(nev mipsel)
    endif()
  endif()
  set(${valtozo} "${nev}" PARENT_SCOPE)
endfunction()

# The names of every processor, in the table's order, as KORIDO_PROCESSZOR_NEVEK.
set(KORIDO_PROCESSZOR_NEVEK)
foreach(sor IN LISTS KORIDO_PROCESSZOROK)
  string(REGEX MATCH "^[^|]+" nev "${sor}")
  list(APPEND KORIDO_PROCESSZOR_NEVEK ${nev})
endforeach()

# As a script (cmake -P), prints the table for shell scripts, one line a
# model: name triplet qemu model forms preset release.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  foreach(nev IN LISTS KORIDO_PROCESSZOR_NEVEK)
    korido_processzor(${nev} p)
    foreach(m model preset IN ZIP_LISTS p_MODELLEK p_MODELLNEVEK p_PRESETEK)
      string(REGEX REPLACE "^.*=" "" formak "${m}")
      execute_process(COMMAND ${CMAKE_COMMAND} -E echo
        "${nev} ${p_TRIPLET} ${p_QEMU} ${model} ${formak} ${preset} ${p_KIADAS}")
    endforeach()
  endforeach()
endif()
