// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "settings/IniDatei.h"

#include "core/Textwerkzeug.h"

#include <algorithm>

namespace quabit::ini {
namespace {

constexpr std::string_view kLeer = " \t";

std::string_view trimme(std::string_view s) {
    const std::size_t a = s.find_first_not_of(kLeer);
    if (a == std::string_view::npos) return {};
    return s.substr(a, s.find_last_not_of(kLeer) - a + 1);
}

} // namespace

std::optional<std::string_view> sektionsKopf(std::string_view zeile) {
    const std::size_t a = zeile.find_first_not_of(kLeer);
    if (a == std::string_view::npos || zeile[a] != '[') return std::nullopt;
    const std::string_view rest = zeile.substr(a + 1);
    return rest.substr(0, rest.find(']'));
}

std::optional<std::pair<std::string_view, std::string_view>> eintrag(std::string_view zeile) {
    const std::size_t a = zeile.find_first_not_of(kLeer);
    if (a == std::string_view::npos || zeile[a] == ';' || zeile[a] == '[') return std::nullopt;
    const std::size_t gleich = zeile.find('=');
    if (gleich == std::string_view::npos) return std::nullopt;
    return std::pair{trimme(zeile.substr(0, gleich)), trimme(zeile.substr(gleich + 1))};
}

IniDatei::IniDatei(std::string inhalt) : inhalt_(std::move(inhalt)) {
    zerlege();
}

void IniDatei::zerlege() {
    zeilen_.clear();
    std::size_t p = 0;
    while (p < inhalt_.size()) {
        const std::size_t lf = inhalt_.find('\n', p);
        const std::size_t ende = lf == std::string::npos ? inhalt_.size() : lf + 1;
        std::size_t laenge = (lf == std::string::npos ? inhalt_.size() : lf) - p;
        if (laenge > 0 && inhalt_[p + laenge - 1] == '\r') --laenge;
        zeilen_.push_back({p, laenge, ende});
        p = ende;
    }
}

std::string_view IniDatei::zeilenEnde() const {
    // New lines follow the file's own line end; a new file gets CR LF.
    if (!zeilen_.empty()) {
        const Zeile& z = zeilen_.front();
        if (z.anfang + z.laenge < z.ende && inhalt_[z.anfang + z.laenge] == '\n') return "\n";
    }
    return "\r\n";
}

std::optional<std::string_view> IniDatei::lies(std::string_view sektion, std::string_view schluessel) const {
    bool drin = false, gesehen = false;
    for (const Zeile& z : zeilen_) {
        const std::string_view t = text(z);
        if (auto kopf = sektionsKopf(t)) {
            if (drin) return std::nullopt; // only the first section of that name counts
            drin = !gesehen && gleichOhneFall(*kopf, sektion);
            gesehen = gesehen || drin;
            continue;
        }
        if (!drin) continue;
        if (auto e = eintrag(t); e && gleichOhneFall(e->first, schluessel)) return e->second;
    }
    return std::nullopt;
}

void IniDatei::schliesseLetzteZeile(std::string_view nl) {
    if (inhalt_.empty() || inhalt_.back() == '\n') return;
    // A last line that ends in a lone CR only lacks the LF of its CR LF.
    if (inhalt_.back() == '\r' && nl == "\r\n")
        inhalt_ += '\n';
    else
        inhalt_ += nl;
}

void IniDatei::setze(std::string_view sektion, std::string_view schluessel, std::string_view wertRoh) {
    // A value must stay on its line: line breaks in it would make new lines.
    const std::string wert = ohneZeilenende(wertRoh, '?');
    const std::string nl(zeilenEnde());
    std::size_t letzte = std::string::npos; // last non-blank line of the section
    bool drin = false;
    for (const Zeile& z : zeilen_) {
        const std::string_view t = text(z);
        if (auto kopf = sektionsKopf(t)) {
            if (drin) break;
            drin = gleichOhneFall(*kopf, sektion);
            if (drin) letzte = z.ende;
            continue;
        }
        if (!drin) continue;
        if (t.find_first_not_of(kLeer) != std::string_view::npos) letzte = z.ende;
        if (auto e = eintrag(t); e && gleichOhneFall(e->first, schluessel)) {
            // Keep the key and its padding up to "=", replace what follows.
            const std::size_t gleich = z.anfang + t.find('=') + 1;
            inhalt_.replace(gleich, z.anfang + z.laenge - gleich, wert);
            zerlege();
            return;
        }
    }
    std::string neu;
    if (letzte != std::string::npos) {
        // The section's last line may be the file's last one, without a line end.
        if (letzte == inhalt_.size()) schliesseLetzteZeile(nl), letzte = inhalt_.size();
        neu.append(schluessel).append("=").append(wert).append(nl);
        inhalt_.insert(letzte, neu);
    } else {
        schliesseLetzteZeile(nl);
        neu.append("[").append(sektion).append("]").append(nl);
        neu.append(schluessel).append("=").append(wert).append(nl);
        inhalt_ += neu;
    }
    zerlege();
}

bool IniDatei::hatSektion(std::string_view sektion) const {
    return std::any_of(zeilen_.begin(), zeilen_.end(), [&](const Zeile& z) {
        const auto kopf = sektionsKopf(text(z));
        return kopf && gleichOhneFall(*kopf, sektion);
    });
}

void IniDatei::ersetzeSektion(std::string_view sektion, std::string_view kommentar,
                              const std::vector<std::pair<std::string, std::string>>& eintraege) {
    const std::string nl(zeilenEnde());
    std::string neu;
    if (!kommentar.empty()) neu.append(einzeilig(kommentar)).append(nl);
    for (const auto& [schluessel, wert] : eintraege)
        neu.append(einzeilig(schluessel)).append("=").append(einzeilig(wert)).append(nl);

    std::size_t z = 0;
    while (z < zeilen_.size() &&
           !(sektionsKopf(text(zeilen_[z])) && gleichOhneFall(*sektionsKopf(text(zeilen_[z])), sektion)))
        ++z;
    if (z == zeilen_.size()) {
        schliesseLetzteZeile(nl);
        inhalt_.append("[").append(sektion).append("]").append(nl).append(neu);
        zerlege();
        return;
    }
    // The body: after the header up to the next one, without the blank lines
    // that part it from that one.
    std::size_t ende = z + 1;
    while (ende < zeilen_.size() && !sektionsKopf(text(zeilen_[ende])))
        ++ende;
    std::size_t letzte = ende;
    while (letzte > z + 1 && text(zeilen_[letzte - 1]).find_first_not_of(kLeer) == std::string_view::npos)
        --letzte;
    std::size_t von = zeilen_[z].ende;
    std::size_t bis = letzte > z + 1 ? zeilen_[letzte - 1].ende : von;
    if (von == inhalt_.size()) { // the header is the file's last line: close it
        schliesseLetzteZeile(nl);
        von = bis = inhalt_.size();
    }
    inhalt_.replace(von, bis - von, neu);
    zerlege();
}

} // namespace quabit::ini
