#include "reffiles/Textsuche.h"

#include "platform/Datei.h"
#include "reffiles/ZeilenScanner.h"

#include <cstring>

namespace quabit {
namespace {

constexpr std::size_t KeyLaenge = 6;
constexpr std::size_t MinZeile = 11; // lines of 10 characters or fewer are ignored

// Appends what stands between the first two quotes from column 7 on.
class TextSammler {
public:
    TextSammler(std::string_view nummer, TextErgebnis& e) : nummer_(nummer), e_(e) {}

    bool zeile(std::string_view z) {
        if (z.size() < MinZeile || std::memcmp(z.data(), nummer_.data(), KeyLaenge) != 0) return true;
        e_.gefunden = true;
        const std::size_t auf = z.find('"', KeyLaenge);
        if (auf == std::string_view::npos) return true;
        const std::size_t zu = z.find('"', auf + 1);
        e_.text.append(z.substr(auf + 1, zu == std::string_view::npos ? std::string_view::npos : zu - auf - 1));
        return true;
    }

    bool teil(std::string_view s, bool erstes, bool /*letztes*/) {
        if (erstes) {
            treffer_ = std::memcmp(s.data(), nummer_.data(), KeyLaenge) == 0;
            if (!treffer_) return true;
            e_.gefunden = true;
            offen_ = geschlossen_ = false;
            s.remove_prefix(KeyLaenge);
        }
        if (!treffer_ || geschlossen_) return true;
        if (!offen_) {
            const std::size_t auf = s.find('"');
            if (auf == std::string_view::npos) return true;
            offen_ = true;
            s.remove_prefix(auf + 1);
        }
        const std::size_t zu = s.find('"');
        if (zu != std::string_view::npos) {
            geschlossen_ = true;
            s = s.substr(0, zu);
        }
        e_.text.append(s);
        return true;
    }

private:
    std::string_view nummer_;
    TextErgebnis& e_;
    bool treffer_ = false, offen_ = false, geschlossen_ = false;
};

} // namespace

TextErgebnis sucheText(const std::string& pfad, std::string_view nummer) {
    TextErgebnis e;
    if (!platform::dateiExistiert(pfad)) return e;
    e.vorhanden = true;
    platform::LeseDatei datei(pfad);
    // A key is always six characters, so a shorter number cannot match; the
    // file is still opened and its first block read, so that an unreadable
    // file is reported all the same.
    if (nummer.size() != KeyLaenge) {
        char probe[1];
        (void)datei.lies(probe, sizeof probe);
        return e;
    }
    TextSammler sammler(nummer, e);
    reffiles::scanneZeilen(datei, sammler);
    return e;
}

} // namespace quabit
