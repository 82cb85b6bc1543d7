// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// What the main window's steps show, decided without a window: the number's
// result (leseNr), the alarm-text line (zeigeText) and the safety symbol
// (zeigeSymbol). Texts are Windows-1252 as the window receives them; boxes UTF-8.
#include "quabit/ablauf/Anzeige.h"

#include "core/Fehler.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quabit {
namespace {

const std::string Daten = QUABIT_TEST_DATEN "/";
const std::string Vorhanden = Daten + "ALARM.COM";
const std::string Sicherheit = Daten + "SAVE.SPF";
const std::string OhneDefinition = Daten + "KEINE_DEFINITION.SPF";
// Long enough for the box (more than 8 and more than 10 characters); no file there.
const std::string Fehlt = Daten + "GIBT_ES_NICHT.COM";

std::string nichtErreichbar(const std::string& pfad) {
    return "Die Datei \n\r" + pfad + "\n\rist nicht mehr erreichbar";
}

template <class T> std::string zeige(const std::optional<T>& wert) {
    if (!wert) return "<bleibt>";
    if constexpr (std::is_same_v<T, bool>)
        return *wert ? "an" : "aus";
    else
        return *wert;
}

// --- leseNr ---

struct Nr {
    const char* name;
    const char* eingabe;
    int layout;
    bool rot;
    const char* adresse;
    const char* fehlerZeile;
    const char* artZeile;
    const char* nummer; // handed to zeigeText
};

void PrintTo(const Nr& f, std::ostream* os) {
    *os << f.name;
}

class NrFaelle : public ::testing::TestWithParam<Nr> {};

TEST_P(NrFaelle, LabelsFarbeUndNummer) {
    const Nr& f = GetParam();
    const NrAnzeige a = nrAnzeige(f.eingabe, GST_DB2(f.layout), SymbolikONE::Standard());
    EXPECT_EQ(a.rot, f.rot);
    EXPECT_EQ(a.adresse, f.adresse);
    EXPECT_EQ(a.fehlerZeile, f.fehlerZeile);
    EXPECT_EQ(a.artZeile, f.artZeile);
    EXPECT_EQ(a.nummer, f.nummer);
}

const char* const Zukurz = "Anzahl der eingegebene Zeichen zu klein !";
const char* const User0 = "Userbereich 0 - Art : Fehler - ohne Reaktion";

const Nr NrTabelle[] = {
    {"neue_Struktur", "700000", 1, false, "DB2.DBX 554.0", " ", User0, "700000"},
    {"alte_Struktur", "700000", 0, false, "DB2.DBX 180.0", " ", User0, "700000"},
    {"Kanal_mit_Reaktion", "510102", 1, false, "DB2.DBX 312.2", " ",
     "Kanal 1 - Art : Fehler - Reaktion : Vorschub- und Einlesesperre ", "510102"},
    {"symbolisch", "510102", 3, false, "\"LBP_AlarmMsgs\".ChanA[1].FDD_RID_5C01xx[2]", " ",
     "Kanal 1 - Art : Fehler - Reaktion : Vorschub- und Einlesesperre ", "510102"},
    // Refused: red, no address (the clipboard keeps its text), no reaction; the text is still looked up.
    {"zu_kurz", "70000", 1, true, "", Zukurz, " ", "70000"},
    {"leer", "", 1, true, "", Zukurz, " ", ""},
    {"Kanal_9_alte_Struktur", "591315", 0, true, "", "Kanal 9 nicht bei ExtendAlMsg = FALSE", " ", "591315"},
    {"sieben_Ziffern_die_ersten_sechs", "7000001", 1, false, "DB2.DBX 554.0", " ", User0, "700000"},
};
INSTANTIATE_TEST_SUITE_P(, NrFaelle, ::testing::ValuesIn(NrTabelle),
                         [](const auto& info) { return std::string(info.param.name); });

// What a conversion leaves in the history: the shown number with the layout
// it was converted in, at the front; nothing for a refused one.
TEST(MerkeGewandelt, NurAngezeigteNummernMitIhrerStruktur) {
    struct Fall {
        const char* eingabe;
        int layout;
        std::vector<Verlaufseintrag> danach;
    };
    const Verlauf vorher{{"700100", 2}};
    const Fall faelle[] = {
        {"510102", 1, {{"510102", 1}, {"700100", 2}}},
        {"510102", 0, {{"510102", 0}, {"700100", 2}}},
        {"510102", 3, {{"510102", 3}, {"700100", 2}}},
        {"700100", 1, {{"700100", 1}}},  // once, in its new layout
        {"7001001", 1, {{"700100", 1}}}, // the six digits converted
        {"70000", 1, {{"700100", 2}}},   // refused: too short
        {"591315", 0, {{"700100", 2}}},  // refused in this layout
        {"", 1, {{"700100", 2}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.eingabe) + " in " + std::to_string(f.layout));
        Verlauf v = vorher;
        merkeGewandelt(v, nrAnzeige(f.eingabe, GST_DB2(f.layout), SymbolikONE::Standard()), GST_DB2(f.layout));
        EXPECT_EQ(v, f.danach);
    }
}

TEST(StrukturIndex, JedeDB2StrukturUndKeine) {
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(strukturIndex(GST_DB2(i)), i);
    EXPECT_EQ(strukturIndex(DB2Struktur{}), -1); // before the first layout switch
}

TEST(NrAnzeige, KeineZifferUnterDenErstenSechsWirft) {
    try {
        nrAnzeige("7a0000", GST_DB2(1), SymbolikONE::Standard());
        ADD_FAILURE() << "no error";
    } catch (const QuabitFehler& e) {
        EXPECT_STREQ(e.what(), "'a' ist kein g\u00fcltiger Integerwert");
    }
}

// --- zeigeText ---

struct Text {
    const char* name;
    std::string pfad;
    std::optional<std::string> zeile;
    std::optional<std::string> meldung;
    bool platzhalter;
    bool suchen;
};

void PrintTo(const Text& f, std::ostream* os) {
    *os << f.name;
}

class TextFaelle : public ::testing::TestWithParam<Text> {};

TEST_P(TextFaelle, VorDerSuche) {
    const Text& f = GetParam();
    const TextAnzeige a = textAnzeige(f.pfad, "700000");
    EXPECT_EQ(zeige(a.zeile), zeige(f.zeile));
    EXPECT_EQ(zeige(a.meldung), zeige(f.meldung));
    EXPECT_EQ(a.platzhalter, f.platzhalter);
    EXPECT_EQ(a.suchen, f.suchen);
}

const std::string LangerPfad = Daten + std::string(300, 'x') + ".COM";

const Text TextTabelle[] = {
    {"kein_Pfad", "", " ", std::nullopt, false, false},
    // Gone: the path falls back to the placeholder; the line never keeps the
    // text of the number before: blank without a box (no file chosen), the
    // number and three blanks with it.
    {"Platzhalter", "C:\\*.COM", " ", std::nullopt, true, false},
    {"acht_Zeichen_ohne_Box", "C:\\a.COM", " ", std::nullopt, true, false},
    {"neun_Zeichen_mit_Box", "C:\\ab.COM", "700000   ", nichtErreichbar("C:\\ab.COM"), true, false},
    // Counted in characters, not bytes: "ä" is two bytes.
    {"acht_Zeichen_mit_Umlaut", "C:\\\xc3\xa4.COM", " ", std::nullopt, true, false},
    {"verschwunden", Fehlt, "700000   ", nichtErreichbar(Fehlt), true, false},
    {"langer_Pfad_gekuerzt_in_der_Box", LangerPfad, "700000   ", nichtErreichbar(LangerPfad.substr(0, 260) + "\u2026"),
     true, false},
    // There: the number and three blanks, until the lookup has ended.
    {"vorhanden", Vorhanden, "700000   ", std::nullopt, false, true},
};
INSTANTIATE_TEST_SUITE_P(, TextFaelle, ::testing::ValuesIn(TextTabelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextZeile, NachDerSuche) {
    const struct {
        const char* name;
        const char* nummer;
        TextErgebnis t;
        const char* zeile;
    } faelle[] = {
        {"gefunden", "700000", {true, true, "Not-Halt"}, "700000   Not-Halt"},
        {"gefunden_ohne_Text", "700100", {true, true, ""}, "700100   "},
        {"nicht_gefunden", "700200", {true, false, ""}, "Kein Text zur Nummer gefunden"},
        {"zu_kurz", "70000", {true, false, ""}, "Kein Text zur Nummer gefunden"},
        {"windows_1252", "700000", {true, true, "bet\xe4tigt"}, "700000   bet\xc3\xa4tigt"},
        {"ts_utf8", "700001", {true, true, "\xd0\x90\xd0\xb2", true}, "700001   \xd0\x90\xd0\xb2"},
        // A TS translation over lines, on the one line of the label.
        {"ts_zeilen",
         "700002",
         {true, true, "Erste Zeile\nzweite\tZeile\r", true},
         "700002   Erste Zeile zweite Zeile "},
        // Separators, NEL and bidi controls too; in Windows-1252 0x85 is "…".
        {"ts_trenner_und_schreibrichtung",
         "700003",
         {true, true, "a\u2028b\u2029c\u0085d \u202Eefg\u202C \u2067h\u2069\u200F", true},
         "700003   a b c d  efg   h  "},
        {"windows_1252_auslassung", "700004", {true, true, "Warten\x85\x0b\x0c"}, "700004   Warten\u2026  "},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(textZeile(f.nummer, f.t), f.zeile);
    }
}

TEST(TextZeile, MitDerEchtenDatei) {
    EXPECT_EQ(textZeile("700000", sucheText(Vorhanden, "700000")),
              "700000   Not-Halt bet\xc3\xa4tigt - Schutzt\xc3\xbcr offen");
}

// --- zeigeSymbol ---

struct Symbol {
    const char* name;
    std::string pfad;
    int art;
    int element;
    std::optional<std::string> zeile;
    std::optional<bool> knopf;
    std::optional<std::string> meldung;
    bool platzhalter;
};

void PrintTo(const Symbol& f, std::ostream* os) {
    *os << f.name;
}

class SymbolFaelle : public ::testing::TestWithParam<Symbol> {};

TEST_P(SymbolFaelle, ZeileKnopfMeldung) {
    const Symbol& f = GetParam();
    const SymbolAnzeige a = symbolAnzeige(f.pfad, f.art, f.element);
    EXPECT_EQ(zeige(a.zeile), zeige(f.zeile));
    EXPECT_EQ(zeige(a.knopf), zeige(f.knopf));
    EXPECT_EQ(zeige(a.meldung), zeige(f.meldung));
    EXPECT_EQ(a.platzhalter, f.platzhalter);
}

const std::string FehltSpf = Daten + "GIBT_ES_NICHT.SPF";

const Symbol SymbolTabelle[] = {
    // Ten characters or fewer: nothing changes, whether a file is there or not.
    {"Platzhalter", "C:\\*.SPF", 0, 1, std::nullopt, std::nullopt, std::nullopt, false},
    {"zehn_Zeichen", "C:\\SAV.SPF", 0, 1, std::nullopt, std::nullopt, std::nullopt, false},
    {"verschwunden", FehltSpf, 0, 1, "Symbolik aus SPF : ", false, nichtErreichbar(FehltSpf), true},
    // $A_INSE[1]: the first of two definitions wins.
    {"gefunden", Sicherheit, 0, 1, "NOT_HALT_KANAL1", true, std::nullopt, false},
    {"gefunden_wie_geschrieben", Sicherheit, 1, 3, "tuer_verriegelt", true, std::nullopt, false},
    {"nicht_definiert", Sicherheit, 0, 9, "Keine Symbolik vorhanden", false, std::nullopt, false},
    {"keine_Definition", OhneDefinition, 0, 1, std::nullopt, std::nullopt, std::nullopt, false},
};
INSTANTIATE_TEST_SUITE_P(, SymbolFaelle, ::testing::ValuesIn(SymbolTabelle),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quabit
