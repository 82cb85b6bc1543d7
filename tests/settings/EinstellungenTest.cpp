// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "settings/Einstellungen.h"
#include "TempOrdner.h"
#include "core/Fehler.h"
#include "core/Text1252.h"
#include "platform/Datei.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

using namespace quabit;

namespace {

// The read-only mark that a user gives the file.
void schreibschuetze(const std::string& pfad) {
#ifdef _WIN32
    ::SetFileAttributesW(std::filesystem::path(pfad).c_str(), FILE_ATTRIBUTE_READONLY);
#else
    ::chmod(pfad.c_str(), 0444);
#endif
}

#ifdef _WIN32
// The file's attributes without "archive", which Wine shows on every file and
// Windows sets on every change, and without "normal", its stand-in for none.
DWORD attribute(const std::string& pfadUtf8) {
    // Building the path from a u8string makes std::filesystem read the bytes as UTF-8 rather than
    // the narrow code page, so folders such as "Prüfstand Süß" resolve to the real file.
    const std::filesystem::path pfad(std::u8string(pfadUtf8.begin(), pfadUtf8.end()));
    // Masking leaves only the marks the tests set, so an expectation like
    // DWORD{FILE_ATTRIBUTE_HIDDEN} holds whatever archive state the file has. If the call fails,
    // INVALID_FILE_ATTRIBUTES keeps many bits after the mask, and no single-mark expectation can
    // pass.
    return ::GetFileAttributesW(pfad.c_str()) & ~DWORD{FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NORMAL};
}
#endif

// Records what the window steps would show, in order.
struct Protokoll : EinstellungenAnzeige {
    // Each callback appends one text entry, so tests can compare both the number of window steps
    // and their order.
    std::vector<std::string> schritte;
    // Records the flag as "saveP=1" or "saveP=0".
    void zeigePositionSpeichern(bool an) override { schritte.push_back(std::string("saveP=") + (an ? "1" : "0")); }
    // Both path fields are joined with single blanks, e.g. "Pfade C:\*.COM C:\*.SPF" for the
    // defaults.
    void zeigePfade(const Einstellungen& e) override { schritte.push_back("Pfade " + e.Pfad_Fe + " " + e.Pfad_Sf); }
    void zeigeSymbolik(const SymbolikONE& s) override { schritte.push_back("Symbolik " + s.DB_Name); }
    void meldung(const std::string& t) override { schritte.push_back("Meldung " + t); }
};

// gtest builds a new fixture for every test, so each test starts with its own empty temp folder, a
// fresh record and an empty protocol.
class EinstellungenTest : public ::testing::Test {
protected:
    // Only names the file inside the temp folder; the file need not exist yet, which the
    // first-start tests rely on.
    std::string ini() const { return ordner.pfad("Quabit.ini"); }
    // Replaces the whole file with the given bytes as they are, so tests control line ends and
    // code page exactly.
    void schreibe(const std::string& inhalt) const { ordner.datei("Quabit.ini", inhalt); }
    // Turns the outcome of f into a string, so tests compare the exact message text. Only
    // QuabitFehler is caught; any other exception still fails the test.
    std::string fehlerVon(const std::function<void()>& f) {
        try {
            f();
        } catch (const QuabitFehler& e) {
            return e.what();
        }
        // No expected message equals this text, so a call that should have failed but returned
        // shows up as a mismatch.
        return "<kein Fehler>";
    }

    TempOrdner ordner;
    Einstellungen e;
    Protokoll anzeige;
};

TEST_F(EinstellungenTest, ErsterStartSchreibtBasiswerteGenauEinmal) {
    // No file exists yet, so this read is the first start and must create the file.
    EinstellungenLesen(ini(), e, anzeige);
    const std::string text = lies(ini());
    // Line 3 carries the creation time; everything else is fixed, byte for byte.
    const std::string erwartet = lies(QUABIT_TEST_DATA_DIR "/settings/Basiswerte.ini");
    // Returns everything from the creation marker to the end of the text, so the part after its
    // first CRLF is the rest of the file.
    const auto zeile3 = [](const std::string& t) { return t.substr(t.find("; Datei erstellt am ")); };
    // The bytes before the marker must match the reference file exactly.
    EXPECT_EQ(text.substr(0, text.find("; Datei erstellt am ")),
              erwartet.substr(0, erwartet.find("; Datei erstellt am ")));
    // Together with the prefix check, this leaves only the date on the marker line free.
    EXPECT_EQ(zeile3(text).substr(zeile3(text).find("\r\n")), zeile3(erwartet).substr(zeile3(erwartet).find("\r\n")));
    // The marker "; Datei erstellt am " has 20 characters, so this cuts out the date. For example,
    // "; Datei erstellt am 28.10.2021  14:05:09\r\n" gives "28.10.2021  14:05:09".
    const std::string datum = zeile3(text).substr(20, zeile3(text).find("\r\n") - 20);
    // BasiswerteText with the same date must rebuild the written file byte for byte, so the
    // generator and the first-start writer cannot drift apart.
    EXPECT_EQ(text, BasiswerteText(datum));
    // Requires two non-blank groups separated by exactly two blanks, the date-then-time shape of
    // the reference file.
    EXPECT_TRUE(std::regex_match(datum, std::regex(R"(\S+  \S+.*)"))) << datum;

    // Expected steps: the first-start message, then the save flag, the paths and the symbol names.
    ASSERT_EQ(anzeige.schritte.size(), 4u);
    // The two message lines are separated by a bare \r inside one message text.
    EXPECT_EQ(anzeige.schritte[0], "Meldung Es wurden keine Basiswerte gefunden.\rBasiswerte wurden geschrieben");
    EXPECT_EQ(anzeige.schritte[1], "saveP=0");
    EXPECT_EQ(anzeige.schritte[2], "Pfade C:\\*.COM C:\\*.SPF");
    EXPECT_EQ(anzeige.schritte[3], "Symbolik LBP_AlarmMsgs");
    EXPECT_EQ(e.Pos_x, 100);
    EXPECT_EQ(e.Pos_y, 100);
    EXPECT_EQ(e.Pos_save, 0);
    EXPECT_EQ(e.SIN_Art, 1);
    EXPECT_EQ(e.SymbolikONE, SymbolikONE::Standard());

    Protokoll zweiter;
    Einstellungen e2;
    EinstellungenLesen(ini(), e2, zweiter);
    // The file now exists, so the first-start message is gone and only three steps remain.
    EXPECT_EQ(zweiter.schritte.size(), 3u) << "no second message";
    // A read of an existing file must not rewrite it.
    EXPECT_EQ(lies(ini()), text) << "reading changes nothing";
}

TEST_F(EinstellungenTest, BasiswerteSindDieWerteBeimLesen) {
    schreibe(BasiswerteText("x"));
    EinstellungenLesen(ini(), e, anzeige);
    Einstellungen leer;
    // An empty but existing file is not a first start, so no defaults are written into it.
    schreibe("");
    EinstellungenLesen(ini(), leer, anzeige);
    EXPECT_EQ(lies(ini()), "") << "an empty file is not filled";
    // Reading a file with no keys must give the same values as reading the default file, so the
    // built-in defaults and the default file agree.
    EXPECT_EQ(leer.Pos_x, e.Pos_x);
    EXPECT_EQ(leer.SIN_Art, e.SIN_Art);
    EXPECT_EQ(leer.SymbolikONE, e.SymbolikONE);
    // The path stays in upper case because the default file's DB2_save is 0, so its lower-case
    // path is never read.
    EXPECT_EQ(leer.Pfad_Fe, "C:\\*.COM");
}

TEST_F(EinstellungenTest, WerteUndFlaggen) {
    const struct {
        const char* name;
        std::string quabit;
        int db2save;
        const char* pfadFe;
    } faelle[] = {
        {"Pfad nur bei genau 1", "DB2_save=1\r\nDB2_Pfad=/m/ALARM.COM\r\n", 1, "/m/ALARM.COM"},
        {"2 setzt die Flagge, liest keinen Pfad", "DB2_save=2\r\nDB2_Pfad=/m/ALARM.COM\r\n", 1, "C:\\*.COM"},
        {"1 ohne Pfad", "DB2_save=1\r\n", 1, "C:\\*.COM"},
        {"0", "DB2_save=0\r\nDB2_Pfad=/m/ALARM.COM\r\n", 0, "C:\\*.COM"},
        {"Windows-1252 im Pfad", "DB2_save=1\r\nDB2_Pfad=/m/St\xF6rung.COM\r\n", 1, "/m/Störung.COM"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // The blanks around 250 are trimmed, and a Pos_save of 5 is read as 1, as the expectation
        // below shows.
        schreibe("[Fenster]\r\nPos_x = 250 \r\nPos_save=5\r\n[Quabit]\r\n" + f.quabit);
        Einstellungen neu;
        EinstellungenLesen(ini(), neu, anzeige);
        EXPECT_EQ(neu.Pos_x, 250);
        EXPECT_EQ(neu.Pos_save, 1);
        // DB2_save=2 still sets the flag to 1, but DB2_Pfad is read only when the raw value is
        // exactly 1.
        EXPECT_EQ(neu.DB2_save, f.db2save);
        // The last case stores ö as the single Windows-1252 byte \xF6, and the record holds the
        // UTF-8 form.
        EXPECT_EQ(neu.Pfad_Fe, f.pfadFe);
    }
    // The default file changed only in DB2_save reads the lower-case placeholder of line 19.
    std::string text = BasiswerteText("x");
    // 12 is the length of "DB2_save  =0", so only the digit changes and the key's padding stays.
    text.replace(text.find("DB2_save  =0"), 12, "DB2_save  =1");
    schreibe(text);
    EinstellungenLesen(ini(), e, anzeige);
    // With the flag on, the default file's own lower-case path placeholder is read.
    EXPECT_EQ(e.Pfad_Fe, "C:\\*.com");
}

TEST_F(EinstellungenTest, KeinIntegerStopptDasLesenAnDieserStelle) {
    const struct {
        std::string zeilen;
        const char* meldung;
        int posX, posY;
        bool symbolikGelesen;
    } faelle[] = {
        {"Pos_x=250px\r\nPos_y=7\r\n", "'250px' ist kein gültiger Integerwert", -1, -1, false},
        {"Pos_x=\r\n", "'' ist kein gültiger Integerwert", -1, -1, false},
        {"Pos_x=3\r\nPos_y=99999999999\r\n", "'99999999999' ist kein gültiger Integerwert", 3, -1, false},
        {"Pos_x=3\r\nPos_y=4\r\n[Quabit]\r\nDB18_save=ja\r\n", "'ja' ist kein gültiger Integerwert", 3, 4, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.meldung);
        schreibe("[Fenster]\r\n" + f.zeilen);
        // The file is made read-only before the read, so the check below shows that the start
        // removes the mark even when reading then fails.
        schreibschuetze(ini());
        Einstellungen neu;
        // -1 marks "never assigned". Keys before the bad value are kept and later ones stay -1: in
        // "Pos_x=3, Pos_y=99999999999", Pos_x becomes 3 and Pos_y stays -1, since 99999999999 is
        // outside the int range.
        neu.Pos_x = neu.Pos_y = -1;
        Protokoll p;
        EXPECT_EQ(fehlerVon([&] { EinstellungenLesen(ini(), neu, p); }), f.meldung);
        EXPECT_EQ(neu.Pos_x, f.posX);
        EXPECT_EQ(neu.Pos_y, f.posY);
        // Reading stops before the symbol section, so no name is loaded.
        EXPECT_TRUE(neu.SymbolikONE.DB_Name.empty());
        // rfind with position 0 is a starts-with test. The last step, if any, must not be a
        // Symbolik step.
        EXPECT_EQ(p.schritte.empty() || p.schritte.back().rfind("Symbolik", 0) != 0, true);
#ifdef _WIN32
        // Exactly "hidden" is left: the read-only mark is gone and hidden is set, even though the
        // read threw.
        EXPECT_EQ(attribute(ini()), DWORD{FILE_ATTRIBUTE_HIDDEN}) << "marked hidden also after the failure";
#else
        struct stat st {};
        ASSERT_EQ(::stat(ini().c_str(), &st), 0);
        // On POSIX the same step shows as the owner's write bit being restored.
        EXPECT_TRUE(st.st_mode & S_IWUSR) << "marked hidden (writable again) also after the failure";
#endif
    }
}

TEST_F(EinstellungenTest, SymbolnamenWerdenAuf20ZeichenGekuerzt) {
    // The 25-letter name must be cut, Kanal is present but empty, and U_Quab holds the
    // Windows-1252 byte \xE4.
    schreibe("[DB2]\r\nDB_Name=ABCDEFGHIJKLMNOPQRSTUVWXY\r\nKanal=\r\nU_Quab=K\xE4se\r\n");
    EinstellungenLesen(ini(), e, anzeige);
    EXPECT_EQ(e.SymbolikONE.DB_Name, "ABCDEFGHIJKLMNOPQRST");
    // A key that is present but empty gives "". Only an absent key, like Achse, falls back to its
    // default.
    EXPECT_EQ(e.SymbolikONE.Kanal, ""); // present and empty
    EXPECT_EQ(e.SymbolikONE.Achse, "AxisA");
    // U_Quab keeps the raw Windows-1252 bytes; converting them gives "Käse".
    EXPECT_EQ(cp1252ZuUtf8(e.SymbolikONE.U_Quab), "Käse");
}

// quabit-cli --settings reads a file's names from its content: the same names
// the program loads from that file.
TEST_F(EinstellungenTest, SymbolikAusInhaltWieSymbolikLaden) {
    // The inputs cover no content, the defaults, an over-long name, lower-case sections and keys
    // with LF ends, a key without "=", a key from another section, a value that contains "=", and
    // two data files.
    for (const std::string& inhalt :
         {std::string(), BasiswerteText("x"), std::string("[DB2]\r\nDB_Name=ABCDEFGHIJKLMNOPQRSTUVWXY\r\nKanal=\r\n"),
          std::string("[db2]\nkanal = K\xE4n\t\nU_Quab\n[IPv4]\nUser=nicht\n[DB2]\nUser=X=Y"),
          lies(QUABIT_TEST_DATA_DIR "/cli/kaputt.ini"), lies(QUABIT_TEST_DATA_DIR "/cli/Quabit.ini")}) {
        SCOPED_TRACE(inhalt);
        schreibe(inhalt);
        // Loading from the file must give the same record as parsing the same bytes from memory.
        SymbolikLaden(ini(), e, anzeige);
        EXPECT_EQ(SymbolikAusInhalt(inhalt), e.SymbolikONE);
    }
}

// One key read by the table's rules: its section, any letter case, blanks
// around the value; absent, the value the program assumes (not the one of the
// default file). Update_URL is not in the default file.
TEST(Einstellungen, WertAusInhalt) {
    const std::string basis = BasiswerteText("x");
    const struct {
        std::string inhalt;
        Schluessel schluessel;
        std::string erwartet;
    } faelle[] = {
        {"", Schluessel::Update_URL, ""},
        {"[Quabit]\r\nUpdate_URL=https://server.example\r\n", Schluessel::Update_URL, "https://server.example"},
        {"[quabit]\nupdate_url = https://server.example \n", Schluessel::Update_URL, "https://server.example"},
        {"[Fenster]\r\nUpdate_URL=https://server.example\r\n", Schluessel::Update_URL, ""},
        {basis, Schluessel::Update_URL, ""},
        {"", Schluessel::DB2_Pfad, "C:\\*.COM"},
        {basis, Schluessel::DB2_Pfad, "C:\\*.com"},
        {basis, Schluessel::Adresse, "192.168.214.1"},
        {basis, Schluessel::K_GEO2, "FdStop_2_5C12xx"},
        {"[DB2]\r\nK_GEO2=\r\n", Schluessel::K_GEO2, ""},
    };
    // The failure text names the key through its table entry, so a failing case is easy to find.
    for (const auto& f : faelle)
        EXPECT_EQ(WertAusInhalt(f.inhalt, f.schluessel), f.erwartet)
            << eintragVon(f.schluessel).name << " in " << f.inhalt;
}

// The readings on content in memory (fuzzing feeds them) are those on the
// file: the same record, the same window steps, the same failure; the same
// content after a value is set.
TEST_F(EinstellungenTest, InhaltImSpeicherWieDieDatei) {
    // Flattens the record's fields and every window step into one string, so a single comparison
    // covers both.
    const auto alles = [](const Einstellungen& x, const Protokoll& p) {
        std::string t = std::to_string(x.Pos_x) + " " + std::to_string(x.Pos_y) + " " + std::to_string(x.Pos_save) +
                        " " + std::to_string(x.DB2_save) + " " + std::to_string(x.DB18_save) + " " +
                        std::to_string(x.SIN_Art) + " " + x.Pfad_Fe + " " + x.Pfad_Sf + " " + x.SymbolikONE.K_GEO3;
        for (const std::string& schritt : p.schritte)
            t += "|" + schritt;
        return t;
    };
    for (const std::string& inhalt :
         {std::string(), BasiswerteText("x"), std::string("[Quabit]\r\nDB2_save=1\r\nDB2_Pfad=C:\\A\xC4.COM\r\n"),
          std::string("[Fenster]\nPos_x=12\nPos_y=zw\xF6lf\n"), lies(QUABIT_TEST_DATA_DIR "/cli/kaputt.ini"),
          lies(QUABIT_TEST_DATA_DIR "/cli/Quabit.ini")}) {
        SCOPED_TRACE(inhalt);
        schreibe(inhalt);
        Einstellungen ausDatei, ausSpeicher;
        Protokoll datei, speicher;
        // The file read's error text, or the sentinel if it passed, must match the in-memory read
        // exactly.
        const std::string fehlerDatei = fehlerVon([&] { EinstellungenLesen(ini(), ausDatei, datei); });
        EXPECT_EQ(fehlerVon([&] { EinstellungenAusInhalt(inhalt, ausSpeicher, speicher); }), fehlerDatei);
        EXPECT_EQ(alles(ausSpeicher, speicher), alles(ausDatei, datei));

        // A negative number, a UTF-8 path and a symbol key, each set both in memory and in the
        // file.
        const std::pair<Schluessel, const char*> werte[] = {
            {Schluessel::Pos_y, "-7"}, {Schluessel::DB18_Pfad, "/müll/SAVE.SPF"}, {Schluessel::K_VS, "x"}};
        for (const auto& [name, wert] : werte) {
            // Each value starts from the file as the previous write left it, so both sides always
            // edit the same text.
            std::string imSpeicher = lies(ini());
            // WertSetzen edits the string in place. Its result must equal what WertSchreiben puts
            // on disk.
            WertSetzen(imSpeicher, name, wert);
            WertSchreiben(ini(), name, wert);
            EXPECT_EQ(imSpeicher, lies(ini())) << eintragVon(name).name;
        }
    }
}

TEST_F(EinstellungenTest, WertSchreibenBehaeltJedeAndereZeile) {
    const std::string basis = BasiswerteText("28.10.2021  14:05:09");
    schreibe(basis);
    WertSchreiben(ini(), Schluessel::Pos_x, "250");
    WertSchreiben(ini(), Schluessel::DB2_Pfad, "/home/tech/Störung.COM");
    std::string erwartet = basis;
    // 14 is the length of "Pos_x     =100". The key's padding to the value column is kept and only
    // the value changes.
    erwartet.replace(erwartet.find("Pos_x     =100"), 14, "Pos_x     =250");
    // The UTF-8 ö passed in is stored as the Windows-1252 byte \xF6.
    erwartet.replace(erwartet.find("DB2_Pfad  =C:\\*.com"), 19, "DB2_Pfad  =/home/tech/St\xF6rung.COM");
    EXPECT_EQ(lies(ini()), erwartet);

    // Writing any of these four keys through WertSchreiben leaves the file unchanged, byte for
    // byte.
    for (const Schluessel fremd : {Schluessel::Adresse, Schluessel::PVers, Schluessel::K_VS, Schluessel::Update_URL}) {
        WertSchreiben(ini(), fremd, "x");
        EXPECT_EQ(lies(ini()), erwartet) << eintragVon(fremd).name;
    }
}

// A key is named through the enum only: a misspelt name, one in other letters
// or an empty one does not compile, so no value can be lost to a typo.
template <class K> constexpr bool einzelnSchreibbar = requires(const std::string& pfad, K k) {
    // The requires-expression is true only if this call compiles for K, so the static_asserts
    // below check overload resolution without calling anything.
    WertSchreiben(pfad, k, "x");
};
static_assert(einzelnSchreibbar<Schluessel>);
// No text type or int converts to a key, so a misspelt name cannot compile.
static_assert(!einzelnSchreibbar<const char*> && !einzelnSchreibbar<std::string> && !einzelnSchreibbar<int>);
template <class W> constexpr bool zusammenSchreibbar = requires(const std::string& pfad, const W& w) {
    WerteSchreiben(pfad, w);
};
// The list form accepts only pairs with a Schluessel key.
static_assert(zusammenSchreibbar<std::vector<std::pair<Schluessel, std::string>>>);
static_assert(!zusammenSchreibbar<std::vector<std::pair<std::string, std::string>>>);

TEST_F(EinstellungenTest, SchliessenNachLeererDateiLegtSektionenAn) {
    schreibe("");
    EinstellungenLesen(ini(), e, anzeige);
    // The empty file has no sections, so each write must add its section and key.
    WertSchreiben(ini(), Schluessel::Pos_save, "0");
    WertSchreiben(ini(), Schluessel::DB2_save, "0");
    WertSchreiben(ini(), Schluessel::DB18_save, "1");
    WertSchreiben(ini(), Schluessel::DB18_Pfad, "C:\\*.SPF");
    // Missing sections are added in the order they are first needed, keys follow their section,
    // and new lines have no padding, unlike the default file.
    EXPECT_EQ(lies(ini()),
              "[Fenster]\r\nPos_save=0\r\n[Quabit]\r\nDB2_save=0\r\nDB18_save=1\r\nDB18_Pfad=C:\\*.SPF\r\n");
    std::filesystem::remove(ini());
    // Without a file, a single write creates one that holds only this key and its section.
    WertSchreiben(ini(), Schluessel::SIN_Art, "3");
    EXPECT_EQ(lies(ini()), "[Fenster]\r\nSIN_Art=3\r\n");
}

TEST_F(EinstellungenTest, SymbolikSpeichernUndLaden) {
    schreibe(BasiswerteText("x"));
    EinstellungenLesen(ini(), e, anzeige);
    SymbolikONE neu = SymbolikONE::Standard();
    // The name is longer than 20 characters. It is stored in full but cut on loading.
    neu.DB_Name = "Ein_sehr_langer_Name_mit_30_Zei";
    // clang-format off
    neu.U_Quab = "Gr\xFC\xDF" "e";
    // clang-format on
    SymbolikSpeichern(ini(), neu);
    // Storing changes only the file, not the record passed to the earlier read.
    EXPECT_EQ(e.SymbolikONE, SymbolikONE::Standard()) << "storing does not change the record";
    const std::string text = lies(ini());
    // The key is written with the padding of the default file, and the value is not shortened.
    EXPECT_NE(text.find("DB_Name  =Ein_sehr_langer_Name_mit_30_Zei\r\n"), std::string::npos) << "written in full";
    // clang-format off
    EXPECT_NE(text.find("U_Quab   =Gr\xFC\xDF" "e\r\n"), std::string::npos);
    // clang-format on
    Protokoll p;
    SymbolikLaden(ini(), e, p);
    // Loading keeps the first 20 characters, "Ein_sehr_langer_Name".
    EXPECT_EQ(e.SymbolikONE.DB_Name, "Ein_sehr_langer_Name");
    EXPECT_EQ(e.SymbolikONE.U_Quab, neu.U_Quab);
    // Loading alone reports only the symbol step.
    EXPECT_EQ(p.schritte, std::vector<std::string>{"Symbolik Ein_sehr_langer_Name"});

    // Without a file: the defaults, and no file is made.
    std::filesystem::remove(ini());
    // Unlike the first start of EinstellungenLesen, loading without a file creates none.
    SymbolikLaden(ini(), e, p);
    EXPECT_EQ(e.SymbolikONE, SymbolikONE::Standard());
    EXPECT_FALSE(std::filesystem::exists(ini()));
}

TEST_F(EinstellungenTest, SchreibschutzWirdBeimStartAufgehoben) {
    schreibe(BasiswerteText("x"));
    schreibschuetze(ini());
    EinstellungenLesen(ini(), e, anzeige);
#ifdef _WIN32
    EXPECT_EQ(attribute(ini()), DWORD{FILE_ATTRIBUTE_HIDDEN}) << "set, not added: read-only is gone";
#else
    struct stat st {};
    ASSERT_EQ(::stat(ini().c_str(), &st), 0);
    // From 0444 the start makes it 0644: only the owner's write bit is added.
    EXPECT_EQ(st.st_mode & 0777, 0644u);
#endif
    // With the mark removed, a normal write now succeeds.
    WertSchreiben(ini(), Schluessel::Pos_save, "1");
    EXPECT_NE(lies(ini()).find("Pos_save  =1"), std::string::npos);
#ifdef _WIN32
    EXPECT_EQ(attribute(ini()), DWORD{FILE_ATTRIBUTE_HIDDEN}) << "a replaced file stays hidden";
#else
    ASSERT_EQ(::stat(ini().c_str(), &st), 0);
    // Replacing the file keeps the 0644 it had.
    EXPECT_EQ(st.st_mode & 0777, 0644u) << "a replaced file keeps its permissions";
#endif
}

#ifdef _WIN32
// Start, reload and store end by setting exactly "hidden"; a single write
// keeps whatever marks the file had, which a replace by rename would lose.
TEST_F(EinstellungenTest, VersteckmarkeUnterWindows) {
    using Schritt = void (*)(const std::string&, Einstellungen&, Protokoll&);
    // Lambdas without captures convert to plain function pointers, so the table can hold them and
    // the loop can compare them by address.
    const Schritt lesen = [](const std::string& ini, Einstellungen& e, Protokoll& p) { EinstellungenLesen(ini, e, p); };
    const Schritt laden = [](const std::string& ini, Einstellungen& e, Protokoll& p) { SymbolikLaden(ini, e, p); };
    const Schritt speichern = [](const std::string& ini, Einstellungen&, Protokoll&) {
        SymbolikSpeichern(ini, SymbolikONE::Standard());
    };
    const Schritt wert = [](const std::string& ini, Einstellungen&, Protokoll&) {
        WertSchreiben(ini, Schluessel::Pos_x, "7");
    };
    // N is used both to reset a file and as a "visible, no marks" start.
    constexpr DWORD keine = 0, H = FILE_ATTRIBUTE_HIDDEN, S = FILE_ATTRIBUTE_SYSTEM, N = FILE_ATTRIBUTE_NORMAL;
    const struct {
        const char* name;
        DWORD vorher; // 0: no file
        Schritt schritt;
        DWORD nachher;
    } faelle[] = {
        {"erster Start", keine, lesen, H},
        {"Start, sichtbare Datei", N, lesen, H},
        {"Start, versteckt und System", H | S, lesen, H},
        {"laden", N, laden, H},
        {"speichern", N, speichern, H},
        {"speichern, versteckte Datei", H, speichern, H},
        {"speichern ohne Datei", keine, speichern, H},
        {"ein Wert, versteckte Datei", H, wert, H},
        {"ein Wert, versteckt und System", H | S, wert, H | S},
        {"ein Wert, sichtbare Datei", N, wert, keine},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ::SetFileAttributesW(std::filesystem::path(ini()).c_str(), N);
        std::filesystem::remove(ini());
        // A zero start value means this case begins without a file.
        if (f.vorher) {
            schreibe(BasiswerteText("x"));
            ASSERT_TRUE(::SetFileAttributesW(std::filesystem::path(ini()).c_str(), f.vorher));
        }
        Einstellungen neu;
        Protokoll p;
        f.schritt(ini(), neu, p);
        // Start, load and store leave exactly "hidden". A single value write keeps the old marks,
        // so a file that was normal ends with none after masking.
        EXPECT_EQ(attribute(ini()), f.nachher);
        // The function-pointer comparison picks out the one step that writes Pos_x.
        if (f.schritt == wert) {
            EXPECT_NE(lies(ini()).find("Pos_x     =7"), std::string::npos);
        }
    }
}
#endif

#ifdef _WIN32
// Line 3 takes the user's formats; with German settings the example of the
// default file: 28.10.2021  14:05:09.
TEST_F(EinstellungenTest, ErstelltAmMitDeutschenEinstellungen) {
    wchar_t sprache[LOCALE_NAME_MAX_LENGTH] = {};
    ::GetUserDefaultLocaleName(sprache, LOCALE_NAME_MAX_LENGTH);
    // Only a German user locale gives a known date format, so other machines skip.
    if (std::wstring_view(sprache) != L"de-DE") GTEST_SKIP() << "the user's settings are not German";
    EinstellungenLesen(ini(), e, anzeige);
    // Accepts dd.mm.yyyy, two blanks, then hh:mm:ss, framed by CRLF.
    EXPECT_TRUE(
        std::regex_search(lies(ini()), std::regex(R"(\r\n; Datei erstellt am \d\d\.\d\d\.\d{4}  \d\d:\d\d:\d\d\r\n)")))
        << lies(ini()).substr(0, 120);
}
#endif

#ifdef _WIN32
// The marks of a file as Windows' own tool shows them: attrib's letters
// before the path, without "A" (archive), e.g. "H" or "HR".
std::string attribBuchstaben(const std::string& pfad) {
    // The path is quoted so that blanks in the temp folder name do not split it.
    const std::wstring befehl = L"attrib \"" + std::filesystem::path(pfad).wstring() + L"\"";
    // _wpopen runs attrib and gives its output as a text stream. A null result means the command
    // could not start.
    std::FILE* aus = ::_wpopen(befehl.c_str(), L"rt");
    if (!aus) return "<attrib startet nicht>";
    std::string zeile;
    char puffer[512];
    // fgets reads at most 511 characters per call, so the loop gathers the whole output.
    while (std::fgets(puffer, sizeof puffer, aus))
        zeile += puffer;
    ::_pclose(aus);
    // The path begins with its drive letter: "A   H        C:\...".
    const std::size_t laufwerk = zeile.find(":\\");
    // Without a drive letter before the colon, the raw output is returned in angle brackets so the
    // failure shows what attrib printed.
    if (laufwerk == std::string::npos || laufwerk == 0) return "<" + zeile + ">";
    std::string buchstaben;
    // Blanks and archive's "A" are dropped. For example, "A   H        C:\..." gives "H".
    for (const char c : zeile.substr(0, laufwerk - 1))
        if (c != ' ' && c != 'A') buchstaben += c;
    return buchstaben;
}

// The file's life as attrib shows it: the first start creates it hidden; the
// close replaces it, and the new content stays hidden; a read-only mark that
// the user adds refuses the close, the next start removes it (hidden stays),
// and the close goes through again.
TEST_F(EinstellungenTest, MarkenWieAttribSieZeigt) {
    EinstellungenLesen(ini(), e, anzeige);
    EXPECT_EQ(attribBuchstaben(ini()), "H");

    WerteSchreiben(ini(), {{Schluessel::Pos_save, "1"}, {Schluessel::Pos_x, "250"}});
    // Writing replaces the file, and the new content still carries only "hidden".
    EXPECT_EQ(attribBuchstaben(ini()), "H");
    EXPECT_NE(lies(ini()).find("Pos_save  =1\r\n"), std::string::npos);
    EXPECT_NE(lies(ini()).find("Pos_x     =250\r\n"), std::string::npos);

    ASSERT_TRUE(
        ::SetFileAttributesW(std::filesystem::path(ini()).c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(attribBuchstaben(ini()), "HR");
    const std::string vorher = lies(ini());
    // With read-only set, writing fails with a message naming the full path.
    EXPECT_EQ(fehlerVon([&] {
                  WerteSchreiben(ini(), {{Schluessel::Pos_x, "300"}});
              }),
              "In " + ini() + " kann nicht geschrieben werden");
    // A refused write leaves the old content in place.
    EXPECT_EQ(lies(ini()), vorher);

    Einstellungen zweiter;
    EinstellungenLesen(ini(), zweiter, anzeige);
    // 250 is the value from the last successful write, since the refused one changed nothing.
    EXPECT_EQ(zweiter.Pos_x, 250);
    // The next start removes the read-only mark and keeps hidden.
    EXPECT_EQ(attribBuchstaben(ini()), "H");
    WerteSchreiben(ini(), {{Schluessel::Pos_x, "300"}});
    EXPECT_NE(lies(ini()).find("Pos_x     =300\r\n"), std::string::npos);
    EXPECT_EQ(attribBuchstaben(ini()), "H");
}
#endif

TEST_F(EinstellungenTest, NichtSchreibbarerOrdner) {
#ifdef _WIN32
    GTEST_SKIP() << "no folder that refuses writing to every user, Wine's root included";
#endif
    // Linux's /sys refuses file creation even to root. Without it, the test skips.
    if (!std::filesystem::is_directory("/sys")) GTEST_SKIP();
    // IniPfad appends "Quabit.ini" to the folder, as the messages below show.
    const std::string sys = IniPfad("/sys/");
    // The first start cannot create the file, so reading fails before any window step.
    EXPECT_EQ(fehlerVon([&] { EinstellungenLesen(sys, e, anzeige); }), "Dateizugriff verweigert");
    EXPECT_TRUE(anzeige.schritte.empty()) << "no message box, nothing read";
    // The record keeps its initial Pos_x of 0.
    EXPECT_EQ(e.Pos_x, 0);
    EXPECT_EQ(fehlerVon([&] { WertSchreiben(sys, Schluessel::Pos_x, "1"); }),
              "In /sys/Quabit.ini kann nicht geschrieben werden");
    EXPECT_EQ(fehlerVon([&] { SymbolikSpeichern(sys, SymbolikONE::Standard()); }),
              "In /sys/Quabit.ini kann nicht geschrieben werden");
    // A folder that does not exist gives the same write message as one that refuses writing.
    const std::string nirgends = IniPfad("/gibt/es/nicht/");
    EXPECT_EQ(fehlerVon([&] { WertSchreiben(nirgends, Schluessel::Pos_x, "1"); }),
              "In /gibt/es/nicht/Quabit.ini kann nicht geschrieben werden");
}

TEST_F(EinstellungenTest, IniPfadIstDerProgrammordner) {
    const std::string ordner = platform::programmOrdner();
    ASSERT_FALSE(ordner.empty());
#ifdef _WIN32
    // The program folder ends with the platform's separator, so IniPfad can append the file name
    // directly.
    EXPECT_EQ(ordner.back(), '\\');
    EXPECT_TRUE(std::filesystem::exists(ordner + "test_settings.exe"));
#else
    EXPECT_EQ(ordner.back(), '/');
    EXPECT_TRUE(std::filesystem::exists(ordner + "test_settings"));
#endif
    // The settings file lives directly in the program folder.
    EXPECT_EQ(IniPfad(ordner), ordner + "Quabit.ini");
}

// A program folder with a German name: created, read, written and hidden there.
TEST_F(EinstellungenTest, OrdnerMitUmlauten) {
    const std::filesystem::path umlaute = std::filesystem::path(ordner.pfad()) / u8"Prüfstand Süß";
    std::filesystem::create_directory(umlaute);
    // Appending an empty part adds the trailing separator, and the u8string bytes become a UTF-8
    // std::string for IniPfad.
    const std::u8string u8 = (umlaute / "").u8string();
    const std::string pfad = IniPfad(std::string(u8.begin(), u8.end()));
    EinstellungenLesen(pfad, e, anzeige);
    // Four steps mean a full first start took place in the umlaut folder.
    ASSERT_EQ(anzeige.schritte.size(), 4u);
    WertSchreiben(pfad, Schluessel::Pos_x, "5");
    // Opening through the path object finds the file by its real Unicode name.
    std::ifstream datei(umlaute / "Quabit.ini", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(datei), {}};
    EXPECT_NE(text.find("Pos_x     =5\r\n"), std::string::npos);
    int dateien = 0;
    for ([[maybe_unused]] const auto& d : std::filesystem::directory_iterator(umlaute))
        ++dateien;
    // Exactly one entry means no temporary file was left behind and the file was not created under
    // a garbled name.
    EXPECT_EQ(dateien, 1);
#ifdef _WIN32
    EXPECT_EQ(attribute(pfad), DWORD{FILE_ATTRIBUTE_HIDDEN});
#endif
}

TEST_F(EinstellungenTest, KeineTemporaereDateiBleibtLiegen) {
    schreibe(BasiswerteText("x"));
    // Twenty writes in a row, each replacing the file.
    for (int i = 0; i < 20; ++i)
        WertSchreiben(ini(), Schluessel::Pos_x, std::to_string(i));
    int dateien = 0;
    for ([[maybe_unused]] const auto& d : std::filesystem::directory_iterator(ordner.pfad()))
        ++dateien;
    // Only Quabit.ini remains, so each write cleans up whatever it used on the way.
    EXPECT_EQ(dateien, 1);
}

} // namespace

namespace {

// A path is kept for the next start only when Quabit.ini gives it back
// unchanged: every character with a Windows-1252 form, no line break, no blank
// or tab at either end (the reader trims them).
TEST_F(EinstellungenTest, PfadSpeicherbarGenauWennErUnveraendertZurueckkommt) {
    const struct {
        const char* pfad;
        bool speicherbar;
    } faelle[] = {
        {"/home/tech/St\u00f6rung \u20ac.COM", true},
        {"C:\\*.COM", true},
        {"/daten/Fehler?.com", true},
        {"/home/\u0141\u00f3d\u017a/a.com", false}, // Łódź: Ł and ź have no Windows-1252 form
        {"/home/\u041c\u043e\u0441\u043a\u0432\u0430/a.com", false},
        {"/home/\U0001F600.com", false},
        {"/home/a\nb.com", false},
        {"/home/a\rb.com", false},
        {"/home/a.com ", false},
        {"/home/a.com\t", false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.pfad);
        // The predicate must match the round trip tested below.
        EXPECT_EQ(pfadSpeicherbar(f.pfad), f.speicherbar);
        // DB2_save=1 makes the read take DB2_Pfad, so the stored path comes back.
        schreibe("[Quabit]\r\nDB2_save=1\r\n");
        WerteSchreiben(ini(), {{Schluessel::DB2_Pfad, f.pfad}});
        Einstellungen neu;
        Protokoll p;
        EinstellungenLesen(ini(), neu, p);
        // A path counts as storable exactly when it reads back unchanged.
        EXPECT_EQ(neu.Pfad_Fe == f.pfad, f.speicherbar) << "read back: " << neu.Pfad_Fe;
#ifndef _WIN32
        // Off Windows there is no short form: a storable path is returned as it is, any other
        // gives nullopt.
        EXPECT_EQ(speicherbarerPfad(f.pfad), f.speicherbar ? std::optional<std::string>(f.pfad) : std::nullopt);
#endif
    }
}

#ifdef _WIN32
// Windows: a path that Quabit.ini cannot hold is kept in its short (8.3) form
// when the volume has one; that form names the same file.
TEST_F(EinstellungenTest, KurzerPfadStattFremderZeichen) {
    // The name contains characters with no Windows-1252 form, so only a short name can be stored.
    const std::string lang = ordner.pfad("\u0141\u00f3d\u017a \u041c\u043e\u0441\u043a\u0432\u0430.com");
    {
        std::ofstream f(std::filesystem::path(std::u8string(lang.begin(), lang.end())), std::ios::binary);
        // Known content, used below to prove that the short name opens the same file.
        f << "700000 0 0 \"da\"\r\n";
    }
    ASSERT_FALSE(pfadSpeicherbar(lang));
    const std::optional<std::string> kurz = speicherbarerPfad(lang);
    // Volumes without 8.3 names give no short form, and the test skips.
    if (!kurz) GTEST_SKIP() << "no short names on this volume";
    EXPECT_TRUE(pfadSpeicherbar(*kurz)) << *kurz;
    std::string inhalt;
    // leseDateiGanz returns 0 on success and fills the string with the whole file.
    ASSERT_EQ(platform::leseDateiGanz(*kurz, inhalt), 0) << *kurz;
    EXPECT_EQ(inhalt, "700000 0 0 \"da\"\r\n");
}
#endif

#ifndef _WIN32
// A FIFO or a device in the file's place: every operation refuses it at once
// (reading it would block or never end), and none replaces it.
TEST_F(EinstellungenTest, SonderdateiStattQuabitIni) {
    using Anlegen = void (*)(const std::string&);
    const struct {
        const char* name;
        Anlegen anlegen;
    } faelle[] = {
        {"FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"Verweis auf /dev/zero", [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); }},
        {"Verweis auf /proc", [](const std::string& p) { std::filesystem::create_symlink("/proc/self/pagemap", p); }},
    };
    // Reading refuses anything that is not a regular file, with this message.
    const std::string lesen = "Die Datei " + ini() + " kann nicht gelesen werden (keine gew\u00f6hnliche Datei)";
    const std::string schreiben = "In " + ini() + " kann nicht geschrieben werden";
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // remove deletes a link itself, not its target, so /dev/zero and /proc are untouched.
        std::filesystem::remove(ini());
        f.anlegen(ini());
        struct stat vorher {};
        // lstat records the link or FIFO itself rather than what it points to.
        ASSERT_EQ(::lstat(ini().c_str(), &vorher), 0);
        Einstellungen neu;
        Protokoll p;
        EXPECT_EQ(fehlerVon([&] { EinstellungenLesen(ini(), neu, p); }), lesen);
        // Reading fails before the first-start defaults, so no file is written over the special
        // file.
        EXPECT_TRUE(p.schritte.empty()) << "no default file over it, nothing read";
        EXPECT_EQ(fehlerVon([&] { SymbolikLaden(ini(), neu, p); }), lesen);
        EXPECT_EQ(fehlerVon([&] { WertSchreiben(ini(), Schluessel::Pos_x, "1"); }), schreiben);
        EXPECT_EQ(fehlerVon([&] { SymbolikSpeichern(ini(), SymbolikONE::Standard()); }), schreiben);
        struct stat nachher {};
        ASSERT_EQ(::lstat(ini().c_str(), &nachher), 0);
        // An unchanged mode and inode show that the same entry is still there and was not swapped
        // for a regular file.
        EXPECT_EQ(nachher.st_mode, vorher.st_mode) << "still what it was";
        EXPECT_EQ(nachher.st_ino, vorher.st_ino);
    }
    struct stat null {};
    ASSERT_EQ(::stat("/dev/zero", &null), 0);
    // The device itself keeps mode 0666, so no chmod went through the link.
    EXPECT_EQ(null.st_mode & 07777, 0666u) << "the device's mode is untouched";
}
#endif

TEST_F(EinstellungenTest, FeindlicheDateien) {
    // A folder in the file's place: a clear message, nothing read, nothing written.
    std::filesystem::create_directory(ini());
    // A folder with the file's name must give the directory message, not a generic read error.
    const std::string lesen = fehlerVon([&] { EinstellungenLesen(ini(), e, anzeige); });
    EXPECT_EQ(lesen, "Die Datei " + ini() + " kann nicht gelesen werden (Der Pfad ist ein Verzeichnis)");
    EXPECT_EQ(fehlerVon([&] { WertSchreiben(ini(), Schluessel::Pos_x, "1"); }),
              "In " + ini() + " kann nicht geschrieben werden");
    // The failed write left the folder in place.
    EXPECT_TRUE(std::filesystem::is_directory(ini()));
    std::filesystem::remove(ini());

    // 100 000 lines: read and written like any other file.
    std::string gross = BasiswerteText("x");
    // 100000 extra keys after the defaults, none of them known to the reader.
    for (int i = 0; i < 100000; ++i)
        gross += "Zeile" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
    schreibe(gross);
    EinstellungenLesen(ini(), e, anzeige);
    // The known key is still read correctly among the extra lines.
    EXPECT_EQ(e.SIN_Art, 1);
    WertSchreiben(ini(), Schluessel::SIN_Art, "4");
    std::string erwartet = gross;
    // 12 is the length of "SIN_Art   =1", so only the value changes and all 100000 extra lines
    // stay as they were.
    erwartet.replace(erwartet.find("SIN_Art   =1"), 12, "SIN_Art   =4");
    EXPECT_EQ(lies(ini()), erwartet);
}

} // namespace
