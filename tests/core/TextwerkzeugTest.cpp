// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// The shared text helpers. Folding UTF-8 and repairing it are tested where
// the list filter and the TS reader show why they matter.
#include "core/Textwerkzeug.h"

#include <gtest/gtest.h>

using namespace quabit;

namespace {

struct FallFall {
    const char* name;
    std::string_view a, b;
    bool gleich, beginnt; // a equals b, a begins with b (case aside)
};

class OhneFall : public ::testing::TestWithParam<FallFall> {};

TEST_P(OhneFall, NurAsciiBuchstaben) {
    const FallFall& f = GetParam();
    EXPECT_EQ(gleichOhneFall(f.a, f.b), f.gleich);
    EXPECT_EQ(gleichOhneFall(f.b, f.a), f.gleich);
    EXPECT_EQ(beginntOhneFall(f.a, f.b), f.beginnt);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Tabelle, OhneFall, ::testing::Values(
    FallFall{"Gleich", "Pos_x", "Pos_x", true, true},
    FallFall{"AndererFall", "Pos_x", "POS_X", true, true},
    FallFall{"Sektion", "[quabit]", "[QuAbIt]", true, true},
    FallFall{"Leer", "", "", true, true},
    FallFall{"LeererAnfang", "DB2", "", false, true},
    FallFall{"Anfang", "HTTPS://server", "https://", false, true},
    FallFall{"AnfangLaengerAlsText", "http:", "http://", false, false},
    FallFall{"AnfangAbweichend", "ftp://server", "http://", false, false},
    // Bytes 0x20 apart that are no letters: a fold by setting bit 5 would join them.
    FallFall{"KlammerAffe", "@", "`", false, false},
    FallFall{"Klammern", "[]^", "{}~", false, false},
    FallFall{"Ziffer", "1", "\x11", false, false},
    // Windows-1252 umlauts keep their case: the rules are those of ASCII.
    FallFall{"Umlaut", "\xC4", "\xE4", false, false},
    FallFall{"UmlautUtf8", "Ä", "ä", false, false},
    FallFall{"NachEinemUmlaut", "\xC4X", "\xC4x", true, true}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(Textwerkzeug, GrossUndKleinAsciiGanzerTexte) {
    const struct {
        std::string_view ein, klein, gross;
    } faelle[] = {
        {"", "", ""},
        {"DB2.DBX 312.2", "db2.dbx 312.2", "DB2.DBX 312.2"},
        {"$A_inse[1]", "$a_inse[1]", "$A_INSE[1]"},
        // Only ASCII letters change, whatever the locale would do with the rest.
        {"Gr\xF6\xDF"
         "e \xC4\xE4",
         "gr\xF6\xDF"
         "e \xC4\xE4",
         "GR\xF6\xDF"
         "E \xC4\xE4"},
        {"@`[{", "@`[{", "@`[{"},
        {std::string_view("a\0B", 3), std::string_view("a\0b", 3), std::string_view("A\0B", 3)},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(kleinAscii(f.ein), f.klein) << f.ein;
        EXPECT_EQ(grossAscii(f.ein), f.gross) << f.ein;
    }
    static_assert(kleinAscii('Z') == 'z' && kleinAscii('[') == '[' && kleinAscii('\xC4') == '\xC4');
}

TEST(Textwerkzeug, OhneZeilenende) {
    const struct {
        std::string_view ein, aus;
    } faelle[] = {
        {"", ""},
        {"C:\\*.COM", "C:\\*.COM"},
        {"a\r\nb\rc\n", "a??b?c?"},
        // Other controls and Windows-1252's own bytes stay: only CR and LF end a line of the file.
        {"a\tb\x0B\x0C\x85\xA0", "a\tb\x0B\x0C\x85\xA0"},
        {std::string_view("\0\n", 2), std::string_view("\0?", 2)},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(ohneZeilenende(f.ein, '?'), f.aus) << f.ein;
    EXPECT_EQ(ohneZeilenende("x\ny", ' '), "x y");
}

} // namespace
