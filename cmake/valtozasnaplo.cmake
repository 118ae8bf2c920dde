# cmake -DBE=CHANGELOG.md -DKI=changelog -DCSOMAG=korido -DVERZIO=1.4.0
#       -DKARBANTARTO="name <mail>" -P valtozasnaplo.cmake
# Turns the project's changelog (Keep a Changelog form) into a Debian
# changelog: one entry per released version, newest first, its sections as
# groups of bullets. The Unreleased section is not part of any package. The
# newest release must be VERZIO, the version being packaged.
file(STRINGS ${BE} sorok)
set(ki "")
set(bejegyzes "")
set(datum "")
set(elso_verzio "")
set(kihagy TRUE)

# Closes the entry being collected, if there is one.
macro(lezar)
  if(NOT datum STREQUAL "")
    execute_process(COMMAND date -u -R -d "${datum} 00:00:00 UTC"
                    OUTPUT_VARIABLE rfc OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "not a date in ${BE}: ${datum}")
    endif()
    string(APPEND ki "${bejegyzes}\n -- ${KARBANTARTO}  ${rfc}\n\n")
    set(datum "")
  endif()
endmacro()

foreach(sor IN LISTS sorok)
  if(sor MATCHES "^## \\[([^]]+)\\]( - ([0-9-]+))?")
    lezar()
    if(CMAKE_MATCH_1 STREQUAL "Unreleased")
      set(kihagy TRUE)
    else()
      set(kihagy FALSE)
      if(elso_verzio STREQUAL "")
        set(elso_verzio ${CMAKE_MATCH_1})
      endif()
      set(datum ${CMAKE_MATCH_3})
      set(bejegyzes "${CSOMAG} (${CMAKE_MATCH_1}) unstable; urgency=medium\n")
    endif()
  elseif(kihagy)
  elseif(sor MATCHES "^### (.+)")
    string(APPEND bejegyzes "\n  * ${CMAKE_MATCH_1}:\n")
  elseif(sor MATCHES "^- (.+)")
    string(APPEND bejegyzes "    - ${CMAKE_MATCH_1}\n")
  elseif(sor MATCHES "^  +(.+)")
    string(APPEND bejegyzes "      ${CMAKE_MATCH_1}\n")
  endif()
endforeach()
lezar()

if(NOT elso_verzio STREQUAL VERZIO)
  message(FATAL_ERROR "${BE}: the newest release is '${elso_verzio}', the project is ${VERZIO}")
endif()
string(REGEX REPLACE "\n\n$" "\n" ki "${ki}")
file(WRITE ${KI} "${ki}")
