#include "reffiles/Textsuche.h"

#include "core/Fehler.h"
#include "core/Text1252.h"
#include "platform/Datei.h"
#include "reffiles/TsDatei.h"
#include "reffiles/ZeilenScanner.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <utility>

namespace quabit {
namespace {

using reffiles::AlarmtextZiel;

constexpr std::size_t KeyLaenge = 6;
constexpr std::size_t MinZeile = 11; // lines of 10 characters or fewer are ignored

// *.COM lines: the key is columns 1-6; the text what stands between the first
// two quotes from column 7 on. A template, so that the lookup's key test is
// inlined: it runs for every line.
template <class Ziel> class ComLeser {
public:
    explicit ComLeser(Ziel& ziel) : ziel_(ziel) {}

    bool zeile(std::string_view z) {
        if (z.size() < MinZeile || !ziel_.eintrag(z.substr(0, KeyLaenge))) return true;
        const std::size_t auf = z.find('"', KeyLaenge);
        if (auf == std::string_view::npos) return true;
        const std::size_t zu = z.find('"', auf + 1);
        ziel_.text(z.substr(auf + 1, zu == std::string_view::npos ? std::string_view::npos : zu - auf - 1));
        return true;
    }

    bool teil(std::string_view s, bool erstes, bool /*letztes*/) {
        if (erstes) {
            treffer_ = ziel_.eintrag(s.substr(0, KeyLaenge));
            if (!treffer_) return true;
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
        ziel_.text(s);
        return true;
    }

private:
    Ziel& ziel_;
    bool treffer_ = false, offen_ = false, geschlossen_ = false;
};

// The file (or stream) from its start, with the head that was read to tell its kind.
class MitKopf {
public:
    explicit MitKopf(platform::LeseDatei& datei)
        : MitKopf(Lesen([&datei](char* puffer, std::size_t n) { return datei.lies(puffer, n); })) {}
    explicit MitKopf(Lesen lies) : lies_(std::move(lies)) {
        std::size_t n = 0;
        while (n < reffiles::TsKopfLaenge) {
            const std::size_t r = lies_(kopf_ + n, reffiles::TsKopfLaenge - n);
            if (r == 0) break;
            n += r;
        }
        rest_ = {kopf_, n};
    }
    bool istTs() const { return reffiles::istTsKopf({kopf_, rest_.size()}); }

    std::size_t lies(char* puffer, std::size_t n) {
        if (rest_.empty()) return lies_(puffer, n);
        n = std::min(n, rest_.size());
        std::memcpy(puffer, rest_.data(), n);
        rest_.remove_prefix(n);
        return n;
    }

private:
    Lesen lies_;
    char kopf_[reffiles::TsKopfLaenge];
    std::string_view rest_;
};

// A TS file in an encoding not read here is refused rather than shown with wrong texts.
void pruefeKodierung(const reffiles::TsLeser& leser, const std::string& pfad) {
    if (!leser.kodierungFremd()) return;
    std::string name = leser.fremdeKodierung();
    reffiles::repariereUtf8(name);
    throw QuabitFehler("Die Datei " + pfad + " ist in der Kodierung '" + name +
                       "' geschrieben; Quabit liest TS-Dateien in UTF-8, UTF-16, ISO-8859-1, ISO-8859-15 und "
                       "windows-1252.");
}

// nurKopf: only as far as the file's encoding is known.
void leseTs(MitKopf& quelle, AlarmtextZiel& ziel, const std::string& pfad, bool nurKopf = false) {
    const std::unique_ptr<char[]> puffer(new char[reffiles::PufferGroesse]);
    reffiles::TsLeser leser(ziel);
    while (const std::size_t n = quelle.lies(puffer.get(), reffiles::PufferGroesse)) {
        leser.lies({puffer.get(), n});
        pruefeKodierung(leser, pfad);
        if (nurKopf && leser.kopfGelesen()) return;
    }
    leser.ende();
    pruefeKodierung(leser, pfad);
}

template <class Ziel> void leseCom(MitKopf& quelle, Ziel& ziel) {
    ComLeser<Ziel> leser(ziel);
    reffiles::scanneZeilen(quelle, leser);
}

// Joins the texts of the entries with the number. A TS text is made
// well-formed UTF-8 entry by entry, as leseAlarmtexte gives it.
class Suche final : public AlarmtextZiel {
public:
    Suche(std::string_view nummer, TextErgebnis& e) : nummer_(nummer), e_(e) {}
    bool eintrag(std::string_view nummer) override {
        if (nummer != nummer_) return false;
        e_.gefunden = true;
        schliesseEintrag();
        return true;
    }
    void text(std::string_view stueck) override { e_.text.append(stueck); }
    void schliesseEintrag() {
        if (e_.utf8) reffiles::repariereUtf8(e_.text, anfang_);
        anfang_ = e_.text.size();
    }

private:
    std::string_view nummer_;
    TextErgebnis& e_;
    std::size_t anfang_ = 0; // where the current entry's text begins
};

class Sammler final : public AlarmtextZiel {
public:
    explicit Sammler(std::vector<Alarmtext>& v) : v_(v) {}
    bool eintrag(std::string_view nummer) override {
        v_.push_back({std::string(nummer), {}});
        return true;
    }
    void text(std::string_view stueck) override { v_.back().text.append(stueck); }

private:
    std::vector<Alarmtext>& v_;
};

// Every entry from the head on, as leseAlarmtexte gives them; name: the
// file as messages name it.
void sammle(MitKopf& quelle, AlarmtextDatei& d, const std::string& name) {
    d.utf8 = quelle.istTs();
    Sammler sammler(d.eintraege);
    if (d.utf8) {
        leseTs(quelle, sammler, name);
        for (Alarmtext& a : d.eintraege) {
            reffiles::repariereUtf8(a.nummer);
            reffiles::repariereUtf8(a.text);
        }
    } else {
        leseCom(quelle, sammler);
    }
}

// Suche for many numbers at once: the texts of each number's entries joined
// in its own result.
class MehrfachSuche final : public AlarmtextZiel {
public:
    MehrfachSuche(const std::unordered_map<std::string, std::size_t>& stelle, std::vector<TextErgebnis>& e)
        : stelle_(stelle), e_(e) {}
    bool eintrag(std::string_view nummer) override {
        schliesseEintrag();
        const auto s = stelle_.find(std::string(nummer));
        if (s == stelle_.end()) return false;
        aktuell_ = &e_[s->second];
        aktuell_->gefunden = true;
        anfang_ = aktuell_->text.size();
        return true;
    }
    void text(std::string_view stueck) override { aktuell_->text.append(stueck); }
    void schliesseEintrag() {
        if (aktuell_ && aktuell_->utf8) reffiles::repariereUtf8(aktuell_->text, anfang_);
        aktuell_ = nullptr;
    }

private:
    const std::unordered_map<std::string, std::size_t>& stelle_;
    std::vector<TextErgebnis>& e_;
    TextErgebnis* aktuell_ = nullptr;
    std::size_t anfang_ = 0;
};

} // namespace

TextErgebnis sucheText(const std::string& pfad, std::string_view nummer) {
    TextErgebnis e;
    if (!platform::dateiExistiert(pfad)) return e;
    e.vorhanden = true;
    platform::LeseDatei datei(pfad);
    // The head is read even for a number that cannot match (a key is always
    // six characters), so that an unreadable file is reported all the same;
    // so is a TS file's encoding.
    MitKopf quelle(datei);
    e.utf8 = quelle.istTs();
    if (nummer.size() != KeyLaenge) {
        if (e.utf8) {
            Suche keine({}, e);
            leseTs(quelle, keine, pfad, true);
        }
        return e;
    }
    if (e.utf8) {
        const std::string nummerUtf8 = cp1252ZuUtf8(nummer);
        Suche suche(nummerUtf8, e);
        leseTs(quelle, suche, pfad);
        suche.schliesseEintrag();
    } else {
        Suche suche(nummer, e);
        leseCom(quelle, suche);
    }
    return e;
}

std::string textUtf8(const TextErgebnis& e) {
    return e.utf8 ? e.text : cp1252ZuUtf8(e.text);
}

AlarmtextDatei leseAlarmtexte(const std::string& pfad) {
    AlarmtextDatei d;
    if (!platform::dateiExistiert(pfad)) return d;
    d.vorhanden = true;
    platform::LeseDatei datei(pfad);
    MitKopf quelle(datei);
    sammle(quelle, d, pfad);
    return d;
}

AlarmtextDatei leseAlarmtexte(const Lesen& lies, const std::string& name) {
    AlarmtextDatei d;
    d.vorhanden = true;
    MitKopf quelle(lies);
    sammle(quelle, d, name);
    return d;
}

std::vector<TextErgebnis> sucheTexte(const std::string& pfad, const std::vector<std::string>& nummern) {
    std::vector<TextErgebnis> e(nummern.size());
    if (!platform::dateiExistiert(pfad)) return e;
    platform::LeseDatei datei(pfad);
    MitKopf quelle(datei);
    const bool utf8 = quelle.istTs();
    // Each number's first place; a number asked twice gets a copy at the end.
    std::unordered_map<std::string, std::size_t> stelle;
    stelle.reserve(nummern.size());
    std::size_t sechsstellig = 0;
    for (std::size_t i = 0; i < nummern.size(); ++i) {
        e[i].vorhanden = true;
        e[i].utf8 = utf8;
        if (nummern[i].size() != KeyLaenge) continue;
        stelle.try_emplace(utf8 ? cp1252ZuUtf8(nummern[i]) : nummern[i], i);
        ++sechsstellig;
    }
    MehrfachSuche suche(stelle, e);
    if (utf8)
        leseTs(quelle, suche, pfad);
    else
        leseCom(quelle, suche);
    suche.schliesseEintrag();
    if (stelle.size() == sechsstellig) return e; // no number twice
    for (std::size_t i = 0; i < nummern.size(); ++i)
        if (nummern[i].size() == KeyLaenge) {
            const std::size_t erste = stelle.at(utf8 ? cp1252ZuUtf8(nummern[i]) : nummern[i]);
            if (erste != i) e[i] = e[erste];
        }
    return e;
}

} // namespace quabit
