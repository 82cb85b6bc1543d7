// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// Runs the real quabit-cli binary: arguments, standard input, working folder
// in; standard output, standard error and exit code out.
#include "Faelle.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace quabit::clitest;

const std::string kProgramm = QUABIT_CLI;

// Everything a case makes in the temporary folder starts with this name.
std::string eigenerName() {
    return "quabit_cli_" + std::to_string(::getpid());
}

// A run leaves the temporary folder as it found it. Names of an earlier
// process with the same number (PIDs come round again) are not ours.
class KeineReste : public ::testing::Environment {
public:
    void SetUp() override { vorher_ = eigene(); }
    void TearDown() override {
        for (const auto& p : eigene())
            EXPECT_TRUE(vorher_.count(p)) << "left behind: " << p;
    }

private:
    static std::set<std::filesystem::path> eigene() {
        std::set<std::filesystem::path> gefunden;
        for (const auto& e : std::filesystem::directory_iterator(::testing::TempDir()))
            if (e.path().filename().string().rfind(eigenerName(), 0) == 0) gefunden.insert(e.path());
        return gefunden;
    }
    std::set<std::filesystem::path> vorher_;
};
[[maybe_unused]] ::testing::Environment* const kKeineReste = ::testing::AddGlobalTestEnvironment(new KeineReste);

// A folder in the temporary folder, removed with everything in it at the end
// of the scope.
class Arbeitsordner {
public:
    explicit Arbeitsordner(const std::string& zweck)
        : pfad_(std::filesystem::path(::testing::TempDir()) / (eigenerName() + "_" + zweck)) {
        std::filesystem::create_directories(pfad_);
    }
    ~Arbeitsordner() {
        std::error_code egal;
        std::filesystem::remove_all(pfad_, egal);
    }
    Arbeitsordner(const Arbeitsordner&) = delete;
    Arbeitsordner& operator=(const Arbeitsordner&) = delete;
    const std::filesystem::path& pfad() const { return pfad_; }

private:
    std::filesystem::path pfad_;
};

std::string liesDatei(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// What a run gave, and the most memory the program held (KiB).
struct Lauf : Ergebnis {
    long spitzeKiB = 0;
};

// Arguments as in mitDaten; standard input from the file ein.
Lauf starteMit(const std::filesystem::path& ein, std::vector<std::string> args, const std::string& ordner = {},
               Ziel ziel = Ziel::Datei) {
    const Arbeitsordner tmp("lauf");
    const auto aus = tmp.pfad() / "aus", fehler = tmp.pfad() / "fehler";

    args = mitDaten(std::move(args));
    std::vector<char*> argv{const_cast<char*>(kProgramm.c_str())};
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    // A pipe whose reading end is closed before the program starts.
    int pipeZu[2] = {-1, -1};
    if (ziel == Ziel::PipeZu) {
        if (::pipe(pipeZu) != 0) return {};
        ::close(pipeZu[0]);
    }

    // The child's peak memory counts what this process held at the fork:
    // what earlier tests freed goes back to the system first.
#ifdef __GLIBC__
    ::malloc_trim(0);
#endif
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int fdEin = ::open(ein.c_str(), O_RDONLY);
        const int fdAus = ziel == Ziel::Voll     ? ::open("/dev/full", O_WRONLY)
                          : ziel == Ziel::PipeZu ? pipeZu[1]
                                                 : ::open(aus.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int fdFehler = ::open(fehler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fdEin, 0);
        ::dup2(fdAus, 1);
        ::dup2(fdFehler, 2);
        if (ziel == Ziel::Geschlossen) ::close(1);
        // As a shell leaves it: a write into a closed pipe raises SIGPIPE.
        ::signal(SIGPIPE, SIG_DFL);
        if (!ordner.empty() && ::chdir(ordner.c_str()) != 0) ::_exit(127);
        ::execv(kProgramm.c_str(), argv.data());
        ::_exit(127);
    }
    if (pipeZu[1] >= 0) ::close(pipeZu[1]);
    int status = 0;
    rusage verbrauch{};
    ::wait4(pid, &status, 0, &verbrauch);
    Lauf e;
    // A signal (a crash) shows as a code no case expects.
    e.code = WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
    if (ziel == Ziel::Datei) e.aus = liesDatei(aus);
    e.fehler = liesDatei(fehler);
    e.spitzeKiB = verbrauch.ru_maxrss;
    return e;
}

// Arguments as in mitDaten.
Ergebnis starte(std::vector<std::string> args, const std::string& eingabe = {}, const std::string& ordner = {},
                Ziel ziel = Ziel::Datei) {
    const Arbeitsordner tmp("eingabe");
    const auto ein = tmp.pfad() / "ein";
    std::ofstream(ein, std::ios::binary) << eingabe;
    return starteMit(ein, std::move(args), ordner, ziel);
}

// ---- results: exact standard output, exit 0 ---------------------------------

class Ergebnisse : public ::testing::TestWithParam<Fall> {};

TEST_P(Ergebnisse, GenaueAusgabe) {
    const Fall& f = GetParam();
    pruefe(starte(f.args, f.eingabe, f.ordner), f);
}

INSTANTIATE_TEST_SUITE_P(Cli, Ergebnisse, ::testing::ValuesIn(kErgebnisse),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- failures: exit code, one German line on standard error, nothing on standard output

class Fehler : public ::testing::TestWithParam<FehlerFall> {};

TEST_P(Fehler, MeldungUndCode) {
    const FehlerFall& f = GetParam();
    pruefe(starte(f.args, f.eingabe, {}, f.ziel), f);
}

INSTANTIATE_TEST_SUITE_P(Cli, Fehler, ::testing::ValuesIn(kFehler),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- a reader that has gone: exit 0, nothing on standard error ----------------

class Still : public ::testing::TestWithParam<StillFall> {};

TEST_P(Still, PipeZu) {
    const StillFall& f = GetParam();
    pruefe(starte(f.args, f.eingabe, {}, Ziel::PipeZu), f);
}

INSTANTIATE_TEST_SUITE_P(Cli, Still, ::testing::ValuesIn(kStill),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CliDateien, OhneLeserechtFehlerUndCode1) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    const Arbeitsordner tmp("gesperrt");
    const auto datei = tmp.pfad() / "gesperrt.com";
    std::ofstream(datei) << "700000 0 0 \"x\"\n";
    ::chmod(datei.c_str(), 0);
    for (const std::vector<std::string>& args : {std::vector<std::string>{"text", datei.string(), "700000"},
                                                 {"symbol", datei.string(), "$A_INSE[1]"},
                                                 {"db2", "--settings", datei.string(), "700000"},
                                                 {"db2", "--text", datei.string(), "700000"},
                                                 {"liste", "--csv", datei.string()}}) {
        const Ergebnis e = starte(args);
        EXPECT_EQ(e.code, 1) << args[0];
        EXPECT_NE(e.fehler.find("gesperrt.com"), std::string::npos) << e.fehler;
        EXPECT_EQ(e.aus, "");
    }
}

// A FIFO, a device or a file of /proc as a file argument: refused at once
// with the readers' message (reading would block or never end).
TEST(CliDateien, NurGewoehnlicheDateien) {
    const Arbeitsordner tmp("sonder");
    const std::string fifo = (tmp.pfad() / "warteschlange").string();
    ::unlink(fifo.c_str());
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& datei : {fifo, std::string("/dev/zero"), std::string("/proc/self/pagemap")}) {
        for (const std::vector<std::string>& args : {std::vector<std::string>{"db2", "--settings", datei, "700000"},
                                                     {"text", datei, "700000"},
                                                     {"db2", "--text", datei, "700000"},
                                                     {"liste", "--csv", datei},
                                                     {"symbol", datei, "$A_INSE[1]"}}) {
            SCOPED_TRACE(args[0] + " " + datei);
            const Ergebnis e = starte(args);
            EXPECT_EQ(e.code, 1);
            EXPECT_EQ(e.aus, "");
            EXPECT_NE(e.fehler.find(datei + " kann nicht gelesen werden (keine gew\u00f6hnliche Datei)\n"),
                      std::string::npos)
                << e.fehler;
        }
    }
}

// Lines that straddle the input blocks come out whole and in order.
TEST(CliStapel, VieleZeilenUeberBlockgrenzen) {
    const auto [ein, erwartet] = vieleZeilen();
    const Ergebnis e = starte({"db2", "-"}, ein);
    EXPECT_EQ(e.code, 0);
    EXPECT_TRUE(e.aus == erwartet) << "output differs; sizes " << e.aus.size() << " / " << erwartet.size();
}

// A line of 64 MiB on standard input: the program keeps a bounded part of it.
// Its memory includes what this process held when it forked, so the input
// file is written without holding the line.
TEST(CliStapel, ZeileVon64MiBMitFlachemSpeicher) {
    const Arbeitsordner tmp("lang");
    const auto ein = tmp.pfad() / "ein";
    {
        std::ofstream f(ein, std::ios::binary);
        f << "700000\n510102";
        const std::string mib(1 << 20, 'x');
        for (int i = 0; i < 64; ++i)
            f << mib;
        f << "\n600115";
    }
    const Lauf e = starteMit(ein, {"db2", "-"});
    EXPECT_EQ(e.code, 0) << e.fehler;
    EXPECT_EQ(e.aus, "700000\tDB2.DBX 554.0\tUserbereich 0 - Art : Fehler - ohne Reaktion\t \n"
                     "510102" +
                         std::string(250, 'x') +
                         "\u2026\tDB2.DBX 312.2\tKanal 1 - Art : Fehler - Reaktion : Vorschub- und Einlesesperre \t \n"
                         "600115\tDB2.DBX 491.7\tAchse/Spindel 1 - Art : Meldung - Reaktion : Vorschub Halt bzw. "
                         "Spindel-Halt \t \n");
    EXPECT_LT(e.spitzeKiB, 32 * 1024) << "the line was held in memory";
}

// The symbolic addresses that db2 gives lead back to their numbers.
TEST(CliStapel, AdresseFuehrtZurNummerZurueck) {
    const Ergebnis hin = starte({"db2", "--layout", "3", "-"}, nummernDerBereiche());
    ASSERT_EQ(hin.code, 0) << hin.fehler;
    const auto [adressen, erwartet] = rueckweg(hin.aus);
    const Ergebnis zurueck = starte({"adresse", "--layout", "3", "-"}, adressen);
    EXPECT_EQ(zurueck.code, 0) << zurueck.fehler;
    EXPECT_TRUE(zurueck.aus == erwartet) << "output differs";
    EXPECT_NE(erwartet.find("\"LBP_AlarmMsgs\".UserA[63].A70UUxx[63]\t706363\t\t\n"), std::string::npos);
}

// A text longer than the output's pieces comes out whole, escaped and
// converted; a TS file's UTF-8 text is cut between characters only (a piece
// of 16 KiB ends in the middle of "€" here).
TEST(CliText, LangerTextStueckweise) {
    const Arbeitsordner tmp("lang");
    const struct {
        const char* name;
        const char* kopf;                             // before the text
        const char* fuss;                             // behind it
        const char *stueck, *jsonStueck, *klarStueck; // the file's, JSON's and the plain output's form (one line)
    } dateien[] = {
        {"lang.com", "700000 0 0 \"", "\"\r\n", "\xFC\t\\", "ü\\t\\\\", "ü \\"},
        {"lang.ts", "<TS><context><message><source>700000/PLC/PMC</source><translation>",
         "</translation></message></context></TS>\n", "ж€\\\t", "ж€\\\\\\t", "ж€\\ "},
    };
    for (const auto& d : dateien) {
        SCOPED_TRACE(d.name);
        const auto datei = tmp.pfad() / d.name;
        std::string text, json = "{\"file\": \"exists\", \"found\": true, \"text\": \"", klar = "700000   ";
        for (int i = 0; i < 30000; ++i) {
            text += d.stueck;
            json += d.jsonStueck;
            klar += d.klarStueck;
        }
        json += "\"}\n";
        klar += "\n";
        std::ofstream(datei, std::ios::binary) << d.kopf << text << d.fuss;
        EXPECT_TRUE(starte({"text", "--json", datei.string(), "700000"}).aus == json);
        EXPECT_TRUE(starte({"text", datei.string(), "700000"}).aus == klar);
    }
}

// The overview names each command with its call; each command's own help has
// its call, its options, an example and the exit statuses, and nothing of the
// other commands. Help after a command does not run it.
TEST(CliHilfe, JederBefehlMitEigenerHilfe) {
    const struct {
        const char* befehl;
        std::vector<const char*> enthaelt;
    } befehle[] = {
        {"db2",
         {"quabit-cli db2 [-l N] [-s INI] [-t DATEI] [-j] NUMMER... | [-0] -", "-l, --layout N", "-s, --settings INI",
          "-t, --text DATEI", "-j, --json", "-0, --null", "quabit-cli db2 510102",
          "quabit-cli db2 --text ALARM.COM 510102", "printf '%s\\0' 510102 700000 | quabit-cli db2 -0 -"}},
        {"adresse",
         {"quabit-cli adresse [-l N] [-s INI] [-j] ADRESSE... | [-0] -", "-0, --null",
          "quabit-cli adresse DB2.DBX 312.2"}},
        {"db18", {"quabit-cli db18 [-j] ART ELEMENT", "-j, --json", "quabit-cli db18 4 17"}},
        {"text", {"quabit-cli text [-j] DATEI NUMMER", "quabit-cli text ALZ.COM 700000"}},
        {"liste",
         {"quabit-cli liste [-l N] [-s INI] [--csv | -j] DATEI | -", "--csv",
          "quabit-cli liste --csv ALARM.COM > Alarme.csv", "unzip -p Archiv.zip ALARM.COM | quabit-cli liste -"}},
        {"symbol", {"quabit-cli symbol [-j] DATEI NAME", "quabit-cli symbol SAVE.SPF '$A_INSE[1]'"}},
    };
    const Ergebnis uebersicht = starte({"--help"});
    EXPECT_EQ(uebersicht.code, 0);
    EXPECT_NE(uebersicht.aus.find("R\u00fcckgabewert:"), std::string::npos);
    for (const auto& b : befehle) {
        SCOPED_TRACE(b.befehl);
        EXPECT_NE(uebersicht.aus.find(b.enthaelt[0]), std::string::npos) << b.enthaelt[0];
        const Ergebnis e = starte({b.befehl, "--help"});
        EXPECT_EQ(e.code, 0);
        EXPECT_EQ(e.fehler, "");
        EXPECT_EQ(e.aus.rfind("quabit-cli " + std::string(b.befehl) + " - ", 0), 0u) << e.aus;
        for (const char* teil :
             {"Aufruf:", "Optionen:", "Beispiel", "R\u00fcckgabewert:\n  0  ", "  2  falscher Aufruf"})
            EXPECT_NE(e.aus.find(teil), std::string::npos) << teil;
        // The options and the examples stand in the command's own help.
        for (std::size_t i = 1; i < b.enthaelt.size(); ++i)
            EXPECT_NE(e.aus.find(b.enthaelt[i]), std::string::npos) << b.enthaelt[i];
        for (const auto& andere : befehle) {
            if (andere.befehl != b.befehl) {
                EXPECT_EQ(e.aus.find("quabit-cli " + std::string(andere.befehl) + " "), std::string::npos)
                    << andere.befehl;
            }
        }
        EXPECT_EQ(starte({"-h", b.befehl}).aus, e.aus);
        EXPECT_EQ(starte({b.befehl, "-j", "-h", "x"}).aus, e.aus);
    }
}

// The help names the number of each of the ten signal arrays that db18 takes as ART.
TEST(CliHilfe, Db18NenntJedeArtNummer) {
    const char* const felder[] = {"SPL_DATA.INSEP",     "SPL_DATA.OUTSEP",    "SPL_DATA.INSIP",   "SPL_DATA.OUTSIP",
                                  "SPL_DATA.MARKERSIP", "SPL_DELTA.INSEP",    "SPL_DELTA.OUTSEP", "SPL_DELTA.INSIP",
                                  "SPL_DELTA.OUTSIP",   "SPL_DELTA.MARKERSIP"};
    const std::string hilfe = starte({"db18", "--help"}).aus;
    for (int art = 0; art < 10; ++art) {
        const std::string zeile = std::to_string(art) + " " + felder[art];
        EXPECT_NE(hilfe.find(zeile), std::string::npos) << zeile;
        // The number and the name lead to the same array.
        EXPECT_EQ(starte({"db18", std::to_string(art), "1"}).aus, starte({"db18", felder[art], "1"}).aus) << art;
    }
}

} // namespace
