// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "reffiles/Symbolsuche.h"

#include "core/Text1252.h"
#include "platform/Datei.h"
#include "reffiles/OhneFall.h"
#include "reffiles/ZeilenScanner.h"

#include <algorithm>
#include <cstring>

namespace quabit {
namespace {

// Lines shorter than this are skipped whole by zeile; teil, which gets a line in pieces, does not
// test the length.
constexpr std::size_t MinZeile = 20;

constexpr std::string_view kDefine = "DEFINE";
constexpr std::size_t npos = std::string_view::npos;

// A line that fits in the read buffer is searched with string searches; one
// that arrives in pieces walks the definition steps a character at a time.
class Definitionssucher {
public:
    explicit Definitionssucher(std::string_view gesucht) : gesucht_(gesucht) {}

    // Gefunden carries the symbol. Otherwise the result tells whether any definition got as far as
    // comparing its name (NichtDefiniert) or none did (KeineDefinition).
    SymbolErgebnis ergebnis() const {
        if (gefunden_) return {SymbolAusgang::Gefunden, symbol_};
        return {verglichen_ ? SymbolAusgang::NichtDefiniert : SymbolAusgang::KeineDefinition, {}};
    }

    // Before the first comparison only lines with DEFINE can matter; after
    // it, only lines that hold the name sought.
    std::size_t vorfilter(std::string_view zeilen) const {
        // Once a name has been compared, a line without the name sought can only end in another
        // failed comparison, which leaves the result as it is.
        const std::string_view muster = verglichen_ && !gesucht_.empty() ? gesucht_ : kDefine;
        // Returns where the line holding the first hit begins, so the lines before it can be
        // skipped: "ab\ncd DEFINE" gives hit 6, its line break at 2, so 3. Without a hit, all of
        // zeilen is skipped.
        const std::size_t treffer = reffiles::findeOhneFall(zeilen, muster);
        if (treffer == npos) return zeilen.size();
        const std::size_t lf = zeilen.rfind('\n', treffer);
        return lf == npos ? 0 : lf + 1;
    }

    bool zeile(std::string_view z) {
        if (z.size() < MinZeile || z[0] == ';') return true;
        std::size_t pos = 0;
        // Each pass takes one DEFINE, its symbol (the first word after the blank behind DEFINE),
        // the first AS after the symbol, and the name from the next '$' up to a blank. A failed
        // comparison goes on with the next DEFINE behind the name.
        for (;;) {
            const std::size_t d = reffiles::findeOhneFall(z, kDefine, pos);
            if (d == npos) return true;
            const std::size_t blank = z.find(' ', d + kDefine.size());
            const std::size_t s0 = z.find_first_not_of(' ', blank);
            const std::size_t s1 = z.find(' ', s0);
            const std::size_t a0 = z.find_first_not_of(' ', s1);
            const std::size_t as = reffiles::findeOhneFall(z, "AS", a0 == npos ? z.size() : a0);
            const std::size_t dollar = as == npos ? npos : z.find('$', as + 2);
            if (dollar == npos) return true; // every earlier npos ends here too
            const std::size_t ende = z.find(' ', dollar);
            name_.clear();
            // The name keeps the '$' itself and is cut to NameMax upper-cased characters, as
            // zeichen builds it, so both paths compare the same text.
            for (std::size_t i = dollar; i < std::min(ende, z.size()) && name_.size() < NameMax; ++i)
                name_.push_back(grossAscii(z[i]));
            if (name_ == gesucht_) {
                gefunden_ = true;
                // s1 is a real position here: had it been npos, a0 and as would also have been
                // npos, and the loop would have returned at dollar.
                symbol_.assign(z.substr(s0, std::min(s1 - s0, SymbolMax)));
                return false;
            }
            verglichen_ = true;
            if (ende == npos) return true;
            pos = ende + 1;
        }
    }

    bool teil(std::string_view s, bool erstes, bool letztes) {
        if (erstes) {
            // A ';' as the first character marks the whole line as ignored. The state is reset at
            // each line start, so a definition never spans lines.
            ignoriert_ = s[0] == ';';
            neueZeile();
        }
        if (!ignoriert_ && !lauf(s)) return false;
        // At the line's last piece, a name still being collected ends there and is compared.
        return letztes && !ignoriert_ ? zeilenEnde() : true;
    }

private:
    enum Schritt { Define, NachDefine, VorSymbol, Symbol, VorAs, As, VorDollar, Name };

    void neueZeile() {
        schritt_ = Define;
        fenster6_.clear();
        fenster2_.clear();
        symbol_.clear();
        name_.clear();
    }

    // false once the name was found.
    bool lauf(std::string_view s) {
        for (const char c : s) {
            if (!zeichen(c)) return false;
        }
        return true;
    }

    bool zeichen(char c) {
        switch (schritt_) {
        // Define and As slide a window of 6 or 2 upper-cased characters, dropping the oldest,
        // until it reads DEFINE or AS. So "XDEFINE" matches too, as findeOhneFall does in zeile.
        case Define:
            fenster6_.push_back(grossAscii(c));
            if (fenster6_.size() == 6) {
                if (fenster6_ == "DEFINE")
                    schritt_ = NachDefine;
                else
                    fenster6_.erase(0, 1);
            }
            return true;
        case NachDefine:
            if (c == ' ') schritt_ = VorSymbol;
            return true;
        case VorSymbol:
            if (c == ' ') return true;
            schritt_ = Symbol;
            // The first non-blank already belongs to the next step, so it is handled there and not
            // lost.
            [[fallthrough]];
        case Symbol:
            if (c == ' ')
                schritt_ = VorAs;
            else if (symbol_.size() < SymbolMax)
                symbol_.push_back(c);
            return true;
        case VorAs:
            if (c == ' ') return true;
            schritt_ = As;
            [[fallthrough]];
        case As:
            fenster2_.push_back(grossAscii(c));
            if (fenster2_.size() == 2) {
                if (fenster2_ == "AS")
                    schritt_ = VorDollar;
                else
                    fenster2_.erase(0, 1);
            }
            return true;
        case VorDollar:
            if (c != '$') return true;
            schritt_ = Name;
            [[fallthrough]];
        case Name:
            if (c != ' ') {
                if (name_.size() < NameMax) name_.push_back(grossAscii(c));
                return true;
            }
            return vergleiche();
        }
        return true;
    }

    // The name ends at a blank or at the end of the line.
    bool vergleiche() {
        if (name_ == gesucht_) {
            gefunden_ = true;
            return false;
        }
        verglichen_ = true;
        // After a name that does not match, the steps start over at Define, so a later definition
        // in the same line is still seen.
        neueZeile();
        return true;
    }

    bool zeilenEnde() { return schritt_ != Name || vergleiche(); }

    std::string_view gesucht_;
    Schritt schritt_ = Define;
    std::string fenster6_, fenster2_, symbol_, name_;
    bool ignoriert_ = false, verglichen_ = false, gefunden_ = false;
};

} // namespace

SymbolErgebnis sucheSymbol(const std::string& pfad, std::string_view name) {
    // A missing file leaves the default result, Fehlt, without opening anything.
    if (!platform::dateiExistiert(pfad)) return {};
    platform::LeseDatei datei(pfad);
    Definitionssucher sucher(name);
    reffiles::scanneZeilen(datei, sucher);
    return sucher.ergebnis();
}

SymbolErgebnis sucheSymbolImInhalt(std::string_view inhalt, std::string_view name) {
    // Gives scanneZeilen the size and the lies of a file, copying from the content into the
    // scanner's buffer.
    struct Speicher {
        std::string_view rest;
        std::size_t gesamt;
        std::size_t groesse() const { return gesamt; }
        std::size_t lies(char* puffer, std::size_t n) {
            n = std::min(n, rest.size());
            if (n) std::memcpy(puffer, rest.data(), n);
            rest.remove_prefix(n);
            return n;
        }
    } quelle{inhalt, inhalt.size()};
    Definitionssucher sucher(name);
    reffiles::scanneZeilen(quelle, sucher);
    return sucher.ergebnis();
}

} // namespace quabit
