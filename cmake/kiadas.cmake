# Every release artifact from one build tree: this tree's Release build makes
# the Debian package (cpack, the package step); Release builds of their own
# below make the static Linux programs of KORIDO_KIADAS_LINUX and the Windows
# program, and their archives. The package step then gathers them all into
# dist/ with SHA256SUMS. Everything is dated KORIDO_EPOCH and built without
# its build paths, so another checkout, elsewhere and later, makes the same
# bytes.
include(ExternalProject)

set(kiadas_mappa ${PROJECT_BINARY_DIR}/kiadas)
set(KORIDO_DIST ${PROJECT_BINARY_DIR}/dist)
set(kiadas_kozos
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_TESTING=OFF
  -DKORIDO_HARDEN=ON
  -DKORIDO_REPRODUCIBLE=ON
  -DKORIDO_WARNINGS_AS_ERRORS=ON)

# kiadas_build(NAME STRIP ARGS...): a Release build of this source in
# kiadas/NAME, installed into kiadas/NAME-telepitve, stripped there when
# STRIP is --strip (a Windows build is stripped by its linker).
function(kiadas_build nev strip)
  ExternalProject_Add(kiadas_${nev}
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${kiadas_mappa}/${nev}
    INSTALL_DIR ${kiadas_mappa}/${nev}-telepitve
    CMAKE_ARGS ${kiadas_kozos} -DCMAKE_INSTALL_PREFIX=<INSTALL_DIR> ${ARGN}
    INSTALL_COMMAND ${CMAKE_COMMAND} --install <BINARY_DIR> ${strip}
    BUILD_ALWAYS ON
    USES_TERMINAL_CONFIGURE ON
    USES_TERMINAL_BUILD ON)
endfunction()

# The static Linux programs, by the processor table's names: x86-64 built
# here, the others with the cross toolchain.
set(KORIDO_KIADAS_LINUX x86_64 aarch64 armhf armel riscv64)
# armel's program is for every 32-bit ARM Linux from ARMv6 on, the Raspberry
# Pi Zero and 1 among them: its code is built for their ARM1176 (with the
# soft-float calling convention of armel's C library, which it links), which
# counts far fewer instructions than armel's ARMv5TE baseline.
set(kiadas_armel_jelzok -DCMAKE_CXX_FLAGS=-mcpu=arm1176jzf-s)
foreach(proc IN LISTS KORIDO_KIADAS_LINUX)
  if(proc STREQUAL "x86_64")
    kiadas_build(linux-${proc} --strip -DKORIDO_STATIC=ON)
  else()
    kiadas_build(linux-${proc} --strip -DKORIDO_STATIC=ON
      -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/linux-cross.cmake
      -DKORIDO_PROCESSZOR=${proc} ${kiadas_${proc}_jelzok})
  endif()
  # The static program, for the tests.
  set(KORIDO_STATIKUS_${proc} ${kiadas_mappa}/linux-${proc}-telepitve/bin/korido)
endforeach()
kiadas_build(win64 "" -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/mingw-w64-x86_64.cmake)
set(KORIDO_WINDOWS_EXE ${kiadas_mappa}/win64-telepitve/korido.exe)

# kiadas_archivum(BUILD FORM NAME FILES...): the archive NAME.FORM in
# kiadas/, one folder NAME of FILES, each "path|name in the folder|mode".
set(kiadas_archivumok)
function(kiadas_archivum build forma nev)
  set(ki ${kiadas_mappa}/${nev}.${forma})
  add_custom_target(archivum_${build} ALL
    COMMAND ${CMAKE_COMMAND} -DFORMA=${forma} -DNEV=${nev} -DKI=${ki} -DIDO=${KORIDO_EPOCH}
            "-DFAJLOK=${ARGN}" -P ${PROJECT_SOURCE_DIR}/cmake/archivum.cmake
    DEPENDS kiadas_${build} ${PROJECT_SOURCE_DIR}/cmake/archivum.cmake
    COMMENT "Archiving ${nev}.${forma}"
    VERBATIM)
  set(kiadas_archivumok ${kiadas_archivumok} ${ki} PARENT_SCOPE)
endfunction()

set(leiras "${PROJECT_SOURCE_DIR}/README.md|README.md|644;${PROJECT_SOURCE_DIR}/LICENSE|LICENSE|644"
  "${PROJECT_SOURCE_DIR}/CHANGELOG.md|CHANGELOG.md|644")
foreach(proc IN LISTS KORIDO_KIADAS_LINUX)
  kiadas_archivum(linux-${proc} tar.gz korido-${PROJECT_VERSION}-linux-${proc}
    "${KORIDO_STATIKUS_${proc}}|korido|755"
    "${kiadas_mappa}/linux-${proc}/korido.1|korido.1|644"
    ${leiras})
endforeach()
kiadas_archivum(win64 zip korido-${PROJECT_VERSION}-win64
  "${KORIDO_WINDOWS_EXE}|korido.exe|755" ${leiras})

# After cpack has made the Debian package: the modes that cpack gave the
# package's members from the umask made fixed, then everything into dist/.
configure_file(${PROJECT_SOURCE_DIR}/cmake/kiadas_gyujt.cmake.in kiadas_gyujt.cmake @ONLY)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_BINARY_DIR}/kiadas_gyujt.cmake)
