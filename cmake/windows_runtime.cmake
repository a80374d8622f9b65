# What a MinGW-built program needs beside it on Windows, and how the build runs
# its programs under Wine.

# The compiler's runtime DLLs: the C++ library, GCC's support library and
# winpthreads, shared by the program and Qt.
set(KESTRUNE_RUNTIME_DLLS)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "The compiler does not find its runtime DLL ${dll}")
  endif()
  file(REAL_PATH "${path}" path)
  list(APPEND KESTRUNE_RUNTIME_DLLS ${path})
endforeach()

# A Chinese font that the window loads from fonts/ beside the program where Windows
# has none (Debian's fonts-wqy-microhei).
set(KESTRUNE_FALLBACK_CHINESE_FONT /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)
# Qt's Chinese texts from Debian's qt6-translations-l10n, for the same Qt version.
set(KESTRUNE_QT_CHINESE_TRANSLATIONS /usr/share/qt6/translations/qtbase_zh_CN.qm)

# Tests and test listings run through build/<preset>/wine-run, which lets Wine
# find those DLLs and Qt's in their own folders.
set(dll_folders)
foreach(dll IN LISTS KESTRUNE_RUNTIME_DLLS)
  get_filename_component(folder ${dll} DIRECTORY)
  list(APPEND dll_folders ${folder})
endforeach()
if(KESTRUNE_WINDOWS_QT)
  list(APPEND dll_folders ${KESTRUNE_WINDOWS_QT}/bin)
endif()
list(REMOVE_DUPLICATES dll_folders)
set(wine_path "")
foreach(folder IN LISTS dll_folders)
  string(APPEND wine_path "${folder};")
endforeach()
set(wine_run ${CMAKE_BINARY_DIR}/wine-run)
file(WRITE ${wine_run} "#!/bin/sh\nWINEPATH=\"${wine_path}\" exec ${KESTRUNE_WINE} \"$@\"\n")
file(CHMOD ${wine_run} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
     GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${wine_run})
