// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "settings/IniDatei.h"

#include <gtest/gtest.h>

using quabit::ini::IniDatei;

namespace {

const std::string kDatei = "; Kopf = mit [Klammer]\r\n"
                           "[Fenster]\r\n"
                           "Pos_x     =100\r\n"
                           "  Pos_y\t=  250  \r\n"
                           "leer=\r\n"
                           "ohne Gleich\r\n"
                           "\r\n"
                           " [IPv4]\r\n"
                           "Adresse  =192.168.214.1\r\n"
                           "[Fenster]\r\n"
                           "Pos_z=doppelt\r\n";

// Each case looks up one section and key in kDatei and checks the value found, or that nothing is
// found. Together they pin down the read rules: padding of blanks and tabs is trimmed, letter case
// is ignored, an empty value still counts as present, and only the first of two sections with the
// same name is searched.
TEST(IniDatei, LeseregelnDerProfildateien) {
    const IniDatei ini(kDatei);
    const struct {
        const char* sektion;
        const char* schluessel;
        // A null wert means the case expects lies to return an empty optional rather than an empty
        // string.
        const char* wert; // nullptr: absent
    } faelle[] = {
        {"Fenster", "Pos_x", "100"},
        {"Fenster", "Pos_y", "250"}, // blanks and tabs around key and value
        {"fenster", "POS_X", "100"}, // letter case does not matter
        {"Fenster", "leer", ""},     // present and empty is not absent
        {"Fenster", "ohne Gleich", nullptr},
        {"IPv4", "Adresse", "192.168.214.1"}, // header with a leading blank
        {"Fenster", "Pos_z", nullptr},        // only the first section of a name counts
        {"Fenster", "; Kopf", nullptr},       // comments are never entries
        {"Quabit", "DB2_save", nullptr},
    };
    for (const auto& f : faelle) {
        const auto wert = ini.lies(f.sektion, f.schluessel);
        if (f.wert) {
            // ASSERT ends the test when the value is missing, so the next line never dereferences
            // an empty optional.
            ASSERT_TRUE(wert.has_value()) << f.schluessel;
            EXPECT_EQ(*wert, f.wert) << f.schluessel;
        } else {
            EXPECT_FALSE(wert.has_value()) << f.schluessel;
        }
    }
}

// Each case sets one key in a given text and compares the whole result, so any change beyond the
// one line fails. The cases expect the following: a new key goes after the section's last entry
// and before the blank line, a new section goes at the file's end, and the file's own line ending
// (CRLF or LF) is kept. In the value, each CR and LF is written as '?', so "/a\r\n[Fenster]\nb"
// stays one line.
TEST(IniDatei, SchreibenAendertNurDieEineZeile) {
    const struct {
        const char* name;
        std::string vorher;
        const char* sektion;
        const char* schluessel;
        const char* wert;
        std::string nachher;
    } faelle[] = {
        {"ersetzen behaelt die Einrueckung", "[Fenster]\r\nPos_x     =100\r\nPos_y     =100\r\n", "Fenster", "Pos_x",
         "250", "[Fenster]\r\nPos_x     =250\r\nPos_y     =100\r\n"},
        {"neuer Schluessel ans Ende der Sektion", "[Fenster]\r\nPos_x=1\r\n\r\n[Quabit]\r\nDB2_save=0\r\n", "Fenster",
         "SIN_Art", "3", "[Fenster]\r\nPos_x=1\r\nSIN_Art=3\r\n\r\n[Quabit]\r\nDB2_save=0\r\n"},
        {"neue Sektion ans Dateiende", "[Fenster]\r\nPos_x=1", "Quabit", "DB2_save", "1",
         "[Fenster]\r\nPos_x=1\r\n[Quabit]\r\nDB2_save=1\r\n"},
        {"leere Datei", "", "Fenster", "Pos_save", "0", "[Fenster]\r\nPos_save=0\r\n"},
        {"Datei mit LF bleibt bei LF", "[Fenster]\nPos_x=1\n", "Fenster", "Pos_y", "2",
         "[Fenster]\nPos_x=1\nPos_y=2\n"},
        {"letzte Zeile ohne Zeilenende", "[Fenster]\r\nPos_x=1", "Fenster", "Pos_y", "2",
         "[Fenster]\r\nPos_x=1\r\nPos_y=2\r\n"},
        {"letzte Zeile endet mit CR", "[Fenster]\r\nPos_x=1\r", "Fenster", "Pos_y", "2",
         "[Fenster]\r\nPos_x=1\r\nPos_y=2\r\n"},
        {"Zeilenumbruch im Wert bleibt in der Zeile", "[Quabit]\r\n", "Quabit", "DB2_Pfad", "/a\r\n[Fenster]\nb",
         "[Quabit]\r\nDB2_Pfad=/a??[Fenster]?b\r\n"},
        {"Kommentar mit = wird nicht ersetzt", "[DB2]\r\n; K_VS=alt\r\nK_VS =x\r\n", "DB2", "K_VS", "neu",
         "[DB2]\r\n; K_VS=alt\r\nK_VS =neu\r\n"},
    };
    for (const auto& f : faelle) {
        IniDatei ini(f.vorher);
        ini.setze(f.sektion, f.schluessel, f.wert);
        EXPECT_EQ(ini.inhalt(), f.nachher) << f.name;
        // The two fallbacks differ on purpose ("<fehlt>" against "?"), so the check also fails
        // when both sides find nothing.
        EXPECT_EQ(ini.lies(f.sektion, f.schluessel).value_or("<fehlt>"),
                  IniDatei(f.nachher).lies(f.sektion, f.schluessel).value_or("?"))
            << f.name;
    }
}

} // namespace
