// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// What the window "Alarmliste" shows, decided without a window: which file
// and layout it lists, the line above its table, where it first opens. The
// window only applies the results. Texts are UTF-8.
#include "core/DB2.h"
#include "liste/Filter.h"

#include <cstddef>
#include <string>
#include <vector>

namespace quabit {

// The DB2 layout (0..3) the list's addresses are in: the one in force; in
// "Safety" the DB2 layout last in force, "neue Struktur" when there was none.
int listenLayout(int SIN_Art, const DB2Struktur& inKraft);

// The layout's name as the main window's selector shows it, without its blanks.
std::string layoutName(int layout);

// The file the list reads, or why there is none (the placeholder, no path,
// a file that has gone).
struct ListenQuelle {
    std::string pfad;    // empty: nothing to read
    std::string hinweis; // then the line above the empty table
};
ListenQuelle listenQuelle(const std::string& Pfad_Fe);

// The line above the table while the file is read.
std::string ladeZeile(const std::string& pfad);

// The line above the table once the file is read: how many alarms, or what
// the filter found out of how many; for several numbers, how many of them
// the file has and how many it has not.
std::string listenZeile(const std::string& pfad, const std::vector<Listenzeile>& zeilen, const std::string& eingabe,
                        const Filterergebnis& f);

// The line after Enter on a row: where its address and number went.
std::string uebernahmeZeile(const Listenzeile& z, bool safety);

// A rectangle on the screen.
struct Rechteck {
    int x = 0, y = 0, breite = 0, hoehe = 0;
    bool operator==(const Rechteck&) const = default;
};

// Where the list first opens (breite x hoehe wanted), at the main window's
// left edge: below it where the whole height fits, else above it, else on the
// side with more room, lower down to mindestHoehe, so that both windows stay
// in sight; where neither side has that room, over the main window. Always on
// the screen's free area.
Rechteck listenPlatz(const Rechteck& haupt, const Rechteck& schirm, int breite, int hoehe, int mindestHoehe = 300);

// Where a window opens: its wanted place (the frame's rectangle) where it
// lies in the screen's free area, else moved just so far that it does; a
// window larger than the area gets the area's size, at its left or top edge.
Rechteck imSchirm(const Rechteck& wunsch, const Rechteck& schirm);

} // namespace quabit
