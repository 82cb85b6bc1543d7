// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// The shell's logic without any window: start-up order, countdown, status-bar
// width, help messages, close writes, path shortening, activation changes.
#include "quabit/ablauf/Ablauf.h"

#include "core/Fehler.h"
#include "platform/Shell.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace quabit {

// A close value that differs shows its key by name.
void PrintTo(Schluessel s, std::ostream* aus) {
    *aus << eintragVon(s).name;
}

namespace {

using platform::shellCode;

// Records every window step as a short line.
class Aufzeichnung : public ShellSchritte {
public:
    // Each override appends one short line here and does nothing else, so a test can compare the
    // whole sequence and order of window steps in a single EXPECT_EQ.
    std::vector<std::string> schritte;
    // The record anlaufSchritte is given; the default read copies gelesen into it, and while it
    // stays null that read changes nothing.
    Einstellungen* e = nullptr;
    Einstellungen gelesen; // what leseEinstellungen puts into *e
    // Replaces the read: fills part of the record and throws, as a broken file does.
    std::function<void(Einstellungen&)> liest;
    // Widths of status-bar panels 0 to 4, read by panelBreite and written by setzePanelBreite.
    // Panels 0 to 2 (60, 60, 100) feed the panel 3 width the timer tests expect.
    int breiten[5] = {60, 60, 100, 400, 50};
    // Outer window width handed to the shell. The timer's panel 3 width is worked out from it.
    int aussen = FensterBreite;

    void faerbeNummerLimette() override { schritte.push_back("limette"); }
    void sperreEinstellungsfenster() override { schritte.push_back("sperre"); }
    void zeigeAnlaufbild() override { schritte.push_back("anlaufbild"); }
    // A set liest takes precedence over gelesen. When it throws, the exception leaves this method
    // and anlaufSchritte reports it through meldeFehler, as the expected "fehler ..." steps show.
    void leseEinstellungen() override {
        schritte.push_back("lesen");
        // Whatever liest wrote into the record before throwing stays there; the tests on the
        // chosen layout rely on that partial write.
        if (liest) return liest(*e);
        if (e) *e = gelesen;
    }
    // Records the exception's what() text, so a test sees the exact message the shell was given.
    void meldeFehler(const std::exception& f) override { schritte.push_back(std::string("fehler ") + f.what()); }
    void setzePosition(int x, int y) override {
        schritte.push_back("position " + std::to_string(x) + "," + std::to_string(y));
    }
    void waehleArt(int i) override { schritte.push_back("art " + std::to_string(i)); }
    void setzeAussengroesse(int b, int h) override {
        schritte.push_back("groesse " + std::to_string(b) + "x" + std::to_string(h));
    }
    void setzeVersionPanel(const std::string& t) override { schritte.push_back("panel2 " + t); }
    void fokusAufEingabe() override { schritte.push_back("fokus"); }
    void zeigeHauptfenster() override { schritte.push_back("hauptfenster"); }
    void versteckeAnlaufbild() override { schritte.push_back("anlaufbild weg"); }
    int aussenBreite() const override { return aussen; }
    int panelBreite(int p) const override { return breiten[p]; }
    void setzePanelBreite(int p, int b) override {
        breiten[p] = b;
        schritte.push_back("panel" + std::to_string(p) + " " + std::to_string(b));
    }
    void setzeDatumZeit(const std::string& t) override { schritte.push_back("uhr " + t); }
    // 7 pixels a character: "17.12.2026  16:56:37" needs 140, the room panel 4 has.
    int textBreite(int, std::string_view t) const override { return 7 * static_cast<int>(t.size()); }
    // Fixed status-bar width. Minus panels 0 to 2 (810 − 60 − 60 − 100) it leaves 590 pixels for
    // panels 3 and 4 together.
    int leistenBreite() const override { return 810; }
};

// A fresh ShellZustand runs the one-time steps (sperre, anlaufbild, lesen, position) between the
// lime colouring and the layout choice. Later activations skip them.
TEST(Anlauf, ErsteAktivierungLiestDannPlatziertDannWaehlt) {
    ShellZustand z;
    Einstellungen e;
    Aufzeichnung f;
    f.e = &e;
    f.gelesen.Pos_x = 250;
    f.gelesen.Pos_y = 130;
    f.gelesen.SIN_Art = 3;
    // The layout chosen is the SIN_Art just read (3). The size and version panel steps follow at
    // every activation.
    anlaufSchritte(z, e, f);
    const std::vector<std::string> erwartet = {
        "limette", "sperre",          "anlaufbild",           "lesen", "position 250,130",
        "art 3",   "groesse 820x340", "panel2 Version 04.01", "fokus"};
    EXPECT_EQ(f.schritte, erwartet);
    // Set only because the read succeeded; it is what makes later activations skip the one-time
    // steps.
    EXPECT_TRUE(z.StartErledigt);
}

// A read that stops with an error: reported first, then the layout, size and
// version panel as at every activation; no position, and the next activation reads again.
TEST(Anlauf, LesefehlerWirdGemeldetUndDieArtTrotzdemGewaehlt) {
    ShellZustand z;
    Einstellungen e;
    Aufzeichnung f;
    f.e = &e;
    // Throws before writing anything. No layout is in force yet, so layout 1 is selected, as in
    // the table case ErsteAktivierungVorSIN_Art.
    f.liest = [](Einstellungen&) { throw QuabitFehler("'250px' ist kein gültiger Integerwert"); };
    anlaufSchritte(z, e, f);
    const std::vector<std::string> erwartet = {
        "limette", "sperre",          "anlaufbild",           "lesen", "fehler '250px' ist kein gültiger Integerwert",
        "art 1",   "groesse 820x340", "panel2 Version 04.01", "fokus"};
    EXPECT_EQ(f.schritte, erwartet);
    // Left false, so the following call repeats the one-time steps, including the read.
    EXPECT_FALSE(z.StartErledigt);

    // The file mended: the next activation runs the one-time steps.
    f.schritte.clear();
    // With liest cleared, the read falls back to copying gelesen into the record.
    f.liest = nullptr;
    f.gelesen.Pos_x = 300;
    f.gelesen.Pos_y = 200;
    // 0 is a valid layout, so "art 0" is selected and not replaced by 1.
    f.gelesen.SIN_Art = 0;
    anlaufSchritte(z, e, f);
    const std::vector<std::string> danach = {
        "limette", "sperre",          "anlaufbild",           "lesen", "position 300,200",
        "art 0",   "groesse 820x340", "panel2 Version 04.01", "fokus"};
    EXPECT_EQ(f.schritte, danach);
    EXPECT_TRUE(z.StartErledigt);
}

// Which layout an activation with a failed read selects: SIN_Art as read so
// far; when the read stopped before it, the layout in force, and 1 before any.
struct LesefehlerFall {
    const char* name;
    bool schonAktiviert; // an earlier activation (its read failed too) put a layout into force
    int artImRecord;     // SIN_Art before this read: the layout in force or the record's start value
    bool artGelesen;     // the read got past SIN_Art before it failed
    // The SIN_Art value the failing read writes into the record before it throws; used only when
    // artGelesen is true.
    int artInDatei;
    // The layout the "art" step must name.
    int erwartet;
};
class ArtNachLesefehler : public ::testing::TestWithParam<LesefehlerFall> {};
TEST_P(ArtNachLesefehler, GewaehlteArt) {
    const LesefehlerFall& fall = GetParam();
    ShellZustand z;
    Einstellungen e;
    Aufzeichnung f;
    f.e = &e;
    f.liest = [](Einstellungen&) { throw QuabitFehler("Fehler"); };
    // This earlier failing activation puts a layout into force without setting StartErledigt, so
    // the next call still reads.
    if (fall.schonAktiviert) anlaufSchritte(z, e, f);
    // Set after the earlier activation, so the second call starts from exactly this record value.
    e.SIN_Art = fall.artImRecord;
    f.schritte.clear();
    // Emulates a read that fails after SIN_Art when artGelesen is set, and before it otherwise.
    f.liest = [&fall](Einstellungen& r) {
        if (fall.artGelesen) r.SIN_Art = fall.artInDatei;
        throw QuabitFehler("'x' ist kein gültiger Integerwert");
    };
    anlaufSchritte(z, e, f);
    // After a failed read the steps are limette, sperre, anlaufbild, lesen, fehler, art. With no
    // position step, the layout choice is at index 5.
    ASSERT_GE(f.schritte.size(), 6u);
    EXPECT_EQ(f.schritte[5], "art " + std::to_string(fall.erwartet));
    EXPECT_FALSE(z.StartErledigt);
}
// Worked cases: a first activation with no SIN_Art read gives 1 even though the record holds 0. A
// read value of −1 also gives 1. After an earlier activation, an unread SIN_Art keeps the record's
// 0.
INSTANTIATE_TEST_SUITE_P(Tabelle, ArtNachLesefehler,
                         ::testing::Values(LesefehlerFall{"ErsteAktivierungVorSIN_Art", false, 0, false, 0, 1},
                                           LesefehlerFall{"ErsteAktivierungNachSIN_Art", false, 0, true, 3, 3},
                                           LesefehlerFall{"ErsteAktivierungNachSIN_ArtNull", false, 0, true, 0, 0},
                                           LesefehlerFall{"ErsteAktivierungNachSIN_ArtNegativ", false, 0, true, -1, 1},
                                           LesefehlerFall{"SpaeterVorSIN_ArtBleibtGewaehlteArt", true, 0, false, 0, 0},
                                           LesefehlerFall{"SpaeterNachSIN_ArtNimmtDieDatei", true, 0, true, 4, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// StartErledigt already set: no read, sperre or position. The layout comes straight from
// e.SIN_Art, and f.e stays null.
TEST(Anlauf, SpaetereAktivierungLiestNichtNochmal) {
    ShellZustand z;
    z.StartErledigt = true;
    Einstellungen e;
    e.SIN_Art = 4;
    Aufzeichnung f;
    anlaufSchritte(z, e, f);
    const std::vector<std::string> erwartet = {"limette", "art 4", "groesse 820x340", "panel2 Version 04.01", "fokus"};
    EXPECT_EQ(f.schritte, erwartet);
}

class ArtBeimAnlauf : public ::testing::TestWithParam<std::pair<int, int>> {};
TEST_P(ArtBeimAnlauf, GespeicherteArt) {
    EXPECT_EQ(artFuerAnlauf(GetParam().first), GetParam().second);
}
// Only 0 to 4 pass through unchanged. Every other value shown (−100, −1, 5, 99) becomes layout 1.
INSTANTIATE_TEST_SUITE_P(Tabelle, ArtBeimAnlauf,
                         ::testing::Values(std::pair{0, 0}, std::pair{1, 1}, std::pair{2, 2}, std::pair{3, 3},
                                           std::pair{4, 4}, std::pair{-1, 1}, std::pair{-100, 1}, std::pair{5, 1},
                                           std::pair{99, 1}));

// Ticks on a fresh ShellZustand: the first nine never hide the start picture, the tenth does and
// leaves AnlaufZaehler at 0.
TEST(Timer, AnlaufbildVerschwindetNachZehnTicks) {
    ShellZustand z;
    Aufzeichnung f;
    for (int tick = 1; tick <= 9; ++tick)
        timerSchritte(z, f, "x");
    for (const std::string& s : f.schritte)
        EXPECT_NE(s, "anlaufbild weg");
    f.schritte.clear();
    timerSchritte(z, f, "x");
    EXPECT_EQ(z.AnlaufZaehler, 0);
    // The tenth tick shows the main window, hides the start picture, sets panel 3 to 450 and hands
    // the given date text to panel 4.
    const std::vector<std::string> zehnter = {"hauptfenster", "anlaufbild weg", "panel3 450", "uhr x"};
    EXPECT_EQ(f.schritte, zehnter);
    // Later ticks repeat the same steps and the counter stays at 0.
    f.schritte.clear();
    timerSchritte(z, f, "y");
    const std::vector<std::string> spaeter = {"hauptfenster", "anlaufbild weg", "panel3 450", "uhr y"};
    EXPECT_EQ(f.schritte, spaeter);
    EXPECT_EQ(z.AnlaufZaehler, 0);
}

TEST(Timer, Panel3FolgtDerAussenbreite) {
    // Panel 3 follows the outer width pixel for pixel: 820 gives 450, and 180 more (1000) gives
    // 630.
    EXPECT_EQ(breitePanel3(820, 60, 60, 100), 450);
    EXPECT_EQ(breitePanel3(1000, 60, 60, 100), 630);
    // Panel 2 wider by 100 takes those 100 pixels from panel 3: 450 becomes 350.
    EXPECT_EQ(breitePanel3(820, 60, 60, 200), 350);
}

// Panel 3 gives panel 4 the room its date and time need under any locale; it
// keeps the formula's width where they fit, and its own text in any case.
struct Panel3Fall {
    const char* name;
    int formel, rest34, bedarf4, mindestens3, breite;
};
class Panel3Passend : public ::testing::TestWithParam<Panel3Fall> {};
TEST_P(Panel3Passend, Breite) {
    const Panel3Fall& f = GetParam();
    EXPECT_EQ(panel3MitUhr(f.formel, f.rest34, f.bedarf4, f.mindestens3), f.breite);
}
// The cases fit min(formel, max(rest34 − bedarf4, mindestens3)). For example, US: 590 − 165 = 425
// below 450; a need of 560 gives 30, raised to 70; a formula of 40 is never widened.
INSTANTIATE_TEST_SUITE_P(Timer, Panel3Passend,
                         ::testing::Values(Panel3Fall{"Deutsch_passt", 450, 590, 130, 70, 450},
                                           Panel3Fall{"genau_passend", 450, 590, 140, 70, 450},
                                           Panel3Fall{"US_mit_AM_PM", 450, 590, 165, 70, 425},
                                           Panel3Fall{"langes_Datum", 450, 590, 290, 70, 300},
                                           Panel3Fall{"nicht_unter_eigenen_Text", 450, 590, 560, 70, 70},
                                           Panel3Fall{"schmale_Formel_bleibt", 40, 590, 560, 70, 40}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Timer, LangesDatumNimmtPanel3Platz) {
    ShellZustand z;
    Aufzeichnung f;
    // A counter already at 0 makes this single tick run the post-start steps at once.
    z.AnlaufZaehler = 0;
    const std::string lang = "Donnerstag, 17. Dezember 2026  16:56:37"; // 39 characters, 273 pixels
    timerSchritte(z, f, lang);
    // 317 = 590 − 273: the 39-character date at 7 pixels each, taken from the 590 left by
    // leistenBreite. That is below the formula's 450 and above the minimum.
    const std::vector<std::string> erwartet = {"hauptfenster", "anlaufbild weg", "panel3 317", "uhr " + lang};
    EXPECT_EQ(f.schritte, erwartet);
}

TEST(Version, PanelTexte) {
    // The short text fills panel 2 at every activation; the long one carries the full four-part
    // number.
    EXPECT_EQ(versionKurzText(), "Version 04.01");
    EXPECT_EQ(versionLangText(), "V 04.01.00.44");
}

struct HilfeFall {
    int code;
    std::optional<std::string> meldung;
};
class HilfeMeldung : public ::testing::TestWithParam<HilfeFall> {};
TEST_P(HilfeMeldung, NachRueckgabecode) {
    // Codes 1, 4, 7, 9, 17 and 18 give a single blank, 21 to 32 a generic text naming the code,
    // and 33 and 42 no message at all.
    EXPECT_EQ(hilfeMeldung(GetParam().code), GetParam().meldung);
}
INSTANTIATE_TEST_SUITE_P(
    Tabelle, HilfeMeldung,
    ::testing::Values(
        HilfeFall{0, "Zuwenig Speicher, ausführbare Datei war zerstört, Relokationswerte waren ungültig"},
        HilfeFall{1, " "}, HilfeFall{2, "Datei wurde nicht gefunden."},
        HilfeFall{3, "Verzeichnis wurde nicht gefunden."}, HilfeFall{4, " "},
        HilfeFall{5, "Fehler beim gemeinsamen Zugriff auf eine Datei im Netz oder Fehler beim Zugriff auf eine "
                     "gesperrte Datei im Netz."},
        HilfeFall{7, " "}, HilfeFall{8, "Zuwenig Speicher, um die Anwendung zu starten."}, HilfeFall{9, " "},
        HilfeFall{17, " "}, HilfeFall{18, " "},
        HilfeFall{19, "Versuch, eine komprimierte ausführbare Datei zu laden.\n\rDie Datei muss dekomprimiert werden, "
                      "bevor sie geladen werden kann."},
        HilfeFall{20, "Ungültige dynamische Linkbibliothek (DLL).\rEine der DLLs, die benötigt wurde, um die "
                      "Anwendung auszuführen, war beschädigt."},
        HilfeFall{21, "Ein Unbekannter Fehler ist aufgetreten. Fehlercode 21"},
        // The shell's own codes above 20: sharing, association, DDE, DLL.
        HilfeFall{26, "Ein Unbekannter Fehler ist aufgetreten. Fehlercode 26"},
        HilfeFall{27, "Ein Unbekannter Fehler ist aufgetreten. Fehlercode 27"},
        HilfeFall{28, "Ein Unbekannter Fehler ist aufgetreten. Fehlercode 28"},
        HilfeFall{30, "Ein Unbekannter Fehler ist aufgetreten. Fehlercode 30"},
        HilfeFall{31, "Ein Unbekannter Fehler ist aufgetreten. Fehlercode 31"},
        HilfeFall{32, "Ein Unbekannter Fehler ist aufgetreten. Fehlercode 32"}, HilfeFall{33, std::nullopt},
        HilfeFall{42, std::nullopt}));

class Handbuch : public ::testing::Test {
protected:
    // One folder per test: ctest runs these tests side by side, and one's
    // TearDown must not empty another's folder.
    std::filesystem::path ordner =
        std::filesystem::temp_directory_path() /
        ("quabit_handbuch_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
         std::to_string(std::random_device()()));
    // Each test gets its own folder under the system temp directory; TearDown removes it with
    // everything in it.
    void SetUp() override { std::filesystem::create_directories(ordner); }
    void TearDown() override { std::filesystem::remove_all(ordner); }
    // The trailing slash matters: oeffneHandbuch appends "Quabit.pdf" directly, as the expected
    // path shows.
    std::string ordnerText() const { return ordner.string() + "/"; }
};

// The shell is asked for the manual in the program folder, and its code
// comes back as it is, whatever it says.
TEST_F(Handbuch, CodeDerShellUnveraendert) {
    // For each code the opener is asked exactly once for the manual's full path, and its return
    // value comes back unchanged, 33 and 42 included.
    for (const int code : {2, 3, 5, 31, 32, 33, 42}) {
        SCOPED_TRACE(code);
        std::vector<std::string> gefragt;
        EXPECT_EQ(oeffneHandbuch(ordnerText(),
                                 [&](const std::string& p) {
                                     gefragt.push_back(p);
                                     return code;
                                 }),
                  code);
        EXPECT_EQ(gefragt, std::vector<std::string>{ordnerText() + "Quabit.pdf"});
    }
}

// An opener that only says yes or no (the desktop's on Linux).
TEST_F(Handbuch, OhneShellcodesFehltGibtZwei) {
    // Without the file in the folder, shellCode answers 2 and never calls the opener.
    bool gefragt = false;
    EXPECT_EQ(oeffneHandbuch(ordnerText(),
                             [&](const std::string& p) {
                                 return shellCode(p, [&](const std::string&) { return gefragt = true; });
                             }),
              2);
    EXPECT_FALSE(gefragt);
}

TEST_F(Handbuch, OhneShellcodesKeinProgrammGibtEinunddreissigSonstErfolg) {
    // With the file present, a refusing opener gives 31, and an accepting one any value above 32.
    std::ofstream(ordner / "Quabit.pdf") << "%PDF";
    const std::string pdf = ordnerText() + "Quabit.pdf";
    std::string gefragt;
    EXPECT_EQ(shellCode(pdf,
                        [&](const std::string& p) {
                            gefragt = p;
                            return false;
                        }),
              31);
    EXPECT_EQ(gefragt, pdf);
    EXPECT_GT(shellCode(pdf, [](const std::string&) { return true; }), 32);
}

using Werte = std::vector<std::pair<Schluessel, std::string>>;
struct SchliessFall {
    const char* name;
    int pos, db2, db18;
    Werte erwartet;
};
class Schliessen : public ::testing::TestWithParam<SchliessFall> {};
TEST_P(Schliessen, SchreibtInReihenfolge) {
    Einstellungen e;
    e.Pos_save = GetParam().pos;
    e.DB2_save = GetParam().db2;
    e.DB18_save = GetParam().db18;
    e.SIN_Art = 3;
    e.Pfad_Fe = "/daten/Fehler ä.COM";
    // 412 and −7 are the window position written as Pos_x and Pos_y. Each flag is written first,
    // followed by its dependent values only when it is on. The unset Pfad_Sf writes its default
    // "C:\\*.SPF".
    EXPECT_EQ(schliessWerte(e, 412, -7), GetParam().erwartet);
}
INSTANTIATE_TEST_SUITE_P(Tabelle, Schliessen,
                         ::testing::Values(SchliessFall{"AllesAus", 0, 0, 0,
                                                        Werte{{Schluessel::Pos_save, "0"},
                                                              {Schluessel::DB2_save, "0"},
                                                              {Schluessel::DB18_save, "0"}}},
                                           SchliessFall{"Position", 1, 0, 0,
                                                        Werte{{Schluessel::Pos_save, "1"},
                                                              {Schluessel::Pos_x, "412"},
                                                              {Schluessel::Pos_y, "-7"},
                                                              {Schluessel::SIN_Art, "3"},
                                                              {Schluessel::DB2_save, "0"},
                                                              {Schluessel::DB18_save, "0"}}},
                                           SchliessFall{"Pfade", 0, 1, 1,
                                                        Werte{{Schluessel::Pos_save, "0"},
                                                              {Schluessel::DB2_save, "1"},
                                                              {Schluessel::DB2_Pfad, "/daten/Fehler ä.COM"},
                                                              {Schluessel::DB18_save, "1"},
                                                              {Schluessel::DB18_Pfad, "C:\\*.SPF"}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A path that Quabit.ini cannot give back unchanged is not written: the key
// keeps what it holds, and the flag is written as always.
TEST(Schliessen, UnspeicherbarerPfadWirdNichtGeschrieben) {
    Einstellungen e;
    // Both path flags on, so only storability decides whether a path key is written.
    e.DB2_save = e.DB18_save = 1;
    const struct {
        std::string fe, sf;
        Werte erwartet;
    } faelle[] = {
        {"/daten/\u0141\u00f3d\u017a.COM",
         "/daten/SAVE.SPF",
         {{Schluessel::Pos_save, "0"},
          {Schluessel::DB2_save, "1"},
          {Schluessel::DB18_save, "1"},
          {Schluessel::DB18_Pfad, "/daten/SAVE.SPF"}}},
        {"/daten/a.COM",
         "/daten/Zeile\nUmbruch.SPF",
         {{Schluessel::Pos_save, "0"},
          {Schluessel::DB2_save, "1"},
          {Schluessel::DB2_Pfad, "/daten/a.COM"},
          {Schluessel::DB18_save, "1"}}},
        {"/daten/\u041c\u043e\u0441\u043a\u0432\u0430.COM",
         "/daten/SAVE.SPF ",
         {{Schluessel::Pos_save, "0"}, {Schluessel::DB2_save, "1"}, {Schluessel::DB18_save, "1"}}},
    };
    // In each case a path with non-Latin letters, a line break or a trailing blank is left out.
    // Its flag is still written in the same place.
    for (const auto& f : faelle) {
        e.Pfad_Fe = f.fe;
        e.Pfad_Sf = f.sf;
        EXPECT_EQ(schliessWerte(e, 0, 0), f.erwartet) << f.fe << " / " << f.sf;
    }
}

struct KuerzFall {
    const char* name;
    std::string pfad;
    std::string erwartet;
};
class Kuerzen : public ::testing::TestWithParam<KuerzFall> {};
TEST_P(Kuerzen, PfadKuerzen) {
    EXPECT_EQ(PfadKuerzen(GetParam().pfad), GetParam().erwartet);
}
// Up to 75 characters a path is shown unchanged; this one is exactly at that limit.
const std::string p75 = "/home/service/" + std::string(55, 'a') + "/X.COM"; // 75 characters
const std::string p76 = "/home/service/" + std::string(56, 'b') + "/X.COM"; // 76 characters
const std::string u76 = "/home/ä/" + std::string(62, 'c') + "/ü.COM";       // 76 characters, 78 bytes
// Shortened paths keep the first 10 characters, "...", and the last 61: 10 + 3 + 61 = 74. For u76
// the count is in characters, so the last 62 bytes hold 61 characters, because "ü" takes two
// bytes.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Kuerzen,
    ::testing::Values(KuerzFall{"Leer", "", ""}, KuerzFall{"Platzhalter", "C:\\*.COM", "C:\\*.COM"},
                      KuerzFall{"Genau75", p75, p75}, KuerzFall{"Mit76", p76, "/home/serv..." + p76.substr(15)},
                      KuerzFall{"UmlauteZaehlenAlsEinZeichen", u76, "/home/ä/cc..." + u76.substr(u76.size() - 62)}),
    [](const auto& info) { return std::string(info.param.name); });

// 201 characters give the same 74: 10 kept, "..." at positions 10 to 12, then the last 61.
TEST(Kuerzen, LangerPfadHat74Zeichen) {
    const std::string k = PfadKuerzen("/" + std::string(200, 'z'));
    EXPECT_EQ(k.size(), 74u);
    EXPECT_EQ(k.substr(10, 3), "...");
}

// wechsel returns true only when the window differs from the one passed last time; a repeated
// pointer counts as no change.
TEST(AktivesFenster, NurEinWechselZwischenEigenenFensternZaehlt) {
    AktivesFenster a;
    int haupt = 0, einstellungen = 0;
    EXPECT_TRUE(a.wechsel(&haupt));         // first activation
    EXPECT_FALSE(a.wechsel(&haupt));        // back from another program or a message box
    EXPECT_TRUE(a.wechsel(&einstellungen)); // settings window opened
    EXPECT_TRUE(a.wechsel(&haupt));         // settings window closed
}

// One caption per layout index 0 to 4. Index 4 keeps its trailing blank.
TEST(SINTexte, ProArt) {
    EXPECT_EQ(SINTexte[0], "SIN 8x0D pl / sl");
    EXPECT_EQ(SINTexte[1], "SIN 8x0D sl");
    EXPECT_EQ(SINTexte[2], "SIN ONE");
    EXPECT_EQ(SINTexte[3], "SIN ONE symbolisch");
    EXPECT_EQ(SINTexte[4], "DB18 ");
}

// The history list's entries name the layout as the mode selector does.
TEST(VerlaufZeile, NummerUndStrukturWieImWahlschalter) {
    // Layouts 0 to 3 append their name in parentheses after two blanks; layout 4 has no DB2 layout
    // and gives the number alone.
    EXPECT_EQ(verlaufZeile({"700000", 0}), "700000  (alte Struktur)");
    EXPECT_EQ(verlaufZeile({"510102", 1}), "510102  (neue Struktur)");
    EXPECT_EQ(verlaufZeile({"510102", 2}), "510102  (SIN ONE)"); // the item's trailing blank not inside
    EXPECT_EQ(verlaufZeile({"510102", 3}), "510102  (SIN ONE symbolisch)");
    EXPECT_EQ(verlaufZeile({"510102", 4}), "510102"); // no DB2 layout: the number alone
    // The mode-selector name itself ends in a blank, so the check at index 2 above shows that
    // verlaufZeile drops it.
    EXPECT_EQ(ArtNamen[2], "SIN ONE ");
}

} // namespace
} // namespace quabit
