// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// Any call of quabit-cli: the words of the command line are the input's lines
// up to its first NUL, standard input is the rest. The call runs in a private
// temporary folder holding a few small files (a.com, a.ts, s.spf, q.ini); a
// word that leaves it (a path with a separator) drops the input. Every call
// ends with one of the three exit codes, and with one line on standard error
// exactly when it fails.
#include "FuzzDatei.h"
#include "cli/Befehle.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

void legeDateienAn() {
    const auto datei = [](const char* name, std::string_view inhalt) {
        schreibeFuzzDatei(name, reinterpret_cast<const uint8_t*>(inhalt.data()), inhalt.size());
    };
    datei("a.com", "700000 0 0 \"Schutzt\xFCr offen\"\r\n"
                   "700001 0 0 \"NOT-HALT\" hinten\r\n"
                   "700000 0 0 \" mit \xC4nderung\"\r\n"
                   "510102 \"K\xFChlmittel\"\r\n"
                   "; Kommentarzeile ohne Nummer\r\n");
    datei("a.ts", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\">\n<context>\n"
                  "<message><source>700000/PLC/PMC</source><translation>Tür offen</translation></message>\n"
                  "<message><source>510102</source><translation type=\"unfinished\">Kühlmittel &amp; Öl"
                  "</translation></message>\n</context>\n</TS>\n");
    datei("s.spf", "; DEFINE KOMMENTAR AS $A_INSE[1]\n"
                   "N10 DEFINE Not_Halt_Kanal1 AS $A_INSE[1] ; Kommentar\n"
                   "define t\xFCr_zu as $a_outse[2]\n");
    datei("q.ini", "[DB2]\r\nDB_Name  =LBP_Lang_12345\r\nKanal    =Kan\xE4le\r\nAchse    =\r\n");
    if (::chdir(fuzzOrdner().c_str()) != 0) std::abort();
    std::atexit([] {
        std::error_code egal;
        std::filesystem::remove_all(fuzzOrdner(), egal);
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
    static const bool angelegt = (legeDateienAn(), true);
    (void)angelegt;
    const std::string_view eingabe(reinterpret_cast<const char*>(daten), n);
    const std::size_t nul = eingabe.find('\0');
    const std::string_view zeile = eingabe.substr(0, nul);
    std::vector<std::string> args;
    for (std::size_t p = 0; !zeile.empty() && p <= zeile.size();) {
        const std::size_t lf = std::min(zeile.find('\n', p), zeile.size());
        args.emplace_back(zeile.substr(p, lf - p));
        p = lf + 1;
    }
    for (const std::string& w : args)
        if (w.find_first_of("/\\") != std::string::npos) return 0;
    std::istringstream ein(nul == std::string_view::npos ? std::string() : std::string(eingabe.substr(nul + 1)));
    std::ostringstream aus, fehler;

    const int code = quabit::cli::lauf(args, ein, aus, fehler);
    const std::string meldung = fehler.str();
    if (code != quabit::cli::ExitErgebnis && code != quabit::cli::ExitFehler && code != quabit::cli::ExitAufruf)
        std::abort();
    if ((code == quabit::cli::ExitErgebnis) != meldung.empty()) std::abort();
    if (!meldung.empty() && (meldung.rfind("quabit-cli: ", 0) != 0 || meldung.find('\n') != meldung.size() - 1))
        std::abort();
    return 0;
}
