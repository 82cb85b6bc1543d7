// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// The readers of a file's content in memory (fuzzing feeds them) against the
// readers of the same content as a file: the same texts, entries, symbols and
// failures, also where a line is longer than the buffer a small content gets
// or than the file readers' buffer.
#include "TempOrdner.h"
#include "core/Fehler.h"
#include "reffiles/Symbolsuche.h"
#include "reffiles/Textsuche.h"
#include "reffiles/ZeilenScanner.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace quabit;

namespace {

struct Inhalt {
    const char* name;
    std::function<std::string()> machen;
};

std::ostream& operator<<(std::ostream& os, const Inhalt& i) {
    return os << i.name;
}

std::string daten(const char* datei) {
    return lies(std::string(QUABIT_TEST_DATA_DIR "/reffiles/") + datei);
}

// A text line of n bytes for 700000 between other lines, in COM form.
std::string langeZeile(std::size_t n, const char* ende) {
    std::string z = "700000 0 0 \"" + std::string(n, 'x') + "\"";
    return "510102 \"vorher\"\r\n" + z + ende + "DEFINE Sym AS $A_INSE[1]\r\n700000 \"nachher\"";
}

// What a reading gives, as one text; a failure as its message.
template <class F> std::string ergebnis(F lesen) {
    try {
        return lesen();
    } catch (const QuabitFehler& f) {
        return std::string("Fehler: ") + f.what();
    }
}

std::string text(const TextErgebnis& e) {
    return std::to_string(e.vorhanden) + std::to_string(e.gefunden) + std::to_string(e.utf8) +
           std::to_string(e.gekuerzt) + ":" + e.text;
}

std::string eintraege(const AlarmtextDatei& d) {
    std::string t = std::to_string(d.vorhanden) + std::to_string(d.utf8);
    for (const Alarmtext& a : d.eintraege)
        t += "|" + a.nummer + "=" + a.text;
    return t;
}

std::string symbol(const SymbolErgebnis& e) {
    return std::to_string(static_cast<int>(e.ausgang)) + ":" + e.symbol;
}

class InhaltImSpeicher : public ::testing::TestWithParam<Inhalt> {};

TEST_P(InhaltImSpeicher, WieDieDatei) {
    const std::string inhalt = GetParam().machen();
    TempOrdner ordner;
    const std::string pfad = ordner.datei("ALARM", inhalt);
    for (const char* nummer : {"700000", "510102", "70000", ""}) {
        SCOPED_TRACE(nummer);
        EXPECT_EQ(ergebnis([&] { return text(sucheTextImInhalt(inhalt, pfad, nummer)); }),
                  ergebnis([&] { return text(sucheText(pfad, nummer)); }));
        Leseweise kurz;
        kurz.textMax = 10;
        EXPECT_EQ(ergebnis([&] { return text(sucheTextImInhalt(inhalt, pfad, nummer, kurz)); }),
                  ergebnis([&] { return text(sucheText(pfad, nummer, kurz)); }));
    }
    EXPECT_EQ(ergebnis([&] { return eintraege(leseAlarmtexteImInhalt(inhalt, pfad)); }),
              ergebnis([&] { return eintraege(leseAlarmtexte(pfad)); }));
    for (const char* name : {"$A_INSE[1]", "$A_OUTSE[2]", "$A_DELTA.MARKERSI[10", "$NIRGENDS"})
        EXPECT_EQ(symbol(sucheSymbolImInhalt(inhalt, name)), symbol(sucheSymbol(pfad, name))) << name;
}

INSTANTIATE_TEST_SUITE_P(
    Readers, InhaltImSpeicher,
    ::testing::Values(
        Inhalt{"leer", [] { return std::string(); }}, Inhalt{"com", [] { return daten("ALARM.COM"); }},
        Inhalt{"ts_utf8", [] { return daten("ALARM_de.ts"); }},
        Inhalt{"ts_utf16", [] { return daten("ALARM_utf16.ts"); }},
        Inhalt{"ts_fremde_kodierung", [] { return daten("ALARM_sjis.ts"); }},
        Inhalt{"spf", [] { return daten("SAVE.SPF"); }},
        // one line longer than the smallest buffer, the whole far below the file readers' one
        Inhalt{"zeile_ueber_kleinem_puffer", [] { return langeZeile(5000, "\r\n"); }},
        // a single line without a line end, as long as the content
        Inhalt{"nur_eine_zeile", [] { return "700000 \"" + std::string(6000, 'y'); }},
        // longer than the file readers' buffer: its line comes in pieces
        Inhalt{"zeile_ueber_grossem_puffer", [] { return langeZeile(reffiles::PufferGroesse + 100, "\r\n"); }},
        Inhalt{"cr_an_der_puffergrenze", [] { return langeZeile(reffiles::PufferGroesse - 13, "\r\n"); }}),
    [](const ::testing::TestParamInfo<Inhalt>& i) { return std::string(i.param.name); });

} // namespace
