// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// The history of numbers in Quabit.ini: its own section, read at start,
// replaced whole at close together with the other close-time values.
#include "TempOrdner.h"
#include "core/Fehler.h"
#include "settings/Einstellungen.h"
#include "settings/IniDatei.h"
#include "settings/VerlaufIni.h"

#include <gtest/gtest.h>

#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace quabit;

namespace {

struct LeseFall {
    const char* name;
    std::string inhalt;
    Verlauf verlauf;
};

// Taken together, these cases treat an entry as valid only with a six-digit number and a layout
// from 0 to 3, under a key Nummer1 to Nummer20. Order follows the key's number, not the line. A
// duplicate number keeps the entry with the lower key, and only the first [Verlauf] section is
// read.
const LeseFall kLeseFaelle[] = {
    {"ohne_sektion", "[Fenster]\r\nPos_x=1\r\n", {}},
    {"leere_datei", "", {}},
    {"neueste_zuerst", "[Verlauf]\r\nNummer1=510102,1\r\nNummer2=700000,3\r\n", {{"510102", 1}, {"700000", 3}}},
    {"reihenfolge_nach_schluessel_nicht_nach_zeile",
     "[Verlauf]\r\nNummer2=700000,0\r\nNummer1=510102,2\r\n",
     {{"510102", 2}, {"700000", 0}}},
    {"luecke_bleibt_ohne_folgen", "[Verlauf]\nNummer1=510102,1\nNummer5=700000,1\n", {{"510102", 1}, {"700000", 1}}},
    {"beschaedigte_uebersprungen",
     "[Verlauf]\r\nNummer1=51010,1\r\nNummer2=510102\r\nNummer3=510102,4\r\nNummer4=5101023,1\r\n"
     "Nummer5=51a102,1\r\nNummer6=,1\r\nNummer7=510102,-1\r\nNummer8=510102,11\r\nNummer9=\r\n"
     "Nummer10=700000,2\r\n",
     {{"700000", 2}}},
    {"leerzeichen_um_die_teile", "[Verlauf]\r\nNummer1 = 510102 , 3 \r\n", {{"510102", 3}}},
    {"doppelte_nummer_einmal",
     "[Verlauf]\r\nNummer1=510102,1\r\nNummer2=700000,1\r\nNummer3=510102,3\r\n",
     {{"510102", 1}, {"700000", 1}}},
    {"gross_und_klein_egal", "[VERLAUF]\r\nnummer1=510102,1\r\n", {{"510102", 1}}},
    {"nur_bis_nummer20",
     "[Verlauf]\r\nNummer0=100000,1\r\nNummer20=700020,1\r\nNummer21=700021,1\r\nAndere=700022,1\r\n",
     {{"700020", 1}}},
    {"nur_die_erste_sektion", "[Verlauf]\r\nNummer1=510102,1\r\n[Verlauf]\r\nNummer2=700000,1\r\n", {{"510102", 1}}},
};

class VerlaufLesen : public ::testing::TestWithParam<LeseFall> {};

TEST_P(VerlaufLesen, Eintraege) {
    // VerlaufAusInhalt parses raw file text, so each case needs no file on disk.
    EXPECT_EQ(VerlaufAusInhalt(GetParam().inhalt), GetParam().verlauf);
}

// The lambda names each instance after its case, so a failure reports, for example,
// "Verlauf/VerlaufLesen.Eintraege/leere_datei".
INSTANTIATE_TEST_SUITE_P(Verlauf, VerlaufLesen, ::testing::ValuesIn(kLeseFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// Builds anzahl entries with consecutive numbers from von, all with layout 1; for example
// nummern(700000, 3) gives 700000, 700001 and 700002.
Verlauf nummern(int von, int anzahl) {
    Verlauf v;
    for (int i = 0; i < anzahl; ++i)
        v.push_back({std::to_string(von + i), 1});
    return v;
}

TEST(VerlaufMerken, NeuesteVorneJedeNummerEinmal) {
    const struct {
        const char* name;
        Verlauf vorher;
        const char* nummer;
        int layout;
        Verlauf nachher;
    } faelle[] = {
        {"leer", {}, "510102", 1, {{"510102", 1}}},
        {"neue_vorne", {{"700000", 1}}, "510102", 3, {{"510102", 3}, {"700000", 1}}},
        {"vorhandene_rueckt_vor_mit_neuer_struktur",
         {{"700000", 1}, {"510102", 1}, {"700001", 1}},
         "510102",
         0,
         {{"510102", 0}, {"700000", 1}, {"700001", 1}}},
        {"keine_nummer", {{"700000", 1}}, "51010", 1, {{"700000", 1}}},
        {"struktur_ausserhalb", {{"700000", 1}}, "510102", 4, {{"700000", 1}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Verlauf v = f.vorher;
        // merkeNummer puts a valid number at the front and removes its older place. An invalid
        // number or a layout outside 0 to 3 leaves the list unchanged.
        merkeNummer(v, f.nummer, f.layout);
        EXPECT_EQ(v, f.nachher);
    }
    // Full: the oldest goes.
    Verlauf v = nummern(700000, 20);
    // The list already holds 20 entries, 700000 to 700019. The new number goes in front and the
    // oldest, 700019, drops out, so the last entry is now 700018.
    merkeNummer(v, "510102", 2);
    ASSERT_EQ(v.size(), VerlaufMax);
    EXPECT_EQ(v.front(), (Verlaufseintrag{"510102", 2}));
    EXPECT_EQ(v.back(), (Verlaufseintrag{"700018", 1}));
}

struct SchreibFall {
    const char* name;
    std::string vorher;
    Verlauf verlauf;
    std::string nachher;
};

// The comment line that schreibeVerlauf puts first in the section; the expected texts below are
// built from it.
const std::string kKopf = "; Zuletzt gewandelte Nummern, neueste zuerst: Nummer,Struktur";

// Writing replaces the section's body whole, so old comments and foreign keys such as "fremd=x"
// are dropped. A blank line after the section stays, and a header written in lower case is kept as
// it was. An empty history adds no section, but it does empty a section that already exists.
const SchreibFall kSchreibFaelle[] = {
    {"neue_sektion_am_ende",
     "[Fenster]\r\nPos_x=1\r\n\r\n",
     {{"510102", 1}, {"700000", 3}},
     "[Fenster]\r\nPos_x=1\r\n\r\n[Verlauf]\r\n" + kKopf + "\r\nNummer1=510102,1\r\nNummer2=700000,3\r\n"},
    {"ersetzt_alte_eintraege_ganz",
     "[Verlauf]\r\n; alt\r\nNummer1=700000,1\r\nNummer2=700001,1\r\nNummer3=700002,1\r\nfremd=x\r\n",
     {{"510102", 2}},
     "[Verlauf]\r\n" + kKopf + "\r\nNummer1=510102,2\r\n"},
    {"andere_sektionen_und_leerzeile_davor_bleiben",
     "[Fenster]\r\nPos_x=1\r\n[Verlauf]\r\nNummer1=700000,1\r\n\r\n[Quabit]\r\nDB2_save=1\r\n",
     {{"510102", 1}},
     "[Fenster]\r\nPos_x=1\r\n[Verlauf]\r\n" + kKopf + "\r\nNummer1=510102,1\r\n\r\n[Quabit]\r\nDB2_save=1\r\n"},
    {"leerer_verlauf_ohne_sektion_aendert_nichts", "[Fenster]\r\nPos_x=1\r\n", {}, "[Fenster]\r\nPos_x=1\r\n"},
    {"leerer_verlauf_leert_die_sektion",
     "[Verlauf]\r\nNummer1=700000,1\r\n[Quabit]\r\n",
     {},
     "[Verlauf]\r\n" + kKopf + "\r\n[Quabit]\r\n"},
    {"datei_mit_lf_bleibt_bei_lf",
     "[Fenster]\nPos_x=1\n[verlauf]\nNummer1=700000,1\n",
     {{"510102", 1}},
     "[Fenster]\nPos_x=1\n[verlauf]\n" + kKopf + "\nNummer1=510102,1\n"},
    {"kopf_als_letzte_zeile_ohne_zeilenende",
     "[Fenster]\r\n[Verlauf]",
     {{"510102", 1}},
     "[Fenster]\r\n[Verlauf]\r\n" + kKopf + "\r\nNummer1=510102,1\r\n"},
    {"letzter_eintrag_ohne_zeilenende",
     "[Verlauf]\r\nNummer1=700000,1",
     {{"510102", 1}},
     "[Verlauf]\r\n" + kKopf + "\r\nNummer1=510102,1\r\n"},
    {"ungueltige_eintraege_nicht_geschrieben",
     "",
     {{"5101", 1}, {"510102", 7}, {"700000", 0}},
     "[Verlauf]\r\n" + kKopf + "\r\nNummer1=700000,0\r\n"},
};

class VerlaufSchreiben : public ::testing::TestWithParam<SchreibFall> {};

TEST_P(VerlaufSchreiben, Sektion) {
    const SchreibFall& f = GetParam();
    ini::IniDatei ini(f.vorher);
    schreibeVerlauf(ini, f.verlauf);
    EXPECT_EQ(ini.inhalt(), f.nachher);
}

INSTANTIATE_TEST_SUITE_P(Verlauf, VerlaufSchreiben, ::testing::ValuesIn(kSchreibFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// More than fit: the newest VerlaufMax are written, and read back as they were.
TEST(VerlaufSchreibenUndLesen, HoechstensZwanzig) {
    ini::IniDatei ini("");
    // The list is newest first, so of 25 entries only the first 20 (700000 to 700019) are written
    // and read back.
    schreibeVerlauf(ini, nummern(700000, 25));
    EXPECT_EQ(leseVerlauf(ini), nummern(700000, 20));
}

class VerlaufDatei : public ::testing::Test {
protected:
    TempOrdner ordner;
    std::string ini() const { return ordner.pfad("Quabit.ini"); }
    // Still overrides nothing, so the tests here do not count any messages.
    struct Still : EinstellungenAnzeige {
    } anzeige;
};

// A file of the version before, without the section: read as before, with an
// empty history; the close then writes values and history in one go, the
// next start reads them back.
TEST_F(VerlaufDatei, StartUndSchliessen) {
    Einstellungen e;
    // The folder starts empty, so this first read writes the default file, which has no [Verlauf]
    // section.
    EinstellungenLesen(ini(), e, anzeige); // creates the default file
    const std::string basis = lies(ini());
    EXPECT_EQ(basis.find("[Verlauf]"), std::string::npos);
    EXPECT_TRUE(e.verlauf.empty());
    EXPECT_EQ(e.Pos_x, 100);

    WerteSchreiben(ini(), {{Schluessel::Pos_x, "250"}}, {{"510102", 1}, {"700000", 3}});
    Einstellungen zweiter;
    EinstellungenLesen(ini(), zweiter, anzeige);
    EXPECT_EQ(zweiter.Pos_x, 250);
    EXPECT_EQ(zweiter.verlauf, (Verlauf{{"510102", 1}, {"700000", 3}}));
    // Only the changed value's line and the new section differ from the default file.
    std::string erwartet = basis;
    // 14 is the length of "Pos_x     =100", so only the value's digits change and the padding
    // stays.
    erwartet.replace(erwartet.find("Pos_x     =100"), 14, "Pos_x     =250");
    // The default file has no [Verlauf] section, so the new one is appended after its last line.
    erwartet += "[Verlauf]\r\n" + kKopf + "\r\nNummer1=510102,1\r\nNummer2=700000,3\r\n";
    EXPECT_EQ(lies(ini()), erwartet);

    // The close without the history (the older call) leaves it alone.
    WerteSchreiben(ini(), {{Schluessel::Pos_x, "300"}});
    Einstellungen dritter;
    EinstellungenLesen(ini(), dritter, anzeige);
    EXPECT_EQ(dritter.verlauf, zweiter.verlauf);
}

#ifndef _WIN32
// A refused close writes neither the values nor the history.
TEST_F(VerlaufDatei, VerweigertNichtsVonBeidem) {
    // Root can write even a read-only file, so the refusal this test needs would never happen.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes every file";
    ordner.datei("Quabit.ini", "[Fenster]\r\nPos_x=1\r\n");
    ::chmod(ini().c_str(), 0444);
    // The file is read-only (mode 0444), so the close throws QuabitFehler; the next line checks
    // that neither Pos_x nor the history reached the file.
    EXPECT_THROW(WerteSchreiben(ini(), {{Schluessel::Pos_x, "2"}}, {{"510102", 1}}), QuabitFehler);
    EXPECT_EQ(lies(ini()), "[Fenster]\r\nPos_x=1\r\n");
}
#endif

} // namespace
