#include "cli/Eintraege.h"

#include "platform/Datei.h"
#include "reffiles/ZeilenScanner.h"

namespace quabit::cli {
namespace {

constexpr std::size_t KeyLaenge = 6;
constexpr std::size_t MinZeile = 11; // lines of 10 characters or fewer are ignored

class Sammler {
public:
    explicit Sammler(std::vector<Eintrag>& ziel) : ziel_(ziel) {}

    bool zeile(std::string_view z) {
        if (z.size() < MinZeile) return true;
        neu(z);
        nimm(z.substr(KeyLaenge));
        return true;
    }

    // A line too long for the scanner's buffer; its first piece holds the key.
    bool teil(std::string_view s, bool erstes, bool /*letztes*/) {
        if (erstes) {
            neu(s);
            s.remove_prefix(KeyLaenge);
        }
        nimm(s);
        return true;
    }

private:
    void neu(std::string_view z) {
        ziel_.push_back({std::string(z.substr(0, KeyLaenge)), {}});
        offen_ = geschlossen_ = false;
    }

    // A piece of the line behind the key: the text runs from behind the first
    // quote to the next one.
    void nimm(std::string_view s) {
        if (geschlossen_) return;
        if (!offen_) {
            const std::size_t auf = s.find('"');
            if (auf == std::string_view::npos) return;
            offen_ = true;
            s.remove_prefix(auf + 1);
        }
        const std::size_t zu = s.find('"');
        if (zu != std::string_view::npos) {
            geschlossen_ = true;
            s = s.substr(0, zu);
        }
        ziel_.back().text.append(s);
    }

    std::vector<Eintrag>& ziel_;
    bool offen_ = false, geschlossen_ = false;
};

} // namespace

std::vector<Eintrag> alleEintraege(const std::string& pfad) {
    std::vector<Eintrag> eintraege;
    platform::LeseDatei datei(pfad);
    Sammler sammler(eintraege);
    reffiles::scanneZeilen(datei, sammler);
    return eintraege;
}

} // namespace quabit::cli
