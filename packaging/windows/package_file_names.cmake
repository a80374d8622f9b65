# Read by cpack once for each generator: the zip and the installer are named apart.
if(CPACK_GENERATOR STREQUAL "ZIP")
  set(CPACK_PACKAGE_FILE_NAME "Kestrune-${CPACK_PACKAGE_VERSION}-windows-x64")
elseif(CPACK_GENERATOR STREQUAL "NSIS64")
  set(CPACK_PACKAGE_FILE_NAME "Kestrune-${CPACK_PACKAGE_VERSION}-setup")
endif()
