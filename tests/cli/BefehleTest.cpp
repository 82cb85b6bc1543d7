// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// quabit-cli's commands in-process: the cases of Faelle.h with string streams
// for standard input and output, so that they run wherever the library builds.
#include "cli/Befehle.h"
#include "cli/DateiPuffer.h"
#include "core/Text1252.h"
#include "core/Version.h"
#include "liste/Alarmliste.h"
#include "reffiles/Textsuche.h"

#include "Faelle.h"
#include "TempOrdner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using namespace quabit;
using namespace quabit::clitest;

// Standard output that refuses like the places of Ziel, errno set as the
// system sets it. A closed standard output takes the writes into stdio's
// buffer and fails at the flush.
class Verweigerung : public std::streambuf {
public:
    explicit Verweigerung(Ziel ziel)
        : grund_(ziel == Ziel::Voll     ? ENOSPC
                 : ziel == Ziel::PipeZu ? EPIPE
                                        : EBADF),
          nurBeimLeeren_(ziel == Ziel::Geschlossen) {}

protected:
    std::streamsize xsputn(const char*, std::streamsize n) override {
        if (nurBeimLeeren_) return n;
        errno = grund_;
        return 0;
    }
    int_type overflow(int_type c) override {
        if (nurBeimLeeren_) return traits_type::not_eof(c);
        errno = grund_;
        return traits_type::eof();
    }
    int sync() override {
        errno = grund_;
        return -1;
    }

private:
    int grund_;
    bool nurBeimLeeren_;
};

// Standard input whose read fails, as DateiPuffer reports a read error.
class Lesefehler : public std::streambuf {
protected:
    std::streamsize xsgetn(char*, std::streamsize) override { throw std::runtime_error("Lesefehler"); }
    int_type underflow() override { throw std::runtime_error("Lesefehler"); }
};

// The working folder for as long as the object lives.
class ImOrdner {
public:
    explicit ImOrdner(const std::string& ordner) : vorher_(std::filesystem::current_path()) {
        std::filesystem::current_path(ordner);
    }
    ~ImOrdner() { std::filesystem::current_path(vorher_); }
    ImOrdner(const ImOrdner&) = delete;
    ImOrdner& operator=(const ImOrdner&) = delete;

private:
    std::filesystem::path vorher_;
};

// Arguments as in mitDaten.
Ergebnis starte(std::vector<std::string> args, const std::string& eingabe = {}, const std::string& ordner = {},
                Ziel ziel = Ziel::Datei) {
    std::optional<ImOrdner> im;
    if (!ordner.empty()) im.emplace(ordner);
    std::istringstream ein(eingabe);
    std::ostringstream aus, fehler;
    Verweigerung verweigerung(ziel);
    std::ostream verweigert(&verweigerung);
    std::ostream& ziel_ = ziel == Ziel::Datei ? static_cast<std::ostream&>(aus) : verweigert;
    Ergebnis e;
    e.code = cli::lauf(mitDaten(std::move(args)), ein, ziel_, fehler);
    e.aus = aus.str();
    e.fehler = fehler.str();
    return e;
}

// ---- results: exact standard output, exit 0 ---------------------------------

class Ergebnisse : public ::testing::TestWithParam<Fall> {};

TEST_P(Ergebnisse, GenaueAusgabe) {
    const Fall& f = GetParam();
    pruefe(starte(f.args, f.eingabe, f.ordner), f);
}

INSTANTIATE_TEST_SUITE_P(Befehle, Ergebnisse, ::testing::ValuesIn(kErgebnisse),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- failures: exit code, one German line on standard error, nothing on standard output

class Fehler : public ::testing::TestWithParam<FehlerFall> {};

TEST_P(Fehler, MeldungUndCode) {
    const FehlerFall& f = GetParam();
    pruefe(starte(f.args, f.eingabe, {}, f.ziel), f);
}

INSTANTIATE_TEST_SUITE_P(Befehle, Fehler, ::testing::ValuesIn(kFehler),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- a reader that has gone: exit 0, nothing on standard error ----------------

class Still : public ::testing::TestWithParam<StillFall> {};

TEST_P(Still, PipeZu) {
    const StillFall& f = GetParam();
    pruefe(starte(f.args, f.eingabe, {}, Ziel::PipeZu), f);
}

INSTANTIATE_TEST_SUITE_P(Befehle, Still, ::testing::ValuesIn(kStill),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the rest of the run ----------------------------------------------------

TEST(BefehleLauf, VersionMitDemTextDesProgramms) {
    const Ergebnis e = starte({"--version"});
    EXPECT_EQ(e.code, cli::ExitErgebnis);
    EXPECT_EQ(e.aus, "quabit-cli " + std::string(VersionText) + "\n");
}

TEST(BefehleLauf, VieleZeilenUeberBlockgrenzen) {
    const auto [ein, erwartet] = vieleZeilen();
    const Ergebnis e = starte({"db2", "-"}, ein);
    EXPECT_EQ(e.code, cli::ExitErgebnis);
    EXPECT_TRUE(e.aus == erwartet) << "output differs; sizes " << e.aus.size() << " / " << erwartet.size();
}

// Standard input made while it is read: a head, n filler bytes, a tail. The
// long line is never whole in memory, here or (if it keeps a bounded part) in
// the reader.
class LangeEingabe : public std::streambuf {
public:
    LangeEingabe(std::string kopf, std::size_t fuellBytes, std::string fuss)
        : kopf_(std::move(kopf)), fuss_(std::move(fuss)), fuelle_(64 * 1024, 'x'), offen_(fuellBytes) {}

protected:
    int_type underflow() override {
        if (schritt_ == 0) {
            schritt_ = 1;
            if (!kopf_.empty()) return zeige(kopf_.data(), kopf_.size());
        }
        if (schritt_ == 1 && offen_ > 0) {
            const std::size_t n = std::min(offen_, fuelle_.size());
            offen_ -= n;
            return zeige(fuelle_.data(), n);
        }
        if (schritt_ == 1) {
            schritt_ = 2;
            if (!fuss_.empty()) return zeige(fuss_.data(), fuss_.size());
        }
        return traits_type::eof();
    }

private:
    int_type zeige(char* p, std::size_t n) {
        setg(p, p, p + n);
        return traits_type::to_int_type(*p);
    }

    std::string kopf_, fuss_, fuelle_;
    std::size_t offen_;
    int schritt_ = 0;
};

// A line of 64 MiB, in the middle and at the end without a line end, across
// many input blocks: cut like a short long line, and the lines around it whole.
TEST(BefehleLauf, ZeileVon64MiB) {
    constexpr std::size_t MiB64 = std::size_t{64} << 20;
    const std::string x250(250, 'x');
    {
        LangeEingabe puffer("700000\n510102", MiB64, "\r\n600115\n");
        std::istream ein(&puffer);
        std::ostringstream aus, fehler;
        EXPECT_EQ(cli::lauf({"db2", "-"}, ein, aus, fehler), cli::ExitErgebnis) << fehler.str();
        EXPECT_EQ(aus.str(),
                  "700000\tDB2.DBX 554.0\tUserbereich 0 - Art : Fehler - ohne Reaktion\t \n"
                  "510102" +
                      x250 +
                      "\u2026\tDB2.DBX 312.2\tKanal 1 - Art : Fehler - Reaktion : Vorschub- und Einlesesperre \t \n"
                      "600115\tDB2.DBX 491.7\tAchse/Spindel 1 - Art : Meldung - Reaktion : Vorschub Halt bzw. "
                      "Spindel-Halt \t \n");
    }
    {
        LangeEingabe puffer("DB18.DBX 38.0\r\nDB2.DBX 312.2", MiB64, "");
        std::istream ein(&puffer);
        std::ostringstream aus, fehler;
        EXPECT_EQ(cli::lauf({"adresse", "-"}, ein, aus, fehler), cli::ExitErgebnis) << fehler.str();
        EXPECT_EQ(aus.str(), "DB18.DBX 38.0\t\tSPL_DATA.INSEP[1]\t\nDB2.DBX 312.2" + std::string(243, 'x') +
                                 "\u2026\t\t\tKeine Adresse (erwartet: DB2.DBX Byte.Bit oder DB18.DBX Byte.Bit)\n");
    }
}

// Every address db2 gives leads back to its number through adresse, in each
// layout.
TEST(BefehleLauf, AdresseFuehrtZurNummerZurueck) {
    const std::string nummern = nummernDerBereiche();
    for (const char* layout : {"0", "1", "2", "3"}) {
        SCOPED_TRACE(layout);
        const Ergebnis hin = starte({"db2", "--layout", layout, "-"}, nummern);
        ASSERT_EQ(hin.code, cli::ExitErgebnis) << hin.fehler;
        const auto [adressen, erwartet] = rueckweg(hin.aus);
        const Ergebnis zurueck = starte({"adresse", "--layout", layout, "-"}, adressen);
        EXPECT_EQ(zurueck.code, cli::ExitErgebnis) << zurueck.fehler;
        EXPECT_TRUE(zurueck.aus == erwartet) << "output differs";
        EXPECT_GT(erwartet.size(), 1000u);
    }
}

// A read error is a failure, not the end of the input.
TEST(BefehleLauf, LesefehlerDerStandardeingabe) {
    Lesefehler puffer;
    std::istream ein(&puffer);
    std::ostringstream aus, fehler;
    EXPECT_EQ(cli::lauf({"db2", "-"}, ein, aus, fehler), cli::ExitFehler);
    EXPECT_EQ(aus.str(), "");
    EXPECT_EQ(fehler.str(), "quabit-cli: Die Standardeingabe kann nicht gelesen werden\n");
}

// The entry's last step: standard output refused its close. A reader that
// has gone is no failure.
TEST(BefehleLauf, AusgabefehlerBeimSchliessen) {
    const struct {
        int grund;
        int code;
        const char* zeile;
    } faelle[] = {
        {ENOSPC, cli::ExitFehler, "quabit-cli: Die Ausgabe kann nicht geschrieben werden (Datenträger voll)\n"},
        {EPIPE, cli::ExitErgebnis, ""},
        {EIO, cli::ExitFehler, "quabit-cli: Die Ausgabe kann nicht geschrieben werden\n"},
    };
    for (const auto& f : faelle) {
        std::ostringstream fehler;
        errno = f.grund;
        EXPECT_EQ(cli::meldeAusgabefehler(fehler), f.code);
        EXPECT_EQ(fehler.str(), f.zeile);
    }
}

// "liste -" reads at most 256 MiB; one byte more ends the run with a message
// before any output. The input is made while it is read.
TEST(BefehleLauf, ListeVonDerStandardeingabeHoechstens256MiB) {
    constexpr std::size_t MiB256 = std::size_t{256} << 20;
    const std::string kopf = "700000 0 0 \"Text\"\n";
    for (const std::size_t mehr : {std::size_t{0}, std::size_t{1}}) {
        SCOPED_TRACE(mehr);
        LangeEingabe puffer(kopf, MiB256 - kopf.size() - 1 + mehr, "\n");
        std::istream ein(&puffer);
        std::ostringstream aus, fehler;
        const int code = cli::lauf({"liste", "-"}, ein, aus, fehler);
        if (mehr == 0) {
            EXPECT_EQ(code, cli::ExitErgebnis) << fehler.str();
            EXPECT_EQ(aus.str(), "700000\tDB2.DBX 554.0\tUserbereich 0 - Art : Fehler - ohne Reaktion\tText\n");
        } else {
            EXPECT_EQ(code, cli::ExitFehler);
            EXPECT_EQ(aus.str(), "");
            EXPECT_EQ(fehler.str(), "quabit-cli: Die Alarmtextdatei auf der Standardeingabe ist größer als 256 MiB\n");
        }
    }
}

// db2 --text with more than a few numbers reads the file once for all of
// them: every row as the numbers one by one give it, over *.COM and TS files,
// numbers repeated, refused and not in the file.
TEST(BefehleLauf, TextVielerNummernWieEinzeln) {
    for (const char* datei : {"/alarme.com", "/liste.com", "/zeilen.com", "/zeilen.ts", "/../reffiles/ALARM_de.ts",
                              "/../reffiles/ALARM_ru.ts", "/../reffiles/ALARM_latin1.ts", "/../reffiles/ALARM_utf16.ts",
                              "/../reffiles/ALARM_cp1252.ts"}) {
        SCOPED_TRACE(datei);
        const std::string pfad = kDaten + datei;
        std::vector<std::string> nummern;
        for (const Alarmtext& a : leseAlarmliste(pfad).alarme)
            nummern.push_back(a.nummer);
        for (const char* n : {"700000", "700003", "510102", "7000001", "400000", "591000", "703200", "70000", "7a0000",
                              "600115", "700001", "700000"})
            nummern.push_back(n);
        std::string einzeln;
        for (const std::string& n : nummern) {
            const Ergebnis e = starte({"db2", "--json", "--text", pfad, n});
            ASSERT_EQ(e.code, cli::ExitErgebnis) << e.fehler;
            einzeln += e.aus;
        }
        std::vector<std::string> args = {"db2", "--json", "--text", pfad};
        args.insert(args.end(), nummern.begin(), nummern.end());
        EXPECT_EQ(starte(args).aus, einzeln);
        std::string zeilen;
        for (const std::string& n : nummern)
            zeilen += n + "\n";
        EXPECT_EQ(starte({"db2", "--json", "--text", pfad, "-"}, zeilen).aus, einzeln);
    }
}

// A TS file in an encoding not read here: many numbers fail as one does,
// before any output.
TEST(BefehleLauf, TextVielerNummernFremdeKodierung) {
    const std::string pfad = kDaten + "/../reffiles/ALARM_sjis.ts";
    const Ergebnis einzeln = starte({"db2", "--text", pfad, "700000"});
    std::vector<std::string> args = {"db2", "--text", pfad};
    for (int i = 0; i < 12; ++i)
        args.push_back(std::to_string(700000 + i));
    const Ergebnis viele = starte(args);
    EXPECT_EQ(einzeln.code, cli::ExitFehler);
    EXPECT_NE(einzeln.fehler.find("Kodierung"), std::string::npos) << einzeln.fehler;
    EXPECT_EQ(viele.code, einzeln.code);
    EXPECT_EQ(viele.fehler, einzeln.fehler);
    EXPECT_EQ(viele.aus, "");
}

// More lines than one gathering takes: the numbers of the first are looked up
// together; of the second, the known ones keep their texts and the new ones
// are looked up together again.
TEST(BefehleLauf, TextUeberMehrereSammlungen) {
    const std::string pfad = kDaten + "/alarme.com";
    const std::vector<std::string> erste = {"700000", "510102", "7a0000", "400000", "600115",
                                            "591000", "703200", "70000",  "700003", "700002"};
    const std::vector<std::string> zweite = {"700001", "700000", "510000", "510001", "510002",
                                             "510003", "510004", "510005", "510006", "510007"};
    std::unordered_map<std::string, std::string> zeile; // the row of each number, looked up alone
    for (const auto* liste : {&erste, &zweite})
        for (const std::string& n : *liste) {
            const Ergebnis e = starte({"db2", "--text", pfad, n});
            ASSERT_EQ(e.code, cli::ExitErgebnis) << e.fehler;
            zeile[n] = e.aus;
        }
    EXPECT_EQ(zeile["700001"],
              "700001\tDB2.DBX 554.1\tUserbereich 0 - Art : Fehler - ohne Reaktion\t \tTab here   \\ und über\n");
    std::string ein, erwartet;
    for (int i = 0; i < 300000; ++i) {
        const std::string& n = i < 290000 ? erste[i % erste.size()] : zweite[i % zweite.size()];
        ein += n + "\n";
        erwartet += zeile[n];
    }
    const Ergebnis e = starte({"db2", "--text", pfad, "-"}, ein);
    EXPECT_EQ(e.code, cli::ExitErgebnis) << e.fehler;
    EXPECT_TRUE(e.aus == erwartet) << "output differs; sizes " << e.aus.size() << " / " << erwartet.size();
}

// ---- the whole list -------------------------------------------------------------

// Awkward texts in one CSV field. The spreadsheet must see one cell with the
// text, never a formula: quotes doubled inside quotes, a line end or a ";"
// quoted, a leading "=", "+", "-", "@", tab or CR behind an apostrophe; so too
// "=", "+", "-", "@" behind what a spreadsheet may trim (blanks, no-break and
// zero-width spaces, a byte order mark).
TEST(Alarmliste, CsvFeld) {
    const struct {
        const char* text; // Windows-1252, or UTF-8 when utf8
        const char* feld; // UTF-8
        bool utf8 = false;
    } faelle[] = {
        {"", ""},
        {"Not-Halt", "Not-Halt"},
        {"K\xFChlmittel \x84leer\x93", "Kühlmittel „leer“"},
        {"a;b", "\"a;b\""},
        {"Zoll \"", "\"Zoll \"\"\""},
        {"\"\"", "\"\"\"\"\"\""},
        {"Zeile 1\r\nZeile 2", "\"Zeile 1\r\nZeile 2\""},
        {"nur\nLF", "\"nur\nLF\""},
        {"nur\rCR", "\"nur\rCR\""},
        {"mit\tTab", "\"mit\tTab\""},
        {"=1+2", "'=1+2"},
        {"=HYPERLINK(\"http://x\";\"y\")", "\"'=HYPERLINK(\"\"http://x\"\";\"\"y\"\")\""},
        {"+X Endlage", "'+X Endlage"},
        {"-Z Hardware-Endschalter", "'-Z Hardware-Endschalter"},
        {"@SUMME(A1)", "'@SUMME(A1)"},
        {"\t=1", "\"'\t=1\""},
        {"\r=1", "\"'\r=1\""},
        {" =1", "' =1"},
        {"  \t-1", "\"'  \t-1\""},
        {"\xA0=HYPERLINK(1)", "'\u00A0=HYPERLINK(1)"}, // no-break space in Windows-1252
        {" Text", " Text"},
        {"   ", "   "},
        {"X=1-2", "X=1-2"},   // only the first character counts
        {"X =1", "X =1"},     // nor behind one that is not blank
        {"'quote", "'quote"}, // an apostrophe of its own stays single
        // A TS file's texts are UTF-8 already, and follow the same rules.
        {"Аварийный останов", "Аварийный останов", true},
        {"=Ü1", "'=Ü1", true},
        {"\u00A0+1", "'\u00A0+1", true},
        {"\uFEFF=1+1", "'\uFEFF=1+1", true},
        {"\u200B@A1", "'\u200B@A1", true},
        {"\u3000\u2002 -X", "'\u3000\u2002 -X", true},
        {"\u200D=1", "\u200D=1", true}, // a zero-width joiner is no blank
        {"門;打開", "\"門;打開\"", true},
        {"«Tür» \"zu\"", "\"«Tür» \"\"zu\"\"\"", true},
    };
    for (const auto& f : faelle) {
        std::string feld;
        haengeCsvFeldAn(feld, f.text, f.utf8);
        EXPECT_EQ(feld, f.feld) << f.text;
    }
    std::string zeile;
    haengeCsvZeileAn(zeile, "510102", "\"DB\".x[1]", " ", "a;b");
    EXPECT_EQ(zeile, "510102;\"\"\"DB\"\".x[1]\"; ;\"a;b\"\r\n");
    zeile.clear();
    haengeCsvZeileAn(zeile, "700000", "Userbereich 32 nur bei Sinumerik ONE", " ", "Дверь", true);
    EXPECT_EQ(zeile, "700000;Userbereich 32 nur bei Sinumerik ONE; ;Дверь\r\n");
}

// The list's text of each number is what the single lookup finds, over the
// lines the scanner hands on in pieces too, and over TS files; also with the
// windows' bound on each text (and a small one, cutting joined entries).
TEST(Alarmliste, TexteWieDieEinzelsuche) {
    const TempOrdner ordner;
    const std::string lang(300 * 1024, 'L'); // longer than the scanner's buffer
    const struct {
        const char* name;
        std::string inhalt;
    } dateien[] = {
        {"fixture", ""},
        {"lange_zeile", "700000 0 0 \"" + lang + "\" rest\r\n700001 0 0 \"kurz\"\n700000 0 0 \"+zwei\""},
        {"anfuehrung_weit_hinten", "700000 " + lang + "\"spaet\" nicht mehr\n510102 0 0 \"x\"\r\n"},
        {"ohne_schliessende", "700000 0 0 \"" + lang + "\n700000 0 0 \"offen bis zum Ende\r\n"},
        {"ohne_anfuehrung_lang", "700000 " + lang + "\r\n"},
        {"ts_deutsch", "@ALARM_de.ts"},
        {"ts_russisch", "@ALARM_ru.ts"},
        {"ts_latin1", "@ALARM_latin1.ts"},
        {"ts_chinesisch", "@ALARM_zh.ts"},
        {"ts_lang_und_kaputt",
         "<TS><context><message><source>700000/PLC/PMC</source><translation>" + lang +
             "\xC3</translation></message><message><source>510102</source><translation>x\xFF&amp;"
             "</translation></message><message><source>700000</source><translation>+zwei</translation></message>"
             "<message><source>7000001</source><translation>nicht</translation></message></context></TS>"},
        {"drei_teile", "700000 0 0 \"abc\"\n700000 0 0 \"defgh\"\n700000 0 0 \"ij\"\n"},
        {"ts_kaputt_an_der_naht",
         "<TS><context><message><source>700000</source><translation>ab\xC3</translation></message>"
         "<message><source>700000</source><translation>\xA4\xFF\xFF\xFF\xFF"
         "cd</translation></message></context></TS>"},
    };
    for (const auto& d : dateien)
        for (const std::size_t grenze : {OhneGrenze, TextMax, std::size_t(5)}) {
            SCOPED_TRACE(std::string(d.name) + " " + std::to_string(grenze));
            const std::string pfad = d.inhalt.empty()          ? kDaten + "/liste.com"
                                     : d.inhalt.front() == '@' ? kDaten + "/../reffiles/" + d.inhalt.substr(1)
                                                               : ordner.datei(d.name, d.inhalt);
            const std::vector<Alarmtext> liste = leseAlarmliste(pfad, {grenze}).alarme;
            ASSERT_FALSE(liste.empty());
            for (const Alarmtext& e : liste) {
                const TextErgebnis t = sucheText(pfad, e.nummer, {grenze});
                EXPECT_TRUE(t.gefunden) << e.nummer;
                EXPECT_TRUE(t.text == e.text) << e.nummer << ": " << t.text.size() << " / " << e.text.size();
                EXPECT_EQ(t.gekuerzt, e.gekuerzt) << e.nummer;
            }
            if (grenze != OhneGrenze) continue;
            // And no number the lookup finds is missing from the list.
            for (const char* nummer : {"700000", "700001", "510102", "600115", "591000", "703200", "400000"}) {
                bool inListe = false;
                for (const Alarmtext& e : liste)
                    inListe = inListe || e.nummer == nummer;
                EXPECT_EQ(inListe, sucheText(pfad, nummer).gefunden) << nummer;
            }
            // Many numbers in one reading find what each lookup finds (numbers
            // of the list in Windows-1252, others, one twice, one too short).
            std::vector<std::string> nummern = {"700000", "700003", "999999", "70000", "700000"};
            for (const Alarmtext& e : liste)
                nummern.push_back(e.nummer);
            const std::vector<TextErgebnis> viele = sucheTexte(pfad, nummern);
            ASSERT_EQ(viele.size(), nummern.size());
            for (std::size_t i = 0; i < nummern.size(); ++i) {
                const std::string cp1252 = viele[i].utf8 ? utf8ZuCp1252(nummern[i]) : nummern[i];
                const TextErgebnis t = sucheText(pfad, cp1252);
                EXPECT_TRUE(viele[i].vorhanden);
                EXPECT_EQ(viele[i].utf8, t.utf8);
                EXPECT_EQ(viele[i].gefunden, t.gefunden) << nummern[i];
                EXPECT_TRUE(viele[i].text == t.text) << nummern[i];
            }
        }
}

TEST(Alarmliste, ReihenfolgeDesErstenEintrags) {
    const std::vector<Alarmtext> eintraege = {{"700001", "b"}, {"; Komm", "x"}, {"700000", "a"}, {"700001", "c"},
                                              {"70000 ", "y"}, {"700000", ""},  {"700001", "d"}};
    const std::vector<Alarmtext> liste = zusammenfassen(eintraege);
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste[0].nummer, "700001");
    EXPECT_EQ(liste[0].text, "bcd");
    EXPECT_EQ(liste[1].nummer, "700000");
    EXPECT_EQ(liste[1].text, "a");
}

// ---- the entry's streams over C streams ---------------------------------------

std::string liesDatei(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST(DateiPuffer, EingabeUndAusgabeGanz) {
    const TempOrdner ordner;
    const auto [eingabe, erwartet] = vieleZeilen();
    const std::string einPfad = ordner.datei("ein", eingabe), ausPfad = ordner.pfad("aus");
    std::FILE* einDatei = std::fopen(einPfad.c_str(), "rb");
    std::FILE* ausDatei = std::fopen(ausPfad.c_str(), "wb");
    ASSERT_TRUE(einDatei && ausDatei);
    {
        cli::DateiPuffer einPuffer(einDatei), ausPuffer(ausDatei);
        std::istream ein(&einPuffer);
        std::ostream aus(&ausPuffer);
        std::ostringstream fehler;
        EXPECT_EQ(cli::lauf({"db2", "-"}, ein, aus, fehler), cli::ExitErgebnis) << fehler.str();
    }
    std::fclose(einDatei);
    EXPECT_EQ(std::fclose(ausDatei), 0);
    EXPECT_TRUE(liesDatei(ausPfad) == erwartet);
}

// A folder opened as standard input: its read error must not pass for an
// empty input.
TEST(DateiPuffer, LesefehlerIstKeinEnde) {
    const TempOrdner ordner;
    std::FILE* f = std::fopen(ordner.pfad().c_str(), "rb");
    if (!f) GTEST_SKIP() << "a folder does not open as a file here";
    cli::DateiPuffer puffer(f);
    std::istream ein(&puffer);
    std::ostringstream aus, fehler;
    EXPECT_EQ(cli::lauf({"db2", "-"}, ein, aus, fehler), cli::ExitFehler);
    EXPECT_EQ(fehler.str(), "quabit-cli: Die Standardeingabe kann nicht gelesen werden\n");
    std::fclose(f);
}

} // namespace
