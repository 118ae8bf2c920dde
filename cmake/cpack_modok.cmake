# Run by cpack after it has installed into its staging folder, before it
# packs: folders it made got their modes from the umask of the run, and a
# package must not depend on that, so every folder becomes 755.
file(GLOB_RECURSE mappak LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(mappa IN LISTS mappak ITEMS "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
  if(IS_DIRECTORY "${mappa}" AND NOT IS_SYMLINK "${mappa}")
    file(CHMOD "${mappa}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
         GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()
