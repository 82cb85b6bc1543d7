// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// Alarm texts from Qt Linguist TS files: the match rules on <source>, the
// translation's text, the XML the parser must read, the encodings, the file's
// kind told by its head, and elements cut by block boundaries anywhere.
#include "reffiles/TsDatei.h"
#include "TempOrdner.h"
#include "core/Fehler.h"
#include "core/Text1252.h"
#include "reffiles/Textsuche.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

using namespace quabit;

namespace {

// Checked-in sample files are reached as kDaten plus a bare file name, which is why the path ends
// in a slash; TsDatei.Dateien and TsDatei.AlleEintraege read from it.
const std::string kDaten = QUABIT_TEST_DATA_DIR "/reffiles/";

// Builds a whole TS document: the head (a UTF-8 declaration unless a case passes another), then a
// DOCTYPE, the TS root and one context, the given messages verbatim, and the closing tags. A
// passed head replaces only the declaration, so a head that carries its own DOCTYPE is still
// followed by the default one. Messages may also close the context and open another.
std::string ts(const std::string& nachrichten,
               const std::string& kopf = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n") {
    return kopf +
           "<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"de_DE\">\n<context>\n"
           "    <name>my_oem_plc_alarms_context</name>\n" +
           nachrichten + "</context>\n</TS>\n";
}

// The translation part is passed raw, so a case can put any element, attributes, a comment or
// nothing there. The line breaks and indentation around source and translation are text outside
// both that must not show up in a result.
std::string msg(const std::string& quelle, const std::string& uebersetzung) {
    return "    <message>\n        <source>" + quelle + "</source>\n        " + uebersetzung + "\n    </message>\n";
}

// The plain form, with no attributes, so the translation counts as finished; cases that need a
// type attribute write the element themselves through msg.
std::string tr(const std::string& text) {
    return "<translation>" + text + "</translation>";
}

// Code units in the given byte order.
std::string einheiten(std::u16string_view u, bool le) {
    // Each unit is split into its high and low byte, and le puts the low byte first. Example: ü is
    // 0x00FC, giving FC 00 in little endian and 00 FC in big endian. No byte order mark is added
    // here, which lets a case splice raw units, lone surrogates included, into the middle of a
    // document.
    std::string s;
    for (const char16_t e : u) {
        const char hoch = static_cast<char>(e >> 8), tief = static_cast<char>(e & 0xFF);
        s += le ? tief : hoch;
        s += le ? hoch : tief;
    }
    return s;
}

// A UTF-8 text as UTF-16 with its byte order mark.
std::string utf16(std::string_view utf8, bool le = true) {
    // The text starts with U+FEFF, so einheiten turns it into FF FE for little endian or FE FF for
    // big endian, the mark that tells the reader the byte order.
    std::u16string u = u"\uFEFF";
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp = 0xFFFD;
        const std::size_t n = utf8Folge(utf8.substr(i), cp);
        // A returned length of 0 still moves on by one byte, so the loop always ends, even on
        // bytes that form no sequence.
        i += n == 0 ? 1 : n;
        // Code points beyond the BMP become a surrogate pair. Example: U+1F527 minus 0x10000 is
        // 0xF527; its upper ten bits, 0x3D, give 0xD83D and its lower ten bits, 0x127, give
        // 0xDD27.
        if (cp >= 0x10000) {
            u += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            u += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            u += static_cast<char16_t>(cp);
        }
    }
    return einheiten(u, le);
}

// Drops the last byte, used to end a UTF-16 file inside a code unit; s must not be empty, since
// pop_back on an empty string is undefined.
std::string ohneLetztesByte(std::string s) {
    s.pop_back();
    return s;
}

// The declaration with double quotes around the name; an empty name gives encoding="", one of the
// heads the reader must refuse.
std::string mitKodierung(const std::string& name) {
    return "<?xml version=\"1.0\" encoding=\"" + name + "\"?>\n";
}

// A translation as Linguist writes one with plural forms.
std::string formen(const std::string& innen) {
    // The line break and twelve blanks before the content, and the eight blanks before the end
    // tag, are layout the cases expect dropped around forms. The case with 4100 extra blanks
    // expects this break and all its blanks back in the text.
    return "<translation>\n            " + innen + "\n        </translation>";
}

using Eintraege = std::vector<std::pair<std::string, std::string>>;

// Records what the reader reports: each eintrag starts a new pair with an empty text, and each
// text piece is appended to the newest pair, so a text split over many calls ends up whole.
// eintrag answers true for every number it is given.
class Mitschrift final : public reffiles::AlarmtextZiel {
public:
    bool eintrag(std::string_view nummer) override {
        e.emplace_back(std::string(nummer), std::string());
        return true;
    }
    // e.back() assumes the reader sends text only after an entry; a text call on an empty list
    // would be undefined.
    void text(std::string_view stueck) override { e.back().second.append(stueck); }
    Eintraege e;
};

// The parser fed in pieces of the given sizes, round and round.
Eintraege inStuecken(std::string_view inhalt, const std::vector<std::size_t>& groessen) {
    Mitschrift m;
    reffiles::TsLeser leser(m);
    // k walks round the list of sizes, and each piece is the next size or the rest, whichever is
    // smaller. Example: 10 bytes with sizes {1, 7, 2} go in as 1, 7 and 2 bytes. The list must not
    // be empty and no size may be 0, or the modulo divides by zero or i never advances.
    for (std::size_t i = 0, k = 0; i < inhalt.size(); k = (k + 1) % groessen.size()) {
        const std::size_t n = std::min(groessen[k], inhalt.size() - i);
        leser.lies(inhalt.substr(i, n));
        i += n;
    }
    // ende is called once after the last piece, as every direct use of TsLeser here does, so the
    // end of input is signalled the same way whatever the piece sizes were.
    leser.ende();
    return m.e;
}

// One lookup case: the bytes of a file, whether 700000 must be found, and the joined text
// expected, already in UTF-8.
struct Fall {
    const char* name;
    std::string inhalt;
    bool gefunden;
    std::string text; // UTF-8
};

// Everything looked up as 700000.
const std::vector<Fall>& regelFaelle() {
    // Built once on first use and shared by TsDatei.Regeln, which looks each content up through a
    // file, and TsDatei.BloeckeBeliebigerGroesse, which feeds the same contents to the parser in
    // pieces.
    static const std::vector<Fall> faelle = {
        // Which sources match: six characters, the seventh missing or no digit.
        {"mit /PLC/PMC", ts(msg("700000/PLC/PMC", tr("Not-Halt"))), true, "Not-Halt"},
        {"nur die Nummer", ts(msg("700000", tr("Not-Halt"))), true, "Not-Halt"},
        {"siebenstellig passt nicht", ts(msg("7000001", tr("x")) + msg("7000001/PLC/PMC", tr("y"))), false, ""},
        {"Buchstabe als siebtes Zeichen", ts(msg("700000x", tr("mit x"))), true, "mit x"},
        {"Blank als siebtes Zeichen", ts(msg("700000 PLC", tr("mit Blank"))), true, "mit Blank"},
        {"andere Nummer", ts(msg("700001/PLC/PMC", tr("x"))), false, ""},
        {"zu kurze Quelle", ts(msg("70000", tr("x"))), false, ""},
        {"Blank vor der Nummer", ts(msg(" 700000", tr("x"))), false, ""},
        {"Quelle aus Bezuegen", ts(msg("&#55;00000&#47;PLC", tr("dekodiert"))), true, "dekodiert"},
        {"lange Quelle", ts(msg("700000/" + std::string(5000, 'P'), tr("lang"))), true, "lang"},
        // Several matches in file order, with nothing between; over contexts.
        {"mehrere Treffer",
         ts(msg("700000/PLC/PMC", tr("eins")) + msg("700001/PLC/PMC", tr("fremd")) + msg("700000", tr(" zwei")) +
            "</context><context><name>zweiter</name>" + msg("700000/PLC/PMC", tr(" drei"))),
         true, "eins zwei drei"},
        // The translation's text.
        {"benannte Entitaeten", ts(msg("700000", tr("&lt;X1&gt; &amp; &quot;Tür&quot; &apos;zu&apos;"))), true,
         "<X1> & \"Tür\" 'zu'"},
        {"Zeichenbezuege", ts(msg("700000", tr("&#65;&#x42;&#x00e4;&#246;&#x1F527;"))), true,
         "AB\u00e4\u00f6\U0001F527"},
        {"ungueltige Bezuege bleiben stehen", ts(msg("700000", tr("&foo; &#0; &#xD800; &#X41; &#; & allein &amp"))),
         true, "&foo; &#0; &#xD800; &#X41; &#; & allein &amp"},
        {"leere Uebersetzung", ts(msg("700000", "<translation></translation>")), true, ""},
        {"leeres Element", ts(msg("700000", "<translation/>")), true, ""},
        {"ohne Uebersetzung", ts(msg("700000", "<comment>nur Kommentar</comment>")), true, ""},
        {"unfertig", ts(msg("700000", "<translation type=\"unfinished\">Entwurf</translation>")), true, ""},
        {"unfertig und leer", ts(msg("700000", "<translation type=\"unfinished\"/>")), true, ""},
        {"veraltet uebersprungen",
         ts(msg("700000", "<translation type=\"obsolete\">alt</translation>") + msg("700000", tr("neu"))), true, "neu"},
        {"verschwunden uebersprungen", ts(msg("700000", "<translation type=\"vanished\">weg</translation>")), false,
         ""},
        {"veraltet, einfache Anfuehrung und Blanks",
         ts(msg("700000", "<translation\n  type = 'obsolete'\n>alt</translation>")), false, ""},
        {"leer und veraltet", ts(msg("700000", "<translation type=\"obsolete\"/>")), false, ""},
        {"andere Attribute", ts(msg("700000", "<translation variants=\"no\" xml:space='preserve'>da</translation>")),
         true, "da"},
        {"Kommentar, auch mit Nachricht darin",
         ts("<!-- <message><source>700000</source><translation>falsch</translation></message> -->" +
            msg("700000", tr("vor<!-- weg -->nach"))),
         true, "vornach"},
        {"CDATA", ts(msg("700000", tr("<![CDATA[a<b &amp; c]]]>&amp;!"))), true, "a<b &amp; c]&!"},
        {"Verarbeitungsanweisung", ts("<?quabit test?>" + msg("700000", tr("a<?pi x?>b"))), true, "ab"},
        {"DOCTYPE mit internem Teil",
         ts(msg("700000", tr("da")), "<?xml version=\"1.0\"?>\n<!DOCTYPE TS [ <!ENTITY a \"x>y\"> ]>\n"), true, "da"},
        // "]" and ">" in the internal subset's literals, comments and
        // instructions do not end the DOCTYPE; markup there is no message.
        {"DOCTYPE mit ] in einem Wert",
         ts(msg("700000", tr("da")),
            "<?xml version=\"1.0\"?>\n<!DOCTYPE TS [ <!ENTITY a \"]>" + msg("700000", tr("falsch")) + "\"> ]>\n"),
         true, "da"},
        {"DOCTYPE mit ] in einfachen Anfuehrungen",
         ts(msg("700000", tr("da")), "<?xml version=\"1.0\"?>\n"
                                     "<!DOCTYPE TS [<!ENTITY a ']>" +
                                         msg("700000", tr("falsch")) + "'>]>"),
         true, "da"},
        // The apostrophe in the comment opens no literal.
        {"DOCTYPE mit externem Namen, Kommentar und Anweisung",
         ts(msg("700000", tr("da")), "<?xml version=\"1.0\"?>\n"
                                     "<!DOCTYPE TS SYSTEM \"]>" +
                                         msg("700000", tr("falsch")) + "\" [ <!-- it's ]> --> <?pi ]>" +
                                         msg("700000", tr("falsch")) + " ?>\n<!ENTITY a \"x\"> ]>\n"),
         true, "da"},
        {"Attribut mit >", ts("<message id=\"a>b\" x='<'>\n<source>700000</source>" + tr("da") + "</message>"), true,
         "da"},
        {"Zeilenenden wie XML", ts(msg("700000", tr("a\r\nb\rc\nd&#13;e\r"))), true, "a\nb\nc\nd\re\n"},
        {"Nummer auf zwei Zeilen", ts(msg("7000\n00", tr("x"))), false, ""},
        {"Tags ueber Zeilen", ts("<message\n><source\n>700000</source\n><translation\n>da</translation\n></message\n>"),
         true, "da"},
        // Tabs and CRs end names as blanks do: "type" is the attribute, so the translation is unfinished.
        {"Tabulator und CR in Tags",
         ts("<message\t><source\r>700000</source\t><translation\rtype\t=\t'unfinished'\r>x</translation\t></"
            "message\r>"),
         true, ""},
        {"Uebersetzung vor der Quelle zaehlt nicht", ts("<message>" + tr("x") + "<source>700000</source></message>"),
         false, ""},
        {"nur die erste Uebersetzung", ts("<message><source>700000</source>" + tr("a") + tr("b") + "</message>"), true,
         "a"},
        {"Quelle ausserhalb einer Nachricht", ts("<source>700000</source>" + tr("x")), false, ""},
        {"kaputtes UTF-8",
         ts(msg("700000", tr("a\xff"
                             "b\xc3"))),
         true, "a\uFFFDb\uFFFD"},
        {"Russisch", ts(msg("700000/PLC/PMC", tr("Аварийный останов"))), true, "Аварийный останов"},
        {"Chinesisch", ts(msg("700000/PLC/PMC", tr("急停按钮已按下"))), true, "急停按钮已按下"},
        // The encoding: ISO-8859-1 bytes become UTF-8; a byte order mark wins.
        {"ISO-8859-1",
         ts(msg("700000", tr("T\xfcr \xf6"
                             "ffnen")),
            "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"),
         true, "Tür öffnen"},
        {"latin1, einfache Anfuehrung", ts(msg("700000", tr("Ma\xdf")), "<?xml version='1.0' encoding = 'latin1' ?>"),
         true, "Maß"},
        {"Bezug in ISO-8859-1", ts(msg("700000", tr("&#x20AC;")), "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>"),
         true, "€"},
        {"Byte-Order-Mark mit UTF-8", "\xEF\xBB\xBF" + ts(msg("700000", tr("Tür"))), true, "Tür"},
        {"Byte-Order-Mark schlaegt ISO-8859-1",
         "\xEF\xBB\xBF" + ts(msg("700000", tr("Tür")), "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"), true, "Tür"},
        {"windows-1252", ts(msg("700000", tr("\x80 T\xfcr \x84zu\x93 \x9c")), mitKodierung("windows-1252")), true,
         "€ Tür „zu“ œ"},
        {"cp1252", ts(msg("700000", tr("\x85")), mitKodierung("CP1252")), true, "…"},
        {"ISO-8859-15", ts(msg("700000", tr("\xa4 \xbc\xbd\xbe \xa6\xa8 \xb4\xb8 \xfc")), mitKodierung("ISO-8859-15")),
         true, "€ ŒœŸ Šš Žž ü"},
        {"latin9", ts(msg("700000", tr("\xa4")), "<?xml version='1.0' encoding='Latin9'?>"), true, "€"},
        {"ISO-8859-1 bleibt ohne Euro", ts(msg("700000", tr("\xa4\x80")), mitKodierung("ISO-8859-1")), true,
         "\u00a4\u0080"},
        {"UTF-8 benannt", ts(msg("700000", tr("Tür")), mitKodierung("utf8")), true, "Tür"},
        {"UTF-16 benannt ohne Byte-Order-Mark", ts(msg("700000", tr("Tür")), mitKodierung("UTF-16")), true, "Tür"},
        // UTF-16 by its byte order mark, either order; the declaration does not count.
        {"UTF-16 LE", utf16(ts(msg("700000/PLC/PMC", tr("Tür 急 \U0001F527 &#x1F527;")), mitKodierung("UTF-16"))), true,
         "Tür 急 \U0001F527 \U0001F527"},
        {"UTF-16 BE", utf16(ts(msg("700000", tr("Дверь\r\nоткрыта")), mitKodierung("utf-16")), false), true,
         "Дверь\nоткрыта"},
        {"UTF-16 ohne Deklaration", utf16("<TS>" + msg("700000", tr("da")), false), true, "da"},
        {"UTF-16, Deklaration nennt anderes", utf16(ts(msg("700000", tr("ü")), mitKodierung("Shift_JIS"))), true, "ü"},
        {"UTF-16 mit einzelnen Surrogaten",
         utf16("<TS><message><source>700000</source><translation>") +
             einheiten(u"a\xDC00"
                       u"b\xD800"
                       u"c\xD800",
                       true) +
             utf16("</translation></message></TS>").substr(2),
         true, "a\uFFFDb\uFFFDc\uFFFD"},
        {"UTF-16 abgeschnitten im Surrogatpaar",
         ohneLetztesByte(utf16("<TS><message><source>700000</source><translation>a\U0001F527")), true, "a\uFFFD\uFFFD"},
        // Plural forms and length variants, joined; the blanks around them are layout.
        {"Pluralformen",
         ts("    <message numerus=\"yes\">\n        <source>700000</source>\n        " +
            formen("<numerusform>Eins</numerusform>\n            <numerusform>Viele</numerusform>") +
            "\n    </message>\n"),
         true, "Eins / Viele"},
        {"Laengenvarianten",
         ts(msg("700000",
                "<translation variants=\"yes\"><lengthvariant>Lang</lengthvariant><lengthvariant>Kurz</lengthvariant>"
                "</translation>")),
         true, "Lang / Kurz"},
        {"Pluralformen mit Laengenvarianten",
         ts(msg("700000", formen("<numerusform>\n <lengthvariant>A</lengthvariant>\n <lengthvariant>B</lengthvariant>"
                                 "\n</numerusform>\n<numerusform> C <![CDATA[&]]></numerusform>"))),
         true, "A / B /  C &"},
        {"leere Pluralform", ts(msg("700000", formen("<numerusform/><numerusform>zwei</numerusform>"))), true,
         " / zwei"},
        {"Text vor den Formen", ts(msg("700000", "<translation>x <numerusform>a</numerusform></translation>")), true,
         "x a"},
        {"Blanks ohne Formen bleiben", ts(msg("700000", tr(" \r\n ") + tr("nicht"))), true, " \n "},
        {"unfertige Pluralformen",
         ts(msg("700000", "<translation type=\"unfinished\"><numerusform>a</numerusform>"
                          "<numerusform>b</numerusform></translation>")),
         true, ""},
        // Runs of text, names and values longer than what the reader holds at once or keeps.
        {"CR LF an der Grenze eines Textstuecks", ts(msg("700000", tr(std::string(4095, 'x') + "\r\ny\r"))), true,
         std::string(4095, 'x') + "\ny\n"},
        {"mehr Blanks vor einer Form als Layout",
         ts(msg("700000", formen(std::string(4100, ' ') + "<numerusform>a</numerusform>"))), true,
         "\n" + std::string(12 + 4100, ' ') + "a"},
        {"ISO-8859-1 mit Zeilenenden",
         ts(msg("700000", tr("\xfc\r\n\xe4\r\r\n<![CDATA[\xf6\r]]>\n")), mitKodierung("ISO-8859-1")), true,
         "\u00fc\n\u00e4\n\n\u00f6\n\n"},
        {"CDATA mit Klammern und Zeilenenden", ts(msg("700000", tr("<![CDATA[a\r\nb]]c]]]>"))), true, "a\nb]]c]"},
        {"Blank im Endtag", ts(msg("700000", "<translation>a</trans lation >b")), true, "a"},
        {"zu langer Name", ts(msg("700000", "<translation" + std::string(30, 'x') + ">a</translation>")), true, ""},
        {"zu langer Attributwert",
         ts(msg("700000", "<translation type=\"obsolete" + std::string(30, ' ') + "\">a" + "</translation>")), true,
         "a"},
        {"Deklaration zu lang fuer eine Kodierung",
         ts(msg("700000", tr("\xfc")), "<?xml version=\"1.0\"" + std::string(240, ' ') + "encoding=\"ISO-8859-1\"?>"),
         true, "\uFFFD"},
        {"ohne Deklaration", "<TS version=\"2.1\">" + msg("700000", tr("da")) + "</TS>", true, "da"},
        // Files cut off: what was read counts.
        {"abgeschnitten in der Uebersetzung",
         ts(msg("700001", tr("a"))) + "<message><source>700000</source><translation>Anf", true, "Anf"},
        {"abgeschnitten im Bezug", "<TS><message><source>700000</source><translation>a&am", true, "a&am"},
        {"abgeschnitten in CDATA", "<TS><message><source>700000</source><translation><![CDATA[a]]", true, "a]]"},
        {"abgeschnitten nach der Quelle", "<TS><message><source>700000</source>", true, ""},
        {"abgeschnitten in der Quelle", "<TS><message><source>700000", false, ""},
        {"abgeschnitten im Tag", "<TS><message><source>700000</source><translation type=\"obsol", true, ""},
        {"abgeschnitten im Kommentar", "<TS><message><source>700000</source><!-- <translation>", true, ""},
        {"abgeschnitten in den Formen",
         "<TS><message><source>700000</source><translation><numerusform>a</numerusform> <numerusform>b", true, "a / b"},
    };
    return faelle;
}

TEST(TsDatei, Regeln) {
    TempOrdner ordner;
    for (const Fall& f : regelFaelle()) {
        SCOPED_TRACE(f.name);
        // Every case is written to the same file name; datei opens it with std::ofstream, which
        // truncates, so no case sees bytes left over from the one before.
        const TextErgebnis e = sucheText(ordner.datei("a.ts", f.inhalt), "700000");
        EXPECT_TRUE(e.vorhanden);
        // Results from TS content are marked UTF-8 whatever the file's own encoding, as asserted
        // here for the ISO-8859-1, windows-1252 and UTF-16 cases too.
        EXPECT_TRUE(e.utf8);
        EXPECT_EQ(e.gefunden, f.gefunden);
        EXPECT_EQ(e.text, f.text);
        // For a result marked UTF-8, textUtf8 must hand back the text unchanged.
        EXPECT_EQ(textUtf8(e), f.text);
    }
}

TEST(TsDatei, Dateien) {
    // Lookups in the checked-in TS files, one per encoding. An entry that exists only as
    // unfinished is found with an empty text, while the obsolete one, an absent number and a
    // five-digit number are not found.
    const struct {
        const char* datei;
        const char* nummer;
        bool gefunden;
        const char* text;
    } faelle[] = {
        {"ALARM_de.ts", "700000", true, "Not-Halt betätigt - zweiter Teil"},
        {"ALARM_de.ts", "700001", true, "Tür offen & Schutzgitter <X1>"},
        {"ALARM_de.ts", "700002", true, ""},  // unfinished
        {"ALARM_de.ts", "700003", false, ""}, // obsolete
        {"ALARM_de.ts", "510102", true, "Kanal 1 Vorschub gesperrt"},
        {"ALARM_de.ts", "510101", false, ""},
        {"ALARM_de.ts", "70000", false, ""},
        {"ALARM_ru.ts", "700000", true, "Аварийный останов нажат"},
        {"ALARM_ru.ts", "700001", true, "Дверь открыта"},
        {"ALARM_zh.ts", "700000", true, "急停按钮已按下"},
        {"ALARM_zh.ts", "700001", true, "防护门打开"},
        {"ALARM_latin1.ts", "700000", true, "Schutztür öffnen, Maß prüfen"},
        {"ALARM_cp1252.ts", "700000", true, "„Tür“ öffnen – 5 € Pfand"},
        {"ALARM_utf16.ts", "700000", true, "Schutztür öffnen \U0001F527"},
        {"ALARM_utf16.ts", "700001", true, "Ein Teil fehlt / %n Teile fehlen"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.datei) + " " + f.nummer);
        // The expected text for 700000 in ALARM_de.ts joins its two entries in file order, as
        // TsDatei.AlleEintraege lists them.
        const TextErgebnis e = sucheText(kDaten + f.datei, f.nummer);
        EXPECT_TRUE(e.vorhanden);
        EXPECT_TRUE(e.utf8);
        EXPECT_EQ(e.gefunden, f.gefunden);
        EXPECT_EQ(e.text, f.text);
    }
}

// The kind of a file is told by its head, not by its name.
TEST(TsDatei, ErkennungAmInhalt) {
    // For each head: whether istTsKopf accepts it, and what a lookup of 700000 returns when the
    // same bytes carry either file name. For COM content the expected text stays in Windows-1252
    // bytes.
    const struct {
        const char* name;
        std::string inhalt;
        bool ts;
        bool gefunden;
        std::string text; // Windows-1252 for *.COM
    } faelle[] = {
        {"XML-Deklaration", "<?xml version=\"1.0\"?><TS><message><source>700000</source>" + tr("x") + "</message></TS>",
         true, true, "x"},
        {"TS-Wurzel", "<TS>" + msg("700000", tr("x")) + "</TS>", true, true, "x"},
        {"TS-Wurzel mit Attribut", "<TS version=\"2.1\">" + msg("700000", tr("x")), true, true, "x"},
        {"leere TS-Wurzel", "<TS/>", true, false, ""},
        {"BOM und TS-Wurzel", "\xEF\xBB\xBF<TS>" + msg("700000", tr("x")), true, true, "x"},
        {"UTF-16 LE", utf16("<TS>" + msg("700000", tr("x"))), true, true, "x"},
        {"UTF-16 BE", utf16("<?xml version=\"1.0\"?>" + msg("700000", tr("x")), false), true, true, "x"},
        {"UTF-16 ohne <", utf16("700000 0 0 \"com\"\r\n"), false, false, ""},
        {"COM-Datei", "700000 0 0 \"<TS> & <?xml \"\r\n", false, true, "<TS> & <?xml "},
        {"COM in Windows-1252", "700000 0 0 \"T\xfcr\"\r\n", false, true, "T\xfcr"},
        {"Blank vor der Deklaration", " <?xml version=\"1.0\"?>\n700000 0 0 \"com\"\n", false, true, "com"},
        {"andere Wurzel", "<TSX>\n700000 0 0 \"com\"\n", false, true, "com"},
        {"xml- ist keine Deklaration", "<?xml-stylesheet?>\n700000 0 0 \"com\"\n", false, true, "com"},
        {"nur <TS", "<TS", false, false, ""},
        {"BOM vor COM-Zeilen",
         "\xEF\xBB\xBF"
         "700000 0 0 \"erste\"\n700000 0 0 \"zweite\"\n",
         false, true, "zweite"},
        {"leere Datei", "", false, false, ""},
        {"Kleinschreibung", "<ts>" + msg("700000", tr("x")), false, false, ""},
    };
    TempOrdner ordner;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // istTsKopf sees only the first TsKopfLaenge bytes; substr clamps at the content's end, so
        // the empty file and "<TS" are passed whole.
        EXPECT_EQ(reffiles::istTsKopf(f.inhalt.substr(0, reffiles::TsKopfLaenge)), f.ts);
        // The name does not count: a TS file named *.COM, a COM file named *.ts.
        for (const char* name : {"ALARM.COM", "alarm.ts"}) {
            // The flag utf8 shows which reading ran, since TS results are UTF-8 and COM results
            // are not. In the case with a UTF-8 mark before COM lines, the mark shifts the first
            // line's number out of the key columns, so only the second line matches.
            const TextErgebnis e = sucheText(ordner.datei(name, f.inhalt), "700000");
            EXPECT_EQ(e.utf8, f.ts) << name;
            EXPECT_EQ(e.gefunden, f.gefunden) << name;
            EXPECT_EQ(e.text, f.text) << name;
        }
    }
}

// A TS file declared in an encoding not read here is refused with a German
// message naming it, whatever is asked of it and however it is fed.
TEST(TsDatei, FremdeKodierung) {
    // Heads naming encodings the reader does not take, each with the name as the message quotes
    // it; the broken byte in "x\xff" appears there as U+FFFD.
    const struct {
        std::string kopf;
        std::string name; // as the message shows it
    } faelle[] = {
        {mitKodierung("Shift_JIS"), "Shift_JIS"},
        {"<?xml version='1.0' encoding='koi8-r' standalone='yes'?>", "koi8-r"},
        {mitKodierung("UTF-32"), "UTF-32"},
        {mitKodierung(""), ""},
        {mitKodierung("x\xff"), "x\uFFFD"},
    };
    TempOrdner ordner;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // The translation's bytes are not valid UTF-8, yet the chunked runs below must report no
        // entry at all, so the refusal comes before any message is read.
        const std::string inhalt = ts(msg("700000", tr("\x82\xa0")), f.kopf);
        const std::string pfad = ordner.datei("fremd.ts", inhalt);
        // The whole message must match, path and list of accepted encodings included.
        const std::string meldung = "Die Datei " + pfad + " ist in der Kodierung '" + f.name +
                                    "' geschrieben; Quabit liest TS-Dateien in UTF-8, UTF-16, ISO-8859-1, "
                                    "ISO-8859-15 und windows-1252.";
        // A short number and an empty one still get the error, so the encoding is refused before
        // any number is compared.
        for (const char* nummer : {"700000", "70", ""}) {
            try {
                sucheText(pfad, nummer);
                ADD_FAILURE() << "no error for " << nummer;
            } catch (const QuabitFehler& e) {
                EXPECT_EQ(e.text(), meldung) << nummer;
            }
        }
        // The full listing is refused in the same way as a lookup.
        EXPECT_THROW(leseAlarmtexte(pfad), QuabitFehler);
        // Fed straight to the parser in pieces of 1 and 7 bytes and in one piece, the foreign
        // encoding is still detected when its name is split across pieces, and no entry is
        // reported.
        for (const std::size_t stueck : {std::size_t(1), std::size_t(7), inhalt.size()}) {
            Mitschrift m;
            reffiles::TsLeser leser(m);
            for (std::size_t i = 0; i < inhalt.size(); i += stueck)
                leser.lies(std::string_view(inhalt).substr(i, stueck));
            leser.ende();
            EXPECT_TRUE(leser.kodierungFremd()) << stueck;
            EXPECT_TRUE(m.e.empty()) << stueck;
        }
    }
}

// The same entries whatever the sizes of the blocks, down to one byte.
TEST(TsDatei, BloeckeBeliebigerGroesse) {
    // A fixed seed keeps the random piece sizes the same on every run, so a failure can be
    // repeated.
    std::mt19937 rng(14);
    std::uniform_int_distribution<std::size_t> groesse(1, 40);
    for (const Fall& f : regelFaelle()) {
        SCOPED_TRACE(f.name);
        // The whole content in one piece, one byte larger than its size, is the reference every
        // split run must equal.
        const Eintraege ganz = inStuecken(f.inhalt, {f.inhalt.size() + 1});
        // Single bytes, two bytes, three bytes, an uneven cycle, and three random sizes from 1 to
        // 40 drawn anew for each case. ASSERT stops at the first case that differs, and the
        // message names the first size.
        for (const std::vector<std::size_t>& g :
             {std::vector<std::size_t>{1}, {2}, {3}, {1, 7, 2}, {groesse(rng), groesse(rng), groesse(rng)}})
            ASSERT_EQ(inStuecken(f.inhalt, g), ganz) << "Stuecke ab " << g[0];
    }
}

// Through a file: every element and its pieces across the reader's buffer edge.
TEST(TsDatei, ElementAnDerPuffergrenze) {
    constexpr std::size_t puffer = 256 * 1024;
    const std::string nachricht = "<message><source>700000/PLC/PMC</source><translation "
                                  "type=\"x\">a&amp;b<![CDATA[c]]>\r\nd</translation></message>";
    const std::string kopf = "<?xml version=\"1.0\"?><TS><!--";
    TempOrdner ordner;
    // The filler makes the text before "-->" exactly puffer - vor bytes long, so a 256 KiB edge
    // lands vor bytes into "-->" plus the message. Example: vor 1 puts the edge between the two
    // dashes, vor 3 just before <message>, and the last vor right after </message>.
    for (std::size_t vor = 0; vor <= 3 + nachricht.size(); ++vor) {
        // The comment's end and the message move over the edge one byte at a time.
        const std::string inhalt = kopf + std::string(puffer - kopf.size() - vor, 'x') + "-->" + nachricht + "</TS>";
        const TextErgebnis e = sucheText(ordner.datei("g.ts", inhalt), "700000");
        ASSERT_TRUE(e.gefunden) << vor;
        // type="x" is neither obsolete nor unfinished, so the text counts: &amp; becomes &, the
        // CDATA gives c, and CR LF becomes a line feed.
        ASSERT_EQ(e.text, "a&bc\nd") << vor;
    }
}

// Every entry in file order; a lookup joins the texts of one number's entries.
TEST(TsDatei, AlleEintraege) {
    // The list keeps file order and repeats: 700000 comes twice, and the lookup in TsDatei.Dateien
    // joins both texts. The unfinished 700002 is listed with an empty text, while the obsolete
    // 700003 does not appear.
    const AlarmtextDatei ts = leseAlarmtexte(kDaten + "ALARM_de.ts");
    EXPECT_TRUE(ts.vorhanden);
    EXPECT_TRUE(ts.utf8);
    std::vector<std::pair<std::string, std::string>> ist;
    for (const Alarmtext& a : ts.eintraege)
        ist.emplace_back(a.nummer, a.text);
    EXPECT_EQ(ist, (Eintraege{{"700000", "Not-Halt betätigt"},
                              {"700001", "Tür offen & Schutzgitter <X1>"},
                              {"700002", ""},
                              {"510102", "Kanal 1 Vorschub gesperrt"},
                              {"700000", " - zweiter Teil"}}));

    // COM entries stay in Windows-1252, so utf8 is false and the joined text is converted before
    // comparing; the two lines of 510102 join with nothing between them, as a lookup returns them.
    const AlarmtextDatei com = leseAlarmtexte(kDaten + "ALARM.COM");
    EXPECT_TRUE(com.vorhanden);
    EXPECT_FALSE(com.utf8);
    ASSERT_FALSE(com.eintraege.empty());
    std::string joined;
    for (const Alarmtext& a : com.eintraege)
        if (a.nummer == "510102") joined += a.text;
    EXPECT_EQ(cp1252ZuUtf8(joined), "Vorschub gesperrt(zweiter Text)");

    // An empty path yields a result without a file rather than an error.
    EXPECT_FALSE(leseAlarmtexte("").vorhanden);
}

// Random TS documents made from pieces that break tags, references, comments, CDATA, DOCTYPE
// subsets and line ends at odd points, with broken UTF-8 bytes and numbers that nearly match.
std::string zufallsTs(std::mt19937& rng) {
    static const std::string teile[] = {"<message>",
                                        "</message>",
                                        "<source>",
                                        "</source>",
                                        "700000",
                                        "/PLC/PMC",
                                        "7000001",
                                        "70000",
                                        "<translation>",
                                        "</translation>",
                                        "<translation type=\"obsolete\">",
                                        "<translation type='unfinished'>",
                                        "<translation/>",
                                        "<message/>",
                                        "&amp;",
                                        "&#x41;",
                                        "&#1076;",
                                        "&",
                                        ";",
                                        "<!--",
                                        "-->",
                                        "<![CDATA[",
                                        "]]>",
                                        "]",
                                        "\r\n",
                                        "\r",
                                        "\n",
                                        "ä",
                                        "\xff",
                                        "\xc3",
                                        "<",
                                        ">",
                                        "\"",
                                        "'",
                                        "x",
                                        " ",
                                        "<?pi ?>",
                                        "<!DOCTYPE TS [ <!ENTITY a '>'> ]>",
                                        "<!DOCTYPE TS [ <!-- ' --> <!ENTITY a \"]>\"> ]>",
                                        "<numerusform>",
                                        "</numerusform>",
                                        "<lengthvariant/>",
                                        "\n    ",
                                        "Text",
                                        "<context>",
                                        "<name>n</name>",
                                        "-",
                                        "?",
                                        "/"};
    // anzahl, from 0 to 80, is tripled, so a document has 0 to 240 pieces; selten, from 0 to 6,
    // picks the head.
    std::uniform_int_distribution<int> teil(0, std::size(teile) - 1), anzahl(0, 80), selten(0, 6);
    std::string inhalt;
    const int kopf = selten(rng);
    // Heads 0 and 2 declare single-byte encodings, so the two bytes of "ä" and the broken bytes
    // are read as single characters. Head 1 is a UTF-8 mark with the root, and 3 to 6 use a plain
    // declaration. Of those, 5 becomes little-endian and 6 big-endian UTF-16 at the end.
    switch (kopf) {
    case 0: inhalt = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"; break;
    case 1: inhalt = "\xEF\xBB\xBF<TS>"; break;
    case 2: inhalt = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>"; break;
    default: inhalt = "<?xml version=\"1.0\"?><TS>";
    }
    for (int i = anzahl(rng) * 3; i > 0; --i)
        inhalt += teile[teil(rng)];
    // Now and then the same in UTF-16, either order.
    return kopf >= 5 ? utf16(inhalt, kopf == 5) : inhalt;
}

// Random TS files: the lookup agrees with the list of entries, and the
// blocks' sizes change nothing.
TEST(TsDatei, ZufallsdateienSucheGleichListe) {
    TempOrdner ordner;
    // A fixed seed makes the 1000 documents the same on every run, so the round number in a
    // failure finds the document again.
    std::mt19937 rng(20261214);
    std::uniform_int_distribution<std::size_t> groesse(1, 20);
    for (int runde = 0; runde < 1000; ++runde) {
        const std::string inhalt = zufallsTs(rng);
        const std::string pfad = ordner.datei("z.ts", inhalt);
        const TextErgebnis t = sucheText(pfad, "700000");
        const AlarmtextDatei d = leseAlarmtexte(pfad);
        // Every head drawn here is taken as TS, so both the lookup and the list must be UTF-8.
        ASSERT_TRUE(t.utf8 && d.utf8);
        bool gefunden = false;
        std::string text;
        for (const Alarmtext& a : d.eintraege) {
            // Whatever bytes went in, each number and text must come out as valid UTF-8.
            ASSERT_TRUE(reffiles::istUtf8(a.nummer) && reffiles::istUtf8(a.text)) << "Runde " << runde;
            // The lookup must equal the list's 700000 entries joined in file order. Found means at
            // least one such entry, even if all their texts are empty.
            if (a.nummer == "700000") {
                gefunden = true;
                text += a.text;
            }
        }
        ASSERT_EQ(t.gefunden, gefunden) << "Runde " << runde;
        ASSERT_EQ(t.text, text) << "Runde " << runde;
        const Eintraege ganz = inStuecken(inhalt, {inhalt.size() + 1});
        // The parser fed in two random sizes from 1 to 20, taken in turn, must report the same
        // entries as when given one piece.
        ASSERT_EQ(inStuecken(inhalt, {groesse(rng), groesse(rng)}), ganz) << "Runde " << runde;
    }
}

// Each byte that cannot start or continue a valid sequence becomes its own U+FFFD. The overlong C0
// AF gives two, the surrogate ED A0 80 three, and F4 90 80 80, past U+10FFFF, four; a lone lead
// byte at the end gives one.
TEST(TsDatei, Utf8Reparatur) {
    const struct {
        std::string ein, aus;
    } faelle[] = {
        {"", ""},
        {"Tür 急 \U0001F527", "Tür 急 \U0001F527"},
        {"a\xff", "a\uFFFD"},
        {"\xc3", "\uFFFD"},
        {"\xc0\xaf", "\uFFFD\uFFFD"},                     // overlong
        {"\xed\xa0\x80", "\uFFFD\uFFFD\uFFFD"},           // surrogate
        {"\xf4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"}, // beyond U+10FFFF
    };
    for (const auto& f : faelle) {
        std::string s = f.ein;
        reffiles::repariereUtf8(s);
        EXPECT_EQ(s, f.aus);
        // istUtf8 must be true exactly for the inputs that repair leaves unchanged.
        EXPECT_EQ(reffiles::istUtf8(f.ein), f.ein == f.aus);
    }
    std::string ab = "\xff\xff";
    reffiles::repariereUtf8(ab, 1);
    EXPECT_EQ(ab, "\xff\uFFFD");
}

} // namespace
