#include "reffiles/Symbolsuche.h"

#include "core/Text1252.h"
#include "platform/Datei.h"
#include "reffiles/ZeilenScanner.h"

namespace quabit {
namespace {

constexpr std::size_t MinZeile = 20;

// Index of the first "DEFINE" in any letter case at or after von, or npos.
std::size_t findeDefine(std::string_view z, std::size_t von) {
    static constexpr char kRest[] = "efine";
    for (std::size_t i = von; i + 6 <= z.size(); ++i) {
        if ((z[i] | 0x20) != 'd') continue;
        std::size_t k = 0;
        while (k < 5 && (z[i + 1 + k] | 0x20) == kRest[k]) ++k;
        if (k == 5) return i;
    }
    return std::string_view::npos;
}

// One line's walk through the definition steps, one character at a time, so
// that a line may also arrive in pieces.
class Definitionssucher {
public:
    explicit Definitionssucher(std::string_view gesucht) : gesucht_(gesucht) {}

    SymbolErgebnis ergebnis() const {
        if (gefunden_) return {SymbolAusgang::Gefunden, symbol_};
        return {verglichen_ ? SymbolAusgang::NichtDefiniert : SymbolAusgang::KeineDefinition, {}};
    }

    bool zeile(std::string_view z) {
        if (z.size() < MinZeile || z[0] == ';') return true;
        // Step 1 only looks for DEFINE: start right at the first one.
        const std::size_t d = findeDefine(z, 0);
        if (d == std::string_view::npos) return true;
        neueZeile();
        if (!lauf(z.substr(d))) return false;
        return zeilenEnde();
    }

    bool teil(std::string_view s, bool erstes, bool letztes) {
        if (erstes) {
            ignoriert_ = s[0] == ';';
            neueZeile();
        }
        if (!ignoriert_ && !lauf(s)) return false;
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
        case Define:
            fenster6_.push_back(grossAscii(c));
            if (fenster6_.size() == 6) {
                if (fenster6_ == "DEFINE") schritt_ = NachDefine;
                else fenster6_.erase(0, 1);
            }
            return true;
        case NachDefine:
            if (c == ' ') schritt_ = VorSymbol;
            return true;
        case VorSymbol:
            if (c == ' ') return true;
            schritt_ = Symbol;
            [[fallthrough]];
        case Symbol:
            if (c == ' ') schritt_ = VorAs;
            else if (symbol_.size() < SymbolMax) symbol_.push_back(c);
            return true;
        case VorAs:
            if (c == ' ') return true;
            schritt_ = As;
            [[fallthrough]];
        case As:
            fenster2_.push_back(grossAscii(c));
            if (fenster2_.size() == 2) {
                if (fenster2_ == "AS") schritt_ = VorDollar;
                else fenster2_.erase(0, 1);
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
    if (!platform::dateiExistiert(pfad)) return {};
    platform::LeseDatei datei(pfad);
    Definitionssucher sucher(name);
    reffiles::scanneZeilen(datei, sucher);
    return sucher.ergebnis();
}

} // namespace quabit
