// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// Any settings file's content: the start-up read never crashes, and after
// setting any key to any value as WertSchreiben does, reading that key gives
// the value while every other line of the file, and the keys read, stay as
// they were. The input chooses a few keys to read and whether the whole
// start-up read runs, so that a run splits the file once or twice while the
// campaign still reads every key.
#include "core/Fehler.h"
#include "core/Textwerkzeug.h"
#include "settings/Einstellungen.h"
#include "settings/IniDatei.h"
#include "settings/Schluessel.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string_view> zeilen(std::string_view t) {
    std::vector<std::string_view> z;
    std::size_t p = 0;
    while (p < t.size()) {
        std::size_t lf = t.find('\n', p);
        std::string_view zeile = t.substr(p, lf == std::string::npos ? std::string::npos : lf - p);
        if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
        z.push_back(zeile);
        if (lf == std::string::npos) break;
        p = lf + 1;
    }
    return z;
}

// The choices come from the input's length and its last bytes, which the
// file holds all the same: a corpus file keeps its meaning, and a mutation
// elsewhere keeps the choice while one at the end or of the length changes it.
std::uint64_t wahl(const uint8_t* daten, size_t n) {
    std::uint64_t h = 0x9E3779B97F4A7C15u * (n + 1);
    for (size_t i = n > 8 ? n - 8 : 0; i < n; ++i)
        h = (h ^ daten[i]) * 0x100000001B3u;
    return h ^ (h >> 31);
}

constexpr int Gelesene = 3; // keys read before and after the write

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
    if (n < 2) return 0;
    static const std::vector<const quabit::SchluesselEintrag*> schreibbar = [] {
        std::vector<const quabit::SchluesselEintrag*> v;
        for (const auto& s : quabit::kSchluessel)
            if (s.schreibbar) v.push_back(&s);
        return v;
    }();
    const quabit::SchluesselEintrag& s = *schreibbar[daten[0] % schreibbar.size()];
    // The value: up to the first NUL, without what the file cannot hold on one
    // line or keeps around a value (line breaks; blanks and tabs at the ends).
    const std::string rest(reinterpret_cast<const char*>(daten + 1), n - 1);
    const std::size_t nul = rest.find('\0');
    std::string wert;
    for (char c : rest.substr(0, nul)) {
        if (c == '\r' || c == '\n' || static_cast<unsigned char>(c) >= 0x80) continue;
        wert += c;
    }
    while (!wert.empty() && (wert.back() == ' ' || wert.back() == '\t'))
        wert.pop_back();
    while (!wert.empty() && (wert.front() == ' ' || wert.front() == '\t'))
        wert.erase(0, 1);
    const std::string inhalt = nul == std::string::npos ? std::string() : rest.substr(nul + 1);

    const std::uint64_t w = wahl(daten, n);
    if (w % 4 == 0) {
        quabit::Einstellungen e;
        quabit::EinstellungenAnzeige keine;
        try {
            quabit::EinstellungenAusInhalt(inhalt, e, keine);
        } catch (const quabit::QuabitFehler&) {
        }
    }

    // The write as WertSetzen makes it, on the file split once; now and then
    // WertSetzen itself, which must come to the same.
    const quabit::ini::IniDatei altIni(inhalt);
    quabit::ini::IniDatei neuIni = altIni;
    neuIni.setze(s.sektion, s.name, wert);
    const std::string& nachher = neuIni.inhalt();
    if ((w >> 2) % 4 == 0) {
        std::string gesetzt = inhalt;
        quabit::WertSetzen(gesetzt, s.schluessel, wert);
        if (gesetzt != nachher) std::abort();
    }
    const auto gelesen = neuIni.lies(s.sektion, s.name);
    if (!gelesen || *gelesen != wert) std::abort();

    // Other keys read as before.
    for (int i = 0; i < Gelesene; ++i) {
        const quabit::SchluesselEintrag& k = quabit::kSchluessel[(w >> (4 + 8 * i)) % std::size(quabit::kSchluessel)];
        if (k.sektion == s.sektion && quabit::gleichOhneFall(k.name, s.name)) continue;
        if (neuIni.lies(k.sektion, k.name) != altIni.lies(k.sektion, k.name)) std::abort();
    }

    // Apart from one changed line, one added entry, or one added section with
    // its entry, the file is line for line what it was.
    const auto alt = zeilen(inhalt), neu = zeilen(nachher);
    std::size_t vorn = 0, hinten = 0;
    while (vorn < alt.size() && vorn < neu.size() && alt[vorn] == neu[vorn])
        ++vorn;
    while (hinten < alt.size() - vorn && hinten < neu.size() - vorn &&
           alt[alt.size() - 1 - hinten] == neu[neu.size() - 1 - hinten])
        ++hinten;
    const std::size_t weg = alt.size() - vorn - hinten, dazu = neu.size() - vorn - hinten;
    if (!((weg == 1 && dazu == 1) || (weg == 0 && dazu <= 2))) std::abort();
    return 0;
}
