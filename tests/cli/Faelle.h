// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// The cases of quabit-cli's commands: arguments and standard input in, the
// exact standard output or the failure out. BefehleTest runs them in-process,
// CliTest through the built program.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace quabit::clitest {

using namespace std::string_literals; // "...\0..."s keeps the NULs

const std::string kDaten = QUABIT_CLI_DATEN; // fixture folder

// Where standard output goes: a place the test reads, or one that refuses the
// writes (aus stays empty then): a full disk, a pipe without reader, a closed
// standard output.
enum class Ziel { Datei, Voll, PipeZu, Geschlossen };

// What a run gave, in-process or through the built program.
struct Ergebnis {
    std::string aus, fehler;
    int code = -1;
};

// "@D@" in an argument stands for the fixture folder.
inline std::vector<std::string> mitDaten(std::vector<std::string> args) {
    for (std::string& a : args)
        for (std::size_t p; (p = a.find("@D@")) != std::string::npos;)
            a.replace(p, 3, kDaten);
    return args;
}

// ---- results: exact standard output, exit 0 ---------------------------------

struct Fall {
    const char* name;
    std::vector<std::string> args;
    std::string eingabe;
    std::string ausgabe;
    std::string ordner = {};
};

inline void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

// clang-format off
inline const Fall kErgebnisse[] = {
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
    // Of a line only its first 256 bytes count: up to there as ever (the CR
    // of CR LF not counted); a longer line is judged by its first six
    // characters like any other, shown cut between characters with "…", and
    // the next line is read as usual.
    {"db2_stdin_lange_zeilen",
     {"db2", "-"},
     "700000" + std::string(250, 'x') + "\r\n" +
         "510102" + std::string(251, 'x') + "\n" +
         "600115" + std::string(249, 'x') + "\xC3\xA4" "Rest\n" +
         "7a0000" + std::string(300, 'y'),
     "700000" + std::string(250, 'x') + "\tDB2.DBX 554.0\tUserbereich 0 - Art : Fehler - ohne Reaktion\t \n" +
         "510102" + std::string(250, 'x') + "\u2026\tDB2.DBX 312.2\tKanal 1 - Art : Fehler - Reaktion : Vorschub- und Einlesesperre \t \n" +
         "600115" + std::string(249, 'x') + "\u2026\tDB2.DBX 491.7\tAchse/Spindel 1 - Art : Meldung - Reaktion : Vorschub Halt bzw. Spindel-Halt \t \n" +
         "7a0000" + std::string(250, 'y') + "\u2026\t\t\t'a' ist kein g\u00fcltiger Integerwert\n"},
    // Line and paragraph separators and bidi controls are blanks too (a
    // script splitting lines, a terminal reordering the rest of the line).
    {"db2_klartext_zeilentrenner_und_schreibrichtung",
     {"db2", "700000\u2028x", "\u202E700000", "70000\u2069"},
     "",
     "700000 x\tDB2.DBX 554.0\tUserbereich 0 - Art : Fehler - ohne Reaktion\t \n"
     " 700000\t\t\t'?' ist kein g\u00fcltiger Integerwert\n"
     "70000 \t\t\t'?' ist kein g\u00fcltiger Integerwert\n"},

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
    // A NUL behind the six characters fails the line alike: the numbers of
    // "printf '%s\\0'" must not pass as the first one. -0 would read them.
    {"db2_stdin_nul_hinter_der_nummer",
     {"db2", "--json", "-"},
     "510102\0" "700000\0" "\n700000\n600115\0"s,
     "{\"input\": \"510102\\u0000700000\\u0000\", \"failure\": \"'\\u0000' ist kein g\u00fcltiger Integerwert\"}\n"
     R"j({"input": "700000", "accepted": true, "error": " ", "reaction": "Userbereich 0 - Art : Fehler - ohne Reaktion", "address": "DB2.DBX 554.0", "byte": 554, "bit": 0})j"
     "\n"
     "{\"input\": \"600115\\u0000\", \"failure\": \"'\\u0000' ist kein g\u00fcltiger Integerwert\"}\n"},
    {"db2_stdin_nul_klartext",
     {"db2", "-"},
     "510102\0" "700000\n"s,
     "510102 700000\t\t\t' ' ist kein g\u00fcltiger Integerwert\n"},
    // -0: each number ends with NUL; a CR or LF is part of the value (only
    // the first six characters count), the last needs no NUL, an empty one
    // is a value too. Short options go together.
    {"db2_stdin_null",
     {"db2", "-j0", "-"},
     "510102\0" "700000\r\0" "\n600115\0" "\0" "7a0000"s,
     R"j({"input": "510102", "accepted": true, "error": " ", "reaction": "Kanal 1 - Art : Fehler - Reaktion : Vorschub- und Einlesesperre ", "address": "DB2.DBX 312.2", "byte": 312, "bit": 2})j"
     "\n"
     R"j({"input": "700000\r", "accepted": true, "error": " ", "reaction": "Userbereich 0 - Art : Fehler - ohne Reaktion", "address": "DB2.DBX 554.0", "byte": 554, "bit": 0})j"
     "\n"
     "{\"input\": \"\\n600115\", \"failure\": \"'\\n' ist kein g\u00fcltiger Integerwert\"}\n"
     R"j({"input": "", "accepted": false, "error": "Anzahl der eingegebene Zeichen zu klein !", "reaction": " ", "address": "", "byte": null, "bit": null})j"
     "\n"
     "{\"input\": \"7a0000\", \"failure\": \"'a' ist kein g\u00fcltiger Integerwert\"}\n"},
    // The bound of 256 bytes holds for NUL-separated values too.
    {"db2_stdin_null_lang",
     {"db2", "--null", "-"},
     "510102" + std::string(300, 'x') + "\0"s + "700000",
     "510102" + std::string(250, 'x') + "\u2026\tDB2.DBX 312.2\tKanal 1 - Art : Fehler - Reaktion : Vorschub- und Einlesesperre \t \n"
     "700000\tDB2.DBX 554.0\tUserbereich 0 - Art : Fehler - ohne Reaktion\t \n"},
    // Short options with their values: -l3, -s INI, -t DATEI.
    {"db2_kurze_optionen",
     {"db2", "-l3", "-s", "@D@/Quabit.ini", "-j", "510102"},
     "",
     R"j({"input": "510102", "accepted": true, "error": " ", "reaction": "Kanal 1 - Art : Fehler - Reaktion : Vorschub- und Einlesesperre ", "address": "\"LBP_AlarmMsgs_Lang_1\".Kanäle[1].FDD_RID_5C01xx[2]", "byte": 312, "bit": 2})j"
     "\n"},
    {"db2_kurze_optionen_layout_getrennt",
     {"db2", "-jl", "0", "-t", "@D@/alarme.com", "700001"},
     "",
     R"j({"input": "700001", "accepted": true, "error": " ", "reaction": "Userbereich 0 - Art : Fehler - ohne Reaktion", "address": "DB2.DBX 180.1", "byte": 180, "bit": 1, "text": "Tab\there \u0001 \\ und über"})j"
     "\n"},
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

    // db2 --text: the text of each number as the lookup joins it, a fifth
    // column; none after the number-format failure, as in the window.
    {"db2_text_klartext",
     {"db2", "--text", "@D@/alarme.com", "700000", "700001", "700002", "70000", "7a0000", "400000"},
     "",
     "700000\tDB2.DBX 554.0\tUserbereich 0 - Art : Fehler - ohne Reaktion\t \tBeispieltext mit Änderung\n"
     "700001\tDB2.DBX 554.1\tUserbereich 0 - Art : Fehler - ohne Reaktion\t \tTab here   \\ und über\n"
     "700002\tDB2.DBX 554.2\tUserbereich 0 - Art : Fehler - ohne Reaktion\t \t\n"
     "70000\t\t \tAnzahl der eingegebene Zeichen zu klein !\t\n"
     "7a0000\t\t\t'a' ist kein gültiger Integerwert\t\n"
     "400000\t\t \tBereich unbekannt \t\n"},
    {"db2_text_json",
     {"db2", "--json", "--text=@D@/alarme.com", "--layout", "0", "700001", "700002", "7a0000"},
     "",
     R"j({"input": "700001", "accepted": true, "error": " ", "reaction": "Userbereich 0 - Art : Fehler - ohne Reaktion", "address": "DB2.DBX 180.1", "byte": 180, "bit": 1, "text": "Tab\there \u0001 \\ und über"})j"
     "\n"
     R"j({"input": "700002", "accepted": true, "error": " ", "reaction": "Userbereich 0 - Art : Fehler - ohne Reaktion", "address": "DB2.DBX 180.2", "byte": 180, "bit": 2, "text": null})j"
     "\n"
     "{\"input\": \"7a0000\", \"failure\": \"'a' ist kein gültiger Integerwert\"}\n"},
    // A refused number is looked up too; a number asked twice gives its text twice.
    {"db2_text_stdin_abgelehnt_und_wiederholt",
     {"db2", "--json", "--text", "alarme.com", "-"},
     "7000001\n700000\n",
     R"j({"input": "7000001", "accepted": true, "error": " ", "reaction": "Userbereich 0 - Art : Fehler - ohne Reaktion", "address": "DB2.DBX 554.0", "byte": 554, "bit": 0, "text": "Beispieltext mit Änderung"})j"
     "\n"
     R"j({"input": "700000", "accepted": true, "error": " ", "reaction": "Userbereich 0 - Art : Fehler - ohne Reaktion", "address": "DB2.DBX 554.0", "byte": 554, "bit": 0, "text": "Beispieltext mit Änderung"})j"
     "\n",
     kDaten},
    // More than a few numbers: the file is read once for all of them, with
    // the same texts and rows as one by one.
    {"db2_text_viele_nummern",
     {"db2", "--text", "@D@/alarme.com", "-"},
     "700000\n700001\n700002\n700003\n70000\n7a0000\n400000\n7000001\n700000\n510102\n600115\n591000\n703200\n",
     "700000\tDB2.DBX 554.0\tUserbereich 0 - Art : Fehler - ohne Reaktion\t \tBeispieltext mit Änderung\n"
     "700001\tDB2.DBX 554.1\tUserbereich 0 - Art : Fehler - ohne Reaktion\t \tTab here   \\ und über\n"
     "700002\tDB2.DBX 554.2\tUserbereich 0 - Art : Fehler - ohne Reaktion\t \t\n"
     "700003\tDB2.DBX 554.3\tUserbereich 0 - Art : Fehler - ohne Reaktion\t \t\n"
     "70000\t\t \tAnzahl der eingegebene Zeichen zu klein !\t\n"
     "7a0000\t\t\t'a' ist kein gültiger Integerwert\t\n"
     "400000\t\t \tBereich unbekannt \t\n"
     "7000001\tDB2.DBX 554.0\tUserbereich 0 - Art : Fehler - ohne Reaktion\t \tBeispieltext mit Änderung\n"
     "700000\tDB2.DBX 554.0\tUserbereich 0 - Art : Fehler - ohne Reaktion\t \tBeispieltext mit Änderung\n"
     "510102\tDB2.DBX 312.2\tKanal 1 - Art : Fehler - Reaktion : Vorschub- und Einlesesperre \t \t\n"
     "600115\tDB2.DBX 491.7\tAchse/Spindel 1 - Art : Meldung - Reaktion : Vorschub Halt bzw. Spindel-Halt \t \t\n"
     "591000\t\t \tKanalsperre unbekannt \t\n"
     "703200\t\t \tUserbereich 32 nur bei Sinumerik ONE\t\n"},
    {"db2_text_viele_nummern_ts",
     {"db2", "--json", "--text", "@D@/../reffiles/ALARM_de.ts", "700000", "700001", "700002", "700003", "510102",
      "600115", "591000", "703200", "400000", "700000"},
     "",
     R"j({"input": "700000", "accepted": true, "error": " ", "reaction": "Userbereich 0 - Art : Fehler - ohne Reaktion", "address": "DB2.DBX 554.0", "byte": 554, "bit": 0, "text": "Not-Halt betätigt - zweiter Teil"})j"
     "\n"
     R"j({"input": "700001", "accepted": true, "error": " ", "reaction": "Userbereich 0 - Art : Fehler - ohne Reaktion", "address": "DB2.DBX 554.1", "byte": 554, "bit": 1, "text": "Tür offen & Schutzgitter <X1>"})j"
     "\n"
     R"j({"input": "700002", "accepted": true, "error": " ", "reaction": "Userbereich 0 - Art : Fehler - ohne Reaktion", "address": "DB2.DBX 554.2", "byte": 554, "bit": 2, "text": ""})j"
     "\n"
     R"j({"input": "700003", "accepted": true, "error": " ", "reaction": "Userbereich 0 - Art : Fehler - ohne Reaktion", "address": "DB2.DBX 554.3", "byte": 554, "bit": 3, "text": null})j"
     "\n"
     R"j({"input": "510102", "accepted": true, "error": " ", "reaction": "Kanal 1 - Art : Fehler - Reaktion : Vorschub- und Einlesesperre ", "address": "DB2.DBX 312.2", "byte": 312, "bit": 2, "text": "Kanal 1 Vorschub gesperrt"})j"
     "\n"
     R"j({"input": "600115", "accepted": true, "error": " ", "reaction": "Achse/Spindel 1 - Art : Meldung - Reaktion : Vorschub Halt bzw. Spindel-Halt ", "address": "DB2.DBX 491.7", "byte": 491, "bit": 7, "text": null})j"
     "\n"
     R"j({"input": "591000", "accepted": false, "error": "Kanalsperre unbekannt ", "reaction": " ", "address": "", "byte": null, "bit": null, "text": null})j"
     "\n"
     R"j({"input": "703200", "accepted": false, "error": "Userbereich 32 nur bei Sinumerik ONE", "reaction": " ", "address": "", "byte": null, "bit": null, "text": null})j"
     "\n"
     R"j({"input": "400000", "accepted": false, "error": "Bereich unbekannt ", "reaction": " ", "address": "", "byte": null, "bit": null, "text": null})j"
     "\n"
     R"j({"input": "700000", "accepted": true, "error": " ", "reaction": "Userbereich 0 - Art : Fehler - ohne Reaktion", "address": "DB2.DBX 554.0", "byte": 554, "bit": 0, "text": "Not-Halt betätigt - zweiter Teil"})j"
     "\n"},
    // A TS file's texts are UTF-8 already: Cyrillic and Chinese come out as
    // they stand; an unfinished translation is an empty text, found all the same.
    {"db2_text_ts_russisch",
     {"db2", "--text", "@D@/../reffiles/ALARM_ru.ts", "700000", "700001", "700002"},
     "",
     "700000\tDB2.DBX 554.0\tUserbereich 0 - Art : Fehler - ohne Reaktion\t \tАварийный останов нажат\n"
     "700001\tDB2.DBX 554.1\tUserbereich 0 - Art : Fehler - ohne Reaktion\t \tДверь открыта\n"
     "700002\tDB2.DBX 554.2\tUserbereich 0 - Art : Fehler - ohne Reaktion\t \t\n"},
    {"db2_text_ts_json",
     {"db2", "--json", "--layout", "0", "--text", "@D@/../reffiles/ALARM_zh.ts", "700001", "700002"},
     "",
     R"j({"input": "700001", "accepted": true, "error": " ", "reaction": "Userbereich 0 - Art : Fehler - ohne Reaktion", "address": "DB2.DBX 180.1", "byte": 180, "bit": 1, "text": "防护门打开"})j"
     "\n"
     R"j({"input": "700002", "accepted": true, "error": " ", "reaction": "Userbereich 0 - Art : Fehler - ohne Reaktion", "address": "DB2.DBX 180.2", "byte": 180, "bit": 2, "text": null})j"
     "\n"},
    {"db2_text_ts_unfertig_leer",
     {"db2", "--json", "--text", "@D@/../reffiles/ALARM_de.ts", "700002", "700003"},
     "",
     R"j({"input": "700002", "accepted": true, "error": " ", "reaction": "Userbereich 0 - Art : Fehler - ohne Reaktion", "address": "DB2.DBX 554.2", "byte": 554, "bit": 2, "text": ""})j"
     "\n"
     R"j({"input": "700003", "accepted": true, "error": " ", "reaction": "Userbereich 0 - Art : Fehler - ohne Reaktion", "address": "DB2.DBX 554.3", "byte": 554, "bit": 3, "text": null})j"
     "\n"},

    // adresse: the way back. Input, number, signal, message; typed without
    // quotes, «DB2.DBX 312.2» is two words and still one address.
    {"adresse_klartext",
     {"adresse", "DB2.DBX", "312.2", "db18.dbx38.0", "DB2.DBX 2000.0", "510102", "db2.dbx"},
     "",
     "DB2.DBX 312.2\t510102\t\t\n"
     "db18.dbx38.0\t\tSPL_DATA.INSEP[1]\t\n"
     "DB2.DBX 2000.0\t\t\t\n"
     "510102\t\t\tKeine Adresse (erwartet: DB2.DBX Byte.Bit oder DB18.DBX Byte.Bit)\n"
     "db2.dbx\t\t\tKeine Adresse (erwartet: DB2.DBX Byte.Bit oder DB18.DBX Byte.Bit)\n"},
    {"adresse_json_layouts",
     {"adresse", "--json", "--layout", "0", "DB2.DBX 2.2", "DB2.DBX 436.0", "DB18.DBX 117.7", "DB18.DBX 118.0"},
     "",
     R"j({"input": "DB2.DBX 2.2", "number": "510102", "signal": null})j"
     "\n"
     R"j({"input": "DB2.DBX 436.0", "number": null, "signal": null})j"
     "\n"
     R"j({"input": "DB18.DBX 117.7", "number": null, "signal": "SPL_DELTA.MARKERSIP[64]"})j"
     "\n"
     R"j({"input": "DB18.DBX 118.0", "number": null, "signal": null})j"
     "\n"},
    {"adresse_json_user_32_nur_sin_one",
     {"adresse", "--json", "DB2.DBX 810.0", "--layout=2", "DB2.DBX 810.0"},
     "",
     R"j({"input": "DB2.DBX 810.0", "number": "703200", "signal": null})j"
     "\n"
     R"j({"input": "DB2.DBX 810.0", "number": "703200", "signal": null})j"
     "\n"},
    // Symbolic with the names of a settings file (umlaut in UTF-8): the cut
    // address of a user area is shared by many numbers, the whole one is not.
    {"adresse_json_symbolisch_settings",
     {"adresse", "--json", "--layout", "3", "--settings", "@D@/Quabit.ini",
      "\"LBP_AlarmMsgs_Lang_1\".Kanäle[1].FDD_RID_5C01xx[2]",
      "\"LBP_AlarmMsgs_Lang_1\".Nutzerbereich_Alarme[63].Anwenderalar",
      "\"LBP_AlarmMsgs_Lang_1\".Nutzerbereich_Alarme[63].Anwenderalarm_Bits_X[63]",
      "DB2.DBX 1065.7"},
     "",
     R"j({"input": "\"LBP_AlarmMsgs_Lang_1\".Kanäle[1].FDD_RID_5C01xx[2]", "number": "510102", "signal": null})j"
     "\n"
     R"j({"input": "\"LBP_AlarmMsgs_Lang_1\".Nutzerbereich_Alarme[63].Anwenderalar", "number": null, "signal": null})j"
     "\n"
     R"j({"input": "\"LBP_AlarmMsgs_Lang_1\".Nutzerbereich_Alarme[63].Anwenderalarm_Bits_X[63]", "number": "706363", "signal": null})j"
     "\n"
     R"j({"input": "DB2.DBX 1065.7", "number": "706363", "signal": null})j"
     "\n"},
    {"adresse_json_symbolisch_nur_layout_3",
     {"adresse", "--json", "\"LBP_AlarmMsgs\".ChanA[1].FDD_RID_5C01xx[2]"},
     "",
     R"j({"input": "\"LBP_AlarmMsgs\".ChanA[1].FDD_RID_5C01xx[2]", "failure": "Symbolische Adresse nur bei SIN ONE symbolisch"})j"
     "\n"},
    // Standard input: byte order mark, CR LF, an empty line, control
    // characters as blanks in the tab-separated echo.
    {"adresse_stdin",
     {"adresse", "-"},
     "\xEF\xBB\xBF" "DB2.DBX 554.0\r\n\nDB18.DBX\t72.0\n\"LBP_AlarmMsgs\".UserA[0].A70UUxx[0]",
     "DB2.DBX 554.0\t700000\t\t\n"
     "\t\t\tKeine Adresse (erwartet: DB2.DBX Byte.Bit oder DB18.DBX Byte.Bit)\n"
     "DB18.DBX 72.0\t\tSPL_DATA.MARKERSIP[17]\t\n"
     "\"LBP_AlarmMsgs\".UserA[0].A70UUxx[0]\t\t\tSymbolische Adresse nur bei SIN ONE symbolisch\n"},
    {"adresse_stdin_json_symbolisch",
     {"adresse", "--json", "--layout", "3", "-"},
     "\"lbp_alarmmsgs\".axisa[1].aafdstop60aaxx[15]\r\nDB2.DBX 491.7\n",
     R"j({"input": "\"lbp_alarmmsgs\".axisa[1].aafdstop60aaxx[15]", "number": "600115", "signal": null})j"
     "\n"
     R"j({"input": "DB2.DBX 491.7", "number": "600115", "signal": null})j"
     "\n"},
    // Blanks around an address do not count, up to the 256 bytes of a line; a
    // longer line is no address.
    {"adresse_stdin_lange_zeile",
     {"adresse", "-"},
     "DB2.DBX 312.2" + std::string(243, ' ') + "\n" +
         "DB2.DBX 312.2" + std::string(244, ' ') + "\r\n" +
         "DB18.DBX 38.0\n",
     "DB2.DBX 312.2" + std::string(243, ' ') + "\t510102\t\t\n" +
         "DB2.DBX 312.2" + std::string(243, ' ') + "\u2026\t\t\tKeine Adresse (erwartet: DB2.DBX Byte.Bit oder DB18.DBX Byte.Bit)\n" +
         "DB18.DBX 38.0\t\tSPL_DATA.INSEP[1]\t\n"},
    // A line with a NUL is no address; with -0 the NUL ends each address.
    {"adresse_stdin_nul",
     {"adresse", "-"},
     "DB2.DBX 312.2\0\nDB18.DBX 38.0\n"s,
     "DB2.DBX 312.2 \t\t\tKeine Adresse (erwartet: DB2.DBX Byte.Bit oder DB18.DBX Byte.Bit)\n"
     "DB18.DBX 38.0\t\tSPL_DATA.INSEP[1]\t\n"},
    {"adresse_stdin_null",
     {"adresse", "--json", "-0", "-"},
     "DB2.DBX 312.2\0db18.dbx 38.0\0"s,
     R"j({"input": "DB2.DBX 312.2", "number": "510102", "signal": null})j"
     "\n"
     R"j({"input": "db18.dbx 38.0", "number": null, "signal": "SPL_DATA.INSEP[1]"})j"
     "\n"},

    // liste: each number once in the order of its first entry, the texts
    // joined; comments, a heading, a key that is no number and a line of 10
    // characters are no alarms; a refused number shows its message.
    {"liste_klartext",
     {"liste", "@D@/liste.com"},
     "",
     "700000\tDB2.DBX 554.0\tUserbereich 0 - Art : Fehler - ohne Reaktion\tErster Teil, zweiter Teil\n"
     "510102\tDB2.DBX 312.2\tKanal 1 - Art : Fehler - Reaktion : Vorschub- und Einlesesperre \t=SUMME(A1:A2)\n"
     "400000\tBereich unbekannt \t \tBereich gibt es nicht\n"
     "591000\tKanalsperre unbekannt \t \t-X Endschalter; angefahren\n"
     "600115\tDB2.DBX 491.7\tAchse/Spindel 1 - Art : Meldung - Reaktion : Vorschub Halt bzw. Spindel-Halt \t\n"
     "700001\tDB2.DBX 554.1\tUserbereich 0 - Art : Fehler - ohne Reaktion\tmit   mitten drin\n"
     "703200\tUserbereich 32 nur bei Sinumerik ONE\t \t@Magazin „Ecke“ ü\n"},
    // CSV as a German spreadsheet opens it: byte order mark, ";", CR LF,
    // quoted where needed, a text that looks like a formula defused.
    {"liste_csv",
     {"liste", "--csv", "@D@/liste.com"},
     "",
     "\xEF\xBB\xBFNummer;Adresse;Art;Text\r\n"
     "700000;DB2.DBX 554.0;Userbereich 0 - Art : Fehler - ohne Reaktion;Erster Teil, zweiter Teil\r\n"
     "510102;DB2.DBX 312.2;Kanal 1 - Art : Fehler - Reaktion : Vorschub- und Einlesesperre ;'=SUMME(A1:A2)\r\n"
     "400000;Bereich unbekannt ; ;Bereich gibt es nicht\r\n"
     "591000;Kanalsperre unbekannt ; ;\"'-X Endschalter; angefahren\"\r\n"
     "600115;DB2.DBX 491.7;Achse/Spindel 1 - Art : Meldung - Reaktion : Vorschub Halt bzw. Spindel-Halt ;\r\n"
     "700001;DB2.DBX 554.1;Userbereich 0 - Art : Fehler - ohne Reaktion;\"mit \r mitten drin\"\r\n"
     "703200;Userbereich 32 nur bei Sinumerik ONE; ;'@Magazin „Ecke“ ü\r\n"},
    // The symbolic address holds quotes: quoted, its quotes doubled.
    {"liste_csv_symbolisch",
     {"liste", "--layout", "3", "--csv", "@D@/alarme.com"},
     "",
     "\xEF\xBB\xBFNummer;Adresse;Art;Text\r\n"
     "700000;\"\"\"LBP_AlarmMsgs\"\".UserA[0].A70UUxx[0]\";"
     "Userbereich 0 - Art : Fehler - ohne Reaktion (Art nach Standart DB5);Beispieltext mit Änderung\r\n"
     "700001;\"\"\"LBP_AlarmMsgs\"\".UserA[0].A70UUxx[1]\";"
     "Userbereich 0 - Art : Fehler - ohne Reaktion (Art nach Standart DB5);\"Tab\there \x01 \\ und über\"\r\n"},
    {"liste_json_layout0",
     {"liste", "--json", "--layout", "0", "liste.com"},
     "",
     R"j({"number": "700000", "accepted": true, "error": " ", "reaction": "Userbereich 0 - Art : Fehler - ohne Reaktion", "address": "DB2.DBX 180.0", "byte": 180, "bit": 0, "text": "Erster Teil, zweiter Teil"})j"
     "\n"
     R"j({"number": "510102", "accepted": true, "error": " ", "reaction": "Kanal 1 - Art : Fehler - Reaktion : Vorschub- und Einlesesperre ", "address": "DB2.DBX 2.2", "byte": 2, "bit": 2, "text": "=SUMME(A1:A2)"})j"
     "\n"
     R"j({"number": "400000", "accepted": false, "error": "Bereich unbekannt ", "reaction": " ", "address": "", "byte": null, "bit": null, "text": "Bereich gibt es nicht"})j"
     "\n"
     R"j({"number": "591000", "accepted": false, "error": "Kanal 9 nicht bei ExtendAlMsg = FALSE", "reaction": " ", "address": "", "byte": null, "bit": null, "text": "-X Endschalter; angefahren"})j"
     "\n"
     R"j({"number": "600115", "accepted": true, "error": " ", "reaction": "Achse/Spindel 1 - Art : Meldung - Reaktion : Vorschub Halt bzw. Spindel-Halt ", "address": "DB2.DBX 145.7", "byte": 145, "bit": 7, "text": ""})j"
     "\n"
     R"j({"number": "700001", "accepted": true, "error": " ", "reaction": "Userbereich 0 - Art : Fehler - ohne Reaktion", "address": "DB2.DBX 180.1", "byte": 180, "bit": 1, "text": "mit \r mitten drin"})j"
     "\n"
     R"j({"number": "703200", "accepted": false, "error": "Userbereich 32 nur bei Sinumerik ONE", "reaction": " ", "address": "", "byte": null, "bit": null, "text": "@Magazin „Ecke“ ü"})j"
     "\n",
     kDaten},
    // A file without alarms: the CSV is its header alone.
    {"liste_csv_ohne_alarme", {"liste", "--csv", "@D@/leer.ini"}, "", "\xEF\xBB\xBFNummer;Adresse;Art;Text\r\n"},
    {"liste_ohne_alarme", {"liste", "@D@/save.spf"}, "", ""},
    // "-": the alarm-text file from standard input (unzip -p ... |), *.COM or
    // TS as from a file.
    {"liste_stdin_com",
     {"liste", "-l0", "-"},
     "; Kommentar\r\n700000 0 0 \"Erster\"\r\n510102 0 0 \"\xFC\"\n700000 0 0 \" Teil\"",
     "700000\tDB2.DBX 180.0\tUserbereich 0 - Art : Fehler - ohne Reaktion\tErster Teil\n"
     "510102\tDB2.DBX 2.2\tKanal 1 - Art : Fehler - Reaktion : Vorschub- und Einlesesperre \tü\n"},
    {"liste_stdin_ts_csv",
     {"liste", "--csv", "-"},
     "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TS><context><message><source>700001/PLC/PMC</source>"
     "<translation>Tür &amp; Tor</translation></message></context></TS>\n",
     "\xEF\xBB\xBFNummer;Adresse;Art;Text\r\n"
     "700001;DB2.DBX 554.1;Userbereich 0 - Art : Fehler - ohne Reaktion;Tür & Tor\r\n"},
    {"liste_stdin_leer", {"liste", "--json", "-"}, "", ""},
    // --nummern: only those rows, in the order given (separators as pasted
    // from a log or a mail), a number twice once; a number without an entry
    // with its address and no text (JSON: null).
    {"liste_nummern_klartext",
     {"liste", "--nummern", "700001,510102;400000 510103\n510102", "@D@/liste.com"},
     "",
     "700001\tDB2.DBX 554.1\tUserbereich 0 - Art : Fehler - ohne Reaktion\tmit   mitten drin\n"
     "510102\tDB2.DBX 312.2\tKanal 1 - Art : Fehler - Reaktion : Vorschub- und Einlesesperre \t=SUMME(A1:A2)\n"
     "400000\tBereich unbekannt \t \tBereich gibt es nicht\n"
     "510103\tDB2.DBX 312.3\tKanal 1 - Art : Fehler - Reaktion : Vorschub- und Einlesesperre \t\n"},
    {"liste_nummern_stdin_csv",
     {"liste", "--csv", "--nummern", "-", "@D@/liste.com"},
     "\xEF\xBB\xBF"
     "510103\r\n 591000 ,\t700000\r\n",
     "\xEF\xBB\xBFNummer;Adresse;Art;Text\r\n"
     "510103;DB2.DBX 312.3;Kanal 1 - Art : Fehler - Reaktion : Vorschub- und Einlesesperre ;\r\n"
     "591000;Kanalsperre unbekannt ; ;\"'-X Endschalter; angefahren\"\r\n"
     "700000;DB2.DBX 554.0;Userbereich 0 - Art : Fehler - ohne Reaktion;Erster Teil, zweiter Teil\r\n"},
    {"liste_nummern_stdin_json",
     {"liste", "-j", "--nummern=-", "--layout", "0", "@D@/liste.com"},
     "510103 700000",
     R"j({"number": "510103", "accepted": true, "error": " ", "reaction": "Kanal 1 - Art : Fehler - Reaktion : Vorschub- und Einlesesperre ", "address": "DB2.DBX 2.3", "byte": 2, "bit": 3, "text": null})j"
     "\n"
     R"j({"number": "700000", "accepted": true, "error": " ", "reaction": "Userbereich 0 - Art : Fehler - ohne Reaktion", "address": "DB2.DBX 180.0", "byte": 180, "bit": 0, "text": "Erster Teil, zweiter Teil"})j"
     "\n"},
    // The file from standard input, the numbers inline; a TS file's text.
    {"liste_nummern_datei_von_stdin",
     {"liste", "--nummern", "700001", "-"},
     "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TS><context><message><source>700001/PLC/PMC</source>"
     "<translation>Tür &amp; Tor</translation></message></context></TS>\n",
     "700001\tDB2.DBX 554.1\tUserbereich 0 - Art : Fehler - ohne Reaktion\tTür & Tor\n"},
    {"liste_nummern_keine", {"liste", "--csv", "--nummern", "-", "@D@/liste.com"}, " ,\n", "\xEF\xBB\xBFNummer;Adresse;Art;Text\r\n"},
    // liste over TS files: each message's number once, its translations
    // joined in file order (entities decoded), an unfinished one empty, an
    // obsolete one no entry; the texts UTF-8 as they stand.
    {"liste_ts_klartext",
     {"liste", "@D@/../reffiles/ALARM_de.ts"},
     "",
     "700000\tDB2.DBX 554.0\tUserbereich 0 - Art : Fehler - ohne Reaktion\tNot-Halt betätigt - zweiter Teil\n"
     "700001\tDB2.DBX 554.1\tUserbereich 0 - Art : Fehler - ohne Reaktion\tTür offen & Schutzgitter <X1>\n"
     "700002\tDB2.DBX 554.2\tUserbereich 0 - Art : Fehler - ohne Reaktion\t\n"
     "510102\tDB2.DBX 312.2\tKanal 1 - Art : Fehler - Reaktion : Vorschub- und Einlesesperre \tKanal 1 Vorschub gesperrt\n"},
    {"liste_ts_csv_russisch",
     {"liste", "--csv", "@D@/../reffiles/ALARM_ru.ts"},
     "",
     "\xEF\xBB\xBFNummer;Adresse;Art;Text\r\n"
     "700000;DB2.DBX 554.0;Userbereich 0 - Art : Fehler - ohne Reaktion;Аварийный останов нажат\r\n"
     "700001;DB2.DBX 554.1;Userbereich 0 - Art : Fehler - ohne Reaktion;Дверь открыта\r\n"},
    {"liste_ts_json_chinesisch",
     {"liste", "--json", "--layout", "0", "@D@/../reffiles/ALARM_zh.ts"},
     "",
     R"j({"number": "700000", "accepted": true, "error": " ", "reaction": "Userbereich 0 - Art : Fehler - ohne Reaktion", "address": "DB2.DBX 180.0", "byte": 180, "bit": 0, "text": "急停按钮已按下"})j"
     "\n"
     R"j({"number": "700001", "accepted": true, "error": " ", "reaction": "Userbereich 0 - Art : Fehler - ohne Reaktion", "address": "DB2.DBX 180.1", "byte": 180, "bit": 1, "text": "防护门打开"})j"
     "\n"},
    {"liste_ts_utf16",
     {"liste", "@D@/../reffiles/ALARM_utf16.ts"},
     "",
     "700000\tDB2.DBX 554.0\tUserbereich 0 - Art : Fehler - ohne Reaktion\tSchutztür öffnen \U0001F527\n"
     "700001\tDB2.DBX 554.1\tUserbereich 0 - Art : Fehler - ohne Reaktion\tEin Teil fehlt / %n Teile fehlen\n"},
    {"liste_ts_latin1_csv",
     {"liste", "--csv", "@D@/../reffiles/ALARM_latin1.ts"},
     "",
     "\xEF\xBB\xBFNummer;Adresse;Art;Text\r\n"
     "700000;DB2.DBX 554.0;Userbereich 0 - Art : Fehler - ohne Reaktion;Schutztür öffnen, Maß prüfen\r\n"},
    {"liste_ts_zeilentrenner_und_schreibrichtung",
     {"liste", "@D@/zeilen.ts"},
     "",
     "700000\tDB2.DBX 554.0\tUserbereich 0 - Art : Fehler - ohne Reaktion\tErste zweite dritte Zeile\n"
     "700001\tDB2.DBX 554.1\tUserbereich 0 - Art : Fehler - ohne Reaktion\tT\u00fcr  neffo  links  x |        |NEL Ende \u2026\n"},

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
    // Plain: one line, as the program's label (JSON keeps the characters).
    {"text_klartext_steuerzeichen",
     {"text", "@D@/alarme.com", "700001"},
     "",
     "700001   Tab here   \\ und über\n"},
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
    // text over TS files: the translation in any language, as it stands.
    {"text_ts_russisch",
     {"text", "@D@/../reffiles/ALARM_ru.ts", "700000"},
     "",
     "700000   Аварийный останов нажат\n"},
    {"text_ts_json_chinesisch",
     {"text", "--json", "@D@/../reffiles/ALARM_zh.ts", "700001"},
     "",
     R"j({"file": "exists", "found": true, "text": "防护门打开"})j"
     "\n"},
    {"text_ts_json_zwei_teile",
     {"text", "--json", "@D@/../reffiles/ALARM_de.ts", "700000"},
     "",
     R"j({"file": "exists", "found": true, "text": "Not-Halt betätigt - zweiter Teil"})j"
     "\n"},
    {"text_ts_latin1",
     {"text", "@D@/../reffiles/ALARM_latin1.ts", "700000"},
     "",
     "700000   Schutztür öffnen, Maß prüfen\n"},
    // One line: separators, bidi controls and NEL as blanks; the JSON keeps
    // them. In Windows-1252 the byte 0x85 is "…", not NEL.
    {"text_ts_zeilentrenner",
     {"text", "@D@/zeilen.ts", "700000"},
     "",
     "700000   Erste zweite dritte Zeile\n"},
    {"text_ts_schreibrichtung",
     {"text", "@D@/zeilen.ts", "700001"},
     "",
     "700001   T\u00fcr  neffo  links  x |        |NEL Ende \u2026\n"},
    {"text_ts_json_behaelt_alles",
     {"text", "--json", "@D@/zeilen.ts", "700001"},
     "",
     "{\"file\": \"exists\", \"found\": true, \"text\": \"T\u00fcr \u202Eneffo\u202C links \u2067x\u2069|"
     "\u200F\u200E\u061C\u202A\u202B\u202D\u2066\u2068|NEL\u0085Ende \u2026\"}\n"},
    {"text_com_auslassungspunkte",
     {"text", "@D@/zeilen.com", "700000"},
     "",
     "700000   Warten\u2026 bitte weiter fertig \n"},
    {"text_ts_json_cp1252",
     {"text", "--json", "@D@/../reffiles/ALARM_cp1252.ts", "700000"},
     "",
     R"j({"file": "exists", "found": true, "text": "„Tür“ öffnen – 5 € Pfand"})j"
     "\n"},
    // UTF-16 with its byte order mark; plural forms joined with " / ".
    {"text_ts_utf16_pluralformen",
     {"text", "@D@/../reffiles/ALARM_utf16.ts", "700001"},
     "",
     "700001   Ein Teil fehlt / %n Teile fehlen\n"},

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
// clang-format on

// ---- failures: exit code, one German line on standard error, nothing on standard output

struct FehlerFall {
    const char* name;
    std::vector<std::string> args;
    int code;
    std::string meldungEnthaelt;
    Ziel ziel = Ziel::Datei;
    std::string eingabe = {};
};

inline void PrintTo(const FehlerFall& f, std::ostream* os) {
    *os << f.name;
}

// A result: exit 0, exactly the output, nothing on standard error.
inline void pruefe(const Ergebnis& e, const Fall& f) {
    EXPECT_EQ(e.code, 0) << e.fehler;
    EXPECT_EQ(e.aus, f.ausgabe);
    EXPECT_EQ(e.fehler, "");
}

// A failure: its exit code, no output, one German line on standard error.
inline void pruefe(const Ergebnis& e, const FehlerFall& f) {
    EXPECT_EQ(e.code, f.code) << e.fehler;
    EXPECT_EQ(e.aus, "");
    ASSERT_FALSE(e.fehler.empty());
    EXPECT_EQ(e.fehler.rfind("quabit-cli: ", 0), 0u) << e.fehler;
    EXPECT_EQ(e.fehler.find('\n'), e.fehler.size() - 1) << "one line: " << e.fehler;
    EXPECT_NE(e.fehler.find(f.meldungEnthaelt), std::string::npos) << e.fehler;
}

inline const std::string kFremdeKodierung =
    "ALARM_sjis.ts ist in der Kodierung 'Shift_JIS' geschrieben; Quabit liest TS-Dateien in UTF-8, UTF-16, "
    "ISO-8859-1, ISO-8859-15 und windows-1252.";

inline const FehlerFall kFehler[] = {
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
    // --text: a file missing or unreadable ends the call before the first line.
    {"db2_text_fehlt",
     {"db2", "--text", "@D@/fehlt.com", "700000", "510102"},
     1,
     "Die Alarmtextdatei " + kDaten + "/fehlt.com kann nicht gelesen werden (Datei nicht gefunden)"},
    {"db2_text_platzhalter",
     {"db2", "--text", "C:\\*.COM", "700000"},
     1,
     "Die Alarmtextdatei C:\\*.COM kann nicht gelesen werden"},
    // A TS file in an encoding not read here: refused before the first line.
    {"db2_text_fremde_kodierung",
     {"db2", "--text", "@D@/../reffiles/ALARM_sjis.ts", "700000", "510102"},
     1,
     kFremdeKodierung},
    {"text_fremde_kodierung", {"text", "@D@/../reffiles/ALARM_sjis.ts", "700000"}, 1, kFremdeKodierung},
    {"liste_fremde_kodierung", {"liste", "--csv", "@D@/../reffiles/ALARM_sjis.ts"}, 1, kFremdeKodierung},
    {"db2_text_ordner_stdin", {"db2", "--text", "@D@", "-"}, 1, "kann nicht gelesen werden", Ziel::Datei, "700000\n"},
    {"db2_text_ohne_wert", {"db2", "700000", "--text"}, 2, "--text erwartet einen Wert"},
    {"db2_text_leer", {"db2", "--text=", "700000"}, 2, "--text erwartet einen Dateinamen"},
    {"adresse_ohne_text", {"adresse", "--text", "@D@/alarme.com", "DB2.DBX 312.2"}, 2, "unbekannte Option '--text'"},
    {"liste_ohne_datei", {"liste", "--csv"}, 2, "liste erwartet DATEI"},
    {"liste_zwei_dateien", {"liste", "@D@/liste.com", "@D@/alarme.com"}, 2, "liste erwartet DATEI"},
    {"liste_csv_und_json", {"liste", "--csv", "--json", "@D@/liste.com"}, 2, "--csv und --json"},
    {"liste_layout_4", {"liste", "--layout", "4", "@D@/liste.com"}, 2, "'4'"},
    // --nummern: anything but six digits is a wrong call, before the file is read.
    {"liste_nummern_zu_kurz",
     {"liste", "--nummern", "510102,70000", "@D@/fehlt.com"},
     2,
     "'70000' in --nummern ist keine sechsstellige Alarmnummer"},
    {"liste_nummern_buchstabe",
     {"liste", "--nummern", "-", "@D@/liste.com"},
     2,
     "'51O102' in --nummern ist keine",
     Ziel::Datei,
     "700000\n51O102\n"},
    {"liste_nummern_minus", {"liste", "--nummern", "-700000", "@D@/liste.com"}, 2, "'-700000' in --nummern"},
    {"liste_nummern_steuerzeichen_im_zitat",
     {"liste", "--nummern", "-", "@D@/liste.com"},
     2,
     "'7 x' in --nummern",
     Ziel::Datei,
     "7\x01x\n"},
    {"liste_nummern_ohne_wert", {"liste", "@D@/liste.com", "--nummern"}, 2, "--nummern erwartet einen Wert"},
    {"liste_nummern_und_datei_von_stdin",
     {"liste", "--nummern", "-", "-"},
     2,
     "--nummern - und DATEI - lesen beide die Standardeingabe"},
    {"db2_ohne_nummern", {"db2", "--nummern", "700000", "700000"}, 2, "unbekannte Option '--nummern'"},
    {"db2_ohne_csv", {"db2", "--csv", "700000"}, 2, "unbekannte Option '--csv'"},
    {"db2_null_ohne_stdin", {"db2", "-0", "700000"}, 2, "-0 (--null) gilt nur mit -"},
    {"liste_ohne_null", {"liste", "-0", "-"}, 2, "unbekannte Option '-0' f\u00fcr liste"},
    {"text_ohne_layout_kurz", {"text", "-l1", "@D@/alarme.com", "700000"}, 2, "unbekannte Option '-l1' f\u00fcr text"},
    {"kurze_option_ohne_wert", {"db2", "700000", "-jt"}, 2, "Option -t erwartet einen Wert"},
    {"kurze_option_unbekannt", {"db2", "-jx", "700000"}, 2, "unbekannte Option '-jx'"},
    {"hilfe_unbekannter_befehl", {"db3", "--help"}, 2, "unbekannter Befehl 'db3'"},
    {"liste_datei_fehlt",
     {"liste", "--csv", "@D@/fehlt.com"},
     1,
     "Die Alarmtextdatei " + kDaten + "/fehlt.com kann nicht gelesen werden (Datei nicht gefunden)"},
    {"liste_ordner", {"liste", "--csv", "@D@"}, 1, "kann nicht gelesen werden"},
    // From standard input as from a file: a TS file in an encoding not read here.
    {"liste_stdin_fremde_kodierung",
     {"liste", "-"},
     1,
     "Die Datei von der Standardeingabe ist in der Kodierung 'Shift_JIS' geschrieben",
     Ziel::Datei,
     "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<TS><context><message><source>700000</source>"
     "<translation>x</translation></message></context></TS>\n"},
    {"liste_settings_fehlt",
     {"liste", "--settings", "@D@/fehlt.ini", "@D@/liste.com"},
     1,
     "fehlt.ini kann nicht gelesen werden"},
    {"liste_ausgabe_voll",
     {"liste", "--csv", "@D@/liste.com"},
     1,
     "Die Ausgabe kann nicht geschrieben werden",
     Ziel::Voll},
    {"adresse_ohne_adresse", {"adresse", "--json"}, 2, "adresse erwartet eine Adresse"},
    {"adresse_stdin_und_adresse", {"adresse", "DB2.DBX 312.2", "-"}, 2, "allein"},
    {"adresse_layout_4", {"adresse", "--layout", "4", "DB18.DBX 38.0"}, 2, "'4'"},
    {"adresse_settings_fehlt",
     {"adresse", "--settings", "@D@/fehlt.ini", "DB2.DBX 312.2"},
     1,
     "fehlt.ini kann nicht gelesen werden"},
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
    // Standard output refuses the writes: a full disk, no standard output at
    // all. Every command says so and exits 1.
    {"hilfe_ausgabe_voll", {"--help"}, 1, "Die Ausgabe kann nicht geschrieben werden (Datenträger voll)", Ziel::Voll},
    {"version_ausgabe_voll", {"--version"}, 1, "Die Ausgabe kann nicht geschrieben werden", Ziel::Voll},
    {"befehl_hilfe_ausgabe_voll", {"db18", "--help"}, 1, "Die Ausgabe kann nicht geschrieben werden", Ziel::Voll},
    {"db2_stdin_ausgabe_voll", {"db2", "-"}, 1, "Die Ausgabe kann nicht geschrieben werden", Ziel::Voll, "700000\n"},
    {"text_ausgabe_voll",
     {"text", "@D@/alarme.com", "700000"},
     1,
     "Die Ausgabe kann nicht geschrieben werden",
     Ziel::Voll},
    {"version_ausgabe_geschlossen", {"--version"}, 1, "Die Ausgabe kann nicht geschrieben werden", Ziel::Geschlossen},
};

// ---- a reader that has gone (closed pipe): exit 0, nothing on standard error

struct StillFall {
    const char* name;
    std::vector<std::string> args;
    std::string eingabe = {};
};

inline void PrintTo(const StillFall& f, std::ostream* os) {
    *os << f.name;
}

inline void pruefe(const Ergebnis& e, const StillFall&) {
    EXPECT_EQ(e.code, 0) << e.fehler;
    EXPECT_EQ(e.fehler, "");
}

// Every command, and a run whose output fills more than a block before the
// end of its input (as "| head -1" leaves it).
inline const StillFall kStill[] = {
    {"hilfe", {"--help"}},
    {"befehl_hilfe", {"db2", "--help"}},
    {"version", {"--version"}},
    {"db2", {"db2", "--json", "700000"}},
    {"db2_stdin_viele_zeilen",
     {"db2", "-"},
     [] {
         std::string ein;
         for (int i = 0; i < 100000; ++i)
             ein += "510102\n";
         return ein;
     }()},
    {"db2_text", {"db2", "--text", "@D@/alarme.com", "700000"}},
    {"adresse", {"adresse", "DB2.DBX 312.2"}},
    {"db18", {"db18", "0", "1"}},
    {"text", {"text", "@D@/alarme.com", "700000"}},
    {"liste", {"liste", "--csv", "@D@/liste.com"}},
    {"symbol", {"symbol", "@D@/save.spf", "$A_INSE[1]"}},
};

// Standard input of 300000 lines, LF and CR LF, so that lines straddle the
// input blocks; and the output they give.
inline std::pair<std::string, std::string> vieleZeilen() {
    std::string ein, erwartet;
    for (int i = 0; i < 300000; ++i) {
        const std::string nr = i % 3 == 0 ? "510102" : (i % 3 == 1 ? "7000001" : "");
        ein += nr + (i % 2 ? "\r\n" : "\n");
        if (nr.empty())
            erwartet += "\t\t \tAnzahl der eingegebene Zeichen zu klein !\n";
        else if (nr == "510102")
            erwartet += "510102\tDB2.DBX 312.2\tKanal 1 - Art : Fehler - Reaktion : Vorschub- und Einlesesperre \t \n";
        else
            erwartet += "7000001\tDB2.DBX 554.0\tUserbereich 0 - Art : Fehler - ohne Reaktion\t \n";
    }
    return {ein, erwartet};
}

// Every number of the areas 50 to 70, one a line, for db2's standard input.
inline std::string nummernDerBereiche() {
    std::string ein;
    for (int n = 500000; n < 710000; ++n)
        ein += std::to_string(n) + "\n";
    return ein;
}

// The way back over db2's tab-separated output: every address it gave, as
// standard input for adresse, and the lines adresse must answer with.
inline std::pair<std::string, std::string> rueckweg(const std::string& db2Ausgabe) {
    std::string ein, erwartet;
    std::istringstream zeilen(db2Ausgabe);
    for (std::string z; std::getline(zeilen, z);) {
        const std::size_t t1 = z.find('\t'), t2 = z.find('\t', t1 + 1);
        const std::string adresse = z.substr(t1 + 1, t2 - t1 - 1);
        if (adresse.empty()) continue;
        ein += adresse + "\n";
        erwartet += adresse + "\t" + z.substr(0, t1) + "\t\t\n";
    }
    return {ein, erwartet};
}

} // namespace quabit::clitest
