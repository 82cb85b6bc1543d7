// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "core/DB18.h"
#include "core/Fehler.h"

#include <gtest/gtest.h>

#include <set>

using namespace quabit;

// Each case follows the rule the next test checks, counted in bits from DB18.DBX 38.0: art 4,
// element 17 is bit 4*64+16 = 272, which gives byte 38+34 = 72 and bit 0.
TEST(DB18, BeispieleAusDerPraxis) {
    const struct {
        int art, element;
        const char* adresse;
        const char* beschreibung;
    } faelle[] = {
        {0, 1, "DB18.DBX 38.0", "SPL Eingang : SPL_DATA.INSEP[1]"},
        {0, 8, "DB18.DBX 38.7", "SPL Eingang : SPL_DATA.INSEP[8]"},
        {0, 9, "DB18.DBX 39.0", "SPL Eingang : SPL_DATA.INSEP[9]"},
        {0, 64, "DB18.DBX 45.7", "SPL Eingang : SPL_DATA.INSEP[64]"},
        {4, 17, "DB18.DBX 72.0", "SPL Anwender : SPL_DATA.MARKERSIP[17]"},
        {5, 1, "DB18.DBX 78.0", "Pegelunterschied NC-PLC : SPL_DELTA.INSEP[1]"},
        {9, 64, "DB18.DBX 117.7", "Pegelunterschied NC-PLC : SPL_DELTA.MARKERSIP[64]"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(DB18Adresse(rechneDB18(f.art, f.element)), f.adresse);
        EXPECT_EQ(DB18Beschreibung(f.art, f.element), f.beschreibung);
    }
}

TEST(DB18, AlleElementeLueckenlosUndEindeutig) {
    int erwartet = 0;
    for (int art = 0; art < SArtAnzahl; ++art)
        for (int element = 1; element <= SElementMax; ++element, ++erwartet) {
            const DB18Bit b = rechneDB18(art, element);
            // Each pair must come exactly one bit after the previous pair, so a gap or a duplicate
            // shifts every later check.
            EXPECT_EQ((b.byte - 38) * 8 + b.bit, erwartet) << art << "/" << element;
        }
    EXPECT_EQ(erwartet, 640);
}

// The name is cut at 20 characters: "$A_DELTA.MARKERSI[9]" fits exactly, but element 10 adds a
// digit and so loses the closing bracket.
TEST(DB18, NameImSicherheitsprogrammWirdAuf20ZeichenGekuerzt) {
    EXPECT_EQ(DB18Variable(0, 1), "$A_INSE[1]");
    EXPECT_EQ(DB18Variable(9, 9), "$A_DELTA.MARKERSI[9]");
    EXPECT_EQ(DB18Variable(9, 10), "$A_DELTA.MARKERSI[10");
    EXPECT_EQ(DB18Variable(8, 64), "$A_DELTA.OUTSI[64]");
}

TEST(DB18, AusserhalbDerListenEinFehler) {
    // Each value lies just outside the accepted arts 0..9 or elements 1..64.
    for (auto [art, element] : {std::pair{-1, 1}, {10, 1}, {0, 0}, {0, 65}})
        EXPECT_THROW(rechneDB18(art, element), QuabitFehler) << art << "/" << element;
}
