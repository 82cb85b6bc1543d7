// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "liste/Filter.h"

#include "core/Textwerkzeug.h"

#include <algorithm>
#include <unordered_map>

namespace quabit {
namespace {

// An address reduced for a comparison of its beginning: no blanks, ASCII lower case.
std::string adressForm(std::string_view t) {
    // Blanks are dropped and letters lowered, so «DB2.DBX 31» and "db2.dbx31" give the same form
    // "db2.dbx31", and a prefix typed with or without the blank matches the row's address.
    std::string f;
    f.reserve(t.size());
    for (const char c : t)
        if (!istLeer(c)) f += kleinAscii(c);
    return f;
}

// Splits at runs of blanks, so no word is ever empty. Each word is folded with ohneFall for the
// substring test against a row's suchText.
std::vector<std::string> woerter(std::string_view t) {
    std::vector<std::string> w;
    std::size_t i = 0;
    while (i < t.size()) {
        while (i < t.size() && istLeer(t[i]))
            ++i;
        const std::size_t anfang = i;
        while (i < t.size() && !istLeer(t[i]))
            ++i;
        if (i > anfang) w.push_back(ohneFall(t.substr(anfang, i - anfang)));
    }
    return w;
}

// A six-digit value is at most 999999, so the all-ones value can never clash with a real number.
constexpr auto KeineZahl = static_cast<std::uint32_t>(-1);

// The value of six digits; KeineZahl for anything else (a signal's name).
std::uint32_t zahl(std::string_view s) {
    if (s.size() != NummerLaenge) return KeineZahl;
    std::uint32_t n = 0;
    for (const char c : s) {
        if (c < '0' || c > '9') return KeineZahl;
        // With exactly six digits, n stays below 10^6 and cannot overflow.
        n = n * 10 + static_cast<std::uint32_t>(c - '0');
    }
    return n;
}

} // namespace

bool istNummerntrenner(char c) {
    return istLeer(c) || c == ',' || c == ';';
}

// Example: "700001, 700002" gives two groups and both numbers. "7000 700001" gives two groups but
// keeps only 700001, because 7000 is still being typed. "700001 x" gives nullopt, since "x" starts
// no group of digits.
std::optional<std::vector<std::string>> mehrereNummern(std::string_view t) {
    std::vector<std::string> nummern;
    std::size_t gruppen = 0;
    for (std::size_t i = 0; i < t.size();) {
        if (istNummerntrenner(t[i])) {
            ++i;
            continue;
        }
        const std::size_t anfang = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            ++i;
        // A group must end at a separator or at the end of the text. "700001a" therefore rejects
        // the whole input instead of being split.
        if (i == anfang || (i < t.size() && !istNummerntrenner(t[i]))) return std::nullopt;
        ++gruppen;
        if (i - anfang == NummerLaenge) nummern.emplace_back(t.substr(anfang, i - anfang));
    }
    // A single group falls through to the prefix filter in filtere.
    if (gruppen < 2) return std::nullopt;
    return nummern;
}

const Listenzeile& zeileAn(const std::vector<Listenzeile>& zeilen, const Filterergebnis& f, Nummernplatz p) {
    // p.eigene chooses which vector p.index counts in. A place from filtereNummern is only valid
    // with the same f and the rows it was built from.
    return p.eigene ? f.eigene[p.index] : zeilen[p.index];
}

Listenfilter::Listenfilter(const DB2Struktur& s, const SymbolikONE& namen)
    : struktur_(s), namen_(namen), leser_(s, namen) {}

void Listenfilter::bereiteVor() {
    // The address is only read to make leser_ build its lookup table now. The result is thrown
    // away.
    if (struktur_.Symbolisch) (void)leser_.lies("\"\".x");
}

Filterergebnis Listenfilter::filtere(const std::vector<Listenzeile>& zeilen, std::string_view eingabe) {
    Filterergebnis f;
    const std::string_view t = ohneRand(eingabe);
    const auto n = static_cast<std::uint32_t>(zeilen.size());
    // Empty input: every row, as indices 0..n-1 in list order.
    if (t.empty()) {
        f.zeilen.resize(n);
        for (std::uint32_t i = 0; i < n; ++i)
            f.zeilen[i] = i;
        return f;
    }

    if (auto nummern = mehrereNummern(t)) return filtereNummern(zeilen, *nummern);

    // Digits only: a prefix of the six-digit number. A signal's row has a name starting with
    // letters, so it never matches.
    if (t.find_first_not_of("0123456789") == std::string_view::npos) {
        f.art = Filterart::Nummer;
        for (std::uint32_t i = 0; i < n; ++i)
            if (std::string_view(zeilen[i].nummer).substr(0, t.size()) == t) f.zeilen.push_back(i);
        return f;
    }

    // The reader takes Windows-1252, so the UTF-8 input is converted first.
    const AdressErgebnis a = leser_.lies(utf8ZuCp1252(t));
    if (a.adresse && (a.nummer || a.signal)) {
        f.art = Filterart::Adresse;
        if (a.nummer) {
            const std::string nummer = nummerText(*a.nummer);
            for (std::uint32_t i = 0; i < n; ++i)
                if (zeilen[i].nummer == nummer) f.zeilen.push_back(i);
            DB2Ergebnis e;
            // A number the file has no entry for still gets a row, built with an empty text, so
            // its address can be shown.
            if (f.zeilen.empty()) f.zusatz = zeileFuer(nummer, {}, struktur_, namen_, e);
        } else {
            f.zusatz = zeileFuer(*a.signal);
        }
        return f;
    }

    // Typed so far: the beginning of an address (a symbolic one reads as an
    // address at every "." already).
    const std::string form = adressForm(t);
    const bool anfang = a.adresse || form.rfind("db2.dbx", 0) == 0 || form.rfind("db18.dbx", 0) == 0 ||
                        (struktur_.Symbolisch && form.front() == '"');
    if (anfang) {
        f.art = Filterart::Adressanfang;
        for (std::uint32_t i = 0; i < n; ++i)
            if (!zeilen[i].adresse.empty() && adressForm(zeilen[i].adresse).rfind(form, 0) == 0) f.zeilen.push_back(i);
        // The input reads as an address, but no row has it and no number or signal lies there.
        // This is reported as an address without a target, not as an empty prefix match.
        if (a.adresse && f.zeilen.empty()) {
            f.art = Filterart::Adresse;
            f.ohneZiel = true;
        }
        return f;
    }

    f.art = Filterart::Text;
    const std::vector<std::string> w = woerter(t);
    for (std::uint32_t i = 0; i < n; ++i) {
        const std::string& s = zeilen[i].suchText;
        // A row matches only when every word occurs somewhere in its folded text, in any order.
        if (std::all_of(w.begin(), w.end(), [&s](const std::string& x) { return s.find(x) != std::string::npos; }))
            f.zeilen.push_back(i);
    }
    return f;
}

Filterergebnis Listenfilter::filtereNummern(const std::vector<Listenzeile>& zeilen,
                                            const std::vector<std::string>& nummern) {
    Filterergebnis f;
    f.art = Filterart::Nummern;
    // The numbers sought, each at its first place; then one pass over the
    // rows, so a thousand numbers cost no more than one.
    std::unordered_map<std::uint32_t, std::size_t> platz;
    std::vector<const std::string*> gesucht;
    platz.reserve(nummern.size());
    for (const std::string& n : nummern)
        if (const std::uint32_t z = zahl(n); z != KeineZahl && platz.try_emplace(z, gesucht.size()).second)
            gesucht.push_back(&n);
    constexpr auto Keine = static_cast<std::uint32_t>(-1);
    std::vector<std::uint32_t> zeileVon(gesucht.size(), Keine);
    std::size_t offen = gesucht.size();
    // The pass stops once every number has a row. When several rows share a number, the first one
    // counts.
    for (std::uint32_t i = 0; i < zeilen.size() && offen > 0; ++i) {
        const auto p = platz.find(zahl(zeilen[i].nummer)); // a safety signal's row finds nothing
        if (p == platz.end() || zeileVon[p->second] != Keine) continue;
        zeileVon[p->second] = i;
        --offen;
    }
    DB2Ergebnis e;
    f.reihe.reserve(gesucht.size());
    for (std::size_t k = 0; k < gesucht.size(); ++k) {
        if (zeileVon[k] != Keine) {
            f.zeilen.push_back(zeileVon[k]);
            f.reihe.push_back({zeileVon[k], false});
            continue;
        }
        // A number without a row points into eigene, at the index its new row is about to take.
        f.reihe.push_back({static_cast<std::uint32_t>(f.eigene.size()), true});
        f.eigene.push_back(zeileFuer(*gesucht[k], {}, struktur_, namen_, e));
    }
    return f;
}

} // namespace quabit
