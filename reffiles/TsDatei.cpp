#include "reffiles/TsDatei.h"

#include "core/Text1252.h"

#include <algorithm>
#include <cstring>

namespace quabit::reffiles {
namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";
constexpr std::size_t KeyZeichen = 6;
// Limits of the markup pieces kept: our names and values are short, so a
// longer one is simply not ours.
constexpr std::size_t MaxName = 32;
constexpr std::size_t MaxBezug = 10;      // "#x10FFFF" and a few leading zeros
constexpr std::size_t MaxQuelle = 32;     // six characters of four bytes and the seventh's first byte
constexpr std::size_t MaxAnweisung = 256; // the XML declaration
constexpr std::size_t StueckGroesse = 4096;

constexpr bool istZiffer(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool istBuchstabe(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
constexpr bool istNamensanfang(char c) {
    return istBuchstabe(c) || c == '_' || c == ':' || static_cast<unsigned char>(c) >= 0x80;
}
constexpr char klein(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Bytes of the character at s[i]; a byte of a malformed sequence is one
// character, as repariereUtf8 counts it.
std::size_t zeichenLaenge(std::string_view s, std::size_t i) {
    const std::size_t n = utf8Laenge(s, i);
    return n == 0 ? 1 : n;
}

// The code point of a character reference ("#65", "#x41"), 0 when the text
// is none or names no character XML allows.
std::uint32_t zeichenBezug(std::string_view b) {
    if (b.size() < 2 || b[0] != '#') return 0;
    const bool hex = b[1] == 'x';
    std::string_view ziffern = b.substr(hex ? 2 : 1);
    if (ziffern.empty()) return 0;
    std::uint64_t z = 0;
    for (const char c : ziffern) {
        int w;
        if (istZiffer(c))
            w = c - '0';
        else if (hex && klein(c) >= 'a' && klein(c) <= 'f')
            w = klein(c) - 'a' + 10;
        else
            return 0;
        z = z * (hex ? 16 : 10) + static_cast<std::uint64_t>(w);
    }
    const bool erlaubt = z == 0x9 || z == 0xA || z == 0xD || (z >= 0x20 && z <= 0xD7FF) ||
                         (z >= 0xE000 && z <= 0xFFFD) || (z >= 0x10000 && z <= 0x10FFFF);
    return erlaubt ? static_cast<std::uint32_t>(z) : 0;
}

bool gleichOhneFall(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return klein(x) == klein(y); });
}

} // namespace

bool istTsKopf(std::string_view kopf) {
    if (kopf.starts_with(Bom)) kopf.remove_prefix(Bom.size());
    if (kopf.size() > 5 && kopf.starts_with("<?xml") && istLeer(kopf[5])) return true;
    return kopf.size() > 3 && kopf.starts_with("<TS") && (istLeer(kopf[3]) || kopf[3] == '>' || kopf[3] == '/');
}

void TsLeser::lies(std::string_view block) {
    if (anfangOffen_) {
        const std::size_t n = std::min(Bom.size() - anfang_.size(), block.size());
        anfang_.append(block.substr(0, n));
        block.remove_prefix(n);
        if (anfang_.size() < Bom.size()) return;
        anfangOffen_ = false;
        if (anfang_ == Bom)
            bom_ = true;
        else
            verarbeite(anfang_);
    }
    verarbeite(block);
}

void TsLeser::ende() {
    if (anfangOffen_) {
        anfangOffen_ = false;
        verarbeite(anfang_);
    }
    // A file cut off: what was read counts.
    if (z_ == Zustand::Bezug) gibBezugRoh();
    if (z_ == Zustand::CData && textGewollt_)
        for (int i = 0; i < klammern_; ++i)
            gib(']');
    z_ = Zustand::Text;
    flush();
    schliesseNachricht();
}

void TsLeser::verarbeite(std::string_view s) {
    const char* p = s.data();
    const char* const e = p + s.size();
    while (p < e) {
        // Most of a file is text nobody wants, or comments: skip to what matters.
        const char* weiter = p;
        if (z_ == Zustand::Text && !textGewollt_) {
            weiter = static_cast<const char*>(std::memchr(p, '<', static_cast<std::size_t>(e - p)));
        } else if (z_ == Zustand::Kommentar && striche_ == 0) {
            weiter = static_cast<const char*>(std::memchr(p, '-', static_cast<std::size_t>(e - p)));
        } else if (z_ == Zustand::CData && !textGewollt_ && klammern_ == 0) {
            weiter = static_cast<const char*>(std::memchr(p, ']', static_cast<std::size_t>(e - p)));
        }
        if (!weiter) weiter = e;
        pos_ += static_cast<std::uint64_t>(weiter - p);
        p = weiter;
        if (p == e) break;
        schritt(*p++);
        ++pos_;
    }
}

void TsLeser::schritt(char c) {
    for (;;) { // "continue" hands c on to the new state
        switch (z_) {
        case Zustand::Text:
            if (c == '<') {
                ltPos_ = pos_;
                crOffen_ = false;
                z_ = Zustand::Tag;
            } else if (textGewollt_ && c == '&') {
                bezug_.clear();
                z_ = Zustand::Bezug;
            } else if (textGewollt_) {
                gib(c);
            }
            return;

        case Zustand::Bezug:
            if (c == ';') {
                z_ = Zustand::Text;
                if (bezug_ == "lt")
                    gibZeichen('<');
                else if (bezug_ == "gt")
                    gibZeichen('>');
                else if (bezug_ == "amp")
                    gibZeichen('&');
                else if (bezug_ == "quot")
                    gibZeichen('"');
                else if (bezug_ == "apos")
                    gibZeichen('\'');
                else if (const std::uint32_t z = zeichenBezug(bezug_))
                    gibZeichen(z);
                else { // unknown: stays as it stands
                    gibBezugRoh();
                    gib(';');
                }
                return;
            }
            if ((istBuchstabe(c) || istZiffer(c) || c == '#') && bezug_.size() < MaxBezug) {
                bezug_ += c;
                return;
            }
            gibBezugRoh();
            z_ = Zustand::Text;
            continue;

        case Zustand::Tag:
            if (c == '/') {
                name_.clear();
                nameVoll_ = false;
                z_ = Zustand::EndName;
            } else if (c == '!') {
                ausruf_.clear();
                z_ = Zustand::Ausruf;
            } else if (c == '?') {
                anweisung_.clear();
                anweisungVoll_ = false;
                fragezeichen_ = false;
                deklaration_ = ltPos_ == 0; // only the very first thing declares the encoding
                z_ = Zustand::Anweisung;
            } else if (istNamensanfang(c)) {
                name_.assign(1, c);
                nameVoll_ = false;
                typ_.clear();
                z_ = Zustand::Name;
            } else { // no markup: the "<" was text
                z_ = Zustand::Text;
                if (textGewollt_) gib('<');
                continue;
            }
            return;

        case Zustand::Name:
            if (istLeer(c))
                z_ = Zustand::Attribute;
            else if (c == '>')
                starte(false);
            else if (c == '/')
                z_ = Zustand::LeerEnde;
            else
                haengeAn(name_, c, MaxName, nameVoll_);
            return;

        case Zustand::Attribute:
            if (istLeer(c)) {
            } else if (c == '>') {
                starte(false);
            } else if (c == '/') {
                z_ = Zustand::LeerEnde;
            } else {
                attrName_.assign(1, c);
                attrVoll_ = false;
                z_ = Zustand::AttrName;
            }
            return;

        case Zustand::AttrName:
            if (c == '=') {
                z_ = Zustand::AttrWertAnfang;
            } else if (istLeer(c)) {
                z_ = Zustand::AttrGleich;
            } else if (c == '>' || c == '/') {
                z_ = Zustand::Attribute;
                continue;
            } else {
                haengeAn(attrName_, c, MaxName, attrVoll_);
            }
            return;

        case Zustand::AttrGleich:
            if (istLeer(c)) return;
            if (c == '=') {
                z_ = Zustand::AttrWertAnfang;
                return;
            }
            z_ = Zustand::Attribute;
            continue;

        case Zustand::AttrWertAnfang:
            if (istLeer(c)) return;
            if (c == '"' || c == '\'') {
                quote_ = c;
                wert_.clear();
                wertVoll_ = false;
                z_ = Zustand::AttrWert;
                return;
            }
            z_ = Zustand::Attribute;
            continue;

        case Zustand::AttrWert:
            if (c == quote_) {
                if (!attrVoll_ && attrName_ == "type") typ_ = wertVoll_ ? std::string() : wert_;
                z_ = Zustand::Attribute;
            } else {
                haengeAn(wert_, c, MaxName, wertVoll_);
            }
            return;

        case Zustand::LeerEnde:
            if (c == '>') {
                starte(true);
                return;
            }
            z_ = Zustand::Attribute;
            continue;

        case Zustand::EndName:
            if (c == '>')
                beende();
            else if (!istLeer(c))
                haengeAn(name_, c, MaxName, nameVoll_);
            return;

        case Zustand::Ausruf:
            ausruf_ += c;
            if (ausruf_ == "--") {
                striche_ = 0;
                z_ = Zustand::Kommentar;
                return;
            }
            if (ausruf_ == "[CDATA[") {
                klammern_ = 0;
                z_ = Zustand::CData;
                return;
            }
            if (std::string_view("--").starts_with(ausruf_) || std::string_view("[CDATA[").starts_with(ausruf_)) return;
            tiefe_ = 0; // a declaration such as <!DOCTYPE TS>
            z_ = Zustand::Deklaration;
            continue;

        case Zustand::Kommentar:
            if (c == '-')
                striche_ = std::min(striche_ + 1, 2);
            else if (c == '>' && striche_ == 2)
                z_ = Zustand::Text;
            else
                striche_ = 0;
            return;

        case Zustand::CData:
            if (c == ']') {
                if (klammern_ < 2)
                    ++klammern_;
                else if (textGewollt_)
                    gib(']');
                return;
            }
            if (c == '>' && klammern_ == 2) {
                crOffen_ = false;
                z_ = Zustand::Text;
            } else if (textGewollt_) {
                for (int i = 0; i < klammern_; ++i)
                    gib(']');
                gib(c);
            }
            klammern_ = 0;
            return;

        case Zustand::Deklaration:
            // Brackets hold an internal subset, which may contain ">".
            if (c == '[')
                ++tiefe_;
            else if (c == ']' && tiefe_ > 0)
                --tiefe_;
            else if (c == '>' && tiefe_ == 0)
                z_ = Zustand::Text;
            return;

        case Zustand::Anweisung:
            if (c == '>' && fragezeichen_) {
                if (deklaration_) leseDeklaration();
                z_ = Zustand::Text;
                return;
            }
            fragezeichen_ = c == '?';
            if (deklaration_) haengeAn(anweisung_, c, MaxAnweisung, anweisungVoll_);
            return;
        }
    }
}

void TsLeser::haengeAn(std::string& s, char c, std::size_t max, bool& voll) {
    if (s.size() < max)
        s += c;
    else
        voll = true;
}

// Character data: line ends as XML reads them (CR LF and a lone CR become LF),
// ISO-8859-1 bytes as UTF-8.
void TsLeser::gib(char c) {
    if (c == '\n' && crOffen_) {
        crOffen_ = false;
        return;
    }
    crOffen_ = c == '\r';
    const auto b = static_cast<unsigned char>(c);
    if (c == '\r')
        stueck_ += '\n';
    else if (latin1_ && b >= 0x80)
        haengeUtf8An(stueck_, b);
    else
        stueck_ += c;
    if (stueck_.size() >= StueckGroesse) flush();
}

void TsLeser::gibZeichen(std::uint32_t zeichen) {
    crOffen_ = false;
    haengeUtf8An(stueck_, zeichen);
    if (stueck_.size() >= StueckGroesse) flush();
}

void TsLeser::gibBezugRoh() {
    gib('&');
    for (const char c : bezug_)
        gib(c);
}

void TsLeser::flush() {
    if (stueck_.empty()) return;
    if (quelle_ == Quelle::Offen) {
        const std::size_t platz = MaxQuelle - quellText_.size();
        if (stueck_.size() > platz) quellVoll_ = true;
        quellText_.append(stueck_, 0, std::min(platz, stueck_.size()));
    } else if (inText_) {
        ziel_.text(stueck_);
    }
    stueck_.clear();
}

void TsLeser::starte(bool leer) {
    z_ = Zustand::Text;
    flush();
    const std::string_view name = nameVoll_ ? std::string_view() : std::string_view(name_);
    if (name == "message") {
        schliesseNachricht();
        inNachricht_ = !leer;
    } else if (!inNachricht_) {
    } else if (name == "source") {
        if (quelle_ == Quelle::Keine) {
            quellText_.clear();
            quellVoll_ = false;
            quelle_ = Quelle::Offen;
            if (leer) {
                quelle_ = Quelle::Fertig;
                entscheideSchluessel();
            }
        }
    } else if (name == "translation" && !uebersetzung_) {
        // The first translation counts; the source must stand before it.
        uebersetzung_ = true;
        if (typ_ == "obsolete" || typ_ == "vanished") {
            schluesselOk_ = false;
        } else if (schluesselOk_) {
            const bool gewollt = ziel_.eintrag(schluessel_);
            inText_ = gewollt && !leer && typ_ != "unfinished";
        }
    }
    textGewollt_ = quelle_ == Quelle::Offen || inText_;
}

void TsLeser::beende() {
    z_ = Zustand::Text;
    flush();
    const std::string_view name = nameVoll_ ? std::string_view() : std::string_view(name_);
    if (name == "source") {
        if (quelle_ == Quelle::Offen) {
            quelle_ = Quelle::Fertig;
            entscheideSchluessel();
        }
    } else if (name == "translation") {
        inText_ = false;
    } else if (name == "message") {
        schliesseNachricht();
    }
    textGewollt_ = quelle_ == Quelle::Offen || inText_;
}

void TsLeser::schliesseNachricht() {
    // A message without a translation is an entry with an empty text.
    if (inNachricht_ && !uebersetzung_ && schluesselOk_) ziel_.eintrag(schluessel_);
    inNachricht_ = false;
    quelle_ = Quelle::Keine;
    quellText_.clear();
    schluesselOk_ = false;
    uebersetzung_ = false;
    inText_ = false;
    textGewollt_ = false;
}

void TsLeser::entscheideSchluessel() {
    schluesselOk_ = false;
    std::size_t p = 0;
    for (std::size_t n = 0; n < KeyZeichen; ++n) {
        if (p >= quellText_.size()) return; // fewer than six characters
        p += zeichenLaenge(quellText_, p);
    }
    // "7000001" is not 700000; "700000/PLC/PMC" and "700000x" are.
    if (p < quellText_.size() && istZiffer(quellText_[p])) return;
    schluessel_.assign(quellText_, 0, p);
    schluesselOk_ = true;
}

void TsLeser::leseDeklaration() {
    const std::string_view d = anweisung_;
    if (d.size() < 4 || !d.starts_with("xml") || !istLeer(d[3])) return;
    const std::size_t k = d.find("encoding");
    if (k == std::string_view::npos) return;
    std::size_t p = k + 8;
    while (p < d.size() && istLeer(d[p]))
        ++p;
    if (p >= d.size() || d[p] != '=') return;
    ++p;
    while (p < d.size() && istLeer(d[p]))
        ++p;
    if (p >= d.size() || (d[p] != '"' && d[p] != '\'')) return;
    const std::size_t zu = d.find(d[p], p + 1);
    if (zu == std::string_view::npos) return;
    const std::string_view name = d.substr(p + 1, zu - p - 1);
    // A byte order mark says UTF-8, whatever the declaration claims.
    if (bom_) return;
    for (const std::string_view latin1 : {"ISO-8859-1", "ISO8859-1", "ISO_8859-1", "latin1", "latin-1"})
        if (gleichOhneFall(name, latin1)) latin1_ = true;
}

bool istUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = utf8Laenge(s, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

void repariereUtf8(std::string& s, std::size_t ab) {
    if (istUtf8(std::string_view(s).substr(ab))) return;
    std::string r = s.substr(0, ab);
    r.reserve(s.size() + 16);
    for (std::size_t i = ab; i < s.size();) {
        const std::size_t n = utf8Laenge(s, i);
        if (n == 0) {
            r += "\xEF\xBF\xBD";
            ++i;
        } else {
            r.append(s, i, n);
            i += n;
        }
    }
    s = std::move(r);
}

} // namespace quabit::reffiles
