// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// What the window "Alarmliste" shows, decided without a window: the layout
// and the file it lists, the line above its table, where it first opens.
#include "quabit/ablauf/ListenAnzeige.h"

#include <gtest/gtest.h>

#include <string>

namespace quabit {
namespace {

const std::string Daten = QUABIT_TEST_DATEN "/";

} // namespace

void PrintTo(const Rechteck& r, std::ostream* os) {
    *os << r.x << "," << r.y << " " << r.breite << "x" << r.hoehe;
}

namespace {

// The addresses are in the layout in force; in "Safety" in the DB2 layout
// last in force, which the record still holds.
TEST(ListenAnzeige, Layout) {
    for (int art = 0; art <= 3; ++art)
        EXPECT_EQ(listenLayout(art, GST_DB2(1)), art);
    for (int vorher = 0; vorher <= 3; ++vorher)
        EXPECT_EQ(listenLayout(4, GST_DB2(vorher)), vorher);
    EXPECT_EQ(listenLayout(4, DB2Struktur{}), 1); // started in Safety
    EXPECT_EQ(layoutName(2), "SIN ONE");
    EXPECT_EQ(layoutName(3), "SIN ONE symbolisch");
}

TEST(ListenAnzeige, Quelle) {
    const struct {
        std::string pfad;
        std::string gelesen;
        std::string hinweis;
    } faelle[] = {
        {Daten + "ALARM.COM", Daten + "ALARM.COM", ""},
        {"C:\\*.COM", "",
         "Keine Fehlertextdatei gewählt. Bitte unter Einstellungen eine Datei laden (*.COM oder TS-Alarmtexte)."},
        {"", "",
         "Keine Fehlertextdatei gewählt. Bitte unter Einstellungen eine Datei laden (*.COM oder TS-Alarmtexte)."},
        {Daten + "WEG.COM", "",
         "Die Fehlertextdatei " + Daten +
             "WEG.COM ist nicht mehr erreichbar. Bitte unter Einstellungen eine Datei laden."},
    };
    for (const auto& f : faelle) {
        const ListenQuelle q = listenQuelle(f.pfad);
        EXPECT_EQ(q.pfad, f.gelesen) << f.pfad;
        EXPECT_EQ(q.hinweis, f.hinweis) << f.pfad;
    }
}

TEST(ListenAnzeige, Zeile) {
    std::vector<Listenzeile> zeilen(123456);
    zeilen[7].nummer = "510102";
    Filterergebnis alle;
    Filterergebnis nummer;
    nummer.art = Filterart::Nummer;
    nummer.zeilen = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    Filterergebnis inDatei;
    inDatei.art = Filterart::Adresse;
    inDatei.zeilen = {7};
    Filterergebnis ohneEintrag;
    ohneEintrag.art = Filterart::Adresse;
    ohneEintrag.zusatz = Listenzeile{"510103", "DB2.DBX 312.3", "", "", false, {}, ""};
    Filterergebnis signal;
    signal.art = Filterart::Adresse;
    signal.zusatz = zeileFuer(DB18Signal{0, 1});
    Filterergebnis ohneZiel;
    ohneZiel.art = Filterart::Adresse;
    ohneZiel.ohneZiel = true;
    const std::string pfad = "/maschine/texte/ALARM.COM";
    EXPECT_EQ(listenZeile(pfad, zeilen, "", alle), "123.456 Alarme aus ALARM.COM");
    EXPECT_EQ(listenZeile("C:\\Texte\\ALZ.COM", std::vector<Listenzeile>(1), "", alle), "1 Alarm aus ALZ.COM");
    EXPECT_EQ(listenZeile(pfad, {}, "", alle), "ALARM.COM enthält keine Alarme.");
    EXPECT_EQ(listenZeile(pfad, zeilen, "7", nummer), "12 von 123.456 Alarmen");
    EXPECT_EQ(listenZeile(pfad, zeilen, " DB2.DBX 312.2 ", inDatei), "DB2.DBX 312.2: Alarm 510102 aus ALARM.COM");
    EXPECT_EQ(listenZeile(pfad, zeilen, "db2.dbx312.3", ohneEintrag),
              "db2.dbx312.3: Alarm 510103, ohne Eintrag in ALARM.COM");
    EXPECT_EQ(listenZeile(pfad, zeilen, "DB18.DBX 38.0", signal), "DB18.DBX 38.0: Sicherheitssignal SPL_DATA.INSEP[1]");
    EXPECT_EQ(listenZeile(pfad, zeilen, "DB2.DBX 2000.0", ohneZiel),
              "Zu DB2.DBX 2000.0 gehört weder ein Alarm noch ein Sicherheitssignal.");
    EXPECT_EQ(ladeZeile(pfad), "ALARM.COM wird gelesen …");
}

// Several numbers: counted by the numbers asked for, those without an entry
// named apart; only short groups typed so far: what a number needs.
TEST(ListenAnzeige, ZeileMehrererNummern) {
    const std::vector<Listenzeile> zeilen(6);
    const auto nummern = [](std::vector<Nummernplatz> reihe, std::size_t eigene) {
        Filterergebnis f;
        f.art = Filterart::Nummern;
        f.reihe = std::move(reihe);
        f.eigene.resize(eigene);
        for (const Nummernplatz& p : f.reihe)
            if (!p.eigene) f.zeilen.push_back(p.index);
        return f;
    };
    const struct {
        const char* name;
        Filterergebnis f;
        std::string zeile;
    } faelle[] = {
        {"alle in der Datei", nummern({{2, false}, {0, false}, {5, false}}, 0), "3 Nummern: 3 aus ALARM.COM"},
        {"gemischt", nummern({{2, false}, {0, true}, {0, false}, {1, true}}, 2),
         "4 Nummern: 2 aus ALARM.COM, 2 ohne Eintrag"},
        {"keine in der Datei", nummern({{0, true}, {1, true}}, 2), "2 Nummern: 0 aus ALARM.COM, 2 ohne Eintrag"},
        {"eine vollständige", nummern({{0, true}}, 1), "1 Nummer: 0 aus ALARM.COM, 1 ohne Eintrag"},
        {"noch keine vollständige", nummern({}, 0), "Keine vollständige Nummer: eine Nummer hat sechs Ziffern."},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(listenZeile("/maschine/ALARM.COM", zeilen, "", f.f), f.zeile) << f.name;
}

TEST(ListenAnzeige, Uebernahme) {
    const Listenzeile alarm{"510102", "DB2.DBX 312.2", "", "", false, {}, ""};
    const Listenzeile abgelehnt{"400000", "", "Bereich unbekannt ", "", true, {}, ""};
    const Listenzeile signal = zeileFuer(DB18Signal{0, 1});
    EXPECT_EQ(uebernahmeZeile(alarm, false), "DB2.DBX 312.2 in der Zwischenablage, 510102 im Hauptfenster");
    EXPECT_EQ(uebernahmeZeile(alarm, true),
              "DB2.DBX 312.2 in der Zwischenablage, 510102 im Nummernfeld des Hauptfensters");
    EXPECT_EQ(uebernahmeZeile(abgelehnt, false), "400000 im Hauptfenster");
    EXPECT_EQ(uebernahmeZeile(signal, true), "DB18.DBX 38.0 in der Zwischenablage, SPL_DATA.INSEP[1] im Hauptfenster");
    EXPECT_EQ(uebernahmeZeile(signal, false),
              "DB18.DBX 38.0 in der Zwischenablage, SPL_DATA.INSEP[1] unter „Safety“ gewählt");
}

// Below the main window, above it, on the side with more room, or over it;
// never off the screen.
TEST(ListenAnzeige, Platz) {
    const Rechteck schirm{0, 0, 1280, 1024};
    const struct {
        const char* name;
        Rechteck haupt;
        Rechteck liste;
    } faelle[] = {
        {"darunter_ganz", {100, 100, 820, 340}, {100, 448, 1000, 560}},
        {"darunter_niedriger", {100, 200, 820, 340}, {100, 548, 1000, 476}},
        {"darueber", {100, 600, 820, 340}, {100, 32, 1000, 560}},
        {"rechts_am_rand", {700, 100, 820, 340}, {280, 448, 1000, 560}},
        {"mehr_platz_darueber", {100, 350, 820, 340}, {100, 0, 1000, 342}},
        {"kein_platz", {100, 300, 820, 500}, {100, 300, 1000, 560}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(listenPlatz(f.haupt, schirm, 1000, 560), f.liste) << f.name;
    // A small screen: the list no larger than the screen.
    EXPECT_EQ(listenPlatz({0, 0, 820, 340}, {0, 0, 800, 600}, 1000, 560), (Rechteck{0, 0, 800, 560}));
}

// Every window opens in the screen's free area: at its place where it fits,
// else moved in just so far; larger than the area, as large as the area.
struct SchirmFall {
    const char* name;
    Rechteck wunsch, schirm, platz;
};
class ImSchirm : public ::testing::TestWithParam<SchirmFall> {};
TEST_P(ImSchirm, Platz) {
    const SchirmFall& f = GetParam();
    EXPECT_EQ(imSchirm(f.wunsch, f.schirm), f.platz);
}
INSTANTIATE_TEST_SUITE_P(
    ListenAnzeige, ImSchirm,
    ::testing::Values(
        // The settings window over the main window (820 x 500, no frame).
        SchirmFall{"passt", {100, 100, 820, 500}, {0, 0, 1280, 1024}, {100, 100, 820, 500}},
        SchirmFall{"unten_hinaus_1366x768", {100, 400, 820, 500}, {0, 0, 1366, 728}, {100, 228, 820, 500}},
        SchirmFall{"rechts_hinaus", {900, 100, 820, 500}, {0, 0, 1366, 728}, {546, 100, 820, 500}},
        SchirmFall{"links_oben_hinaus", {-300, -50, 820, 340}, {0, 0, 1280, 1024}, {0, 0, 820, 340}},
        // Scale 2 on 2560 x 1600: 1280 x 800 logical pixels, a panel on top.
        SchirmFall{"Skala_2", {100, 400, 820, 500}, {0, 32, 1280, 768}, {100, 300, 820, 500}},
        // A stored place on a screen that is no longer there.
        SchirmFall{"zweiter_Schirm_weg", {2100, 300, 820, 340}, {0, 0, 1920, 1040}, {1100, 300, 820, 340}},
        SchirmFall{"Schirm_links_daneben", {-1500, 200, 820, 340}, {-1280, 0, 1280, 1024}, {-1280, 200, 820, 340}},
        SchirmFall{"groesser_als_der_Schirm", {50, 50, 820, 500}, {0, 0, 683, 364}, {0, 0, 683, 364}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quabit
