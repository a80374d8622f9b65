# Cross build of Kestrune for 64-bit Windows with Debian's MinGW-w64, whose
# programs run under Wine: `cmake --preset windows` uses this file. The window
# needs the Windows Qt that scripts/build-windows-qt makes, named by the
# environment's KESTRUNE_WINDOWS_QT on the first configure (kept in the cache).
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64-compilers.cmake)

if(NOT KESTRUNE_WINDOWS_QT AND DEFINED ENV{KESTRUNE_WINDOWS_QT})
  set(KESTRUNE_WINDOWS_QT "$ENV{KESTRUNE_WINDOWS_QT}" CACHE PATH
      "The Windows Qt that scripts/build-windows-qt makes")
endif()
if(KESTRUNE_WINDOWS_QT)
  list(APPEND CMAKE_FIND_ROOT_PATH ${KESTRUNE_WINDOWS_QT})
  list(APPEND CMAKE_PREFIX_PATH ${KESTRUNE_WINDOWS_QT})
  # Qt's build tools (moc, uic, rcc) are the host's, of the same version.
  set(QT_HOST_PATH /usr)
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
endif()

find_program(KESTRUNE_WINE wine REQUIRED)
