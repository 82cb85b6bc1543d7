# SPDX-FileCopyrightText: 2026 Quabit contributors
# SPDX-License-Identifier: MIT
# The portable Windows folder and its zip: the programs, the DLLs they load
# (MinGW runtime, Qt, Qt's platform and style plugins), Qt's German texts, the
# substitute fonts, the manual, and the licence texts of everything bundled.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(_programme quabit-cli)
foreach(_p Quabit Quabit_lite)
  if(TARGET ${_p})
    list(APPEND _programme ${_p})
  endif()
endforeach()
install(TARGETS ${_programme} RUNTIME DESTINATION ${QUABIT_ORDNER})
install(FILES ${QUABIT_LAUFZEIT_DLLS} DESTINATION ${QUABIT_ORDNER})
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/windows/LIESMICH.txt DESTINATION ${QUABIT_ORDNER})
set(_lizenzen ${QUABIT_ORDNER}/Lizenzen)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${_lizenzen} RENAME Quabit.txt)
install(FILES /usr/share/doc/gcc-mingw-w64-base/copyright DESTINATION ${_lizenzen} RENAME MinGW-GCC-Laufzeit.txt)
install(FILES /usr/share/doc/mingw-w64-x86-64-dev/copyright DESTINATION ${_lizenzen} RENAME MinGW-w64-winpthreads.txt)

if(TARGET Quabit)
  if(DEFINED QUABIT_HANDBUCH_PDF)
    install(FILES ${QUABIT_HANDBUCH_PDF} DESTINATION ${QUABIT_ORDNER})
  else()
    message(WARNING "Ohne Handbuch: QUABIT_HANDBUCH_DATEI nennt kein fertiges Quabit.pdf")
  endif()

  # Qt: the libraries, one platform and one style plugin; no qt.conf needed,
  # plugins are searched beside the program.
  set(_qt ${QUABIT_QT_WINDOWS})
  install(FILES ${_qt}/bin/Qt6Core.dll ${_qt}/bin/Qt6Gui.dll ${_qt}/bin/Qt6Widgets.dll DESTINATION ${QUABIT_ORDNER})
  install(FILES ${_qt}/plugins/platforms/qwindows.dll DESTINATION ${QUABIT_ORDNER}/platforms)
  install(FILES ${_qt}/plugins/styles/qwindowsvistastyle.dll DESTINATION ${QUABIT_ORDNER}/styles)
  # Qt's own dialog texts in German, from Debian's translations of the same Qt version.
  install(FILES /usr/share/qt6/translations/qtbase_de.qm DESTINATION ${QUABIT_ORDNER}/translations)
  # Substitutes for the design fonts that Windows often lacks; loaded only where the original is missing.
  install(FILES /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf
                /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf
          DESTINATION ${QUABIT_ORDNER}/fonts)
  install(FILES /usr/share/doc/fonts-comfortaa/copyright DESTINATION ${_lizenzen} RENAME Schrift-Comfortaa.txt)
  install(FILES /usr/share/doc/fonts-quicksand/copyright DESTINATION ${_lizenzen} RENAME Schrift-Quicksand.txt)
  # Qt is LGPL-3.0 (which builds on the GPL-3.0 text); the note says where its source comes from.
  set(_qt_quelle ${_qt}/.quelle/src)
  install(FILES ${_qt_quelle}/LICENSES/LGPL-3.0-only.txt ${_qt_quelle}/LICENSES/GPL-3.0-only.txt
          DESTINATION ${_lizenzen}/Qt)
  # The Debian package version the Qt was built from, as its build noted it.
  file(STRINGS ${_qt}/.quabit-fertig _stempel LIMIT_COUNT 1)
  string(REGEX MATCH "^qt6-base ([^ ]+)" _ "${_stempel}")
  set(QUABIT_QT_PAKETVERSION ${CMAKE_MATCH_1})
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/windows/Qt-Quelle.txt.in ${CMAKE_CURRENT_BINARY_DIR}/Qt-Quelle.txt @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/Qt-Quelle.txt DESTINATION ${_lizenzen}/Qt)
  # The third-party code that qtbase compiles in (zlib, libpng, FreeType, HarfBuzz, PCRE2 ...).
  install(CODE "execute_process(COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/windows/qt-drittanbieter.py
                  ${_qt_quelle} \"\${CMAKE_INSTALL_PREFIX}/${_lizenzen}/Qt/Drittanbieter\" COMMAND_ERROR_IS_FATAL ANY)")
endif()

set(CPACK_GENERATOR ZIP)
set(CPACK_SOURCE_GENERATOR "")
set(CPACK_PACKAGE_NAME Quabit)
set(CPACK_PACKAGE_VENDOR Tarvello)
set(CPACK_PACKAGE_VERSION ${QUABIT_VERSION_TEXT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Quabit - vom Fehler zum Bit: SINUMERIK-Alarmnummer zu DB2-Bit")
set(CPACK_PACKAGE_FILE_NAME "Quabit-${QUABIT_VERSION_TEXT}-Windows-x86_64")
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_STRIP_FILES ON)
include(CPack)
