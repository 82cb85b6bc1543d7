# SPDX-FileCopyrightText: 2026 Quabit contributors
# SPDX-License-Identifier: MIT
# The Windows cross build (preset "windows"): what differs from a native build.
#  - Programs and tests run under Wine, in a private prefix in the build folder,
#    with the MinGW runtime and Qt's DLLs found through WINEPATH.
#  - GoogleTest is built from source (Debian has no MinGW package of it).
#  - Test data paths carry the drive letter under which Wine shows "/".

set(QUABIT_LAUFWERK "Z:" CACHE STRING "Drive under which Windows programs see the root folder (Wine: Z:)")

# Folders of the DLLs the programs need: the compiler's runtime and Qt's.
set(QUABIT_LAUFZEIT_DLLS)
foreach(_dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${_dll}
                  OUTPUT_VARIABLE _pfad OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${_pfad}" OR NOT EXISTS "${_pfad}")
    message(FATAL_ERROR "MinGW-Laufzeit ${_dll} nicht gefunden")
  endif()
  list(APPEND QUABIT_LAUFZEIT_DLLS ${_pfad})
endforeach()
set(_dll_ordner)
foreach(_pfad IN LISTS QUABIT_LAUFZEIT_DLLS)
  get_filename_component(_ordner ${_pfad} DIRECTORY)
  get_filename_component(_ordner ${_ordner} REALPATH)
  list(APPEND _dll_ordner ${QUABIT_LAUFWERK}${_ordner})
endforeach()
if(QUABIT_QT_WINDOWS)
  list(APPEND _dll_ordner ${QUABIT_LAUFWERK}${QUABIT_QT_WINDOWS}/bin)
  set(_qt_plugins "${QUABIT_LAUFWERK}${QUABIT_QT_WINDOWS}/plugins")
endif()
list(REMOVE_DUPLICATES _dll_ordner)
list(JOIN _dll_ordner ";" _winepath)
string(REPLACE "/" "\\" _winepath "${_winepath}")
string(REPLACE "/" "\\" _qt_plugins "${_qt_plugins}")

# Every program the build starts (tests, a plain ctest in the build folder)
# goes through this script, which sets up Wine for it.
find_program(QUABIT_WINE NAMES wine64 wine REQUIRED)
set(QUABIT_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
set(QUABIT_WINEPATH "${_winepath}")
set(QUABIT_WINE_QT_PLUGINS "${_qt_plugins}")
set(QUABIT_WINE_LAUF ${CMAKE_BINARY_DIR}/wine-lauf.sh)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-lauf.sh.in ${QUABIT_WINE_LAUF} @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${QUABIT_WINE_LAUF})

if(QUABIT_TESTS)
  set(GTEST_QUELLE /usr/src/googletest CACHE PATH "GoogleTest sources")
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${GTEST_QUELLE} googletest EXCLUDE_FROM_ALL)
  foreach(_t gtest gtest_main)
    if(NOT TARGET GTest::${_t})
      add_library(GTest::${_t} ALIAS ${_t})
    endif()
  endforeach()
  set(GTest_FOUND TRUE)
endif()
