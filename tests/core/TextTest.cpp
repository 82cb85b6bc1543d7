// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "core/Fehler.h"
#include "core/Ganzzahl.h"
#include "core/Text1252.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace quabit;

TEST(Text1252, JedesByteHinUndZurueck) {
    for (int b = 0; b < 256; ++b) {
        const std::string ein(1, static_cast<char>(b));
        EXPECT_EQ(utf8ZuCp1252(cp1252ZuUtf8(ein)), ein) << b;
    }
}

TEST(Text1252, ZeichenUndErsatz) {
    // clang-format off
    EXPECT_EQ(cp1252ZuUtf8("gr\xF6\xDF" "er \x80 \x84x\x93"), "größer € „x“");
    EXPECT_EQ(utf8ZuCp1252("größer € „x“"), "gr\xF6\xDF" "er \x80 \x84x\x93");
    // clang-format on
    // No Windows-1252 form, and malformed UTF-8: one "?" each.
    EXPECT_EQ(utf8ZuCp1252("漢a😀"), "?a?");
    EXPECT_EQ(utf8ZuCp1252("a\xC3"), "a?");
    EXPECT_EQ(utf8ZuCp1252("\xC0\xAF"), "??");      // overlong
    EXPECT_EQ(utf8ZuCp1252("\xED\xA0\x80"), "???"); // surrogate
    EXPECT_EQ(utf8Zeichen("größer"), 6u);
}

// The one check of a UTF-8 character that the conversion and the command-line
// program's output share.
TEST(Text1252, Utf8Folge) {
    const struct {
        const char* name;
        std::string_view text;
        std::size_t laenge;
        char32_t cp;
    } faelle[] = {
        {"leer", "", 0, 0},
        {"ascii", "a\xC3", 1, U'a'},
        {"nul", std::string_view("\0x", 2), 1, 0},
        {"zwei_bytes", "\xC3\xA4x", 2, U'ä'},
        {"drei_bytes", "\xE2\x82\xAC", 3, U'€'},
        {"vier_bytes", "\xF0\x9F\x98\x80", 4, U'\U0001F600'},
        {"groesster", "\xF4\x8F\xBF\xBF", 4, 0x10FFFF},
        {"ueber_10FFFF", "\xF4\x90\x80\x80", 0, 0},
        {"folgebyte_allein", "\x80", 0, 0},
        {"abgeschnitten", "\xE2\x82", 0, 0},
        // clang-format off
        {"folgebyte_fehlt", "\xC3" "a", 0, 0},
        // clang-format on
        {"ueberlang_zwei", "\xC0\xAF", 0, 0},
        {"ueberlang_drei", "\xE0\x80\xAF", 0, 0},
        {"ueberlang_vier", "\xF0\x80\x80\xAF", 0, 0},
        {"surrogat", "\xED\xA0\x80", 0, 0},
        {"vor_surrogat", "\xED\x9F\xBF", 3, 0xD7FF},
        {"F8", "\xF8\x88\x80\x80\x80", 0, 0},
        {"FF", "\xFF", 0, 0},
    };
    for (const auto& f : faelle) {
        char32_t cp = 0;
        EXPECT_EQ(utf8Folge(f.text, cp), f.laenge) << f.name;
        if (f.laenge) {
            EXPECT_EQ(cp, f.cp) << f.name;
        }
    }
}

TEST(Text1252, ZitatKuerzen) {
    const struct {
        const char* text;
        std::size_t max;
        const char* erwartet;
    } faelle[] = {
        {"abc", 3, "abc"},
        {"abcd", 3, "abc…"},
        {"", 0, ""},
        {"a", 0, "…"},
        {"äöüß", 3, "äöü…"},
        {"äöü", 3, "äöü"},
        {"漢字x", 2, "漢字…"},
        // clang-format off
        {"a\xFF\xFE" "b", 2, "a\xFF…"}, // a malformed byte counts as one character
        // clang-format on
    };
    for (const auto& f : faelle)
        EXPECT_EQ(kuerzeZitat(f.text, f.max), f.erwartet) << f.text << " " << f.max;
}

// The one rule for a text on one line (labels, list rows, quabit-cli's
// columns): which characters become a blank, at the edges of each range.
TEST(Text1252, EinzeiligLeerzeichenStatt) {
    const struct {
        char32_t cp;
        bool leer;
    } faelle[] = {
        {0x00, true},    {0x0A, true},    {0x0B, true},    {0x0C, true},    {0x1F, true},    {0x20, false},
        {0x7E, false},   {0x7F, true},    {0x80, true},    {0x85, true},    {0x9F, true},    {0xA0, false},
        {0x061B, false}, {0x061C, true},  {0x200B, false}, {0x200D, false}, {0x200E, true},  {0x200F, true},
        {0x2026, false}, {0x2027, false}, {0x2028, true},  {0x2029, true},  {0x202A, true},  {0x202E, true},
        {0x202F, false}, {0x2065, false}, {0x2066, true},  {0x2069, true},  {0x206A, false}, {0xFEFF, false},
    };
    for (const auto& f : faelle) {
        std::string zeichen;
        haengeUtf8An(zeichen, f.cp);
        EXPECT_EQ(stoertZeile(f.cp), f.leer) << std::hex << static_cast<std::uint32_t>(f.cp);
        EXPECT_EQ(einzeilig("a" + zeichen + "b"), f.leer ? "a b" : "a" + zeichen + "b")
            << std::hex << static_cast<std::uint32_t>(f.cp);
    }
    // Each byte of a malformed sequence: U+FFFD.
    // clang-format off
    EXPECT_EQ(einzeilig("x\xE2\x80" "y\xFF"), "x\uFFFD\uFFFDy\uFFFD");
    // clang-format on
    EXPECT_EQ(einzeilig(""), "");
}

TEST(Ganzzahl, DezimalOderFehler) {
    const struct {
        const char* text;
        bool gut;
        int wert;
    } faelle[] = {
        {"250", true, 250},
        {"-1", true, -1},
        {"+7", true, 7},
        {"007", true, 7},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"99999999999", false, 0},
        {"250px", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"0x10", false, 0},
        {" 1", false, 0},
        {"1 ", false, 0},
        {"1.5", false, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        if (f.gut) {
            EXPECT_EQ(leseGanzzahl(f.text), f.wert);
            continue;
        }
        try {
            leseGanzzahl(f.text);
            ADD_FAILURE();
        } catch (const QuabitFehler& e) {
            EXPECT_EQ(std::string(e.what()), "'" + std::string(f.text) + "' ist kein gültiger Integerwert");
        }
    }
}

// A value from a file can be megabytes long: the message quotes its first 40
// characters and "…". A NUL inside stays part of the text.
TEST(Ganzzahl, MeldungZitiertHoechstens40Zeichen) {
    const std::string vierzig(40, '7');
    const struct {
        std::string text;
        std::string meldung;
    } faelle[] = {
        {vierzig + "x", "'" + vierzig + "…' ist kein gültiger Integerwert"},
        {"x" + std::string(39, '1'), "'x" + std::string(39, '1') + "' ist kein gültiger Integerwert"},
        {std::string(10 * 1024 * 1024, 'a'), "'" + std::string(40, 'a') + "…' ist kein gültiger Integerwert"},
        // 40 characters of Windows-1252 are up to 120 bytes of UTF-8; the cut counts characters.
        {std::string(41, '\xFC'), "'" +
                                      [] {
                                          std::string u;
                                          for (int i = 0; i < 40; ++i)
                                              u += "ü";
                                          return u;
                                      }() +
                                      "…' ist kein gültiger Integerwert"},
        // clang-format off
        {std::string("12\0" "34", 5), std::string("'12\0" "34' ist kein gültiger Integerwert", 38)},
        // clang-format on
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text.substr(0, 50));
        try {
            leseGanzzahl(f.text);
            ADD_FAILURE();
        } catch (const QuabitFehler& e) {
            EXPECT_TRUE(e.text() == f.meldung) << e.text().substr(0, 200);
        }
    }
}

TEST(Fehler, TextBehaeltSeineLaenge) {
    const std::string mitNul("vor\0nach", 8);
    const QuabitFehler f(mitNul);
    EXPECT_EQ(f.text(), mitNul);
    EXPECT_STREQ(f.what(), "vor");
}
