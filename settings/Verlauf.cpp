// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "settings/Verlauf.h"

#include "settings/IniDatei.h"
#include "settings/VerlaufIni.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace quabit {
namespace {

constexpr std::size_t Stellen = 6;

// Exactly six ASCII digits: "510102" passes, "51010" and "5101a0" do not.
bool sechsZiffern(std::string_view s) {
    return s.size() == Stellen && s.find_first_not_of("0123456789") == std::string_view::npos;
}

bool layoutGueltig(std::int32_t layout) {
    return layout >= 0 && layout <= 3;
}

std::string schluesselName(std::size_t i) {
    return "Nummer" + std::to_string(i + 1);
}

// "510102,1"; blanks around either part are no harm (hand-edited files).
std::optional<Verlaufseintrag> eintragAus(std::string_view wert) {
    // Only the first comma splits, so "510102,1,2" leaves "1,2" as layout text, which fails the
    // one-digit test below.
    const std::size_t komma = wert.find(',');
    if (komma == std::string_view::npos) return std::nullopt;
    const auto ohneBlanks = [](std::string_view t) {
        while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
            t.remove_prefix(1);
        while (!t.empty() && (t.back() == ' ' || t.back() == '\t'))
            t.remove_suffix(1);
        return t;
    };
    const std::string_view nummer = ohneBlanks(wert.substr(0, komma));
    const std::string_view layout = ohneBlanks(wert.substr(komma + 1));
    // After trimming the layout must be one digit 0..3: " 3 " passes, "03" fails by its length.
    if (!sechsZiffern(nummer) || layout.size() != 1 || layout[0] < '0' || layout[0] > '3') return std::nullopt;
    return Verlaufseintrag{std::string(nummer), layout[0] - '0'};
}

} // namespace

void merkeNummer(Verlauf& v, std::string_view nummer, std::int32_t layout) {
    if (!sechsZiffern(nummer) || !layoutGueltig(layout)) return;
    // Every earlier entry of that number goes before it is put in front, so [A,B,C] with B in
    // layout 3 becomes [B(3),A,C].
    std::erase_if(v, [nummer](const Verlaufseintrag& e) { return e.nummer == nummer; });
    v.insert(v.begin(), Verlaufseintrag{std::string(nummer), layout});
    // At most one entry was added, so only the oldest can fall off a full list.
    if (v.size() > VerlaufMax) v.resize(VerlaufMax);
}

Verlauf leseVerlauf(const ini::IniDatei& ini) {
    Verlauf v;
    // Each key is looked up on its own: a missing Nummer3 skips only that key, and Nummer4 onwards
    // are still read.
    for (std::size_t i = 0; i < VerlaufMax; ++i) {
        const auto wert = ini.lies(VerlaufSektion, schluesselName(i));
        if (!wert) continue;
        const std::optional<Verlaufseintrag> e = eintragAus(*wert);
        if (!e) continue;
        const bool schonDa =
            std::any_of(v.begin(), v.end(), [&e](const Verlaufseintrag& x) { return x.nummer == e->nummer; });
        // A repeated number keeps its first, lower-numbered and so newer entry.
        if (!schonDa) v.push_back(*e);
    }
    return v;
}

Verlauf VerlaufAusInhalt(std::string inhalt) {
    return leseVerlauf(ini::IniDatei(std::move(inhalt)));
}

void schreibeVerlauf(ini::IniDatei& ini, const Verlauf& v) {
    std::vector<std::pair<std::string, std::string>> eintraege;
    for (const Verlaufseintrag& e : v) {
        if (eintraege.size() == VerlaufMax) break;
        if (!sechsZiffern(e.nummer) || !layoutGueltig(e.layout)) continue;
        // Keys count the entries written, not places in v, so an invalid entry leaves no gap in
        // the numbering.
        eintraege.emplace_back(schluesselName(eintraege.size()), e.nummer + "," + std::to_string(e.layout));
    }
    // With an empty history an existing section is still replaced, leaving only its comment line;
    // without one, the file is untouched.
    if (eintraege.empty() && !ini.hatSektion(VerlaufSektion)) return;
    ini.ersetzeSektion(VerlaufSektion, "; Zuletzt gewandelte Nummern, neueste zuerst: Nummer,Struktur", eintraege);
}

} // namespace quabit
