// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "reffiles/Textsuche.h"

#include "core/Fehler.h"
#include "core/Text1252.h"
#include "core/Textwerkzeug.h"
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

// A text is gathered up to a few bytes beyond its bound: enough to tell a
// longer one, and to end a character that begins before the bound.
constexpr std::size_t Reserve = 4;

std::size_t sammelGrenze(std::size_t max) {
    return max > OhneGrenze - Reserve ? OhneGrenze : max + Reserve;
}

void haengeBegrenztAn(std::string& s, std::string_view stueck, std::size_t grenze) {
    if (s.size() < grenze) s.append(stueck.substr(0, grenze - s.size()));
}

// The file (or stream, or content in memory) from its start, with the head
// that was read to tell its kind. A set flag ends it as if the file ended there.
class MitKopf {
public:
    MitKopf(platform::LeseDatei& datei, const std::atomic<bool>* abbruch)
        : MitKopf(Lesen([&datei](char* puffer, std::size_t n) { return datei.lies(puffer, n); }), abbruch) {}
    // groesse: the bytes lies gives in all, where known.
    MitKopf(Lesen lies, const std::atomic<bool>* abbruch, std::size_t groesse = OhneGrenze)
        : lies_(std::move(lies)), abbruch_(abbruch), groesse_(groesse) {
        std::size_t n = 0;
        while (n < reffiles::TsKopfLaenge) {
            const std::size_t r = lies_(kopfPuffer_ + n, reffiles::TsKopfLaenge - n);
            if (r == 0) break;
            n += r;
        }
        rest_ = kopf_ = {kopfPuffer_, n};
    }
    // Content in memory (which outlives this) comes in the blocks a file of
    // its size would, without a copy.
    MitKopf(std::string_view inhalt, const std::atomic<bool>* abbruch)
        : abbruch_(abbruch), groesse_(inhalt.size()), imSpeicher_(true) {
        rest_ = kopf_ = inhalt.substr(0, reffiles::TsKopfLaenge);
        speicher_ = inhalt.substr(kopf_.size());
    }
    bool istTs() const { return reffiles::istTsKopf(kopf_); }

    std::size_t lies(char* puffer, std::size_t n) {
        const std::string_view b = block(puffer, n);
        if (!b.empty() && b.data() != puffer) std::memcpy(puffer, b.data(), b.size());
        return b.size();
    }

    // The next block of at most n bytes, empty at the end: in the buffer, or
    // where it lies when the content is in memory.
    std::string_view block(char* puffer, std::size_t n) {
        if (abbruch_ && abbruch_->load(std::memory_order_relaxed)) {
            abgebrochen_ = true;
            return {};
        }
        std::string_view& vorrat = rest_.empty() ? speicher_ : rest_;
        if (!rest_.empty() || imSpeicher_) {
            const std::string_view b = vorrat.substr(0, n);
            vorrat.remove_prefix(b.size());
            return b;
        }
        return {puffer, lies_(puffer, n)};
    }

    bool abgebrochen() const { return abgebrochen_; }
    std::size_t groesse() const { return groesse_; }
    bool imSpeicher() const { return imSpeicher_; }

private:
    Lesen lies_;
    const std::atomic<bool>* abbruch_;
    std::size_t groesse_;
    bool imSpeicher_ = false;
    bool abgebrochen_ = false;
    char kopfPuffer_[reffiles::TsKopfLaenge];
    std::string_view kopf_;     // the head, in kopfPuffer_ or in memory
    std::string_view rest_;     // of the head, not yet given on
    std::string_view speicher_; // content in memory behind the head, not yet given on
};

// A TS file in an encoding not read here is refused rather than shown with wrong texts.
void pruefeKodierung(const reffiles::TsLeser& leser, const std::string& pfad) {
    if (!leser.kodierungFremd()) return;
    std::string name = leser.fremdeKodierung();
    repariereUtf8(name);
    throw QuabitFehler("Die Datei " + pfad + " ist in der Kodierung '" + name +
                       "' geschrieben; Quabit liest TS-Dateien in UTF-8, UTF-16, ISO-8859-1, ISO-8859-15 und "
                       "windows-1252.");
}

// nurKopf: only as far as the file's encoding is known.
void leseTs(MitKopf& quelle, AlarmtextZiel& ziel, const std::string& pfad, bool nurKopf = false) {
    const std::size_t groesse = reffiles::pufferFuer(quelle.groesse());
    // Content in memory is read where it lies.
    const std::unique_ptr<char[]> puffer(quelle.imSpeicher() ? nullptr : new char[groesse]);
    reffiles::TsLeser leser(ziel);
    for (std::string_view block; !(block = quelle.block(puffer.get(), groesse)).empty();) {
        leser.lies(block);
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
    Suche(std::string_view nummer, TextErgebnis& e, std::size_t grenze) : nummer_(nummer), e_(e), grenze_(grenze) {}
    bool eintrag(std::string_view nummer) override {
        if (nummer != nummer_) return false;
        e_.gefunden = true;
        schliesseEintrag();
        return true;
    }
    void text(std::string_view stueck) override { haengeBegrenztAn(e_.text, stueck, grenze_); }
    void schliesseEintrag() {
        if (e_.utf8) repariereUtf8(e_.text, anfang_);
        anfang_ = e_.text.size();
    }

private:
    std::string_view nummer_;
    TextErgebnis& e_;
    std::size_t grenze_;
    std::size_t anfang_ = 0; // where the current entry's text begins
};

class Sammler final : public AlarmtextZiel {
public:
    Sammler(std::vector<Alarmtext>& v, std::size_t grenze) : v_(v), grenze_(grenze) {}
    bool eintrag(std::string_view nummer) override {
        v_.push_back({std::string(nummer), {}});
        return true;
    }
    void text(std::string_view stueck) override { haengeBegrenztAn(v_.back().text, stueck, grenze_); }

private:
    std::vector<Alarmtext>& v_;
    std::size_t grenze_;
};

// Every entry from the head on, as leseAlarmtexte gives them; name: the
// file as messages name it.
// textMax bounds each entry's text; a stopped reading leaves the entries as
// they came.
void sammle(MitKopf& quelle, AlarmtextDatei& d, const std::string& name, std::size_t textMax) {
    d.utf8 = quelle.istTs();
    Sammler sammler(d.eintraege, sammelGrenze(textMax));
    if (d.utf8)
        leseTs(quelle, sammler, name);
    else
        leseCom(quelle, sammler);
    d.abgebrochen = quelle.abgebrochen();
    if (d.abgebrochen) return; // nobody waits for the rest of the work
    for (Alarmtext& a : d.eintraege) {
        if (d.utf8) {
            repariereUtf8(a.nummer);
            repariereUtf8(a.text);
        }
        a.gekuerzt = kuerzeText(a.text, textMax, d.utf8);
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
        if (aktuell_ && aktuell_->utf8) repariereUtf8(aktuell_->text, anfang_);
        aktuell_ = nullptr;
    }

private:
    const std::unordered_map<std::string, std::size_t>& stelle_;
    std::vector<TextErgebnis>& e_;
    TextErgebnis* aktuell_ = nullptr;
    std::size_t anfang_ = 0;
};

// The lookup from the file's start; name: the file as messages name it.
TextErgebnis sucheIn(MitKopf& quelle, const std::string& name, std::string_view nummer, const Leseweise& weise) {
    TextErgebnis e;
    e.vorhanden = true;
    e.utf8 = quelle.istTs();
    if (nummer.size() != KeyLaenge) {
        if (e.utf8) {
            Suche keine({}, e, 0);
            leseTs(quelle, keine, name, true);
        }
        e.abgebrochen = quelle.abgebrochen();
        return e;
    }
    const std::size_t grenze = sammelGrenze(weise.textMax);
    if (e.utf8) {
        const std::string nummerUtf8 = cp1252ZuUtf8(nummer);
        Suche suche(nummerUtf8, e, grenze);
        leseTs(quelle, suche, name);
        suche.schliesseEintrag();
    } else {
        Suche suche(nummer, e, grenze);
        leseCom(quelle, suche);
    }
    e.gekuerzt = kuerzeText(e.text, weise.textMax, e.utf8);
    e.abgebrochen = quelle.abgebrochen();
    return e;
}

} // namespace

TextErgebnis sucheText(const std::string& pfad, std::string_view nummer, const Leseweise& weise) {
    if (!platform::dateiExistiert(pfad)) return {};
    platform::LeseDatei datei(pfad);
    // The head is read even for a number that cannot match (a key is always
    // six characters), so that an unreadable file is reported all the same;
    // so is a TS file's encoding.
    MitKopf quelle(datei, weise.abbruch);
    return sucheIn(quelle, pfad, nummer, weise);
}

TextErgebnis sucheTextImInhalt(std::string_view inhalt, const std::string& name, std::string_view nummer,
                               const Leseweise& weise) {
    MitKopf quelle(inhalt, weise.abbruch);
    return sucheIn(quelle, name, nummer, weise);
}

std::string textUtf8(const TextErgebnis& e) {
    return e.utf8 ? e.text : cp1252ZuUtf8(e.text);
}

AlarmtextDatei leseAlarmtexte(const std::string& pfad, const Leseweise& weise) {
    AlarmtextDatei d;
    if (!platform::dateiExistiert(pfad)) return d;
    d.vorhanden = true;
    platform::LeseDatei datei(pfad);
    MitKopf quelle(datei, weise.abbruch);
    sammle(quelle, d, pfad, weise.textMax);
    return d;
}

AlarmtextDatei leseAlarmtexte(const Lesen& lies, const std::string& name) {
    AlarmtextDatei d;
    d.vorhanden = true;
    MitKopf quelle(lies, nullptr);
    sammle(quelle, d, name, OhneGrenze);
    return d;
}

AlarmtextDatei leseAlarmtexteImInhalt(std::string_view inhalt, const std::string& name) {
    AlarmtextDatei d;
    d.vorhanden = true;
    MitKopf quelle(inhalt, nullptr);
    sammle(quelle, d, name, OhneGrenze);
    return d;
}

std::vector<TextErgebnis> sucheTexte(const std::string& pfad, const std::vector<std::string>& nummern) {
    std::vector<TextErgebnis> e(nummern.size());
    if (!platform::dateiExistiert(pfad)) return e;
    platform::LeseDatei datei(pfad);
    MitKopf quelle(datei, nullptr);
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

bool kuerzeText(std::string& text, std::size_t max, bool utf8) {
    if (text.size() <= max) return false;
    std::size_t n = max;
    if (utf8)
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
            --n;
    text.resize(n);
    text += utf8 ? "\xE2\x80\xA6" : "\x85"; // "…" in either encoding
    return true;
}

} // namespace quabit
