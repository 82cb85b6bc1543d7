#include "core/Fehler.h"
#include "core/Ganzzahl.h"
#include "core/Text1252.h"

#include <gtest/gtest.h>

using namespace quabit;

TEST(Text1252, JedesByteHinUndZurueck) {
    for (int b = 0; b < 256; ++b) {
        const std::string ein(1, static_cast<char>(b));
        EXPECT_EQ(utf8ZuCp1252(cp1252ZuUtf8(ein)), ein) << b;
    }
}

TEST(Text1252, ZeichenUndErsatz) {
    EXPECT_EQ(cp1252ZuUtf8("gr\xF6\xDF" "er \x80 \x84x\x93"), "größer € „x“");
    EXPECT_EQ(utf8ZuCp1252("größer € „x“"), "gr\xF6\xDF" "er \x80 \x84x\x93");
    // No Windows-1252 form, and malformed UTF-8: one "?" each.
    EXPECT_EQ(utf8ZuCp1252("漢a😀"), "?a?");
    EXPECT_EQ(utf8ZuCp1252("a\xC3"), "a?");
    EXPECT_EQ(utf8ZuCp1252("\xC0\xAF"), "??"); // overlong
    EXPECT_EQ(utf8ZuCp1252("\xED\xA0\x80"), "???"); // surrogate
    EXPECT_EQ(utf8Zeichen("größer"), 6u);
}

TEST(Ganzzahl, DezimalOderFehler) {
    const struct {
        const char* text;
        bool gut;
        int wert;
    } faelle[] = {
        {"250", true, 250},       {"-1", true, -1},          {"+7", true, 7},
        {"007", true, 7},         {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0}, {"99999999999", false, 0}, {"250px", false, 0},
        {"", false, 0},           {"-", false, 0},           {"0x10", false, 0},
        {" 1", false, 0},         {"1 ", false, 0},          {"1.5", false, 0},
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
