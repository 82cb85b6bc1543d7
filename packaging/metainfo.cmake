# SPDX-FileCopyrightText: 2026 Quabit contributors
# SPDX-License-Identifier: MIT
# The AppStream descriptions of both programs, beside their desktop entries.
# Web addresses (home page, screenshots) only where the build knows the
# publisher's server: the pictures are the build's own (docs/bilder), to be
# put beside the download page there.
#   quabit_metainfo(VORLAGE ZIEL BASIS BILDER...)
function(quabit_metainfo vorlage ziel basis)
  set(QUABIT_METAINFO_WEB "")
  if(NOT basis STREQUAL "")
    set(_seite "${basis}/Download/Sinumerik/Quabit")
    string(APPEND QUABIT_METAINFO_WEB "  <url type=\"homepage\">${_seite}/quabit.html</url>\n  <screenshots>\n")
    set(_art " type=\"default\"")
    foreach(_bild IN LISTS ARGN)
      string(REPLACE "|" ";" _teile "${_bild}")
      list(GET _teile 0 _datei)
      list(GET _teile 1 _titel)
      string(APPEND QUABIT_METAINFO_WEB "    <screenshot${_art}>\n      <caption>${_titel}</caption>\n"
                                        "      <image>${_seite}/${_datei}</image>\n    </screenshot>\n")
      set(_art "")
    endforeach()
    string(APPEND QUABIT_METAINFO_WEB "  </screenshots>\n")
  endif()
  configure_file(${vorlage} ${ziel} @ONLY)
endfunction()

set(_bilder_quabit "hauptfenster.png|Hauptfenster: 510102 ergibt DB2.DBX 312.2 mit Reaktion und Alarmtext"
                   "safety.png|Safety: SPL-Signal, DB18-Bit und Symbol"
                   "alarmliste.png|Alarmliste mit Filter"
                   "einstellungen.png|Einstellungsfenster")
set(_bilder_lite "lite.png|Quabit Lite: 510102 ergibt DB2.DBX 312.2")
set(QUABIT_METAINFO ${CMAKE_CURRENT_BINARY_DIR}/quabit.metainfo.xml ${CMAKE_CURRENT_BINARY_DIR}/quabit-lite.metainfo.xml)
quabit_metainfo(${CMAKE_CURRENT_SOURCE_DIR}/quabit.metainfo.xml.in ${CMAKE_CURRENT_BINARY_DIR}/quabit.metainfo.xml
                "${QUABIT_UPDATE_BASIS}" ${_bilder_quabit})
quabit_metainfo(${CMAKE_CURRENT_SOURCE_DIR}/quabit-lite.metainfo.xml.in
                ${CMAKE_CURRENT_BINARY_DIR}/quabit-lite.metainfo.xml "${QUABIT_UPDATE_BASIS}" ${_bilder_lite})
# The same with a server, so that the web part is checked too.
quabit_metainfo(${CMAKE_CURRENT_SOURCE_DIR}/quabit.metainfo.xml.in
                ${CMAKE_CURRENT_BINARY_DIR}/pruefung/quabit.metainfo.xml "https://server.invalid" ${_bilder_quabit})
quabit_metainfo(${CMAKE_CURRENT_SOURCE_DIR}/quabit-lite.metainfo.xml.in
                ${CMAKE_CURRENT_BINARY_DIR}/pruefung/quabit-lite.metainfo.xml "https://server.invalid" ${_bilder_lite})
