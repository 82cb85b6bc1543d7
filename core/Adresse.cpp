// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "core/Adresse.h"

#include "core/Textwerkzeug.h"

#include <algorithm>

namespace quabit {
namespace {

constexpr std::string_view kKeineAdresse = "Keine Adresse (erwartet: DB2.DBX Byte.Bit oder DB18.DBX Byte.Bit)";
constexpr std::string_view kKeineAdresseSymbolisch =
    "Keine Adresse (erwartet: DB2.DBX Byte.Bit, DB18.DBX Byte.Bit oder die symbolische Adresse)";
constexpr std::string_view kNurSymbolisch = "Symbolische Adresse nur bei SIN ONE symbolisch";

// Takes the prefix off when the text begins with it (case aside).
bool nimmAb(std::string_view& t, std::string_view prefixKlein) {
    if (!beginntOhneFall(t, prefixKlein)) return false;
    t.remove_prefix(prefixKlein.size());
    return true;
}

// "<blanks>Byte.Bit" to the end of the text; bit 0..7. A byte too large for
// any block stays too large.
std::optional<DB18Bit> byteUndBit(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
        t.remove_prefix(1);
    std::int32_t byte = 0;
    std::size_t i = 0;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i)
        byte = std::min<std::int32_t>(byte * 10 + (t[i] - '0'), 1 << 24);
    if (i == 0 || t.size() != i + 2 || t[i] != '.' || t[i + 1] < '0' || t[i + 1] > '7') return std::nullopt;
    return DB18Bit{byte, t[i + 1] - '0'};
}

// «"Name".Rest»: the form of a symbolic address, whatever the names.
bool siehtSymbolischAus(std::string_view t) {
    if (t.size() < 4 || t.front() != '"') return false;
    const std::size_t zu = t.find('"', 1);
    return zu != std::string_view::npos && zu + 2 < t.size() && t[zu + 1] == '.';
}

} // namespace

std::string nummerText(std::int32_t nummer) {
    std::string t(NummerLaenge, '0');
    for (std::size_t i = NummerLaenge; i-- > 0 && nummer > 0; nummer /= 10)
        t[i] = static_cast<char>('0' + nummer % 10);
    return t;
}

AdressErgebnis Adressleser::lies(std::string_view text) {
    AdressErgebnis a;
    std::string_view t = ohneRand(text);
    const bool db2 = nimmAb(t, "db2.dbx");
    if (db2 || nimmAb(t, "db18.dbx")) {
        if (const auto b = byteUndBit(t)) {
            a.adresse = true;
            if (db2)
                a.nummer = rechneNummer(b->byte, b->bit, struktur_);
            else
                a.signal = rechneSignal(*b);
            return a;
        }
    } else if (siehtSymbolischAus(t)) {
        if (!struktur_.Symbolisch) {
            a.fehler = kNurSymbolisch;
            return a;
        }
        a.adresse = true;
        a.nummer = symbolisch(t);
        return a;
    }
    a.fehler = struktur_.Symbolisch ? kKeineAdresseSymbolisch : kKeineAdresse;
    return a;
}

std::optional<std::int32_t> Adressleser::symbolisch(std::string_view text) {
    if (symbole_.empty()) {
        // Every number the layout accepts, by its address as shown and whole:
        // a symbol pasted from the PLC tool is longer than the cut one.
        const auto trage = [this](std::string_view adresse, std::int32_t n) {
            const auto [stelle, neu] = symbole_.emplace(kleinAscii(ohneRand(adresse)), n);
            if (!neu && stelle->second != n) stelle->second = -1;
        };
        DB2Ergebnis e;
        std::string ganz;
        for (const std::int32_t bereich : {50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 70})
            for (std::int32_t n = bereich * 10000; n < (bereich + 1) * 10000; ++n) {
                rechneDB2(nummerText(n), struktur_, namen_, e);
                if (e.Fe) continue;
                trage(e.t_SymTxT, n);
                ganz.clear();
                haengeSymbolischeAdresseAn(ganz, e, namen_);
                if (ganz != e.t_SymTxT) trage(ganz, n);
            }
    }
    const auto stelle = symbole_.find(kleinAscii(text));
    if (stelle == symbole_.end() || stelle->second < 0) return std::nullopt;
    return stelle->second;
}

} // namespace quabit
