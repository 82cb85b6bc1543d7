// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// Any file content for the alarm-text lookup as a TS file: the lookup, the
// list of entries and the parser fed in pieces must agree (also on refusing
// the file's encoding), and every text must be well-formed UTF-8. Fed from
// memory.
#include "core/Fehler.h"
#include "core/Text1252.h"
#include "reffiles/Textsuche.h"
#include "reffiles/TsDatei.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace {

using Eintraege = std::vector<std::pair<std::string, std::string>>;

class Mitschrift final : public quabit::reffiles::AlarmtextZiel {
public:
    bool eintrag(std::string_view nummer) override {
        e.emplace_back(std::string(nummer), std::string());
        return true;
    }
    void text(std::string_view stueck) override { e.back().second.append(stueck); }
    Eintraege e;
};

// The entries, and whether the encoding was refused.
std::pair<Eintraege, bool> inStuecken(std::string_view inhalt, std::size_t groesse) {
    Mitschrift m;
    quabit::reffiles::TsLeser leser(m);
    for (std::size_t i = 0; i < inhalt.size(); i += groesse)
        leser.lies(inhalt.substr(i, groesse));
    leser.ende();
    if (leser.kodierungFremd() && !m.e.empty()) std::abort();
    return {m.e, leser.kodierungFremd()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
    using namespace quabit;
    // Inputs without a TS head get one, so that every input reaches the TS reader.
    std::string inhalt(reinterpret_cast<const char*>(daten), n);
    if (!reffiles::istTsKopf(std::string_view(inhalt).substr(0, reffiles::TsKopfLaenge))) inhalt.insert(0, "<TS>");
    const std::string name = "ALARM.ts";

    AlarmtextDatei liste;
    bool fremd = false;
    try {
        liste = leseAlarmtexteImInhalt(inhalt, name);
    } catch (const QuabitFehler&) {
        fremd = true;
    }
    if (!fremd && (!liste.vorhanden || !liste.utf8)) std::abort();
    for (const Alarmtext& a : liste.eintraege)
        if (utf8Zeichen(a.nummer) != 6 || !reffiles::istUtf8(a.nummer) || !reffiles::istUtf8(a.text)) std::abort();

    for (const char* nummer : {"700000", "510102", "70000\xfc", "70000"}) {
        TextErgebnis e;
        try {
            e = sucheTextImInhalt(inhalt, name, nummer);
        } catch (const QuabitFehler&) {
            if (!fremd) std::abort();
            continue;
        }
        if (fremd) std::abort();
        if (!e.vorhanden || !e.utf8 || !reffiles::istUtf8(e.text)) std::abort();
        if (!e.gefunden && !e.text.empty()) std::abort();
        bool gefunden = false;
        std::string text;
        for (const Alarmtext& a : liste.eintraege)
            if (a.nummer == cp1252ZuUtf8(nummer)) {
                gefunden = true;
                text += a.text;
            }
        if (e.gefunden != gefunden || e.text != text) std::abort();
    }

    const auto ganz = inStuecken(inhalt, inhalt.size() + 1);
    if (ganz.second != fremd) std::abort();
    if (inStuecken(inhalt, 1) != ganz) std::abort();
    if (n > 0 && inStuecken(inhalt, daten[0] % 13 + 2) != ganz) std::abort();
    return 0;
}
