// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "reffiles/Textsuche.h"
#include "TempOrdner.h"
#include "core/Fehler.h"
#include "core/Text1252.h"

#include <gtest/gtest.h>
#ifdef _WIN32
#include <memory>
#include <windows.h>
#else
#include <unistd.h>
#endif

using namespace quabit;

namespace {

const std::string kDaten = QUABIT_TEST_DATA_DIR "/reffiles/";

TEST(Textsuche, AlarmdateiMitCrLf) {
    const struct {
        const char* nummer;
        bool gefunden;
        const char* text; // UTF-8
    } faelle[] = {
        {"700000", true, "Beispieltext"},
        {"700001", true, "Türe offen – Schutztür schließen"},
        {"510102", true, "Vorschub gesperrt(zweiter Text)"},  // both lines, file order, nothing between
        {"600115", true, ""},                                 // no quote: a match with an empty text
        {"703200", true, "offenes Zitat bis zum Zeilenende"}, // no CR from the line end
        {"700002", false, ""},                                // 10 characters: ignored
        {"700003", false, ""},                                // indented: the key is columns 1-6
        {"700004", true, "siebenstellig"},                    // first six of a longer number
        {"70000", false, ""},                                 // short number never matches
        {"999999", false, ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.nummer);
        const TextErgebnis e = sucheText(kDaten + "ALARM.COM", f.nummer);
        EXPECT_TRUE(e.vorhanden);
        EXPECT_EQ(e.gefunden, f.gefunden);
        EXPECT_EQ(cp1252ZuUtf8(e.text), f.text);
    }
}

TEST(Textsuche, ZeilenregelnAmRand) {
    const struct {
        const char* name;
        std::string inhalt;
        bool gefunden;
        std::string text;
    } faelle[] = {
        {"Beispiel 25 Zeichen", "700000 0 0 \"Beispieltext\"\n", true, "Beispieltext"},
        {"10 Zeichen ignoriert", "700000 \"A\"\n", false, ""},
        {"11 Zeichen gelesen", "700000 \"AB\"\n", true, "AB"},
        {"Anfuehrung in Spalte 1-6 oeffnet nicht", "70000\" 0 \"x\"\n", false, ""},
        {"Anfuehrung ab Spalte 7", "700000\"abc\" \"def\"\n", true, "abc"},
        {"nur LF, keine letzte Zeilenende", "1\n700000 0 0 \"ohne Ende", true, "ohne Ende"},
        {"CR am Dateiende", "700000 0 0 \"x\r", true, "x"},
        {"einzelnes CR bleibt Zeichen", "700000 0 \"a\rb\"\r\n", true, "a\rb"},
        {"leere Datei", "", false, ""},
        {"NUL-Bytes", std::string("700000 0 \"a\0b\"\n", 15), true, std::string("a\0b", 3)},
        {"leerer Text zwischen zwei Anfuehrungen", "700000 0 \"\"\n700000 0 \"z\"\n", true, "z"},
    };
    TempOrdner ordner;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const TextErgebnis e = sucheText(ordner.datei("a.com", f.inhalt), "700000");
        EXPECT_EQ(e.gefunden, f.gefunden);
        EXPECT_EQ(e.text, f.text);
    }
}

TEST(Textsuche, KeineDatei) {
    TempOrdner ordner;
    for (const std::string& pfad :
         {std::string(), std::string("C:\\*.COM"), ordner.pfad("fehlt.com"), std::string("relativ.com")}) {
        const TextErgebnis e = sucheText(pfad, "700000");
        EXPECT_FALSE(e.vorhanden) << pfad;
        EXPECT_FALSE(e.gefunden);
    }
}

TEST(Textsuche, UnlesbareDateiMeldetDenPfad) {
    TempOrdner ordner;
    const std::string verzeichnis = ordner.pfad();
    try {
        sucheText(verzeichnis, "700000");
        FAIL() << "no error for a folder";
    } catch (const QuabitFehler& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Die Datei " + verzeichnis + " kann nicht gelesen werden (Der Pfad ist ein Verzeichnis)");
    }
    // A short number still reads the file, so an unreadable file is reported.
    EXPECT_THROW(sucheText(verzeichnis, "7000"), QuabitFehler);

#ifdef _WIN32
    // What Windows refuses to anyone: a file that another program holds open without sharing.
    const std::string gesperrt = ordner.datei("gesperrt.com", "700000 0 0 \"x\"\n");
    const std::unique_ptr<void, decltype(&::CloseHandle)> sperre(
        ::CreateFileW(std::filesystem::path(gesperrt).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr),
        &::CloseHandle);
    ASSERT_NE(sperre.get(), INVALID_HANDLE_VALUE);
#else
    if (::geteuid() == 0) GTEST_SKIP() << "root reads files without permission";
    const std::string gesperrt = ordner.datei("gesperrt.com", "700000 0 0 \"x\"\n");
    ::chmod(gesperrt.c_str(), 0);
#endif
    try {
        sucheText(gesperrt, "700000");
        FAIL() << "no error without permission";
    } catch (const QuabitFehler& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Die Datei " + gesperrt + " kann nicht gelesen werden (Dateizugriff verweigert)");
    }
}

// Service folders carry German names; the path is UTF-8 and must reach the
// file system as such (on Windows: as UTF-16, not the ANSI code page).
TEST(Textsuche, PfadMitUmlauten) {
    TempOrdner ordner;
    const std::filesystem::path datei = std::filesystem::path(ordner.pfad()) / u8"Störungen" / u8"Maß ü.com";
    std::filesystem::create_directory(datei.parent_path());
    std::ofstream(datei, std::ios::binary) << "700000 0 0 \"gefunden\"\r\n";
    const std::u8string u8 = datei.u8string();
    const TextErgebnis e = sucheText(std::string(u8.begin(), u8.end()), "700000");
    EXPECT_TRUE(e.vorhanden);
    EXPECT_EQ(e.text, "gefunden");
}

TEST(Textsuche, ZeileLaengerAlsDerPuffer) {
    TempOrdner ordner;
    const std::string riesig(3 * 1024 * 1024, 'x');
    // A matching giant line with an open quote, then a normal line.
    std::string inhalt = "700000 0 \"" + riesig + "\r\n700000 0 \"zwei\"\r\n";
    // A non-matching giant line must not hide the next one.
    inhalt += "800000 \"" + riesig + "\"\n700000 \"drei\"\n";
    const TextErgebnis e = sucheText(ordner.datei("gross.com", inhalt), "700000");
    EXPECT_TRUE(e.gefunden);
    EXPECT_EQ(e.text, riesig + "zwei" + "drei");
}

std::string ts(const std::vector<std::string>& texte) {
    std::string s = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TS><context>";
    for (const std::string& t : texte)
        s += "<message><source>700000</source><translation>" + t + "</translation></message>";
    return s + "</context></TS>\n";
}

// What a window keeps of a text: at most the bound, cut at a character's
// start, then "…" (0x85 in Windows-1252); the joined text of several entries
// is bounded as a whole (here 8 bytes).
TEST(Textsuche, TextBisZurGrenze) {
    const struct {
        const char* name;
        std::string inhalt;
        std::string text;
        bool gekuerzt;
    } faelle[] = {
        {"COM kuerzer", "700000 \"abcdefg\"\n", "abcdefg", false},
        {"COM genau die Grenze", "700000 \"abcdefgh\"\n", "abcdefgh", false},
        {"COM ein Byte mehr", "700000 \"abcdefghi\"\n", "abcdefgh\x85", true},
        {"COM zwei Zeilen", "700000 \"abcde\"\n700000 \"fghij\"\n", "abcdefgh\x85", true},
        {"TS genau die Grenze", ts({"abcdef\xC3\xA4"}), "abcdef\xC3\xA4", false},
        {"TS ein Byte mehr", ts({"abcdefghi"}), "abcdefgh\xE2\x80\xA6", true},
        {"TS Zeichen ueber der Grenze", ts({"abcdefg\xC3\xA4"}), "abcdefg\xE2\x80\xA6", true},
        {"TS kaputtes Byte an der Grenze", ts({"abcdefg\xFFz"}), "abcdefg\xE2\x80\xA6", true},
        {"TS Bezug ueber der Grenze", ts({"abcdef&#x20AC;&#x20AC;"}), "abcdef\xE2\x80\xA6", true},
        {"TS zwei Nachrichten", ts({"abcde", "fg\xC3\xA4"}), "abcdefg\xE2\x80\xA6", true},
    };
    TempOrdner ordner;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string pfad = ordner.datei("a.txt", f.inhalt);
        const TextErgebnis e = sucheText(pfad, "700000", {8});
        EXPECT_TRUE(e.gefunden);
        EXPECT_EQ(e.text, f.text);
        EXPECT_EQ(e.gekuerzt, f.gekuerzt);
        // Unbounded (quabit-cli): the whole text.
        EXPECT_FALSE(sucheText(pfad, "700000").gekuerzt);
        // The list bounds each entry.
        const AlarmtextDatei d = leseAlarmtexte(pfad, {8});
        for (const Alarmtext& a : d.eintraege) {
            EXPECT_LE(a.text.size(), 8u + 3u);
            EXPECT_EQ(a.gekuerzt, a.text.size() > 8);
        }
        if (d.eintraege.size() == 1) {
            EXPECT_EQ(d.eintraege[0].text, f.text);
        }
    }
}

// A flag set before the read: it ends at the first block, marked; the result
// so far is no answer.
TEST(Textsuche, AbbruchVorDemLesen) {
    TempOrdner ordner;
    const std::string pfad = ordner.datei("a.com", "700000 \"abc\"\n");
    const std::atomic<bool> abbruch{true};
    const TextErgebnis e = sucheText(pfad, "700000", {TextMax, &abbruch});
    EXPECT_TRUE(e.vorhanden);
    EXPECT_TRUE(e.abgebrochen);
    EXPECT_FALSE(e.gefunden);
    EXPECT_TRUE(leseAlarmtexte(pfad, {TextMax, &abbruch}).abgebrochen);
}

} // namespace
