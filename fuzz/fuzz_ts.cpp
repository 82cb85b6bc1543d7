// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// Any file content for the alarm-text lookup as a TS file: the lookup, the
// list of entries and the parser fed in pieces must agree (also on refusing
// the file's encoding), and every text must be well-formed UTF-8. Fed from
// memory. The input chooses the number looked up and the size of the pieces,
// so that a run reads the content three times (four where mending could hide
// a difference) while the campaign still meets every number and piece size.
#include "core/Fehler.h"
#include "core/Text1252.h"
#include "reffiles/Textsuche.h"
#include "reffiles/TsDatei.h"

#include <cstdint>
#include <string_view>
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

// The choices come from the input's length and its last bytes, which the
// reader sees all the same: a corpus file keeps its meaning, and a mutation
// elsewhere keeps the choice while one at the end or of the length changes it.
std::uint64_t wahl(const uint8_t* daten, size_t n) {
    std::uint64_t h = 0x9E3779B97F4A7C15u * (n + 1);
    for (size_t i = n > 8 ? n - 8 : 0; i < n; ++i)
        h = (h ^ daten[i]) * 0x100000001B3u;
    return h ^ (h >> 31);
}

// One byte in eight a piece of one byte, one in eight the whole content in
// one piece, else pieces of 2 to 16 bytes or of any size up to the content's.
std::size_t stueckGroesse(std::uint64_t w, std::size_t laenge) {
    switch (w % 8) {
    case 0: return 1;
    case 1: return laenge + 1 + (w >> 3) % 64;
    case 2:
    case 3:
    case 4: return 2 + (w >> 3) % 15;
    default: return 2 + (w >> 3) % (laenge + 1);
    }
}

constexpr std::string_view Ersatz = "\xEF\xBF\xBD"; // U+FFFD

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
    using namespace quabit;
    const std::uint64_t w = wahl(daten, n);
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
    bool ersatz = false; // a text or number holds U+FFFD: made well-formed, or so in the file
    for (const Alarmtext& a : liste.eintraege) {
        if (utf8Zeichen(a.nummer) != 6 || !reffiles::istUtf8(a.nummer) || !reffiles::istUtf8(a.text)) std::abort();
        ersatz = ersatz || a.nummer.find(Ersatz) != std::string::npos || a.text.find(Ersatz) != std::string::npos;
    }

    // The number looked up: one that cannot match for its length, one
    // that no entry is likely to have, or mostly that of an entry the list
    // holds (found then, unless Windows-1252 cannot write it).
    static const char* const feste[] = {"700000", "510102", "70000\xfc", "70000"};
    std::string nummer = feste[(w >> 8) % 4];
    if ((w >> 10) % 4 != 0 && !liste.eintraege.empty())
        nummer = utf8ZuCp1252(liste.eintraege[(w >> 12) % liste.eintraege.size()].nummer);
    TextErgebnis e;
    bool abgelehnt = false;
    try {
        e = sucheTextImInhalt(inhalt, name, nummer);
    } catch (const QuabitFehler&) {
        if (!fremd) std::abort();
        abgelehnt = true;
    }
    if (abgelehnt != fremd) std::abort();
    if (!fremd) {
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

    // Fed in pieces of any size, the parser gives the list's entries (which
    // it makes well-formed UTF-8 entry by entry).
    const std::size_t groesse = stueckGroesse(w >> 32, inhalt.size());
    const auto stuecke = inStuecken(inhalt, groesse);
    if (stuecke.second != fremd || stuecke.first.size() != liste.eintraege.size()) std::abort();
    bool wohlgeformt = true;
    for (std::size_t i = 0; i < stuecke.first.size(); ++i) {
        std::string nr = stuecke.first[i].first, text = stuecke.first[i].second;
        wohlgeformt = wohlgeformt && reffiles::istUtf8(nr) && reffiles::istUtf8(text);
        reffiles::repariereUtf8(nr);
        reffiles::repariereUtf8(text);
        if (nr != liste.eintraege[i].nummer || text != liste.eintraege[i].text) std::abort();
    }
    // Only where mending could hide a difference, the bytes are compared
    // with those of the whole content in one piece.
    if (groesse <= inhalt.size() && (!wohlgeformt || ersatz) && inStuecken(inhalt, inhalt.size() + 1) != stuecke)
        std::abort();
    return 0;
}
