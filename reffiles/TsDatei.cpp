// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "reffiles/TsDatei.h"

#include "core/Textwerkzeug.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>

namespace quabit::reffiles {
namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";
constexpr std::string_view Utf16Kopf[] = {{"\xFF\xFE<\0", 4}, {"\xFE\xFF\0<", 4}}; // LE, BE
constexpr std::string_view Ersatz = "\xEF\xBF\xBD";                                // U+FFFD
constexpr std::size_t KeyZeichen = 6;
// Limits of the markup pieces kept: our names and values are short, so a
// longer one is simply not ours.
constexpr std::size_t MaxName = 32;
constexpr std::size_t MaxBezug = 10;      // "#x10FFFF" and a few leading zeros
constexpr std::size_t MaxQuelle = 32;     // six characters of four bytes and the seventh's first byte
constexpr std::size_t MaxAnweisung = 256; // the XML declaration
constexpr std::size_t StueckGroesse = 4096;
constexpr std::size_t MaxVorbehalt = 4096; // blanks that lay out plural forms; more are text
constexpr std::size_t MaxKodierung = 64;   // of an encoding's name in a message
constexpr std::size_t Utf16Portion = std::size_t{16} * 1024;

constexpr bool istZiffer(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool istBuchstabe(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
constexpr bool istNamensanfang(char c) {
    return istBuchstabe(c) || c == '_' || c == ':' || static_cast<unsigned char>(c) >= 0x80;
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
        else if (hex && kleinAscii(c) >= 'a' && kleinAscii(c) <= 'f')
            w = kleinAscii(c) - 'a' + 10;
        else
            return 0;
        z = z * (hex ? 16 : 10) + static_cast<std::uint64_t>(w);
    }
    const bool erlaubt = z == 0x9 || z == 0xA || z == 0xD || (z >= 0x20 && z <= 0xD7FF) ||
                         (z >= 0xE000 && z <= 0xFFFD) || (z >= 0x10000 && z <= 0x10FFFF);
    return erlaubt ? static_cast<std::uint32_t>(z) : 0;
}

bool einesVon(std::string_view name, std::initializer_list<std::string_view> namen) {
    return std::any_of(namen.begin(), namen.end(), [name](std::string_view n) { return gleichOhneFall(name, n); });
}

bool nurLeer(std::string_view s) {
    return std::all_of(s.begin(), s.end(), istLeer);
}

// ISO-8859-15 differs from ISO-8859-1 in eight places.
char32_t latin9(unsigned char b) {
    switch (b) {
    case 0xA4: return 0x20AC;
    case 0xA6: return 0x0160;
    case 0xA8: return 0x0161;
    case 0xB4: return 0x017D;
    case 0xB8: return 0x017E;
    case 0xBC: return 0x0152;
    case 0xBD: return 0x0153;
    case 0xBE: return 0x0178;
    default: return b;
    }
}

bool istForm(std::string_view name) {
    return name == "numerusform" || name == "lengthvariant";
}

// Bytes that end a run (see TsLeser::lauf). A table rather than a search
// per byte: a run is one pass with no comparison per byte.
using Halt = std::array<bool, 256>;
constexpr Halt halt(std::string_view zeichen, bool hohe = false) {
    Halt h{};
    for (const char c : zeichen)
        h[static_cast<unsigned char>(c)] = true;
    for (std::size_t b = 0x80; hohe && b < h.size(); ++b)
        h[b] = true;
    return h;
}
constexpr Halt HaltTextGewollt = halt("<&");
constexpr Halt HaltName = halt(" \t\r\n>/");
constexpr Halt HaltEndName = halt(" \t\r\n>");
constexpr Halt HaltAttrName = halt(" \t\r\n>/=");
constexpr Halt HaltNichtLeer = [] {
    Halt h = halt({}, true);
    for (std::size_t b = 0; b < 0x80; ++b)
        h[b] = !istLeer(static_cast<char>(b));
    return h;
}();
constexpr Halt HaltAnweisung = halt("?>");
constexpr Halt HaltDeklaration = halt("\"'[>");
constexpr Halt HaltTeilFrei = halt("<]");
constexpr Halt HaltMarkup = halt("\"'>");
// Character data as it is (see TsLeser::gib): all but CR, and in a
// single-byte encoding all but CR and bytes of 0x80 and above.
constexpr Halt HaltRoh = halt("\r");
constexpr Halt HaltRohEinzelbyte = halt("\r", true);

const char* bisHalt(const char* p, const char* e, const Halt& h) {
    while (p < e && !h[static_cast<unsigned char>(*p)])
        ++p;
    return p;
}

const char* bis(const char* p, const char* e, char c) {
    const void* q = std::memchr(p, c, static_cast<std::size_t>(e - p));
    return q ? static_cast<const char*>(q) : e;
}

} // namespace

bool istTsKopf(std::string_view kopf) {
    for (const std::string_view utf16 : Utf16Kopf)
        if (kopf.starts_with(utf16)) return true;
    if (kopf.starts_with(Bom)) kopf.remove_prefix(Bom.size());
    if (kopf.size() > 5 && kopf.starts_with("<?xml") && istLeer(kopf[5])) return true;
    return kopf.size() > 3 && kopf.starts_with("<TS") && (istLeer(kopf[3]) || kopf[3] == '>' || kopf[3] == '/');
}

void TsLeser::lies(std::string_view block) {
    if (z_ == Zustand::Fremd) return;
    if (anfangOffen_) {
        const std::size_t n = std::min(Bom.size() - anfang_.size(), block.size());
        anfang_.append(block.substr(0, n));
        block.remove_prefix(n);
        if (anfang_.size() >= 2 && (anfang_.starts_with("\xFF\xFE") || anfang_.starts_with("\xFE\xFF"))) {
            anfangOffen_ = false;
            bom_ = true;
            utf16_ = anfang_[0] == '\xFF' ? Utf16::Le : Utf16::Be;
            verarbeite16(std::string_view(anfang_).substr(2));
        } else {
            if (anfang_.size() < Bom.size()) return;
            anfangOffen_ = false;
            if (anfang_ == Bom)
                bom_ = true;
            else
                verarbeite(anfang_);
        }
    }
    if (utf16_ != Utf16::Nein)
        verarbeite16(block);
    else
        verarbeite(block);
}

bool TsLeser::kopfGelesen() const {
    if (z_ == Zustand::Fremd) return true;
    if (anfangOffen_) return false;
    // The encoding's name can stand only in a declaration at the very start.
    return bom_ || (pos_ >= 2 && !(z_ == Zustand::Anweisung && deklaration_));
}

void TsLeser::ende() {
    if (z_ == Zustand::Fremd) return;
    if (anfangOffen_) {
        anfangOffen_ = false;
        verarbeite(anfang_);
    }
    // A UTF-16 file cut off inside a character.
    if (hochSurrogat_ != 0 || halbesByte_) {
        utf8_.clear();
        if (hochSurrogat_ != 0) utf8_ += Ersatz;
        if (halbesByte_) utf8_ += Ersatz;
        hochSurrogat_ = 0;
        halbesByte_ = false;
        verarbeite(utf8_);
    }
    // A file cut off: what was read counts.
    if (z_ == Zustand::Bezug) gibBezugRoh();
    if (z_ == Zustand::CData && textGewollt_)
        for (int i = 0; i < klammern_; ++i)
            gib(']');
    z_ = Zustand::Text;
    flush();
    if (inText_) grenze(false);
    schliesseNachricht();
}

void TsLeser::verarbeite(std::string_view s) {
    const char* p = s.data();
    const char* const e = p + s.size();
    while (p < e && z_ != Zustand::Fremd) {
        // Most bytes are taken alike by their state (text, names, comments):
        // a run of them goes in one step, only the byte that ends it goes
        // through schritt.
        const char* weiter = lauf(p, e);
        pos_ += static_cast<std::uint64_t>(weiter - p);
        p = weiter;
        if (p == e) break;
        schritt(*p++);
        ++pos_;
    }
}

// The run from p on that the state takes without a change of state, taken;
// returns its end (p when the byte at p needs schritt).
const char* TsLeser::lauf(const char* p, const char* e) {
    switch (z_) {
    case Zustand::Text:
        if (!textGewollt_) return bis(p, e, '<');
        return gibAlle(p, bisHalt(p, e, HaltTextGewollt));
    case Zustand::Name: {
        const char* q = bisHalt(p, e, HaltName);
        haengeLaufAn(name_, {p, static_cast<std::size_t>(q - p)}, MaxName, nameVoll_);
        return q;
    }
    case Zustand::EndName: {
        const char* q = bisHalt(p, e, HaltEndName);
        haengeLaufAn(name_, {p, static_cast<std::size_t>(q - p)}, MaxName, nameVoll_);
        return q;
    }
    case Zustand::AttrName: {
        const char* q = bisHalt(p, e, HaltAttrName);
        haengeLaufAn(attrName_, {p, static_cast<std::size_t>(q - p)}, MaxName, attrVoll_);
        return q;
    }
    case Zustand::Attribute: return bisHalt(p, e, HaltNichtLeer);
    case Zustand::AttrWert: {
        const char* q = bis(p, e, quote_);
        haengeLaufAn(wert_, {p, static_cast<std::size_t>(q - p)}, MaxName, wertVoll_);
        return q;
    }
    case Zustand::Kommentar: return striche_ == 0 ? bis(p, e, '-') : p;
    case Zustand::CData:
        if (klammern_ != 0) return p;
        if (!textGewollt_) return bis(p, e, ']');
        return gibAlle(p, bis(p, e, ']'));
    case Zustand::Anweisung: {
        const char* q = bisHalt(p, e, HaltAnweisung);
        if (q == p) return p;
        fragezeichen_ = false;
        if (deklaration_) {
            haengeLaufAn(anweisung_, {p, static_cast<std::size_t>(q - p)}, MaxAnweisung, anweisungVoll_);
            if (anweisungVoll_) deklaration_ = false; // too long to be an XML declaration
        }
        return q;
    }
    case Zustand::Deklaration: return deklarationsLauf(p, e);
    default: return p;
    }
}

// lauf for a declaration, as deklarationsZeichen takes its bytes.
const char* TsLeser::deklarationsLauf(const char* p, const char* e) {
    if (literal_ != 0) return bis(p, e, literal_);
    if (tiefe_ == 0) return bisHalt(p, e, HaltDeklaration);
    switch (teil_) {
    case Teil::Frei: return bisHalt(p, e, HaltTeilFrei);
    case Teil::Kommentar: return striche_ == 0 ? bis(p, e, '-') : p;
    case Teil::Anweisung: {
        const char* q = bisHalt(p, e, HaltAnweisung);
        if (q != p) fragezeichen_ = false;
        return q;
    }
    case Teil::Markup: return bisHalt(p, e, HaltMarkup);
    default: return p;
    }
}

// UTF-16 code units to UTF-8 for verarbeite, a portion at a time so that
// memory stays flat.
void TsLeser::verarbeite16(std::string_view s) {
    const bool le = utf16_ == Utf16::Le;
    const auto einheit = [le](char a, char b) {
        const auto x = static_cast<unsigned char>(a), y = static_cast<unsigned char>(b);
        return static_cast<std::uint16_t>(le ? (y << 8) | x : (x << 8) | y);
    };
    utf8_.clear();
    std::size_t i = 0;
    if (halbesByte_ && !s.empty()) {
        haengeEinheitAn(einheit(erstesByte_, s[0]));
        halbesByte_ = false;
        i = 1;
    }
    for (; s.size() - i >= 2; i += 2) {
        const std::uint16_t u = einheit(s[i], s[i + 1]);
        if (u < 0x80 && hochSurrogat_ == 0)
            utf8_ += static_cast<char>(u);
        else
            haengeEinheitAn(u);
        if (utf8_.size() >= Utf16Portion) {
            verarbeite(utf8_);
            utf8_.clear();
        }
    }
    if (i < s.size()) {
        erstesByte_ = s[i];
        halbesByte_ = true;
    }
    verarbeite(utf8_);
}

// One code unit; an unpaired surrogate becomes U+FFFD.
void TsLeser::haengeEinheitAn(std::uint16_t u) {
    const bool hoch = u >= 0xD800 && u <= 0xDBFF, tief = u >= 0xDC00 && u <= 0xDFFF;
    if (hochSurrogat_ != 0) {
        if (tief) {
            haengeUtf8An(utf8_, 0x10000 + ((char32_t(hochSurrogat_) - 0xD800) << 10) + (u - 0xDC00));
            hochSurrogat_ = 0;
            return;
        }
        utf8_ += Ersatz;
        hochSurrogat_ = 0;
    }
    if (hoch)
        hochSurrogat_ = u;
    else if (tief)
        utf8_ += Ersatz;
    else
        haengeUtf8An(utf8_, u);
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
            literal_ = 0;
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

        case Zustand::Deklaration: deklarationsZeichen(c); return;

        case Zustand::Anweisung:
            if (c == '>' && fragezeichen_) {
                z_ = Zustand::Text;
                if (deklaration_) leseDeklaration();
                return;
            }
            fragezeichen_ = c == '?';
            if (deklaration_) {
                haengeAn(anweisung_, c, MaxAnweisung, anweisungVoll_);
                if (anweisungVoll_) deklaration_ = false; // too long to be an XML declaration
            }
            return;

        case Zustand::Fremd: return;
        }
    }
}

// A declaration such as <!DOCTYPE TS [ <!ENTITY a "]>"> ]>, read as XML
// reads it: quoted literals, and comments and processing instructions in the
// brackets (the internal subset), may hold "]" and ">".
void TsLeser::deklarationsZeichen(char c) {
    if (literal_ != 0) {
        if (c == literal_) literal_ = 0;
        return;
    }
    if (tiefe_ == 0) {
        if (c == '"' || c == '\'')
            literal_ = c;
        else if (c == '[') {
            tiefe_ = 1;
            teil_ = Teil::Frei;
        } else if (c == '>')
            z_ = Zustand::Text;
        return;
    }
    switch (teil_) {
    case Teil::Frei:
        if (c == '<')
            teil_ = Teil::Lt;
        else if (c == ']')
            tiefe_ = 0;
        return;
    case Teil::Lt:
        if (c == '!') {
            teil_ = Teil::LtAusruf;
            return;
        }
        if (c == '?') {
            fragezeichen_ = false;
            teil_ = Teil::Anweisung;
            return;
        }
        break;
    case Teil::LtAusruf:
        if (c == '-') {
            teil_ = Teil::LtStrich;
            return;
        }
        break;
    case Teil::LtStrich:
        if (c == '-') {
            striche_ = 0;
            teil_ = Teil::Kommentar;
            return;
        }
        break;
    case Teil::Kommentar:
        if (c == '-')
            striche_ = std::min(striche_ + 1, 2);
        else if (c == '>' && striche_ == 2)
            teil_ = Teil::Frei;
        else
            striche_ = 0;
        return;
    case Teil::Anweisung:
        if (c == '>' && fragezeichen_)
            teil_ = Teil::Frei;
        else
            fragezeichen_ = c == '?';
        return;
    case Teil::Markup: break;
    }
    // Inside <!ENTITY ...>, <!ATTLIST ...> and the like.
    teil_ = Teil::Markup;
    if (c == '"' || c == '\'')
        literal_ = c;
    else if (c == '>')
        teil_ = Teil::Frei;
}

void TsLeser::haengeAn(std::string& s, char c, std::size_t max, bool& voll) {
    if (s.size() < max)
        s += c;
    else
        voll = true;
}

// haengeAn for each byte of the run.
void TsLeser::haengeLaufAn(std::string& s, std::string_view lauf, std::size_t max, bool& voll) {
    if (lauf.empty()) return;
    const std::size_t platz = s.size() < max ? max - s.size() : 0;
    if (lauf.size() > platz) voll = true;
    s.append(lauf.substr(0, platz));
}

// gib for each byte of [p, e); returns e.
const char* TsLeser::gibAlle(const char* p, const char* e) {
    const Halt& halt = einzelbyte_ == Einzelbyte::Utf8 ? HaltRoh : HaltRohEinzelbyte;
    while (p < e) {
        if (crOffen_) {
            gib(*p++); // an LF behind a CR goes
            continue;
        }
        const char* q = bisHalt(p, e, halt);
        // Bytes that gib appends as they are, cut where it would flush.
        while (p < q) {
            const std::size_t n = std::min(static_cast<std::size_t>(q - p), StueckGroesse - stueck_.size());
            stueck_.append(p, n);
            p += n;
            if (stueck_.size() >= StueckGroesse) flush();
        }
        if (p < e) gib(*p++);
    }
    return e;
}

// Character data: line ends as XML reads them (CR LF and a lone CR become LF),
// the bytes of a single-byte encoding as UTF-8.
void TsLeser::gib(char c) {
    if (c == '\n' && crOffen_) {
        crOffen_ = false;
        return;
    }
    crOffen_ = c == '\r';
    const auto b = static_cast<unsigned char>(c);
    if (c == '\r')
        stueck_ += '\n';
    else if (b < 0x80 || einzelbyte_ == Einzelbyte::Utf8)
        stueck_ += c;
    else
        gibEinzelbyte(b);
    if (stueck_.size() >= StueckGroesse) flush();
}

void TsLeser::gibEinzelbyte(unsigned char b) {
    if (einzelbyte_ == Einzelbyte::Latin1)
        haengeUtf8An(stueck_, b);
    else if (einzelbyte_ == Einzelbyte::Latin9)
        haengeUtf8An(stueck_, latin9(b));
    else
        stueck_ += cp1252ZuUtf8(std::string_view(reinterpret_cast<const char*>(&b), 1));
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
        gibText();
    }
    stueck_.clear();
}

// Blanks alone may only lay out plural forms: held back until the next tag tells.
void TsLeser::gibText() {
    if (nurLeer_ && vorbehalt_.size() + stueck_.size() <= MaxVorbehalt && nurLeer(stueck_)) {
        vorbehalt_ += stueck_;
        return;
    }
    if (!vorbehalt_.empty()) ziel_.text(vorbehalt_);
    vorbehalt_.clear();
    nurLeer_ = false;
    ziel_.text(stueck_);
}

// A tag inside the translation's text: blanks next to a plural form's or a
// length variant's tag are layout; elsewhere they are text.
void TsLeser::grenze(bool form) {
    if (!vorbehalt_.empty() && !form && !nachForm_) ziel_.text(vorbehalt_);
    vorbehalt_.clear();
    nurLeer_ = true;
    nachForm_ = form;
}

void TsLeser::starte(bool leer) {
    z_ = Zustand::Text;
    flush();
    const std::string_view name = nameVoll_ ? std::string_view() : std::string_view(name_);
    if (inText_) grenze(istForm(name));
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
            vorbehalt_.clear();
            nurLeer_ = true;
            nachForm_ = trennerFaellig_ = false;
        }
    } else if (inText_ && istForm(name)) {
        if (trennerFaellig_) ziel_.text(" / ");
        trennerFaellig_ = leer;
    }
    textGewollt_ = quelle_ == Quelle::Offen || inText_;
}

void TsLeser::beende() {
    z_ = Zustand::Text;
    flush();
    const std::string_view name = nameVoll_ ? std::string_view() : std::string_view(name_);
    if (inText_) grenze(istForm(name));
    if (inText_ && istForm(name)) trennerFaellig_ = true;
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
    vorbehalt_.clear();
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
    // A byte order mark says UTF-8 or UTF-16, whatever the declaration claims.
    if (bom_) return;
    // UTF-16 named by a file without its byte order mark: the bytes are not
    // UTF-16 (the name was readable), so they are read as XML's default.
    if (einesVon(name, {"UTF-8", "UTF8", "US-ASCII", "ASCII", "UTF-16", "UTF16", "UTF-16LE", "UTF-16BE"})) return;
    if (einesVon(name, {"ISO-8859-1", "ISO8859-1", "ISO_8859-1", "latin1", "latin-1", "l1"}))
        einzelbyte_ = Einzelbyte::Latin1;
    else if (einesVon(name, {"ISO-8859-15", "ISO8859-15", "ISO_8859-15", "latin9", "latin-9", "l9"}))
        einzelbyte_ = Einzelbyte::Latin9;
    else if (einesVon(name, {"windows-1252", "cp1252", "cp-1252", "win-1252", "x-cp1252"}))
        einzelbyte_ = Einzelbyte::Cp1252;
    else {
        fremdeKodierung_.assign(name.substr(0, MaxKodierung));
        z_ = Zustand::Fremd;
    }
}

} // namespace quabit::reffiles
