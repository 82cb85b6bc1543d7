// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "reffiles/Symbolsuche.h"
#include "TempOrdner.h"
#include "core/DB18.h"
#include "core/Fehler.h"

#include <gtest/gtest.h>

using namespace quabit;

namespace {

// Folder of the shared reference files; QUABIT_TEST_DATA_DIR is joined to it as a string literal,
// and each test appends a file name such as SAVE.SPF.
const std::string kDaten = QUABIT_TEST_DATA_DIR "/reffiles/";

// Each case names a variable by kind and element, which DB18Variable turns into the name searched
// for in the CR LF reference program, and gives the outcome and symbol expected for it.
TEST(Symbolsuche, SicherheitsprogrammMitCrLf) {
    const struct {
        int art, element;
        SymbolAusgang ausgang;
        const char* symbol;
    } faelle[] = {
        {0, 1, SymbolAusgang::Gefunden, "NOT_HALT_1"},     // the first of two definitions wins
        {0, 3, SymbolAusgang::Gefunden, "tuer_zu"},        // any case; the symbol as written
        {9, 10, SymbolAusgang::Gefunden, "LANGES_SIGNAL"}, // both names cut to 20
        {0, 4, SymbolAusgang::Gefunden, "X"},
        {0, 2, SymbolAusgang::NichtDefiniert, ""}, // only in a comment line
        {1, 1, SymbolAusgang::NichtDefiniert, ""}, // used, never defined
    };
    // Every expectation prints the kind/element pair, so a failing case can be told apart from the
    // others in the output.
    for (const auto& f : faelle) {
        const SymbolErgebnis e = sucheSymbol(kDaten + "SAVE.SPF", DB18Variable(f.art, f.element));
        EXPECT_EQ(e.ausgang, f.ausgang) << f.art << "/" << f.element;
        EXPECT_EQ(e.symbol, f.symbol) << f.art << "/" << f.element;
    }
}

// All cases look for $A_INSE[1]: KeineDefinition where no line counts as a definition at all,
// NichtDefiniert where definition lines were compared but none names the variable exactly (a
// leading zero or a blank in the brackets is enough to miss).
TEST(Symbolsuche, Definitionsregeln) {
    const struct {
        const char* name;
        std::string inhalt;
        SymbolAusgang ausgang;
        std::string symbol;
    } faelle[] = {
        {"Beispiel", "DEFINE SIGNAL_A AS $A_INSE[1]\n", SymbolAusgang::Gefunden, "SIGNAL_A"},
        {"klein", "define signal_a as $a_inse[1]\n", SymbolAusgang::Gefunden, "signal_a"},
        {"Kommentar dahinter", "DEFINE SIGNAL_A AS $A_INSE[1] ; Kommentar\n", SymbolAusgang::Gefunden, "SIGNAL_A"},
        {"fuehrende Null", "DEFINE SIGNAL_A AS $A_INSE[01]\n", SymbolAusgang::NichtDefiniert, ""},
        {"Blank in Klammer", "DEFINE SIGNAL_A AS $A_INSE[ 1]\n", SymbolAusgang::NichtDefiniert, ""},
        // Lines under 20 characters are ignored whole: 19 -> nothing compared, 20 -> compared.
        {"19 Zeichen", "DEFINE S AS $XXXXXX\n", SymbolAusgang::KeineDefinition, ""},
        {"20 Zeichen", "DEFINE S AS $XXXXXXX\n", SymbolAusgang::NichtDefiniert, ""},
        {"Semikolon Spalte 1", ";DEFINE SIGNAL_A AS $A_INSE[1]\n", SymbolAusgang::KeineDefinition, ""},
        {"Blank vor Semikolon", " ;DEFINE SIGNAL_A AS $A_INSE[1]\n", SymbolAusgang::Gefunden, "SIGNAL_A"},
        {"DEFINE im Wort", "XREDEFINE SIGNAL_A AS $A_INSE[1]\n", SymbolAusgang::Gefunden, "SIGNAL_A"},
        {"Zeichen nach DEFINE bis Blank", "DEFINEX SIGNAL_A AS $A_INSE[1]\n", SymbolAusgang::Gefunden, "SIGNAL_A"},
        {"AS im Text", "DEFINE SIG  CAST $A_INSE[1]\n", SymbolAusgang::Gefunden, "SIG"},
        {"AS ueber Blank nicht", "DEFINE SIG A S $A_INSE[1] x\n", SymbolAusgang::KeineDefinition, ""},
        {"kein Dollar: naechste Zeile frei", "DEFINE SIGNAL_A AS A_INSE[1] xxxxxx\nDEFINE SIGNAL_B AS $A_INSE[1]\n",
         SymbolAusgang::Gefunden, "SIGNAL_B"},
        {"zweite Definition in der Zeile", "DEFINE A AS $A_INSE[2] DEFINE B AS $A_INSE[1]\n", SymbolAusgang::Gefunden,
         "B"},
        {"Tab ist kein Blank", "DEFINE\tSIG AS $A_INSE[1]\n", SymbolAusgang::KeineDefinition, ""},
        {"Name am Zeilenende ohne Blank", "DEFINE SIGNAL_A   AS   $A_INSE[1]", SymbolAusgang::Gefunden, "SIGNAL_A"},
        {"nur Dollar am Ende", "DEFINE SIGNAL_A AS $\n", SymbolAusgang::NichtDefiniert, ""},
        {"Symbol endet am Zeilenende", "N10 DEFINE SIGNAL_A\n", SymbolAusgang::KeineDefinition, ""},
        {"leer", "", SymbolAusgang::KeineDefinition, ""},
        {"Symbol ueber 60 Zeichen", "DEFINE " + std::string(70, 'S') + " AS $A_INSE[1]\n", SymbolAusgang::Gefunden,
         std::string(60, 'S')},
        {"CR LF", "DEFINE A AS $A_INSE[2]\r\nDEFINE SIGNAL_A AS $A_INSE[1]\r\n", SymbolAusgang::Gefunden, "SIGNAL_A"},
    };
    // One folder serves the whole table; the cases differ only in the content written.
    TempOrdner ordner;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Every case writes SAVE.SPF anew with its own content before the search, so no case sees
        // another's lines.
        const SymbolErgebnis e = sucheSymbol(ordner.datei("SAVE.SPF", f.inhalt), "$A_INSE[1]");
        EXPECT_EQ(e.ausgang, f.ausgang);
        EXPECT_EQ(e.symbol, f.symbol);
    }
}

// An empty path, a wildcard path and a missing file all yield Fehlt without throwing; only a path
// that exists but is no file is an error.
TEST(Symbolsuche, KeineOderUnlesbareDatei) {
    TempOrdner ordner;
    EXPECT_EQ(sucheSymbol("", "$A_INSE[1]").ausgang, SymbolAusgang::Fehlt);
    EXPECT_EQ(sucheSymbol("C:\\*.SPF", "$A_INSE[1]").ausgang, SymbolAusgang::Fehlt);
    EXPECT_EQ(sucheSymbol(ordner.pfad("weg.spf"), "$A_INSE[1]").ausgang, SymbolAusgang::Fehlt);
    // pfad() without a name is the temporary folder itself, so the reader meets a directory and
    // throws QuabitFehler.
    EXPECT_THROW(sucheSymbol(ordner.pfad(), "$A_INSE[1]"), QuabitFehler);
}

TEST(Symbolsuche, ZeileLaengerAlsDerPuffer) {
    TempOrdner ordner;
    // 700 * 1024 = 716800 bytes of filler, so that one line outgrows the reader's buffer, as the
    // test's name requires.
    const std::string fuell(700 * 1024, 'y');
    // The definition stands behind a giant run, and a CR LF straddles nothing special.
    const std::string inhalt = "N1 " + fuell + " DEFINE GROSS AS $A_INSE[1]\r\n";
    EXPECT_EQ(sucheSymbol(ordner.datei("g.spf", inhalt), "$A_INSE[1]").symbol, "GROSS");
    // A semicolon in column 1 makes the whole long line a comment, even the DEFINE far behind it,
    // so the following line's KLEIN is the only definition found.
    const std::string kommentar = ";" + fuell + " DEFINE GROSS AS $A_INSE[1]\nDEFINE KLEIN AS $A_INSE[1]\n";
    EXPECT_EQ(sucheSymbol(ordner.datei("k.spf", kommentar), "$A_INSE[1]").symbol, "KLEIN");
}

} // namespace
