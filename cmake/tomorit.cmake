# cmake -DBE=file -DKI=file.gz -P tomorit.cmake
# Compresses BE into KI the way Debian wants it: best compression, and no
# name or time stamp in the header, so the same input gives the same bytes.
execute_process(COMMAND gzip -9n -c ${BE} OUTPUT_FILE ${KI} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "gzip of ${BE} failed: ${rc}")
endif()
