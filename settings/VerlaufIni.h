// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// The history's section on the lines of the settings file. Apart from
// Verlauf.h, so that the programs, which see Verlauf.h through
// Einstellungen.h, do not see the namespace ini.
#include "settings/IniDatei.h"
#include "settings/Verlauf.h"

namespace quabit {

// The history of the file: keys Nummer1 to Nummer20 of the first [Verlauf]
// section in that order. An absent section is an empty history; an entry that
// is no "six digits,layout 0..3" is skipped, a number seen before too.
Verlauf leseVerlauf(const ini::IniDatei& ini);

// Replaces the section with the history (at most VerlaufMax, newest first);
// the other sections stay as they are. An empty history adds no section.
void schreibeVerlauf(ini::IniDatei& ini, const Verlauf& v);

} // namespace quabit
