// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// The rows of the window "Alarmliste" written out: as CSV (the rows shown)
// and as tab-separated text for the clipboard.
#include "liste/Alarmliste.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace quabit;

std::vector<const Listenzeile*> zeiger(const std::vector<Listenzeile>& z) {
    std::vector<const Listenzeile*> p;
    for (const Listenzeile& x : z)
        p.push_back(&x);
    return p;
}

// The rows of a list give byte for byte the CSV of the list itself, in every
// layout, from a *.COM file and from a TS file: a refused number, texts that
// need quotes or look like a formula.
TEST(ZeilenCsv, WieDieGanzeListe) {
    Alarmliste com;
    com.alarme = {{"700000", "Schutzt\xFCr \"A\"; offen"},
                  {"400000", "Bereich gibt es nicht"},
                  {"603200", "=SUMME(A1)"},
                  {"510102", " -X1 Endschalter\r\nzweite Zeile"}};
    Alarmliste ts;
    ts.utf8 = true;
    ts.alarme = {{"700010", "Tür ÖFFNEN"}, {"700011", "@ДВЕРЬ\tоткрыта"}, {"700012", ""}};
    for (const Alarmliste* l : {&com, &ts})
        for (int layout = 0; layout <= 3; ++layout) {
            SCOPED_TRACE(layout);
            const DB2Struktur s = GST_DB2(layout);
            std::string ganz, gezeigt;
            schreibeCsv(*l, s, SymbolikONE::Standard(), [&ganz](std::string_view t) { ganz += t; });
            const std::vector<Listenzeile> z = baueZeilen(*l, s, SymbolikONE::Standard());
            schreibeCsv(zeiger(z), [&gezeigt](std::string_view t) { gezeigt += t; });
            EXPECT_EQ(gezeigt, ganz);
        }
}

// Only the rows handed over, in their order; a safety signal's row with its
// name, address and description.
TEST(ZeilenCsv, AuswahlUndSignal) {
    Alarmliste com;
    com.alarme = {{"700000", "T\xFCr"}, {"510102", "K\xFChlmittel"}};
    const std::vector<Listenzeile> z = baueZeilen(com, GST_DB2(1), SymbolikONE::Standard());
    const Listenzeile signal = zeileFuer(DB18Signal{4, 17});
    std::string csv;
    schreibeCsv({&z[1], &signal}, [&csv](std::string_view t) { csv += t; });
    EXPECT_EQ(csv,
              "\xEF\xBB\xBF"
              "Nummer;Adresse;Art;Text\r\n"
              "510102;DB2.DBX 312.2;Kanal 1 - Art : Fehler - Reaktion : Vorschub- und Einlesesperre ;Kühlmittel\r\n"
              "SPL_DATA.MARKERSIP[17];DB18.DBX 72.0;SPL Anwender : SPL_DATA.MARKERSIP[17];\r\n");
}

struct TabFall {
    const char* name;
    const char* nummer;
    const char* text; // Windows-1252, as a *.COM file holds it
    const char* zeile;
};

const TabFall kTabFaelle[] = {
    {"alarm", "510102", "K\xFChlmittel leer",
     "510102\tDB2.DBX 312.2\tKanal 1 - Art : Fehler - Reaktion : Vorschub- und Einlesesperre \tKühlmittel leer\n"},
    {"ohne_text", "700000", "", "700000\tDB2.DBX 554.0\tUserbereich 0 - Art : Fehler - ohne Reaktion\t\n"},
    {"abgelehnt_meldung_in_adressspalte", "400000", "x", "400000\tBereich unbekannt \t \tx\n"},
    {"tab_und_zeilenende_werden_leer", "510102", "A\tB\r\nC\nD",
     "510102\tDB2.DBX 312.2\tKanal 1 - Art : Fehler - Reaktion : Vorschub- und Einlesesperre \tA B  C D\n"},
    {"formel_mit_apostroph", "510102", " =1+1",
     "510102\tDB2.DBX 312.2\tKanal 1 - Art : Fehler - Reaktion : Vorschub- und Einlesesperre \t' =1+1\n"},
    {"semikolon_und_anfuehrung_bleiben", "510102", "\"a\";b",
     "510102\tDB2.DBX 312.2\tKanal 1 - Art : Fehler - Reaktion : Vorschub- und Einlesesperre \t\"a\";b\n"},
};

class TabText : public ::testing::TestWithParam<TabFall> {};

TEST_P(TabText, Zeile) {
    const TabFall& f = GetParam();
    Alarmliste l;
    l.alarme = {{f.nummer, f.text}};
    const std::vector<Listenzeile> z = baueZeilen(l, GST_DB2(1), SymbolikONE::Standard());
    EXPECT_EQ(alsTabText(zeiger(z)), f.zeile);
}

INSTANTIATE_TEST_SUITE_P(Liste, TabText, ::testing::ValuesIn(kTabFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// Several rows one after the other in the order handed over; none, nothing.
TEST(TabTextMehrere, ReihenfolgeUndLeer) {
    Alarmliste l;
    l.alarme = {{"700000", "a"}, {"700001", "b"}};
    const std::vector<Listenzeile> z = baueZeilen(l, GST_DB2(1), SymbolikONE::Standard());
    const Listenzeile signal = zeileFuer(DB18Signal{0, 1});
    EXPECT_EQ(alsTabText({&z[1], &signal, &z[0]}),
              "700001\tDB2.DBX 554.1\tUserbereich 0 - Art : Fehler - ohne Reaktion\tb\n"
              "SPL_DATA.INSEP[1]\tDB18.DBX 38.0\t" +
                  signal.art + "\t\n700000\tDB2.DBX 554.0\tUserbereich 0 - Art : Fehler - ohne Reaktion\ta\n");
    EXPECT_EQ(alsTabText({}), "");
}

} // namespace
