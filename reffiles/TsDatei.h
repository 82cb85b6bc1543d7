// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// Alarm texts in Qt Linguist TS files (XML): a <message> whose <source> begins
// with the alarm number ("700000/PLC/PMC") and whose <translation> holds the
// text. The parser is a small streaming one of its own: elements, attributes
// in either quote, comments, CDATA, processing instructions, a DOCTYPE, the
// five named entities and character references; no DTD, no namespaces.
// Texts come out as UTF-8 whatever the file is written in: UTF-8, UTF-16
// with a byte order mark, ISO-8859-1, ISO-8859-15 or windows-1252.
#include "core/Textwerkzeug.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quabit::reffiles {

// Receives the entries of an alarm-text file in file order.
class AlarmtextZiel {
public:
    virtual ~AlarmtextZiel() = default;
    // An entry with the key a lookup compares; true: its text is wanted.
    virtual bool eintrag(std::string_view nummer) = 0;
    // The next piece of the text of the entry just begun (only when wanted).
    virtual void text(std::string_view stueck) = 0;
};

// Bytes at the head of a file that istTsKopf needs at most.
inline constexpr std::size_t TsKopfLaenge = 9;

// True when a file beginning with these bytes is a TS file: an optional UTF-8
// byte order mark, then an XML declaration or a <TS root; or a UTF-16 byte
// order mark (either order) and "<".
bool istTsKopf(std::string_view kopf);

// Feeds the file in blocks of any size, in order, then ende(). Entries: every
// <message> whose <source> has at least six characters and no digit as the
// seventh; the key is those six characters. The first <translation> behind
// the source counts (Linguist writes the source first). Obsolete and vanished
// messages are no entries; an unfinished or missing translation gives an
// empty text. A file cut off counts as far as it was read. Line ends in the
// text are LF, as XML reads them. A translation with plural forms or length
// variants gives them joined with " / ". Memory stays flat whatever the file
// holds.
//
// A byte order mark decides the encoding; else the XML declaration, UTF-8
// when it names none. When it names one not read here, the reader stops:
// fremdeKodierung() then holds the name and no entry follows.
class TsLeser {
public:
    explicit TsLeser(AlarmtextZiel& ziel) : ziel_(ziel) {}
    void lies(std::string_view block);
    void ende();

    // True once the head of the file is behind, which decides the encoding.
    bool kopfGelesen() const;
    bool kodierungFremd() const { return z_ == Zustand::Fremd; }
    const std::string& fremdeKodierung() const { return fremdeKodierung_; }

private:
    enum class Zustand : std::uint8_t {
        Text,
        Bezug,     // behind "&"
        Tag,       // behind "<"
        Name,      // start tag's name
        Attribute, // between attributes
        AttrName,
        AttrGleich, // behind an attribute's name
        AttrWertAnfang,
        AttrWert,
        LeerEnde, // "/" in a start tag
        EndName,
        Ausruf, // behind "<!"
        Kommentar,
        CData,
        Deklaration, // <!DOCTYPE ...> and the like
        Anweisung,   // <? ... ?>
        Fremd,       // an encoding not read here: the rest is ignored
    };
    // Inside a declaration's brackets (the DOCTYPE's internal subset).
    enum class Teil : std::uint8_t {
        Frei,      // between its declarations
        Lt,        // behind "<"
        LtAusruf,  // behind "<!"
        LtStrich,  // behind "<!-"
        Markup,    // <!ENTITY ...> and the like
        Kommentar, // <!-- ... -->
        Anweisung, // <? ... ?>
    };
    // How bytes of 0x80 and above in character data become UTF-8.
    enum class Einzelbyte : std::uint8_t { Utf8, Latin1, Latin9, Cp1252 };
    enum class Quelle : std::uint8_t { Keine, Offen, Fertig };

    void verarbeite(std::string_view s);
    const char* lauf(const char* p, const char* e);
    const char* deklarationsLauf(const char* p, const char* e);
    const char* gibAlle(const char* p, const char* e);
    void verarbeite16(std::string_view s);
    void haengeEinheitAn(std::uint16_t u);
    void deklarationsZeichen(char c);
    void schritt(char c);
    void gib(char c);
    void gibEinzelbyte(unsigned char b);
    void gibText();
    void gibZeichen(std::uint32_t zeichen);
    void gibBezugRoh();
    void flush();
    void starte(bool leer);
    void beende();
    void schliesseNachricht();
    void grenze(bool form);
    void entscheideSchluessel();
    void leseDeklaration();
    static void haengeAn(std::string& s, char c, std::size_t max, bool& voll);
    static void haengeLaufAn(std::string& s, std::string_view lauf, std::size_t max, bool& voll);

    AlarmtextZiel& ziel_;
    Zustand z_ = Zustand::Text;

    // Head of the file: the byte order mark is looked for in the first three bytes.
    std::string anfang_;
    bool anfangOffen_ = true;
    bool bom_ = false;
    Einzelbyte einzelbyte_ = Einzelbyte::Utf8;
    std::string fremdeKodierung_;

    // UTF-16 (by its byte order mark): converted to UTF-8 block by block. A
    // code unit or a surrogate pair may be split across blocks.
    enum class Utf16 : std::uint8_t { Nein, Le, Be };
    Utf16 utf16_ = Utf16::Nein;
    bool halbesByte_ = false;
    char erstesByte_ = 0;
    std::uint16_t hochSurrogat_ = 0;
    std::string utf8_;
    std::uint64_t pos_ = 0;   // bytes behind the byte order mark (UTF-8 ones for a UTF-16 file)
    std::uint64_t ltPos_ = 0; // where the last "<" stood

    // Markup pieces; each has a small limit: longer ones cannot be ours.
    std::string name_, attrName_, wert_, typ_, bezug_, ausruf_, anweisung_;
    bool nameVoll_ = false, attrVoll_ = false, wertVoll_ = false, anweisungVoll_ = false;
    char quote_ = 0;
    int striche_ = 0, klammern_ = 0, tiefe_ = 0;
    bool fragezeichen_ = false, deklaration_ = false;
    Teil teil_ = Teil::Frei;
    char literal_ = 0; // the quote of a literal in a declaration, 0 outside one

    // Character data on its way to the source or the translation.
    std::string stueck_;
    bool crOffen_ = false;
    bool textGewollt_ = false;

    // The message being read.
    bool inNachricht_ = false;
    Quelle quelle_ = Quelle::Keine;
    std::string quellText_;
    bool quellVoll_ = false;
    bool schluesselOk_ = false;
    std::string schluessel_;
    bool uebersetzung_ = false; // its (first) translation has begun
    bool inText_ = false;       // that translation's text goes to the target

    // Plural forms and length variants in that translation: the blanks and
    // line ends that lay them out are held back and dropped; " / " between two.
    std::string vorbehalt_;       // blanks since the last tag, not yet given on
    bool nurLeer_ = true;         // the text since the last tag is all blanks (and short)
    bool nachForm_ = false;       // the last tag began or ended a form
    bool trennerFaellig_ = false; // a form has ended: the next one is preceded by " / "
};

// The reader's UTF-8 checks are core's.
using quabit::istUtf8;
using quabit::repariereUtf8;

} // namespace quabit::reffiles
