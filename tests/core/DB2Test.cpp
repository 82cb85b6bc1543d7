// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "core/DB2.h"
#include "core/Fehler.h"
#include "core/Text1252.h"

#include <gtest/gtest.h>

using namespace quabit;

namespace {

// An empty adresse goes with a refused number.
struct Fall {
    const char* nummer;
    int layout;
    const char* fehler;   // UTF-8
    const char* reaktion; // UTF-8
    const char* adresse;
};

// This lets gtest name a failing parameter by its number and layout.
std::ostream& operator<<(std::ostream& os, const Fall& f) {
    return os << f.nummer << " layout " << f.layout;
}

class DB2Faelle : public ::testing::TestWithParam<Fall> {};

TEST_P(DB2Faelle, ErgebnisWieBeschrieben) {
    const Fall& f = GetParam();
    const DB2Ergebnis e = rechneDB2(f.nummer, GST_DB2(f.layout), SymbolikONE::Standard());
    EXPECT_EQ(cp1252ZuUtf8(e.FehlerText), f.fehler);
    EXPECT_EQ(cp1252ZuUtf8(e.ReaktionText), f.reaktion);
    EXPECT_EQ(e.t_SymTxT, f.adresse);
    // Fe must be set exactly when an error text other than the single blank comes back.
    EXPECT_EQ(e.Fe, std::string_view(f.fehler) != " ");
}

// A single blank stands for both "no error" and "no reaction", which is why the two names share
// the value.
constexpr const char* OK = " ";
constexpr const char* LEER = " ";
const char* const kUser0 = "Userbereich 0 - Art : Fehler - ohne Reaktion";
const char* const kUser0One = "Userbereich 0 - Art : Fehler - ohne Reaktion (Art nach Standart DB5)";
const char* const kK1VSES = "Kanal 1 - Art : Fehler - Reaktion : Vorschub- und Einlesesperre ";
const char* const kAchse1Meldung = "Achse/Spindel 1 - Art : Meldung - Reaktion : Vorschub Halt bzw. Spindel-Halt ";

// Worked bytes: 510102 is 0+2+0 = 2 in layout 0 and 310+2 = 312 in layout 1. 501100 in layout 1 is
// channel 10 at 310 + 18*9 + 12 = 484. In 509900 the channel check fires before the unknown lock
// 99, and "abc" fails on length before any character is read.
INSTANTIATE_TEST_SUITE_P(
    Beispiele, DB2Faelle,
    ::testing::Values(
        Fall{"700000", 0, OK, kUser0, "DB2.DBX 180.0"}, Fall{"700000", 1, OK, kUser0, "DB2.DBX 554.0"},
        Fall{"700000", 2, OK, kUser0One, "DB2.DBX 554.0"},
        Fall{"700000", 3, OK, kUser0One, "\"LBP_AlarmMsgs\".UserA[0].A70UUxx[0]"},
        Fall{"510102", 0, OK, kK1VSES, "DB2.DBX 2.2"}, Fall{"510102", 1, OK, kK1VSES, "DB2.DBX 312.2"},
        Fall{"510102", 3, OK, kK1VSES, "\"LBP_AlarmMsgs\".ChanA[1].FDD_RID_5C01xx[2]"},
        Fall{"600115", 0, OK, kAchse1Meldung, "DB2.DBX 145.7"}, Fall{"600115", 1, OK, kAchse1Meldung, "DB2.DBX 491.7"},
        Fall{"600115", 3, OK, kAchse1Meldung, "\"LBP_AlarmMsgs\".AxisA[1].AAFdStop60AAxx[15]"},
        Fall{"591315", 1, OK, "Kanal 9 - Art : Meldung - Reaktion : Vorschubsperre GEO-Achse 3 ", "DB2.DBX 471.7"},
        Fall{"501100", 1, OK, "Kanal 10 - Art : Fehler - Reaktion : Vorschubsperre GEO-Achse 1 ", "DB2.DBX 484.0"},
        Fall{"703163", 1, OK, "Userbereich 31 - Art : Meldung - ohne Reaktion", "DB2.DBX 809.7"},
        Fall{"706363", 2, OK, "Userbereich 63 - Art : Meldung - ohne Reaktion (Art nach Standart DB5)",
             "DB2.DBX 1065.7"},
        Fall{"510302", 1, OK, "Kanal 1 - Art : Fehler - Reaktion : NC-Startsperre  ", "DB2.DBX 320.2"},
        Fall{"580015", 0, OK, "Kanal 8 - Art : Meldung - Reaktion : Vorschubsperre ", "DB2.DBX 127.7"},
        Fall{"601800", 0, OK, "Achse/Spindel 18 - Art : Fehler - Reaktion : Vorschub Halt bzw. Spindel-Halt ",
             "DB2.DBX 178.0"},
        Fall{"703200", 2, OK, "Userbereich 32 - Art : Fehler - ohne Reaktion (Art nach Standart DB5)", "DB2.DBX 810.0"},
        // The kind switches exactly at half the limit.
        Fall{"510007", 0, OK, "Kanal 1 - Art : Fehler - Reaktion : Vorschubsperre ", "DB2.DBX 0.7"},
        Fall{"510008", 0, OK, "Kanal 1 - Art : Meldung - Reaktion : Vorschubsperre ", "DB2.DBX 1.0"},
        Fall{"700031", 0, OK, "Userbereich 0 - Art : Fehler - ohne Reaktion", "DB2.DBX 183.7"},
        Fall{"700032", 0, OK, "Userbereich 0 - Art : Meldung - ohne Reaktion", "DB2.DBX 184.0"},
        Fall{"510115", 1, OK, "Kanal 1 - Art : Fehler - Reaktion : Vorschub- und Einlesesperre ", "DB2.DBX 313.7"},
        Fall{"510116", 1, OK, "Kanal 1 - Art : Meldung - Reaktion : Vorschub- und Einlesesperre ", "DB2.DBX 314.0"},
        // Limits: at the limit accepted, one above refused.
        Fall{"510015", 0, OK, "Kanal 1 - Art : Meldung - Reaktion : Vorschubsperre ", "DB2.DBX 1.7"},
        Fall{"510016", 0, "lf. Nummer zu groß ", LEER, ""},
        Fall{"510131", 1, OK, "Kanal 1 - Art : Meldung - Reaktion : Vorschub- und Einlesesperre ", "DB2.DBX 315.7"},
        Fall{"510132", 1, "lf. Nummer zu groß ", LEER, ""}, Fall{"600116", 1, "lf. Nummer zu groß ", LEER, ""},
        Fall{"706364", 2, "lf. Nummer zu groß ", LEER, ""}, Fall{"510032", 3, "lf. Nummer zu groß ", LEER, ""},
        // Refusals, each by the first failing check.
        Fall{"70000", 1, "Anzahl der eingegebene Zeichen zu klein !", LEER, ""},
        Fall{"", 1, "Anzahl der eingegebene Zeichen zu klein !", LEER, ""},
        Fall{"abc", 1, "Anzahl der eingegebene Zeichen zu klein !", LEER, ""},
        Fall{"591315", 0, "Kanal 9 nicht bei ExtendAlMsg = FALSE", LEER, ""},
        Fall{"501100", 0, "Kanal 10 nicht bei ExtendAlMsg = FALSE", LEER, ""},
        Fall{"509900", 0, "Kanal 10 nicht bei ExtendAlMsg = FALSE", LEER, ""},
        Fall{"601900", 0, "Achs-/Spindelnummer 19 nicht bei ExtendAlMsg = FALSE", LEER, ""},
        Fall{"603100", 0, "Achs-/Spindelnummer 31 nicht bei ExtendAlMsg = FALSE", LEER, ""},
        Fall{"603100", 1, OK, "Achse/Spindel 31 - Art : Fehler - Reaktion : Vorschub Halt bzw. Spindel-Halt ",
             "DB2.DBX 550.0"},
        Fall{"603200", 0, "Achs-/Spindelnummer größer 31 ", LEER, ""},
        Fall{"603200", 2, "Achs-/Spindelnummer größer 31 ", LEER, ""},
        Fall{"600000", 1, "Achs-/Spindelnummer = 0 ", LEER, ""},
        Fall{"609900", 0, "Achs-/Spindelnummer größer 31 ", LEER, ""},
        Fall{"703200", 1, "Userbereich 32 nur bei Sinumerik ONE", LEER, ""},
        Fall{"706400", 2, "Userbereich größer 63", LEER, ""}, Fall{"709999", 0, "Userbereich größer 63", LEER, ""},
        Fall{"581563", 1, "Kanalsperre unbekannt ", LEER, ""}, Fall{"510400", 1, "Kanalsperre unbekannt ", LEER, ""},
        Fall{"511000", 1, "Kanalsperre unbekannt ", LEER, ""}, Fall{"511400", 1, "Kanalsperre unbekannt ", LEER, ""},
        Fall{"400000", 1, "Bereich unbekannt ", LEER, ""}, Fall{"490000", 3, "Bereich unbekannt ", LEER, ""},
        Fall{"610100", 1, "Bereich unbekannt ", LEER, ""}, Fall{"000000", 1, "Bereich unbekannt ", LEER, ""},
        // More than six characters: the first six count, the rest is never read.
        Fall{"7000001", 1, OK, kUser0, "DB2.DBX 554.0"}, Fall{"700000abc", 0, OK, kUser0, "DB2.DBX 180.0"}));

// A number of six or more characters with any non-digit in its first six throws. The message
// quotes the first bad character, including a space, a sign, a Windows-1252 byte or a NUL.
TEST(DB2, FormatfehlerNenntDasErsteFalscheZeichen) {
    using namespace std::literals;
    const struct {
        std::string_view nummer;
        // "ab" is refused by the length check, which comes first and reports through the result
        // instead of throwing.
        std::string_view meldung; // empty: refused, no failure
    } faelle[] = {
        {"7a0000"sv, "'a' ist kein gültiger Integerwert"sv},
        {"70000x"sv, "'x' ist kein gültiger Integerwert"sv},
        {" 70000"sv, "' ' ist kein gültiger Integerwert"sv},
        {"-70000"sv, "'-' ist kein gültiger Integerwert"sv},
        // clang-format off
        {"7\xFC" "0000"sv, "'ü' ist kein gültiger Integerwert"sv}, // Windows-1252 ü
        {"5101\0" "2"sv, "'\0' ist kein gültiger Integerwert"sv},   // a NUL is a character like any other
        // clang-format on
        {"ab"sv, {}}, // too short
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.nummer);
        if (f.meldung.empty()) {
            EXPECT_NO_THROW(rechneDB2(f.nummer, GST_DB2(1), SymbolikONE::Standard()));
            continue;
        }
        // Only a QuabitFehler with exactly the expected text passes; any other exception type
        // escapes and fails the test.
        try {
            rechneDB2(f.nummer, GST_DB2(1), SymbolikONE::Standard());
            ADD_FAILURE() << "no failure";
        } catch (const QuabitFehler& e) {
            EXPECT_EQ(e.text(), f.meldung);
        }
    }
}

TEST(DB2, SymbolischeAdresseWirdNach60ZeichenAbgeschnitten) {
    SymbolikONE namen = SymbolikONE::Standard();
    // Twenty characters per name make the full path longer than 60, so the cut must happen.
    namen.DB_Name = std::string(20, 'D');
    namen.Kanal = std::string(20, 'K');
    namen.K_VSES = std::string(20, 'V');
    const DB2Ergebnis e = rechneDB2("510102", GST_DB2(3), namen);
    const std::string voll = "\"" + namen.DB_Name + "\"." + namen.Kanal + "[1]." + namen.K_VSES + "[2]";
    ASSERT_GT(voll.size(), 60u);
    EXPECT_EQ(e.t_SymTxT, voll.substr(0, 60));
    EXPECT_EQ(e.Kx, 312); // byte and bit are computed all the same
    EXPECT_EQ(e.p_Bit, 2);
}

TEST(DB2, SymbolnamenWerdenNurSymbolischGelesen) {
    const SymbolikONE leer;
    // Layout 2 never reads the names, so empty names change nothing. Layout 3 joins them as they
    // are, giving empty pieces around the brackets.
    EXPECT_EQ(rechneDB2("510102", GST_DB2(2), leer).t_SymTxT, "DB2.DBX 312.2");
    EXPECT_EQ(rechneDB2("510102", GST_DB2(3), leer).t_SymTxT, "\"\".[1].[2]");
}

// Each name's key is its field's own name, every field is in the table once,
// and the defaults are those of the settings file.
TEST(DB2, SymbolNamenTabelle) {
    SymbolikONE s;
    for (const SymbolName& n : SymbolNamen) {
        // Each table entry writes its own key into its field, so a field named twice would already
        // be non-empty here.
        EXPECT_TRUE((s.*n.feld).empty()) << n.schluessel << " twice";
        s.*n.feld = n.schluessel;
        EXPECT_LE(n.standard.size(), SymbolikONE::MaxLaenge) << n.schluessel;
    }
    // Comparing in aggregate order shows that every key landed in the field of the same name and
    // that no field was left empty.
    EXPECT_EQ(s, (SymbolikONE{"DB_Name", "Kanal", "Achse", "User", "K_VS", "K_VSES", "K_ES", "K_NCST", "K_GEO1",
                              "K_GEO2", "K_GEO3", "A_VSSP", "U_Quab"}));
    EXPECT_EQ(SymbolikONE::Standard(),
              (SymbolikONE{"LBP_AlarmMsgs", "ChanA", "AxisA", "UserA", "FDD_5C00xx", "FDD_RID_5C01xx", "RID_5C02xx",
                           "NCSD_5C03xx", "FdStop_1_5C11xx", "FdStop_2_5C12xx", "FdStop_3_5C13xx", "AAFdStop60AAxx",
                           "A70UUxx"}));
}

TEST(DB2, DecodierteFelder) {
    const DB2Ergebnis e = rechneDB2("591315", GST_DB2(1), SymbolikONE::Standard());
    EXPECT_EQ(e.StrFeNr, "591315");
    EXPECT_EQ(e.DB_Bereich, 59);
    EXPECT_EQ(e.DB_Art, 13);
    EXPECT_EQ(e.DB_lfNr, 15);
    EXPECT_TRUE(e.Kanal && e.GEO3);
    EXPECT_FALSE(e.Achse || e.User || e.VS || e.VSES || e.ES || e.ST || e.GEO1 || e.GEO2);
    // t_Kz is the decoded channel, and p_Byte is the byte within the group, 15/8 = 1.
    EXPECT_EQ(e.t_Kz, 9);
    EXPECT_EQ(e.p_Byte, 1);
    EXPECT_EQ(e.p_Bit, 7);

    // StrFeNr keeps up to the first six characters: a short input stays as given, and extra
    // characters are dropped.
    const DB2Ergebnis kurz = rechneDB2("5913", GST_DB2(1), SymbolikONE::Standard());
    EXPECT_EQ(kurz.StrFeNr, "5913");
    const DB2Ergebnis lang = rechneDB2("59131599", GST_DB2(1), SymbolikONE::Standard());
    EXPECT_EQ(lang.StrFeNr, "591315");

    const DB2Ergebnis bereich = rechneDB2("400000", GST_DB2(1), SymbolikONE::Standard());
    // An unknown area sets none of the three area flags.
    EXPECT_FALSE(bereich.Kanal || bereich.Achse || bereich.User);
}

TEST(DB2, LayoutRecordHaeltKeineFlaggeDesVorigen) {
    struct {
        int index;
        bool alMsg, one, sym;
        int kanal, achse, user;
    } const tabelle[] = {
        {0, false, false, false, 0, 144, 180},
        {1, true, false, false, 310, 490, 554},
        {2, true, true, false, 310, 490, 554},
        {3, true, true, true, 310, 490, 554},
    };
    // Reading each index in turn shows that no flag from an earlier layout stays set. The strides
    // 18, 2 and 8 are the same in every layout.
    for (const auto& t : tabelle) {
        const DB2Struktur s = GST_DB2(t.index);
        EXPECT_EQ(s.AlMsg, t.alMsg) << t.index;
        EXPECT_EQ(s.SIN_ONE, t.one) << t.index;
        EXPECT_EQ(s.Symbolisch, t.sym) << t.index;
        EXPECT_EQ(s.AByte_Kanal, t.kanal) << t.index;
        EXPECT_EQ(s.AByte_Achse, t.achse) << t.index;
        EXPECT_EQ(s.AByte_User, t.user) << t.index;
        EXPECT_EQ(s.DByte_Kanal, 18);
        EXPECT_EQ(s.DByte_Achse, 2);
        EXPECT_EQ(s.DByte_User, 8);
    }
}

TEST(DB2, TexteSindWindows1252) {
    // clang-format off
    EXPECT_EQ(FehlerTexte[4], "Achs-/Spindelnummer gr\xF6\xDF" "er 31 ");
    // clang-format on
    EXPECT_EQ(FehlerTexte[6], "lf. Nummer zu gro\xDF ");
    EXPECT_EQ(FehlerTexte.size(), 13u);
}

} // namespace
