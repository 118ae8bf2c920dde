# cmake -DFORMA=tar.gz|zip -DNEV=folder -DKI=archive -DIDO=epoch
#       "-DFAJLOK=path|name|mode;..." -P archivum.cmake
# Makes an archive of one folder NEV holding FAJLOK, the same bytes wherever
# and whenever it runs: members in name order, dated IDO, with the given
# modes, owned by root (tar) or by no one (zip), compressed without a name or
# time in the header.
set(munka ${KI}.munka)
file(REMOVE_RECURSE ${munka})
file(MAKE_DIRECTORY ${munka}/${NEV})
set(nevek)
foreach(fajl IN LISTS FAJLOK)
  string(REPLACE "|" ";" reszek "${fajl}")
  list(GET reszek 0 forras)
  list(GET reszek 1 nev)
  list(GET reszek 2 mod)
  if(NOT EXISTS ${forras})
    message(FATAL_ERROR "missing for ${NEV}: ${forras}")
  endif()
  file(COPY_FILE ${forras} ${munka}/${NEV}/${nev} ONLY_IF_DIFFERENT)
  execute_process(COMMAND chmod ${mod} ${munka}/${NEV}/${nev} COMMAND_ERROR_IS_FATAL ANY)
  list(APPEND nevek ${NEV}/${nev})
endforeach()
list(SORT nevek)
execute_process(COMMAND chmod 755 ${munka}/${NEV} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND touch -h -d @${IDO} ${munka}/${NEV} ${nevek}
                WORKING_DIRECTORY ${munka} COMMAND_ERROR_IS_FATAL ANY)

file(REMOVE ${KI})
if(FORMA STREQUAL "tar.gz")
  execute_process(
    COMMAND env LC_ALL=C tar --format=gnu --owner=0 --group=0 --numeric-owner
            --mtime=@${IDO} --no-recursion -cf - ${NEV} ${nevek}
    COMMAND gzip -9n
    WORKING_DIRECTORY ${munka}
    OUTPUT_FILE ${KI}
    COMMAND_ERROR_IS_FATAL ANY)
elseif(FORMA STREQUAL "zip")
  # Zip records local time: in UTC it is the same everywhere. -X leaves out
  # the owner and the extra time fields, -D the folder entry.
  execute_process(COMMAND env TZ=UTC0 LC_ALL=C zip -q -X -D -9 ${KI} ${nevek}
                  WORKING_DIRECTORY ${munka} COMMAND_ERROR_IS_FATAL ANY)
else()
  message(FATAL_ERROR "unknown archive form: ${FORMA}")
endif()
file(REMOVE_RECURSE ${munka})
