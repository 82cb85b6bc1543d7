// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// Any settings file's content: the start-up read never crashes, and after
// setting any key to any value as WertSchreiben does, reading that key gives
// the value while every other line of the file stays as it was.
#include "core/Fehler.h"
#include "settings/Einstellungen.h"
#include "settings/IniDatei.h"
#include "settings/Schluessel.h"

#include <cstdint>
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

    quabit::Einstellungen e;
    quabit::EinstellungenAnzeige keine;
    try {
        quabit::EinstellungenAusInhalt(inhalt, e, keine);
    } catch (const quabit::QuabitFehler&) {
    }

    std::string nachher = inhalt;
    quabit::WertSetzen(nachher, s.schluessel, wert);
    const quabit::ini::IniDatei neuIni(nachher);
    const auto gelesen = neuIni.lies(s.sektion, s.name);
    if (!gelesen || *gelesen != wert) std::abort();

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
