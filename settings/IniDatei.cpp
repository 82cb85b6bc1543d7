// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "settings/IniDatei.h"

#include "core/Textwerkzeug.h"

#include <algorithm>

namespace quabit::ini {
namespace {

constexpr std::string_view kLeer = " \t";

constexpr bool istBlank(char c) {
    return c == ' ' || c == '\t';
}

// Where the first character that is no blank or tab stands, size() when none.
std::size_t erstesNichtLeer(std::string_view s) {
    std::size_t a = 0;
    while (a < s.size() && istBlank(s[a]))
        ++a;
    return a;
}

std::string_view trimme(std::string_view s) {
    s.remove_prefix(erstesNichtLeer(s));
    while (!s.empty() && istBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

} // namespace

std::optional<std::string_view> sektionsKopf(std::string_view zeile) {
    const std::size_t a = erstesNichtLeer(zeile);
    if (a == zeile.size() || zeile[a] != '[') return std::nullopt;
    const std::string_view rest = zeile.substr(a + 1);
    return rest.substr(0, rest.find(']'));
}

std::optional<std::pair<std::string_view, std::string_view>> eintrag(std::string_view zeile) {
    const std::size_t a = erstesNichtLeer(zeile);
    if (a == zeile.size() || zeile[a] == ';' || zeile[a] == '[') return std::nullopt;
    const std::size_t gleich = zeile.find('=');
    if (gleich == std::string_view::npos) return std::nullopt;
    return std::pair{trimme(zeile.substr(0, gleich)), trimme(zeile.substr(gleich + 1))};
}

IniDatei::IniDatei(std::string inhalt) : inhalt_(std::move(inhalt)) {
    zerlege();
}

void IniDatei::zerlege() {
    zeilen_.clear();
    koepfe_.clear();
    // One block for all lines rather than one after another as the vector grows.
    std::size_t anzahl = 1;
    for (std::size_t lf = inhalt_.find('\n'); lf != std::string::npos; lf = inhalt_.find('\n', lf + 1))
        ++anzahl;
    zeilen_.reserve(anzahl);
    const std::string_view ganz = inhalt_;
    const auto stelle = [&ganz](std::string_view teil) { return static_cast<std::size_t>(teil.data() - ganz.data()); };
    std::size_t p = 0;
    while (p < inhalt_.size()) {
        const std::size_t lf = inhalt_.find('\n', p);
        const std::size_t ende = lf == std::string::npos ? inhalt_.size() : lf + 1;
        std::size_t laenge = (lf == std::string::npos ? inhalt_.size() : lf) - p;
        if (laenge > 0 && inhalt_[p + laenge - 1] == '\r') --laenge;
        Zeile z{p, laenge, ende};
        const std::string_view t = text(z);
        if (const auto kopf = sektionsKopf(t)) {
            z.art = Art::Kopf;
            z.nameAnfang = stelle(*kopf);
            z.nameLaenge = kopf->size();
            koepfe_.push_back(zeilen_.size());
        } else if (const auto e = eintrag(t)) {
            z.art = Art::Eintrag;
            // An empty key or value may be a view of no place in the line.
            z.nameAnfang = e->first.empty() ? p : stelle(e->first);
            z.nameLaenge = e->first.size();
            z.wertAnfang = e->second.empty() ? p : stelle(e->second);
            z.wertLaenge = e->second.size();
        }
        zeilen_.push_back(z);
        p = ende;
    }
}

std::size_t IniDatei::erstesKopf(std::string_view sektion) const {
    for (const std::size_t k : koepfe_)
        if (gleichOhneFall(name(zeilen_[k]), sektion)) return k;
    return zeilen_.size();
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
    // Only the first section of that name counts, up to the next header.
    for (std::size_t i = erstesKopf(sektion) + 1; i < zeilen_.size(); ++i) {
        const Zeile& z = zeilen_[i];
        if (z.art == Art::Kopf) break;
        if (z.art == Art::Eintrag && gleichOhneFall(name(z), schluessel)) return wert(z);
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
    return erstesKopf(sektion) < zeilen_.size();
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
