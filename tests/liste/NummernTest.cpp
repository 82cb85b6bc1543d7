// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// Several numbers in the list's filter, as pasted from an alarm log or a mail:
// exactly those rows in the order given, a number without an entry with its
// own row; and the same for a list of numbers handed over.
#include "liste/Filter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace quabit;

// A *.COM file's rows in layout 1; 400000 is refused by the layout.
std::vector<Listenzeile> zeilen() {
    Alarmliste com;
    com.alarme = {{"700000", "Schutzt\xFCr offen"},
                  {"510102", "K\xFChlmittel leer"},
                  {"700001", "NOT-HALT ausgel\xF6st"},
                  {"400000", "Bereich gibt es nicht"}};
    return baueZeilen(com, GST_DB2(1), SymbolikONE::Standard());
}

// The view in its order; a number's own row behind a "+".
std::vector<std::string> reihe(const std::vector<Listenzeile>& z, const Filterergebnis& f) {
    std::vector<std::string> n;
    for (const Nummernplatz p : f.reihe)
        n.push_back((p.eigene ? "+" : "") + zeileAn(z, f, p).nummer);
    return n;
}

struct NummernFall {
    const char* name;
    const char* eingabe;
    Filterart art;
    std::vector<std::string> reihe; // only for Filterart::Nummern
};

const NummernFall kFaelle[] = {
    {"zwei_in_eigener_folge", "510102 700000", Filterart::Nummern, {"510102", "700000"}},
    {"komma_und_semikolon", "700001,510102;700000", Filterart::Nummern, {"700001", "510102", "700000"}},
    {"trenner_mit_leerzeichen", " 700001 , 510102 ;\t700000 ", Filterart::Nummern, {"700001", "510102", "700000"}},
    {"zeilen_wie_aus_dem_protokoll",
     "510102\r\n700000\n700001\r\n",
     Filterart::Nummern,
     {"510102", "700000", "700001"}},
    {"doppelte_einmal_an_erster_stelle", "700000 510102 700000", Filterart::Nummern, {"700000", "510102"}},
    {"ohne_eintrag_mit_eigener_zeile", "510103 510102", Filterart::Nummern, {"+510103", "510102"}},
    {"abgelehnte_mit_und_ohne_eintrag", "400001 400000", Filterart::Nummern, {"+400001", "400000"}},
    {"angefangene_nummer_zaehlt_nicht", "510102 7000", Filterart::Nummern, {"510102"}},
    {"sieben_ziffern_zaehlen_nicht", "5101020 700000", Filterart::Nummern, {"700000"}},
    {"nur_angefangene", "7000 7001", Filterart::Nummern, {}},
    // one number stays the beginning of a number, as before
    {"eine_nummer", "510102", Filterart::Nummer, {}},
    {"eine_nummer_mit_komma", "510102,", Filterart::Text, {}},
    {"nummer_und_wort", "510102 tür", Filterart::Text, {}},
    {"nummer_mit_buchstabe", "510102 70000a", Filterart::Text, {}},
};

class Nummern : public ::testing::TestWithParam<NummernFall> {};

TEST_P(Nummern, Reihe) {
    const NummernFall& f = GetParam();
    const std::vector<Listenzeile> z = zeilen();
    Listenfilter filter(GST_DB2(1), SymbolikONE::Standard());
    const Filterergebnis e = filter.filtere(z, f.eingabe);
    EXPECT_EQ(e.art, f.art);
    if (f.art != Filterart::Nummern) return;
    EXPECT_EQ(reihe(z, e), f.reihe);
    // zeilen: the list's rows among them, in the same order.
    std::vector<std::string> ausDerListe;
    for (const std::string& n : f.reihe)
        if (n[0] != '+') ausDerListe.push_back(n);
    std::vector<std::string> gefunden;
    for (const std::uint32_t i : e.zeilen)
        gefunden.push_back(z[i].nummer);
    EXPECT_EQ(gefunden, ausDerListe);
}

INSTANTIATE_TEST_SUITE_P(Liste, Nummern, ::testing::ValuesIn(kFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// A number without an entry: its address and reaction as the layout gives
// them, no text; a refused one its message.
TEST(NummernEigeneZeile, AdresseOhneText) {
    const std::vector<Listenzeile> z = zeilen();
    Listenfilter filter(GST_DB2(1), SymbolikONE::Standard());
    const Filterergebnis e = filter.filtere(z, "510103;400001");
    ASSERT_EQ(e.eigene.size(), 2u);
    EXPECT_EQ(e.eigene[0].adresse, "DB2.DBX 312.3");
    EXPECT_EQ(e.eigene[0].art, "Kanal 1 - Art : Fehler - Reaktion : Vorschub- und Einlesesperre ");
    EXPECT_EQ(e.eigene[0].text, "");
    EXPECT_FALSE(e.eigene[0].abgelehnt);
    EXPECT_EQ(e.eigene[1].adresse, "");
    EXPECT_TRUE(e.eigene[1].abgelehnt);
    EXPECT_EQ(e.eigene[1].art, z[3].art); // the same message as the refused row of the list
}

// A list of numbers handed over (the numbers converted last): the same rows;
// what is no six-digit number is skipped, and rows of safety signals are no
// number's row.
TEST(NummernListe, Uebergeben) {
    std::vector<Listenzeile> z = zeilen();
    z.push_back(zeileFuer(DB18Signal{0, 1}));
    Listenfilter filter(GST_DB2(1), SymbolikONE::Standard());
    const Filterergebnis e =
        filter.filtereNummern(z, {"700001", "", "70000", "SPL_DATA.INSEP[1]", "51010x", "700001", "510103"});
    EXPECT_EQ(e.art, Filterart::Nummern);
    EXPECT_EQ(reihe(z, e), (std::vector<std::string>{"700001", "+510103"}));
    EXPECT_TRUE(filter.filtereNummern(z, {}).reihe.empty());
    EXPECT_EQ(reihe({}, filter.filtereNummern({}, {"700000"})), (std::vector<std::string>{"+700000"}));
}

// The numbers of a pasted text; nullopt where it is no list of numbers.
TEST(MehrereNummern, Text) {
    using V = std::vector<std::string>;
    EXPECT_EQ(mehrereNummern("510102 700000"), V({"510102", "700000"}));
    EXPECT_EQ(mehrereNummern("510102,,;;\n700000"), V({"510102", "700000"}));
    EXPECT_EQ(mehrereNummern("1 2"), V{});
    EXPECT_EQ(mehrereNummern(""), std::nullopt);
    EXPECT_EQ(mehrereNummern(" ,; "), std::nullopt);
    EXPECT_EQ(mehrereNummern("510102"), std::nullopt);
    EXPECT_EQ(mehrereNummern("510102;"), std::nullopt);
    EXPECT_EQ(mehrereNummern("510102 -700000"), std::nullopt);
    EXPECT_EQ(mehrereNummern("510102 700000."), std::nullopt);
}

// Many numbers over a large list: each found at its place, also the last
// row of the list and numbers it lacks.
TEST(NummernListe, VieleUeberGrosseListe) {
    Alarmliste l;
    for (int i = 0; i < 20000; ++i)
        l.alarme.push_back({std::to_string(510000 + i * 7), "x"});
    const std::vector<Listenzeile> z = baueZeilen(l, GST_DB2(1), SymbolikONE::Standard());
    std::vector<std::string> gesucht;
    std::vector<std::string> erwartet;
    for (int i = 19999; i >= 0; i -= 40) {
        gesucht.push_back(std::to_string(510000 + i * 7));
        erwartet.push_back(gesucht.back());
        gesucht.push_back(std::to_string(510001 + i * 7)); // between two of the list
        erwartet.push_back("+" + gesucht.back());
    }
    Listenfilter filter(GST_DB2(1), SymbolikONE::Standard());
    EXPECT_EQ(reihe(z, filter.filtereNummern(z, gesucht)), erwartet);
}

} // namespace
