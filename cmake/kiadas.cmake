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

# The static Linux programs: every processor of the table that the release
# has, x86-64 built here, the others with the cross toolchain, each with the
# release flags the table gives it.
include(${PROJECT_SOURCE_DIR}/cmake/processzorok.cmake)
set(KORIDO_KIADAS_LINUX)
foreach(proc IN LISTS KORIDO_PROCESSZOR_NEVEK)
  korido_processzor(${proc} kiadott)
  if(kiadott_KIADAS STREQUAL "-")
    continue()
  endif()
  list(APPEND KORIDO_KIADAS_LINUX ${proc})
  set(jelzok)
  if(kiadott_JELZOK)
    set(jelzok "-DCMAKE_CXX_FLAGS=${kiadott_JELZOK}")
  endif()
  if(proc STREQUAL "x86_64")
    kiadas_build(linux-${proc} --strip -DKORIDO_STATIC=ON ${jelzok})
  else()
    kiadas_build(linux-${proc} --strip -DKORIDO_STATIC=ON
      -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/linux-cross.cmake
      -DKORIDO_PROCESSZOR=${proc} ${jelzok})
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
