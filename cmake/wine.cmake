# The environment wine runs korido's Windows programs in, set once: no
# diagnostics on standard error, and no search for .NET or a browser engine
# at start-up. The tests take it as a list; scripts (cmake -P) as shell
# exports to eval.
set(KORIDO_WINE_KORNYEZET WINEDEBUG=-all "WINEDLLOVERRIDES=mscoree,mshtml=")

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  foreach(valtozo IN LISTS KORIDO_WINE_KORNYEZET)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "export ${valtozo}")
  endforeach()
endif()
