// Runs the real quabit-cli binary: arguments, standard input, working folder
// in; standard output, standard error and exit code out.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kDaten = QUABIT_CLI_DATEN; // fixture folder
const std::string kProgramm = QUABIT_CLI;

// Everything a case makes in the temporary folder starts with this name.
std::string eigenerName() { return "quabit_cli_" + std::to_string(::getpid()); }

// A run leaves the temporary folder as it found it.
class KeineReste : public ::testing::Environment {
public:
    void TearDown() override {
        for (const auto& e : std::filesystem::directory_iterator(::testing::TempDir()))
            EXPECT_NE(e.path().filename().string().rfind(eigenerName(), 0), 0u) << "left behind: " << e.path();
    }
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

struct Ergebnis {
    std::string aus, fehler;
    int code = -1;
};

std::string liesDatei(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Where standard output goes: a file the test reads, or a place that refuses
// every write (aus stays empty then).
enum class Ziel { Datei, Voll, PipeZu, Geschlossen };

// "@D@" in an argument stands for the fixture folder.
Ergebnis starte(std::vector<std::string> args, const std::string& eingabe = {}, const std::string& ordner = {},
                Ziel ziel = Ziel::Datei) {
    const Arbeitsordner tmp("lauf");
    const auto ein = tmp.pfad() / "ein", aus = tmp.pfad() / "aus", fehler = tmp.pfad() / "fehler";
    std::ofstream(ein, std::ios::binary) << eingabe;

    for (std::string& a : args)
        for (std::size_t p; (p = a.find("@D@")) != std::string::npos;) a.replace(p, 3, kDaten);
    std::vector<char*> argv{const_cast<char*>(kProgramm.c_str())};
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    // A pipe whose reading end is closed before the program starts.
    int pipeZu[2] = {-1, -1};
    if (ziel == Ziel::PipeZu) {
        if (::pipe(pipeZu) != 0) return {};
        ::close(pipeZu[0]);
    }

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
    ::waitpid(pid, &status, 0);
    Ergebnis e;
    // A signal (a crash) shows as a code no case expects.
    e.code = WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
    if (ziel == Ziel::Datei) e.aus = liesDatei(aus);
    e.fehler = liesDatei(fehler);
    return e;
}

// ---- results: exact standard output, exit 0 ---------------------------------

struct Fall {
    const char* name;
    std::vector<std::string> args;
    std::string eingabe;
    std::string ausgabe;
    std::string ordner = {};
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

class Ergebnisse : public ::testing::TestWithParam<Fall> {};

TEST_P(Ergebnisse, GenaueAusgabe) {
    const Fall& f = GetParam();
    const Ergebnis e = starte(f.args, f.eingabe, f.ordner);
    EXPECT_EQ(e.code, 0) << e.fehler;
    EXPECT_EQ(e.aus, f.ausgabe);
    EXPECT_EQ(e.fehler, "");
}

const Fall kErgebnisse[] = {
    // db2, plain: input, address, reaction, error, tab-separated; blanks kept.
    {"db2_klartext",
     {"db2", "510102", "400000", "70000", "7a0000"},
     "",
     "510102\tDB2.DBX 312.2\tKanal 1 - Art : Fehler - Reaktion : Vorschub- und Einlesesperre \t \n"
     "400000\t\t \tBereich unbekannt \n"
     "70000\t\t \tAnzahl der eingegebene Zeichen zu klein !\n"
     "7a0000\t\t\t'a' ist kein gültiger Integerwert\n"},
    {"db2_layout0_umlaut_im_fehler",
     {"db2", "--layout", "0", "603200", "601800"},
     "",
     "603200\t\t \tAchs-/Spindelnummer größer 31 \n"
     "601800\tDB2.DBX 178.0\tAchse/Spindel 18 - Art : Fehler - Reaktion : Vorschub Halt bzw. Spindel-Halt \t \n"},
    {"db2_json_angenommen_abgelehnt",
     {"db2", "--json", "--layout=2", "706363", "703200", "510032"},
     "",
     R"j({"input": "706363", "accepted": true, "error": " ", "reaction": "Userbereich 63 - Art : Meldung - ohne Reaktion (Art nach Standart DB5)", "address": "DB2.DBX 1065.7", "byte": 1065, "bit": 7})j"
     "\n"
     R"j({"input": "703200", "accepted": true, "error": " ", "reaction": "Userbereich 32 - Art : Fehler - ohne Reaktion (Art nach Standart DB5)", "address": "DB2.DBX 810.0", "byte": 810, "bit": 0})j"
     "\n"
     R"j({"input": "510032", "accepted": false, "error": "lf. Nummer zu groß ", "reaction": " ", "address": "", "byte": null, "bit": null})j"
     "\n"},
    {"db2_json_layout0_kanal9",
     {"db2", "--layout", "0", "--json", "591315"},
     "",
     R"j({"input": "591315", "accepted": false, "error": "Kanal 9 nicht bei ExtendAlMsg = FALSE", "reaction": " ", "address": "", "byte": null, "bit": null})j"
     "\n"},
    // Symbolic layout: byte and bit still hold the absolute address.
    {"db2_json_symbolisch",
     {"db2", "--layout", "3", "--json", "510102"},
     "",
     R"j({"input": "510102", "accepted": true, "error": " ", "reaction": "Kanal 1 - Art : Fehler - Reaktion : Vorschub- und Einlesesperre ", "address": "\"LBP_AlarmMsgs\".ChanA[1].FDD_RID_5C01xx[2]", "byte": 312, "bit": 2})j"
     "\n"},
    // The input is echoed as given; only its first six characters are converted.
    {"db2_json_mehr_als_sechs_zeichen",
     {"db2", "--json", "7000001 Rest"},
     "",
     R"j({"input": "7000001 Rest", "accepted": true, "error": " ", "reaction": "Userbereich 0 - Art : Fehler - ohne Reaktion", "address": "DB2.DBX 554.0", "byte": 554, "bit": 0})j"
     "\n"},
    {"db2_json_formatfehler_umlaut",
     {"db2", "--json", "7ä0000", "70000ß"},
     "",
     "{\"input\": \"7ä0000\", \"failure\": \"'ä' ist kein gültiger Integerwert\"}\n"
     "{\"input\": \"70000ß\", \"failure\": \"'ß' ist kein gültiger Integerwert\"}\n"},
    {"db2_nummer_mit_minus_nach_doppelstrich",
     {"db2", "--", "-70000"},
     "",
     "-70000\t\t\t'-' ist kein gültiger Integerwert\n"},
    // Standard input: CR LF and LF, an empty line, a last line without line end.
    {"db2_stdin_crlf",
     {"db2", "--json", "-"},
     "700000\r\n510102\n\r\n600115",
     R"j({"input": "700000", "accepted": true, "error": " ", "reaction": "Userbereich 0 - Art : Fehler - ohne Reaktion", "address": "DB2.DBX 554.0", "byte": 554, "bit": 0})j"
     "\n"
     R"j({"input": "510102", "accepted": true, "error": " ", "reaction": "Kanal 1 - Art : Fehler - Reaktion : Vorschub- und Einlesesperre ", "address": "DB2.DBX 312.2", "byte": 312, "bit": 2})j"
     "\n"
     R"j({"input": "", "accepted": false, "error": "Anzahl der eingegebene Zeichen zu klein !", "reaction": " ", "address": "", "byte": null, "bit": null})j"
     "\n"
     R"j({"input": "600115", "accepted": true, "error": " ", "reaction": "Achse/Spindel 1 - Art : Meldung - Reaktion : Vorschub Halt bzw. Spindel-Halt ", "address": "DB2.DBX 491.7", "byte": 491, "bit": 7})j"
     "\n"},
    // Quotes, backslashes and control characters are escaped; a byte that is
    // not UTF-8 is echoed as U+FFFD and converts as "?".
    {"db2_stdin_json_escapes",
     {"db2", "--json", "-"},
     "\"\\\x01\t00\n\xFF" "00000\n",
     "{\"input\": \"\\\"\\\\\\u0001\\t00\", \"failure\": \"'\\\"' ist kein gültiger Integerwert\"}\n"
     "{\"input\": \"\xEF\xBF\xBD" "00000\", \"failure\": \"'?' ist kein gültiger Integerwert\"}\n"},
    {"db2_stdin_klartext",
     {"db2", "--layout", "1", "-"},
     "501100\r\n",
     "501100\tDB2.DBX 484.0\tKanal 10 - Art : Fehler - Reaktion : Vorschubsperre GEO-Achse 1 \t \n"},
    // A byte order mark is skipped at the start of the input only.
    {"db2_stdin_bom",
     {"db2", "-"},
     "\xEF\xBB\xBF" "700000\n\xEF\xBB\xBF" "510102\n",
     "700000\tDB2.DBX 554.0\tUserbereich 0 - Art : Fehler - ohne Reaktion\t \n"
     "\xEF\xBB\xBF" "510102\t\t\t'?' ist kein gültiger Integerwert\n"},
    {"db2_stdin_letzte_zeile_cr_ohne_lf",
     {"db2", "--json", "-"},
     "700000\n600115\r",
     R"j({"input": "700000", "accepted": true, "error": " ", "reaction": "Userbereich 0 - Art : Fehler - ohne Reaktion", "address": "DB2.DBX 554.0", "byte": 554, "bit": 0})j"
     "\n"
     R"j({"input": "600115", "accepted": true, "error": " ", "reaction": "Achse/Spindel 1 - Art : Meldung - Reaktion : Vorschub Halt bzw. Spindel-Halt ", "address": "DB2.DBX 491.7", "byte": 491, "bit": 7})j"
     "\n"},
    // Tab-separated: a tab or another control character (C0, DEL, C1) in any
    // field is a blank, so the columns hold.
    {"db2_klartext_steuerzeichen",
     {"db2", "7\t0000", "70000\x7F", "\xC2\x85" "00000", "700000\x01x"},
     "",
     "7 0000\t\t\t' ' ist kein gültiger Integerwert\n"
     "70000 \t\t\t' ' ist kein gültiger Integerwert\n"
     " 00000\t\t\t'?' ist kein gültiger Integerwert\n"
     "700000 x\tDB2.DBX 554.0\tUserbereich 0 - Art : Fehler - ohne Reaktion\t \n"},
    // Each byte of a malformed sequence is echoed as U+FFFD.
    {"db2_stdin_klartext_ungueltiges_utf8",
     {"db2", "-"},
     "\xFF" "00000\n70000\xC3\n\xED\xA0\x80" "00000\n",
     "\xEF\xBF\xBD" "00000\t\t\t'?' ist kein gültiger Integerwert\n"
     "70000\xEF\xBF\xBD\t\t\t'?' ist kein gültiger Integerwert\n"
     "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD" "00000\t\t\t'?' ist kein gültiger Integerwert\n"},

    // --settings: section DB2 only, comments and other sections ignored, blanks
    // and tabs trimmed, an empty value stays empty, absent keys take their
    // default, names cut to 20 characters, Windows-1252 shown as UTF-8.
    {"db2_settings_kanal",
     {"db2", "--layout", "3", "--settings", "@D@/Quabit.ini", "510102", "500000"},
     "",
     "510102\t\"LBP_AlarmMsgs_Lang_1\".Kanäle[1].FDD_RID_5C01xx[2]\t"
     "Kanal 1 - Art : Fehler - Reaktion : Vorschub- und Einlesesperre \t \n"
     "500000\t\"LBP_AlarmMsgs_Lang_1\".Kanäle[10].FDD_5C00xx[0]\t"
     "Kanal 10 - Art : Fehler - Reaktion : Vorschubsperre \t \n"},
    {"db2_settings_achse_user_60_zeichen",
     {"db2", "--layout", "3", "--json", "--settings", "@D@/Quabit.ini", "600115", "706363"},
     "",
     R"j({"input": "600115", "accepted": true, "error": " ", "reaction": "Achse/Spindel 1 - Art : Meldung - Reaktion : Vorschub Halt bzw. Spindel-Halt ", "address": "\"LBP_AlarmMsgs_Lang_1\".[1].AAFdStop60AAxx[15]", "byte": 491, "bit": 7})j"
     "\n"
     R"j({"input": "706363", "accepted": true, "error": " ", "reaction": "Userbereich 63 - Art : Meldung - ohne Reaktion (Art nach Standart DB5)", "address": "\"LBP_AlarmMsgs_Lang_1\".Nutzerbereich_Alarme[63].Anwenderalar", "byte": 1065, "bit": 7})j"
     "\n"},
    // A damaged file (LF, entry before any section, line without "=", binary
    // junk, "=" in the value, no final line end): every readable key counts.
    {"db2_settings_kaputt",
     {"db2", "--layout", "3", "--settings", "@D@/kaputt.ini", "600115", "700000", "510102"},
     "",
     "600115\t\"LBP_AlarmMsgs\".Achs=e[1].AAFdStop60AAxx[15]\t"
     "Achse/Spindel 1 - Art : Meldung - Reaktion : Vorschub Halt bzw. Spindel-Halt \t \n"
     "700000\t\"LBP_AlarmMsgs\".Mit Leerzeichen inne[0].OhneZeilenende[0]\t"
     "Userbereich 0 - Art : Fehler - ohne Reaktion (Art nach Standart DB5)\t \n"
     "510102\t\"LBP_AlarmMsgs\".ChanA[1].FDD_RID_5C01xx[2]\t"
     "Kanal 1 - Art : Fehler - Reaktion : Vorschub- und Einlesesperre \t \n"},
    {"db2_settings_leer_standardnamen",
     {"db2", "--layout", "3", "--settings", "@D@/leer.ini", "600115"},
     "",
     "600115\t\"LBP_AlarmMsgs\".AxisA[1].AAFdStop60AAxx[15]\t"
     "Achse/Spindel 1 - Art : Meldung - Reaktion : Vorschub Halt bzw. Spindel-Halt \t \n"},
    {"db2_settings_relativ",
     {"db2", "--layout", "3", "--settings", "Quabit.ini", "510102"},
     "",
     "510102\t\"LBP_AlarmMsgs_Lang_1\".Kanäle[1].FDD_RID_5C01xx[2]\t"
     "Kanal 1 - Art : Fehler - Reaktion : Vorschub- und Einlesesperre \t \n",
     kDaten},
    // A NUL in the input is a character like any other: the message keeps it
    // (and what follows it), JSON escapes it.
    {"db2_json_nul",
     {"db2", "--json", "-"},
     std::string("5101\0" "2\n", 7),
     "{\"input\": \"5101\\u00002\", \"failure\": \"'\\u0000' ist kein g\u00fcltiger Integerwert\"}\n"},
    // The names only shape the symbolic address.
    // Names with a tab, DEL and the Windows-1252 bytes that stand for C1
    // controls (0x81, 0x9D): blanks in the tab-separated address.
    {"db2_settings_steuerzeichen_klartext",
     {"db2", "--layout", "3", "--settings", "@D@/steuerzeichen.ini", "510102"},
     "",
     "510102\t\"LBP Alarm\".Ka n al [1].FDD_RID_5C01xx[2]\t"
     "Kanal 1 - Art : Fehler - Reaktion : Vorschub- und Einlesesperre \t \n"},
    {"db2_settings_absolut",
     {"db2", "--settings", "@D@/Quabit.ini", "510102"},
     "",
     "510102\tDB2.DBX 312.2\tKanal 1 - Art : Fehler - Reaktion : Vorschub- und Einlesesperre \t \n"},

    // db18
    {"db18_klartext",
     {"db18", "0", "1"},
     "",
     "DB18.DBX 38.0\tSPL Eingang : SPL_DATA.INSEP[1]\t$A_INSE[1]\n"},
    {"db18_json_name_gekuerzt",
     {"db18", "--json", "9", "10"},
     "",
     R"j({"kind": 9, "element": 10, "byte": 111, "bit": 1, "address": "DB18.DBX 111.1", "description": "Pegelunterschied NC-PLC : SPL_DELTA.MARKERSIP[10]", "name": "$A_DELTA.MARKERSI[10"})j"
     "\n"},
    {"db18_feldname",
     {"db18", "--json", "spl_data.markersip", "17"},
     "",
     R"j({"kind": 4, "element": 17, "byte": 72, "bit": 0, "address": "DB18.DBX 72.0", "description": "SPL Anwender : SPL_DATA.MARKERSIP[17]", "name": "$A_MARKERSI[17]"})j"
     "\n"},

    // text: matching lines joined; control characters and Windows-1252 in the file.
    {"text_zwei_zeilen_crlf",
     {"text", "--json", "@D@/alarme.com", "700000"},
     "",
     R"j({"file": "exists", "found": true, "text": "Beispieltext mit Änderung"})j"
     "\n"},
    {"text_json_escapes",
     {"text", "--json", "@D@/alarme.com", "700001"},
     "",
     R"j({"file": "exists", "found": true, "text": "Tab\there \u0001 \\ und über"})j"
     "\n"},
    {"text_klartext",
     {"text", "@D@/alarme.com", "7000009"},
     "",
     "700000   Beispieltext mit Änderung\n"},
    {"text_zeile_zu_kurz",
     {"text", "@D@/alarme.com", "700003"},
     "",
     "Kein Text zur Nummer gefunden\n"},
    {"text_json_nicht_gefunden",
     {"text", "--json", "@D@/alarme.com", "700002"},
     "",
     R"j({"file": "exists", "found": false, "text": ""})j"
     "\n"},
    {"text_relativer_pfad",
     {"text", "--json", "alarme.com", "700000"},
     "",
     R"j({"file": "exists", "found": true, "text": "Beispieltext mit Änderung"})j"
     "\n",
     kDaten},
    {"text_datei_fehlt",
     {"text", "--json", "@D@/gibt_es_nicht.com", "700000"},
     "",
     R"j({"file": "missing", "found": false, "text": ""})j"
     "\n"},
    {"text_platzhalter",
     {"text", "C:\\*.COM", "700000"},
     "",
     "Datei nicht vorhanden\n"},

    // symbol: comment line skipped, name upper-cased, symbol as written.
    {"symbol_gefunden",
     {"symbol", "--json", "@D@/save.spf", "$A_INSE[1]"},
     "",
     R"j({"outcome": "found", "symbol": "Not_Halt_Kanal1"})j"
     "\n"},
    {"symbol_klein_geschrieben",
     {"symbol", "save.spf", "$a_outse[2]"},
     "",
     "tür_zu_links\n",
     kDaten},
    // 21 characters cut to 20, as the file's name is.
    {"symbol_name_gekuerzt",
     {"symbol", "--json", "@D@/save.spf", "$A_DELTA.MARKERSI[10]"},
     "",
     R"j({"outcome": "found", "symbol": "Ganz_Langes_Symbol"})j"
     "\n"},
    {"symbol_nicht_definiert",
     {"symbol", "--json", "@D@/save.spf", "$A_INSE[2]"},
     "",
     R"j({"outcome": "not_defined", "symbol": ""})j"
     "\n"},
    {"symbol_keine_definition",
     {"symbol", "--json", "@D@/alarme.com", "$A_INSE[1]"},
     "",
     R"j({"outcome": "no_definition", "symbol": ""})j"
     "\n"},
    {"symbol_datei_fehlt",
     {"symbol", "--json", "", "$A_INSE[1]"},
     "",
     R"j({"outcome": "missing", "symbol": ""})j"
     "\n"},
    {"symbol_klartext_nicht_definiert",
     {"symbol", "@D@/save.spf", "$A_INSE[2]"},
     "",
     "Keine Symbolik vorhanden\n"},
};

INSTANTIATE_TEST_SUITE_P(Cli, Ergebnisse, ::testing::ValuesIn(kErgebnisse),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- failures: exit code, one German line on standard error, nothing on standard output

struct FehlerFall {
    const char* name;
    std::vector<std::string> args;
    int code;
    std::string meldungEnthaelt;
    Ziel ziel = Ziel::Datei;
    std::string eingabe = {};
};

void PrintTo(const FehlerFall& f, std::ostream* os) { *os << f.name; }

class Fehler : public ::testing::TestWithParam<FehlerFall> {};

TEST_P(Fehler, MeldungUndCode) {
    const FehlerFall& f = GetParam();
    const Ergebnis e = starte(f.args, f.eingabe, {}, f.ziel);
    EXPECT_EQ(e.code, f.code) << e.fehler;
    EXPECT_EQ(e.aus, "");
    ASSERT_FALSE(e.fehler.empty());
    EXPECT_EQ(e.fehler.rfind("quabit-cli: ", 0), 0u) << e.fehler;
    EXPECT_EQ(e.fehler.find('\n'), e.fehler.size() - 1) << "one line: " << e.fehler;
    EXPECT_NE(e.fehler.find(f.meldungEnthaelt), std::string::npos) << e.fehler;
}

const FehlerFall kFehler[] = {
    {"kein_befehl", {}, 2, "kein Befehl"},
    {"unbekannter_befehl", {"db3", "1"}, 2, "unbekannter Befehl 'db3'"},
    {"unbekannte_option", {"db2", "--lay", "1", "700000"}, 2, "unbekannte Option '--lay'"},
    {"negative_nummer_ohne_doppelstrich", {"db2", "-70000"}, 2, "unbekannte Option '-70000'"},
    {"layout_zu_gross", {"db2", "--layout", "4", "700000"}, 2, "'4'"},
    {"layout_negativ", {"db2", "--layout=-1", "700000"}, 2, "'-1'"},
    {"layout_keine_zahl", {"db2", "--layout", "eins", "700000"}, 2, "'eins'"},
    {"layout_ohne_wert", {"db2", "700000", "--layout"}, 2, "--layout erwartet einen Wert"},
    {"db2_ohne_nummer", {"db2", "--json"}, 2, "db2 erwartet"},
    {"db2_stdin_und_nummer", {"db2", "-", "700000"}, 2, "allein"},
    {"db18_art_zu_gross", {"db18", "10", "1"}, 2, "ART"},
    {"db18_art_unbekannt", {"db18", "SPL_DATA.X", "1"}, 2, "ART"},
    {"db18_element_0", {"db18", "0", "0"}, 2, "ELEMENT"},
    {"db18_element_65", {"db18", "0", "65"}, 2, "ELEMENT"},
    {"db18_element_keine_zahl", {"db18", "0", "1.5"}, 2, "ELEMENT"},
    {"db18_ein_argument", {"db18", "0"}, 2, "db18 erwartet"},
    {"text_ein_argument", {"text", "@D@/alarme.com"}, 2, "text erwartet"},
    {"symbol_drei_argumente", {"symbol", "a", "b", "c"}, 2, "symbol erwartet"},
    {"settings_fehlt", {"db2", "--settings", "@D@/fehlt.ini", "700000"}, 1, "fehlt.ini kann nicht gelesen werden"},
    {"settings_ordner", {"db2", "--settings", "@D@", "700000"}, 1, "kann nicht gelesen werden"},
    // A folder exists but cannot be read: the readers' input/output error.
    {"text_ordner", {"text", "@D@", "700000"}, 1, ""},
    {"symbol_ordner", {"symbol", "@D@", "$A_INSE[1]"}, 1, ""},
    // Standard output refuses the writes: a full disk, a pipe nobody reads, no
    // standard output at all. Every command says so and exits 1.
    {"hilfe_ausgabe_voll", {"--help"}, 1, "Die Ausgabe kann nicht geschrieben werden (Datenträger voll)", Ziel::Voll},
    {"version_ausgabe_voll", {"--version"}, 1, "Die Ausgabe kann nicht geschrieben werden", Ziel::Voll},
    {"befehl_hilfe_ausgabe_voll", {"db18", "--help"}, 1, "Die Ausgabe kann nicht geschrieben werden", Ziel::Voll},
    {"db2_stdin_ausgabe_voll", {"db2", "-"}, 1, "Die Ausgabe kann nicht geschrieben werden", Ziel::Voll, "700000\n"},
    {"text_ausgabe_voll", {"text", "@D@/alarme.com", "700000"}, 1, "Die Ausgabe kann nicht geschrieben werden", Ziel::Voll},
    {"hilfe_pipe_zu", {"--help"}, 1, "Die Ausgabe kann nicht geschrieben werden (Pipe", Ziel::PipeZu},
    {"version_pipe_zu", {"--version"}, 1, "Die Ausgabe kann nicht geschrieben werden", Ziel::PipeZu},
    {"db2_pipe_zu", {"db2", "--json", "700000"}, 1, "Die Ausgabe kann nicht geschrieben werden", Ziel::PipeZu},
    {"db18_pipe_zu", {"db18", "0", "1"}, 1, "Die Ausgabe kann nicht geschrieben werden", Ziel::PipeZu},
    {"symbol_pipe_zu", {"symbol", "@D@/save.spf", "$A_INSE[1]"}, 1, "Die Ausgabe kann nicht geschrieben werden", Ziel::PipeZu},
    {"version_ausgabe_geschlossen", {"--version"}, 1, "Die Ausgabe kann nicht geschrieben werden", Ziel::Geschlossen},
};

INSTANTIATE_TEST_SUITE_P(Cli, Fehler, ::testing::ValuesIn(kFehler),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CliDateien, OhneLeserechtFehlerUndCode1) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    const Arbeitsordner tmp("gesperrt");
    const auto datei = tmp.pfad() / "gesperrt.com";
    std::ofstream(datei) << "700000 0 0 \"x\"\n";
    ::chmod(datei.c_str(), 0);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"text", datei.string(), "700000"}, {"symbol", datei.string(), "$A_INSE[1]"},
          {"db2", "--settings", datei.string(), "700000"}}) {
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
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"db2", "--settings", datei, "700000"},
              {"text", datei, "700000"},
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
    std::string ein, erwartet;
    for (int i = 0; i < 300000; ++i) {
        const std::string nr = i % 3 == 0 ? "510102" : (i % 3 == 1 ? "7000001" : "");
        ein += nr + (i % 2 ? "\r\n" : "\n");
        if (nr.empty()) erwartet += "\t\t \tAnzahl der eingegebene Zeichen zu klein !\n";
        else if (nr == "510102") erwartet += "510102\tDB2.DBX 312.2\tKanal 1 - Art : Fehler - Reaktion : Vorschub- und Einlesesperre \t \n";
        else erwartet += "7000001\tDB2.DBX 554.0\tUserbereich 0 - Art : Fehler - ohne Reaktion\t \n";
    }
    const Ergebnis e = starte({"db2", "-"}, ein);
    EXPECT_EQ(e.code, 0);
    EXPECT_TRUE(e.aus == erwartet) << "output differs; sizes " << e.aus.size() << " / " << erwartet.size();
}

// A text longer than the output's pieces comes out whole, escaped and converted.
TEST(CliText, LangerTextStueckweise) {
    const Arbeitsordner tmp("lang");
    const auto datei = tmp.pfad() / "lang.com";
    std::string text, json = "{\"file\": \"exists\", \"found\": true, \"text\": \"", klar = "700000   ";
    for (int i = 0; i < 30000; ++i) {
        text += "\xFC\t\\";
        json += "ü\\t\\\\";
        klar += "ü\t\\";
    }
    json += "\"}\n";
    klar += "\n";
    std::ofstream(datei, std::ios::binary) << "700000 0 0 \"" << text << "\"\r\n";
    EXPECT_EQ(starte({"text", "--json", datei.string(), "700000"}).aus, json);
    EXPECT_EQ(starte({"text", datei.string(), "700000"}).aus, klar);
}

TEST(CliHilfe, JederBefehlMitBeispiel) {
    const Ergebnis e = starte({"--help"});
    EXPECT_EQ(e.code, 0);
    for (const char* beispiel : {"quabit-cli db2 510102", "quabit-cli db18 4 17", "quabit-cli text ALZ.COM 700000",
                                 "quabit-cli symbol SAVE.SPF '$A_INSE[1]'", "--settings INI", "--layout N"})
        EXPECT_NE(e.aus.find(beispiel), std::string::npos) << beispiel;
    // Help after a command works too and does not run it.
    EXPECT_EQ(starte({"db2", "--help"}).aus, e.aus);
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
