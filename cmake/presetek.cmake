# Writes CMakePresets.json from the processor table: the presets of the
# project's own builds (default, sanitize, fuzz, windows, release) as they
# stand below, and for every processor of cmake/processzorok.cmake its cross
# build with its tests, and a test preset for each further qemu model.
#
#   cmake -P cmake/presetek.cmake                 writes CMakePresets.json
#   cmake -DELLENORIZ=ON -P cmake/presetek.cmake  fails unless it is so
cmake_minimum_required(VERSION 3.25)
get_filename_component(gyoker "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
include(${CMAKE_CURRENT_LIST_DIR}/processzorok.cmake)

# A JSON string of `szoveg`.
function(json_szoveg kimenet szoveg)
  string(REPLACE "\\" "\\\\" szoveg "${szoveg}")
  string(REPLACE "\"" "\\\"" szoveg "${szoveg}")
  set(${kimenet} "\"${szoveg}\"" PARENT_SCOPE)
endfunction()

# A JSON object of KEY VALUE pairs (values already in JSON), on lines.
function(objektum kimenet)
  set(tagok ${ARGN})
  set(sorok)
  list(LENGTH tagok n)
  math(EXPR utolso "${n} - 1")
  foreach(i RANGE 0 ${utolso} 2)
    math(EXPR j "${i} + 1")
    list(GET tagok ${i} kulcs)
    list(GET tagok ${j} ertek)
    string(REPLACE "\n" "\n  " ertek "${ertek}")
    list(APPEND sorok "  \"${kulcs}\": ${ertek}")
  endforeach()
  list(JOIN sorok ",\n" belul)
  set(${kimenet} "{\n${belul}\n}" PARENT_SCOPE)
endfunction()

# One preset, an object of KEY VALUE pairs as objektum takes them, appended
# to the list `lista`, indented as the file's entries are.
function(preset lista)
  objektum(o ${ARGN})
  string(REPLACE "\n" "\n    " o "${o}")
  set(l "${${lista}}")
  list(APPEND l "    ${o}")
  set(${lista} "${l}" PARENT_SCOPE)
endfunction()

# The steps of a workflow: configure, build, test (and more), by preset.
function(lepesek kimenet)
  set(sorok)
  foreach(par IN LISTS ARGN)
    string(REPLACE ":" ";" par "${par}")
    list(GET par 0 tipus)
    list(GET par 1 nev)
    list(APPEND sorok "  {\n    \"type\": \"${tipus}\",\n    \"name\": \"${nev}\"\n  }")
  endforeach()
  list(JOIN sorok ",\n" belul)
  set(${kimenet} "[\n${belul}\n]" PARENT_SCOPE)
endfunction()

set(konfig)
set(epites)
set(tesztek)
set(csomagok)
set(folyamatok)

# The project's own builds.
objektum(v CMAKE_BUILD_TYPE [["RelWithDebInfo"]])
preset(konfig name [["default"]] displayName [["Optimised build with debug info"]]
  generator [["Ninja"]] binaryDir [["${sourceDir}/build/default"]] cacheVariables "${v}")
objektum(v CMAKE_BUILD_TYPE [["Debug"]] KORIDO_SANITIZE [["ON"]] KORIDO_WARNINGS_AS_ERRORS [["ON"]])
preset(konfig name [["sanitize"]]
  displayName [["AddressSanitizer + UndefinedBehaviorSanitizer, warnings as errors"]]
  generator [["Ninja"]] binaryDir [["${sourceDir}/build/sanitize"]] cacheVariables "${v}")
objektum(v CMAKE_BUILD_TYPE [["RelWithDebInfo"]] CMAKE_CXX_COMPILER [["clang++"]]
  KORIDO_FUZZ [["ON"]] KORIDO_MINDEN_VALASZTAS [["ON"]] KORIDO_WARNINGS_AS_ERRORS [["ON"]])
preset(konfig name [["fuzz"]]
  displayName [["clang with the libFuzzer target (ASan + UBSan), every choice of the portable form as a form"]]
  generator [["Ninja"]] binaryDir [["${sourceDir}/build/fuzz"]] cacheVariables "${v}")
objektum(v CMAKE_BUILD_TYPE [["RelWithDebInfo"]] KORIDO_WARNINGS_AS_ERRORS [["ON"]])
preset(konfig name [["windows"]] displayName [["64-bit Windows with mingw-w64, tests under wine"]]
  generator [["Ninja"]] binaryDir [["${sourceDir}/build/windows"]]
  toolchainFile [["${sourceDir}/cmake/mingw-w64-x86_64.cmake"]] cacheVariables "${v}")
preset(konfig name [["cross"]] hidden true generator [["Ninja"]]
  binaryDir [["${sourceDir}/build/${presetName}"]]
  toolchainFile [["${sourceDir}/cmake/linux-cross.cmake"]] cacheVariables "${v}")

foreach(nev IN ITEMS default run sanitize fuzz windows)
  if(nev STREQUAL "run")
    preset(epites name [["run"]] configurePreset [["default"]] targets "[\n  \"run-example\"\n]")
  else()
    preset(epites name "\"${nev}\"" configurePreset "\"${nev}\"")
  endif()
endforeach()

objektum(v outputOnFailure true)
objektum(w noTestsAction [["error"]] jobs 8)
preset(tesztek name [["tests"]] hidden true output "${v}" execution "${w}")
foreach(nev IN ITEMS default sanitize fuzz windows)
  if(nev STREQUAL "fuzz")
    objektum(v outputOnFailure true verbosity [["default"]])
    preset(tesztek name "\"${nev}\"" inherits [["tests"]] configurePreset "\"${nev}\""
      output "${v}")
  else()
    preset(tesztek name "\"${nev}\"" inherits [["tests"]] configurePreset "\"${nev}\"")
  endif()
endforeach()

lepesek(v configure:default build:run)
preset(folyamatok name [["run"]] steps "${v}")
foreach(nev IN ITEMS default sanitize fuzz windows)
  lepesek(v configure:${nev} build:${nev} test:${nev})
  preset(folyamatok name "\"${nev}\"" steps "${v}")
endforeach()

# Each processor's cross build and tests; its further models' tests after
# them, on the same build.
set(modellTesztek)
set(modellFolyamatok)
foreach(nev IN LISTS KORIDO_PROCESSZOR_NEVEK)
  korido_processzor(${nev} p)
  list(GET p_MODELLNEVEK 0 elsoModell)
  list(GET p_PRESETEK 0 elsoPreset)
  if(NOT nev STREQUAL "x86_64")
    set(futtatas "tests under qemu")
    if(NOT elsoModell STREQUAL "-")
      string(APPEND futtatas " -cpu ${elsoModell}")
    endif()
    json_szoveg(leiras "${p_LEIRAS} (${p_TRIPLET}), static, ${futtatas}")
    objektum(v KORIDO_PROCESSZOR "\"${nev}\"")
    preset(konfig name "\"${nev}\"" inherits [["cross"]] displayName "${leiras}"
      cacheVariables "${v}")
    preset(epites name "\"${nev}\"" configurePreset "\"${nev}\"")
    if(elsoModell STREQUAL "-")
      preset(tesztek name "\"${nev}\"" inherits [["tests"]] configurePreset "\"${nev}\"")
    else()
      json_szoveg(m "${elsoModell}")
      objektum(v QEMU_CPU "${m}")
      preset(tesztek name "\"${nev}\"" inherits [["tests"]] configurePreset "\"${nev}\""
        environment "${v}")
    endif()
    lepesek(v configure:${nev} build:${nev} test:${nev})
    preset(folyamatok name "\"${nev}\"" steps "${v}")
  endif()
  list(LENGTH p_MODELLNEVEK db)
  math(EXPR utolso "${db} - 1")
  if(utolso GREATER 0)
    foreach(i RANGE 1 ${utolso})
      list(GET p_MODELLNEVEK ${i} modell)
      list(GET p_MODELLEK ${i} par)
      list(GET p_PRESETEK ${i} preset)
      string(REGEX REPLACE "^.*=" "" formak "${par}")
      string(REPLACE "+" ", " formak "${formak}")
      json_szoveg(m "${modell}")
      if(nev STREQUAL "x86_64")
        # The native build's end-to-end cases and form test, the program run
        # by qemu as the tests run it.
        json_szoveg(leiras "x86_64's end-to-end cases and form test under qemu -cpu ${modell} (${formak})")
        json_szoveg(e "qemu-${p_QEMU}-static -cpu ${modell}")
        objektum(v KORIDO_EMULATOR "${e}")
        objektum(w name [["^(e2e|forma)\\."]])
        objektum(w include "${w}")
        preset(modellTesztek name "\"${preset}\"" inherits "\"${elsoPreset}\""
          displayName "${leiras}" filter "${w}" environment "${v}")
      else()
        json_szoveg(leiras "${nev}'s tests under qemu -cpu ${modell} (${formak})")
        objektum(v QEMU_CPU "${m}")
        preset(modellTesztek name "\"${preset}\"" inherits "\"${elsoPreset}\""
          displayName "${leiras}" environment "${v}")
      endif()
      lepesek(v configure:${elsoPreset} build:${elsoPreset} test:${preset})
      preset(modellFolyamatok name "\"${preset}\"" steps "${v}")
    endforeach()
  endif()
endforeach()
list(APPEND tesztek ${modellTesztek})
list(APPEND folyamatok ${modellFolyamatok})

# The release, last.
objektum(v CMAKE_BUILD_TYPE [["Release"]] KORIDO_RELEASE [["ON"]] KORIDO_REPRODUCIBLE [["ON"]]
  KORIDO_WARNINGS_AS_ERRORS [["ON"]] KORIDO_HARDEN [["ON"]]
  KORIDO_CXX_RUNTIME_STATIC [["ON"]])
preset(konfig name [["release"]]
  displayName [["Release artifacts: Debian package, static Linux archives, Windows zip, SHA256SUMS"]]
  generator [["Ninja"]] binaryDir [["${sourceDir}/build/release"]] cacheVariables "${v}")
preset(epites name [["release"]] configurePreset [["release"]])
preset(tesztek name [["release"]] inherits [["default"]] configurePreset [["release"]])
preset(csomagok name [["release"]] configurePreset [["release"]] generators "[\n  \"DEB\"\n]")
lepesek(v configure:release build:release test:release package:release)
preset(folyamatok name [["release"]] steps "${v}")

# The file: the presets of each kind in a list of its own.
set(tartalom "{\n  \"version\": 6,\n  \"cmakeMinimumRequired\": {\n    \"major\": 3,\n    \"minor\": 25,\n    \"patch\": 0\n  }")
foreach(par IN ITEMS konfig:configurePresets epites:buildPresets tesztek:testPresets
                     csomagok:packagePresets folyamatok:workflowPresets)
  string(REPLACE ":" ";" par "${par}")
  list(GET par 0 lista)
  list(GET par 1 kulcs)
  list(JOIN ${lista} ",\n" elemek)
  string(APPEND tartalom ",\n  \"${kulcs}\": [\n${elemek}\n  ]")
endforeach()
string(APPEND tartalom "\n}\n")

set(fajl ${gyoker}/CMakePresets.json)
if(ELLENORIZ)
  file(READ ${fajl} most)
  if(NOT most STREQUAL tartalom)
    message(FATAL_ERROR "CMakePresets.json is not what cmake/processzorok.cmake gives: "
      "write it anew with `cmake -P cmake/presetek.cmake`")
  endif()
  message(STATUS "CMakePresets.json is what cmake/processzorok.cmake gives")
else()
  file(WRITE ${fajl} "${tartalom}")
endif()
