# SPDX-FileCopyrightText: 2026 Quabit contributors
# SPDX-License-Identifier: MIT
# The update check (buttons "prüfe neue Version", "Version speichern", "Homepage").
# Included by quabit/CMakeLists.txt after quabit_fenster; links itself into it.
set(QUABIT_UPDATE_BASIS "" CACHE STRING
  "Scheme and host of the publisher's web server (empty: none; Update_URL in Quabit.ini replaces it)")
# Older build folders hold a placeholder host that is nobody's update server.
if(QUABIT_UPDATE_BASIS STREQUAL "https://www.example.com")
  set_property(CACHE QUABIT_UPDATE_BASIS PROPERTY VALUE "")
endif()

add_library(quabit_update STATIC Update.cpp Update.h Dienste.h)
target_compile_definitions(quabit_update PRIVATE QUABIT_UPDATE_BASIS="${QUABIT_UPDATE_BASIS}")
target_link_libraries(quabit_update PUBLIC
  quabit_gui quabit_settings quabit_netz quabit_platform quabit_core Qt6::Widgets)
target_link_libraries(quabit_fenster PUBLIC quabit_update)
