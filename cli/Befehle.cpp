// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// quabit-cli: the conversion and the two file lookups for scripts and batch
// work. Arguments, standard input and output are UTF-8; the cores work on
// Windows-1252, so every text is converted at this edge. Alarm texts from a TS
// file are UTF-8 already and go out as they are.
#include "cli/Befehle.h"

#include "cli/Ausgabe.h"
#include "cli/Json.h"
#include "core/Adresse.h"
#include "core/DB18.h"
#include "core/DB2.h"
#include "core/Fehler.h"
#include "core/Ganzzahl.h"
#include "core/Text1252.h"
#include "core/Textwerkzeug.h"
#include "core/Version.h"
#include "liste/Alarmliste.h"
#include "liste/Filter.h"
#include "platform/Datei.h"
#include "reffiles/Symbolsuche.h"
#include "reffiles/Textsuche.h"
#include "settings/Einstellungen.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quabit::cli {
namespace {

// A wrong command line: one line on standard error, exit 2.
struct Aufruffehler {
    std::string text;
};

// The overview of `quabit-cli --help`, with a line for each command between
// head and foot; each command has its own help below. The man page is made
// from these texts at build time: a line at the left margin ending in ":" is
// a heading there.
constexpr std::string_view kUebersichtKopf =
    R"(quabit-cli - Alarmnummer in DB2-Bit und zurück, SPL-Signal in DB18-Bit, Textsuche,
Alarmliste, Symbolsuche

Aufruf:
  quabit-cli db2 [-l N] [-s INI] [-t DATEI] [-j] NUMMER... | [-0] -
  quabit-cli adresse [-l N] [-s INI] [-j] ADRESSE... | [-0] -
  quabit-cli db18 [-j] ART ELEMENT
  quabit-cli text [-j] DATEI NUMMER
  quabit-cli liste [-l N] [-s INI] [--csv | -j] DATEI | -
  quabit-cli symbol [-j] DATEI NAME
  quabit-cli BEFEHL --help
  quabit-cli --help | --version

Befehle:
)";

// Behind the list of the commands.
constexpr std::string_view kUebersichtFuss = R"(
Optionen:
  -l, --layout N      0 alte Struktur, 1 neue Struktur (Vorgabe), 2 SIN ONE,
                      3 SIN ONE symbolisch
  -s, --settings INI  die Symbolnamen aus dieser Einstellungsdatei
  -t, --text DATEI    bei db2 auch der Text aus der Alarmtextdatei
  -j, --json          ein JSON-Objekt je Ergebnis und Zeile
  -0, --null          mit "-": Einträge enden mit NUL statt mit dem Zeilenende
      --nummern NR    bei liste nur diese Nummern (etwa 510102,700000), in
                      dieser Reihenfolge; "-" liest sie von der Standardeingabe
  -h, --help          Hilfe, nach einem Befehl die Hilfe dieses Befehls
  Eine Option mit Wert geht auch als --layout=N oder -lN; kurze Optionen
  ohne Wert lassen sich zusammenfassen (-j0).

Texte werden in UTF-8 ein- und ausgegeben, Leerzeichen bleiben erhalten.
Schließt der Leser die Ausgabe vorzeitig (etwa "| head -1"), endet
quabit-cli ohne Meldung mit 0.

Rückgabewert:
  0  Ergebnis (auch bei abgelehnter Nummer)
  1  Datei- oder Ausgabefehler
  2  falscher Aufruf

Mehr zu einem Befehl: quabit-cli BEFEHL --help, etwa quabit-cli db2 --help
)";

// The exit statuses of the commands that read standard input or files.
constexpr std::string_view kRueckgabeDatei = R"(Rückgabewert:
  0  Ergebnis, auch bei abgelehnter Nummer
  1  eine Datei fehlt oder ist nicht lesbar, oder die Ausgabe kann nicht
     geschrieben werden (nicht: der Leser hat die Ausgabe geschlossen)
  2  falscher Aufruf
)";

// A command's help: its name and what it does in a line, its text, then the
// exit statuses.
struct Befehlshilfe {
    std::string_view befehl, kurz, text, rueckgabe = kRueckgabeDatei;
};

constexpr Befehlshilfe kBefehlshilfen[] = {
    {"db2", "Alarmnummer in DB2-Adresse, mit --text auch ihr Text",
     R"(Aufruf:
  quabit-cli db2 [OPTIONEN] NUMMER...
  quabit-cli db2 [OPTIONEN] [-0] -

Wandelt jede Alarmnummer in ihre DB2-Adresse; von einer Nummer zählen ihre
ersten sechs Zeichen. Mit "-" kommen die Nummern zeilenweise von der
Standardeingabe (Zeilenende LF oder CR LF; ein Byte-Order-Mark am Anfang wird
übersprungen). Von einer Zeile zählen die ersten 256 Bytes; eine längere steht
gekürzt und mit "…" in der Ausgabe. Eine Zeile mit einem NUL-Zeichen ist ein
Fehler dieser Zeile (Fehlertext in der letzten Spalte); NUL-getrennte Nummern
liest -0. Eine Nummer, die mit "-" beginnt, steht hinter "--".

Optionen:
  -l, --layout N      0 alte Struktur, 1 neue Struktur (Vorgabe), 2 SIN ONE,
                      3 SIN ONE symbolisch
  -s, --settings INI  die dreizehn Symbolnamen aus dem Abschnitt [DB2] dieser
                      Einstellungsdatei (sonst die Standardnamen), jeder auf
                      20 Zeichen gekürzt
  -t, --text DATEI    zu jeder Nummer auch ihr Text aus der Alarmtextdatei
                      (wie bei "text"); fehlt die Datei oder ist sie nicht
                      lesbar, endet der Aufruf mit 1, bevor etwas ausgegeben
                      ist. Bei vielen Nummern wird die Datei einmal gelesen.
  -j, --json          ein JSON-Objekt je Nummer und Zeile
  -0, --null          mit "-": jede Nummer endet mit NUL statt mit dem
                      Zeilenende (wie bei xargs -0 und find -print0)
  -h, --help          diese Hilfe

Ausgabe:
  Eine Zeile je Nummer, durch Tabulatoren getrennt:
    Eingabe <TAB> Adresse <TAB> Reaktion <TAB> Fehlertext [<TAB> Text]
  Tabulatoren und andere Steuerzeichen, Zeilen- und Absatztrenner (U+2028,
  U+2029) und Steuerzeichen der Schreibrichtung (etwa U+202E) werden darin zu
  Leerzeichen, ungültiges UTF-8 zu U+FFFD. Eine abgelehnte Nummer hat eine
  leere Adresse und den Fehlertext; bei einer Nummer mit einem Zeichen, das
  keine Ziffer ist, stehen Adresse und Reaktion leer und die Fehlermeldung in
  der letzten Spalte.
  Mit --json: {"input", "accepted", "error", "reaction", "address", "byte",
  "bit"} (mit --text dazu "text": der Text, oder null, wenn keine Zeile
  passt), oder bei einem Zeichen, das keine Ziffer ist: {"input", "failure"}.

Beispiele:
  quabit-cli db2 510102
  quabit-cli db2 --text ALARM.COM 510102 700000
  quabit-cli db2 --layout 3 --settings Quabit.ini --json 700000
  seq 700000 700063 | quabit-cli db2 -j -
  printf '%s\0' 510102 700000 | quabit-cli db2 -0 -

)"},
    {"adresse", "DB2-Adresse zurück zur Alarmnummer, DB18-Adresse zum SPL-Signal",
     R"(Aufruf:
  quabit-cli adresse [OPTIONEN] ADRESSE...
  quabit-cli adresse [OPTIONEN] [-0] -

Der Weg zurück vom Bit zum Alarm: zu einer DB2-Adresse die Alarmnummer, deren
Wandlung im Layout N genau diese Adresse ergibt, zu einer DB18-Adresse das
SPL-Signal. Formen: "DB2.DBX 312.2" (auch ohne Leerzeichen und klein
geschrieben), "DB18.DBX 38.0", mit --layout 3 auch die symbolische Adresse aus
den Symbolnamen, ganz oder wie das Programm sie nach 60 Zeichen abschneidet.
Ohne Anführungszeichen geschrieben (DB2.DBX 312.2) gelten die beiden Wörter
als eine Adresse. Mit "-" kommen die Adressen zeilenweise von der
Standardeingabe; eine Zeile über 256 Bytes oder mit einem NUL-Zeichen ist
keine Adresse (eine lange gekürzt wie bei db2 in der Ausgabe).

Optionen:
  -l, --layout N      0 alte Struktur, 1 neue Struktur (Vorgabe), 2 SIN ONE,
                      3 SIN ONE symbolisch
  -s, --settings INI  die Symbolnamen aus dem Abschnitt [DB2] dieser
                      Einstellungsdatei (wie bei db2)
  -j, --json          ein JSON-Objekt je Adresse und Zeile
  -0, --null          mit "-": jede Adresse endet mit NUL statt mit dem
                      Zeilenende
  -h, --help          diese Hilfe

Ausgabe:
  Eingabe <TAB> Nummer <TAB> Signal <TAB> Fehlertext
  Ergibt keine Nummer die Adresse (oder mehrere Nummern dieselbe abgeschnittene
  symbolische Adresse), bleiben Nummer und Signal leer.
  Mit --json: {"input", "number", "signal"}, null wo keins, oder bei einem
  Text, der keine Adresse ist: {"input", "failure"}.

Beispiele:
  quabit-cli adresse DB2.DBX 312.2
  quabit-cli adresse --layout 0 --json 'DB2.DBX 2.2' 'DB18.DBX 38.0'

)"},
    {"db18", "DB18-Adresse eines SPL-Signals",
     R"(Aufruf:
  quabit-cli db18 [-j] ART ELEMENT

DB18-Adresse eines SPL-Signals. ART ist die Nummer oder der Name des Feldes,
ELEMENT 1 bis 64:
  0 SPL_DATA.INSEP        5 SPL_DELTA.INSEP
  1 SPL_DATA.OUTSEP       6 SPL_DELTA.OUTSEP
  2 SPL_DATA.INSIP        7 SPL_DELTA.INSIP
  3 SPL_DATA.OUTSIP       8 SPL_DELTA.OUTSIP
  4 SPL_DATA.MARKERSIP    9 SPL_DELTA.MARKERSIP

Optionen:
  -j, --json          ein JSON-Objekt
  -h, --help          diese Hilfe

Ausgabe:
  Adresse <TAB> Beschreibung <TAB> Name im Saveprogramm
  Mit --json: {"kind", "element", "byte", "bit", "address", "description",
  "name"}

Beispiel:
  quabit-cli db18 4 17

)",
     R"(Rückgabewert:
  0  Ergebnis
  1  die Ausgabe kann nicht geschrieben werden
  2  falscher Aufruf, auch ART oder ELEMENT außerhalb ihres Bereichs
)"},
    {"text", "Text einer Alarmnummer aus der Alarmtextdatei (*.COM oder TS)",
     R"(Aufruf:
  quabit-cli text [-j] DATEI NUMMER

Sucht den Text der Alarmnummer (ihre ersten sechs Zeichen) in einer
Alarmtextdatei: *.COM (Windows-1252) oder TS-Datei (XML, erkannt am Inhalt;
ihre Texte in jeder Sprache).

Optionen:
  -j, --json          ein JSON-Objekt
  -h, --help          diese Hilfe

Ausgabe:
  Wie im Programm: Nummer, drei Leerzeichen und Text auf einer Zeile
  (Zeilenumbrüche und andere Steuerzeichen als Leerzeichen, wie bei db2),
  oder "Kein Text zur Nummer gefunden", oder "Datei nicht vorhanden".
  Mit --json: {"file": "exists"|"missing", "found", "text"}

Beispiele:
  quabit-cli text ALZ.COM 700000
  quabit-cli text ALARM.ts 700000

)",
     R"(Rückgabewert:
  0  Ergebnis, auch "Datei nicht vorhanden"
  1  die Datei ist nicht lesbar, oder die Ausgabe kann nicht geschrieben
     werden
  2  falscher Aufruf
)"},
    {"liste", "alle Alarme einer Alarmtextdatei mit Adresse, Reaktion und Text",
     R"(Aufruf:
  quabit-cli liste [-l N] [-s INI] [--csv | -j] [--nummern NR | -] DATEI
  quabit-cli liste [-l N] [-s INI] [--csv | -j] [--nummern NR] -

Alle Alarme der Alarmtextdatei (*.COM oder TS), jede Nummer einmal, in der
Reihenfolge ihres ersten Eintrags: Nummer, Adresse (bei einer abgelehnten
Nummer ihr Fehlertext), Reaktion und Text (die Texte aller Einträge der
Nummer aneinander, wie bei "text"). Einträge, die nicht mit sechs Ziffern
beginnen, sind keine Alarme. Mit "-" kommt die Alarmtextdatei von der
Standardeingabe (höchstens 256 MiB), etwa aus einem Archiv.

Mit --nummern nur die Zeilen dieser Nummern, in der gegebenen Reihenfolge,
etwa aus einem Alarmprotokoll oder einer Mail kopiert: sechsstellige
Nummern, getrennt durch Leerzeichen, Kommas, Semikolons oder Zeilenumbrüche.
Eine doppelte Nummer steht einmal, an ihrer ersten Stelle. Eine Nummer ohne
Eintrag in der Datei steht mit Adresse und Reaktion und leerem Text da.

Optionen:
  -l, --layout N      wie bei db2
  -s, --settings INI  wie bei db2
      --csv           für die Tabellenkalkulation (siehe unten)
      --nummern NR    nur diese Nummern (etwa 510102,700000); mit "-" von der
                      Standardeingabe (höchstens 256 MiB)
  -j, --json          ein JSON-Objekt je Alarm und Zeile
  -h, --help          diese Hilfe

Ausgabe:
  Nummer <TAB> Adresse <TAB> Reaktion <TAB> Text
  Mit --csv: UTF-8 mit Byte-Order-Mark, ";" zwischen den Feldern, Zeilenende
  CR LF, Kopfzeile Nummer;Adresse;Art;Text. Ein Feld mit ";",
  Anführungszeichen, Tabulator oder Zeilenumbruch steht in
  Anführungszeichen; ein Feld, das mit =, +, -, @ beginnt, auch hinter
  Leerzeichen, Tabulatoren, geschützten Leerzeichen, U+200B oder U+FEFF,
  bekommt ein ' davor, damit es als Text erscheint und nicht als Formel
  gerechnet wird.
  Mit --json: {"number", "accepted", "error", "reaction", "address", "byte",
  "bit", "text"}; "text" ist null bei einer Nummer ohne Eintrag.

Beispiele:
  quabit-cli liste ALARM.COM
  quabit-cli liste --csv ALARM.COM > Alarme.csv
  unzip -p Archiv.zip ALARM.COM | quabit-cli liste -
  quabit-cli liste --nummern 510102,700000 ALARM.COM
  xclip -o | quabit-cli liste --nummern - --csv ALARM.COM > Auswahl.csv

)",
     R"(Rückgabewert:
  0  Ergebnis, auch eine Datei ohne Alarme
  1  die Datei fehlt oder ist nicht lesbar, die Standardeingabe ist größer als
     256 MiB, oder die Ausgabe kann nicht geschrieben werden
  2  falscher Aufruf, auch ein Eintrag von --nummern, der keine
     sechsstellige Nummer ist
)"},
    {"symbol", "Symbol einer Systemvariablen im Saveprogramm (SAVE.SPF)",
     R"(Aufruf:
  quabit-cli symbol [-j] DATEI NAME

Sucht das Symbol zur Systemvariablen NAME (z. B. '$A_INSE[1]') im
Saveprogramm (SAVE.SPF). NAME wird auf 20 Zeichen gekürzt und in
Großbuchstaben gesucht.

Optionen:
  -j, --json          ein JSON-Objekt
  -h, --help          diese Hilfe

Ausgabe:
  Das Symbol, oder "Keine Symbolik vorhanden", "Keine Definition in der
  Datei", "Datei nicht vorhanden".
  Mit --json: {"outcome": "missing"|"no_definition"|"not_defined"|"found",
  "symbol"}

Beispiel:
  quabit-cli symbol SAVE.SPF '$A_INSE[1]'

)",
     R"(Rückgabewert:
  0  Ergebnis, auch "Datei nicht vorhanden"
  1  die Datei ist nicht lesbar, oder die Ausgabe kann nicht geschrieben
     werden
  2  falscher Aufruf
)"},
};

// The command's words after the command name: options and positional values.
struct Aufruf {
    bool json = false, csv = false, null = false;
    std::optional<std::string> layout, settings, text, nummern;
    std::vector<std::string> werte;
};

// What a command takes besides --json: the options with a value (--layout,
// --settings, --text, --nummern), and --csv or --null.
struct Optionen {
    std::initializer_list<std::string_view> mitWert;
    bool csv = false, null = false;
};

// The long name of a short option, empty for none.
std::string_view langName(char c) {
    switch (c) {
    case 'l': return "--layout";
    case 's': return "--settings";
    case 't': return "--text";
    case 'j': return "--json";
    case '0': return "--null";
    default: return {};
    }
}

Aufruf zerlege(const std::string& befehl, const std::vector<std::string>& args, const Optionen& erlaubt) {
    Aufruf a;
    const auto mitWert = [&erlaubt](std::string_view name) {
        for (std::string_view o : erlaubt.mitWert)
            if (name == o) return true;
        return false;
    };
    const auto setze = [&a](std::string_view name, std::string wert) {
        (name == "--layout"    ? a.layout
         : name == "--text"    ? a.text
         : name == "--nummern" ? a.nummern
                               : a.settings) = std::move(wert);
    };
    // A flag by its long name; false when the command has none of that name.
    const auto schalter = [&a, &erlaubt](std::string_view name) {
        if (name == "--json") return a.json = true;
        if (name == "--csv" && erlaubt.csv) return a.csv = true;
        if (name == "--null" && erlaubt.null) return a.null = true;
        return false;
    };
    bool nurWerte = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& w = args[i];
        if (nurWerte || w == "-" || w.empty() || w[0] != '-') {
            a.werte.push_back(w);
            continue;
        }
        if (w == "--") {
            nurWerte = true;
            continue;
        }
        const auto unbekannt = [&] { return Aufruffehler{"unbekannte Option '" + w + "' für " + befehl}; };
        if (w[1] != '-') {
            // Short options, as getopt takes them: -j0, -l3, -l 3.
            for (std::size_t k = 1; k < w.size(); ++k) {
                const std::string_view name = langName(w[k]);
                if (name.empty()) throw unbekannt();
                if (schalter(name)) continue;
                if (!mitWert(name)) throw unbekannt();
                if (k + 1 < w.size())
                    setze(name, w.substr(k + 1));
                else if (i + 1 < args.size())
                    setze(name, args[++i]);
                else
                    throw Aufruffehler{"Option -" + std::string(1, w[k]) + " erwartet einen Wert"};
                break;
            }
            continue;
        }
        if (schalter(w)) continue;
        const std::size_t gleich = w.find('=');
        const std::string name = w.substr(0, gleich);
        if (!mitWert(name)) throw unbekannt();
        if (gleich != std::string::npos)
            setze(name, w.substr(gleich + 1));
        else if (i + 1 < args.size())
            setze(name, args[++i]);
        else
            throw Aufruffehler{"Option " + name + " erwartet einen Wert"};
    }
    return a;
}

std::optional<int> ganzzahl(const std::string& textUtf8) {
    try {
        return leseGanzzahl(utf8ZuCp1252(textUtf8));
    } catch (const QuabitFehler&) {
        return std::nullopt;
    }
}

char* kopiere(char* p, std::string_view s) {
    std::memcpy(p, s.data(), s.size());
    return p + s.size();
}

void haengeZahlAn(std::string& out, std::int32_t n) {
    char puffer[16];
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, n);
    out.append(puffer, r.ptr);
}

std::string utf8(std::string_view cp1252) {
    std::string s;
    cli::haengeCp1252An(s, cp1252);
    return s;
}

// A UTF-8 path from the command line, made absolute: the readers take a
// relative path as naming no file.
std::string absolut(const std::string& pfadUtf8) {
    if (pfadUtf8.empty()) return pfadUtf8;
    const std::filesystem::path p(std::u8string(pfadUtf8.begin(), pfadUtf8.end()));
    const std::u8string a = std::filesystem::absolute(p).u8string();
    return std::string(a.begin(), a.end());
}

void gibAus(std::ostream& ziel, std::string_view text) {
    Ausgabe aus(ziel);
    aus.text(text);
    aus.ende();
}

void hilfe(std::ostream& ziel) {
    std::string text(kUebersichtKopf);
    for (const Befehlshilfe& h : kBefehlshilfen) {
        text += "  ";
        text += h.befehl;
        text.append(9 - h.befehl.size(), ' ');
        text += h.kurz;
        text += '\n';
    }
    gibAus(ziel, text + std::string(kUebersichtFuss));
}

// The help of one command; false when there is no such command.
bool befehlsHilfe(std::string_view befehl, std::ostream& ziel) {
    for (const Befehlshilfe& h : kBefehlshilfen)
        if (h.befehl == befehl) {
            gibAus(ziel, "quabit-cli " + std::string(befehl) + " - " + std::string(h.kurz) + "\n\n" +
                             std::string(h.text) + std::string(h.rueckgabe));
            return true;
        }
    return false;
}

// Of a line of standard input only this many bytes count: the longest
// address, symbolic with three names of 20 characters of up to 3 UTF-8 bytes
// each, fits with room to spare. The rest of a longer line is skipped, so that
// a line without end cannot fill the memory.
constexpr std::size_t ZeileBytes = 256;

// One value a line; the line end (LF or CR LF) is not part of it. With
// trenner '\0' (--null) a value ends with NUL instead, and what stands before
// it is the value, a CR too. A byte order mark, as Windows editors write it,
// is not part of the input.
// zeile(text, gekuerzt, nul) gets each line; one longer than ZeileBytes as its
// first ZeileBytes bytes (cut between characters) and "…", gekuerzt true; nul
// tells that a NUL stood somewhere in the line (only between LFs).
template <class Zeile> void leseZeilen(std::istream& ein, char trenner, Zeile zeile) {
    constexpr std::size_t Block = 1 << 20;
    constexpr std::size_t Kopf = ZeileBytes + 1; // enough to tell a long line from one ending in CR
    constexpr std::string_view Bom = "\xEF\xBB\xBF";
    const bool crLf = trenner == '\n';
    std::string gekuerzt;
    // anfang: the line's first bytes, at least Kopf of them for a longer
    // line; laenge: all its bytes before the LF; letztes: the last of them.
    const auto ganzeZeile = [&zeile, &gekuerzt, crLf](std::string_view anfang, std::size_t laenge, char letztes,
                                                      bool nul) {
        if (crLf && laenge > 0 && letztes == '\r') --laenge;
        if (laenge <= ZeileBytes) {
            zeile(anfang.substr(0, laenge), false, nul);
            return;
        }
        std::size_t n = ZeileBytes;
        for (int i = 0; i < 3 && n > 0 && (static_cast<unsigned char>(anfang[n]) & 0xC0) == 0x80; ++i)
            --n;
        gekuerzt.assign(anfang.substr(0, n)).append("\u2026");
        zeile(std::string_view(gekuerzt), true, nul);
    };
    std::vector<char> puffer(Block);
    std::string rest;           // the first bytes of a line begun in an earlier block
    std::size_t restLaenge = 0; // all its bytes so far
    char restLetztes = 0;
    bool restNul = false;
    for (bool anfang = true;; anfang = false) {
        // A read fills the block unless the input ends, so a mark is whole here.
        ein.read(puffer.data(), static_cast<std::streamsize>(Block));
        const auto n = static_cast<std::size_t>(ein.gcount());
        if (n == 0) break;
        const char* p = puffer.data();
        const char* const ende = p + n;
        if (anfang && std::string_view(p, n).substr(0, Bom.size()) == Bom) p += Bom.size();
        // The block's next NUL: most input has none, and then no line needs a look.
        const char* nul =
            crLf ? static_cast<const char*>(std::memchr(p, '\0', static_cast<std::size_t>(ende - p))) : nullptr;
        while (p < ende) {
            const char* lf = static_cast<const char*>(std::memchr(p, trenner, static_cast<std::size_t>(ende - p)));
            const std::string_view z(p, static_cast<std::size_t>((lf ? lf : ende) - p));
            if (nul && nul < p)
                nul = static_cast<const char*>(std::memchr(p, '\0', static_cast<std::size_t>(ende - p)));
            const bool mitNul = nul && nul < p + z.size();
            if (restLaenge == 0 && lf) {
                ganzeZeile(z, z.size(), z.empty() ? '\0' : z.back(), mitNul);
            } else {
                rest.append(z.substr(0, Kopf - rest.size()));
                restLaenge += z.size();
                if (!z.empty()) restLetztes = z.back();
                restNul = restNul || mitNul;
                if (!lf) break;
                ganzeZeile(rest, restLaenge, restLetztes, restNul);
                rest.clear();
                restLaenge = 0;
                restNul = false;
            }
            p = lf + 1;
        }
    }
    if (ein.bad()) throw QuabitFehler("Die Standardeingabe kann nicht gelesen werden");
    if (restLaenge > 0) ganzeZeile(rest, restLaenge, restLetztes, restNul); // last line without a line end
}

// ---- db2 ------------------------------------------------------------------

// The thirteen names from section DB2, read as the program reads them.
SymbolikONE leseSymbolik(const std::string& pfadUtf8) {
    std::string inhalt;
    if (const int fehler = platform::leseDateiGanz(absolut(pfadUtf8), inhalt))
        throw QuabitFehler("Die Einstellungsdatei " + pfadUtf8 + " kann nicht gelesen werden (" +
                           platform::ioFehlerText(fehler) + ")");
    return SymbolikAusInhalt(std::move(inhalt));
}

// The fields of a conversion behind the first, "accepted" to "bit"; room:
// 128 bytes and Platz() of the three texts.
char* schreibeJsonErgebnis(char* p, const DB2Ergebnis& e) {
    p = kopiere(p, e.Fe ? std::string_view(", \"accepted\": false, \"error\": ")
                        : std::string_view(", \"accepted\": true, \"error\": "));
    p = cli::schreibeJsonCp1252(p, e.FehlerText);
    p = kopiere(p, ", \"reaction\": ");
    p = cli::schreibeJsonCp1252(p, e.ReaktionText);
    p = kopiere(p, ", \"address\": ");
    p = cli::schreibeJsonCp1252(p, e.t_SymTxT);
    if (e.Fe) return kopiere(p, ", \"byte\": null, \"bit\": null");
    p = kopiere(p, ", \"byte\": ");
    p = std::to_chars(p, p + 12, e.Kx).ptr;
    p = kopiere(p, ", \"bit\": ");
    return std::to_chars(p, p + 12, e.p_Bit).ptr;
}

// The alarm-text file of --text, checked before anything is written: a file
// that is missing or cannot be read ends the run before the first line.
std::string pruefeTextdatei(const std::string& pfadUtf8) {
    std::string pfad = absolut(pfadUtf8); // not const: returned by move
    if (!sucheText(pfad, {}).vorhanden)
        throw QuabitFehler("Die Alarmtextdatei " + pfadUtf8 + " kann nicht gelesen werden (" +
                           platform::ioFehlerText(ENOENT) + ")");
    return pfad;
}

// The message for a line that holds a NUL: the one a NUL among the first six
// characters gets, so that each such line fails alike.
std::string nulMeldung() {
    try {
        leseGanzzahl(std::string_view("\0", 1));
    } catch (const QuabitFehler& f) {
        return f.text();
    }
    return {};
}

class Db2Lauf {
public:
    Db2Lauf(int layout, SymbolikONE namen, bool json, std::optional<std::string> textdatei, std::ostream& ziel)
        : struktur_(GST_DB2(layout)), namen_(std::move(namen)), json_(json), textdatei_(std::move(textdatei)),
          aus_(ziel) {}

    // One number, or one line of standard input. With --text the numbers are
    // gathered and looked up together, then written in their order.
    // nul: the line held a NUL. No number has one, and converting the first
    // six characters would lose the rest without a word.
    void nummer(std::string_view zeile, bool nul = false) {
        if (!textdatei_) {
            schreibe(zeile, nul);
            return;
        }
        stapel_.append(zeile);
        stapelEnden_.push_back({stapel_.size(), nul});
        if (stapel_.size() >= StapelBytes || stapelEnden_.size() >= StapelZeilen) arbeiteStapelAb();
    }

    void standardeingabe(std::istream& ein, char trenner) {
        // A cut line too is judged by its first six characters, as every line is.
        leseZeilen(ein, trenner, [this](std::string_view zeile, bool, bool nul) { nummer(zeile, nul); });
    }

    void ende() {
        arbeiteStapelAb();
        aus_.ende();
    }

private:
    // Up to this many numbers not looked up yet are looked up one by one, as
    // the window does; more read the file once for all of them.
    static constexpr std::size_t EinzelnBis = 8;
    // Numbers gathered before they are looked up and written: the input may
    // be endless, the file larger than the memory. Each batch with new
    // numbers reads the file once; the texts found stay for later batches.
    static constexpr std::size_t StapelBytes = 8 << 20, StapelZeilen = 1 << 18;

    // Converts the number's first six characters into e_; the message when
    // the text is no number.
    std::optional<std::string> rechne(std::string_view zeile) {
        // Most input is ASCII and needs no conversion.
        std::string_view nr = zeile.substr(0, 4 * NummerLaenge);
        bool ascii = true;
        for (const char c : nr)
            ascii = ascii && static_cast<unsigned char>(c) < 0x80;
        if (!ascii) {
            // Six characters are at most 24 UTF-8 bytes; the rest is never read.
            cp1252_ = utf8ZuCp1252(nr);
            nr = cp1252_;
        }
        try {
            rechneDB2(nr, struktur_, namen_, e_);
        } catch (const QuabitFehler& f) {
            return std::string(f.text());
        }
        return std::nullopt;
    }

    // Where the text of the converted number e_ is kept: a number the
    // conversion took has six digits, the only keys a file has; a shorter
    // one (refused) matches no line and needs no place.
    std::int32_t* platzDesTextes() {
        if (e_.StrFeNr.size() != NummerLaenge) return nullptr;
        if (platz_.empty()) platz_.assign(1000000, -1);
        std::int32_t n = 0;
        for (const char c : e_.StrFeNr)
            n = 10 * n + (c - '0');
        return &platz_[static_cast<std::size_t>(n)];
    }

    // The texts of the gathered numbers, then their lines.
    void arbeiteStapelAb() {
        if (stapelEnden_.empty()) return;
        std::vector<std::string> offen; // asked and not looked up yet
        std::size_t anfang = 0;
        for (const auto& [ende, nul] : stapelEnden_) {
            const std::string_view zeile(stapel_.data() + anfang, ende - anfang);
            anfang = ende;
            if (nul || rechne(zeile)) continue;
            std::int32_t* platz = platzDesTextes();
            if (!platz || *platz >= 0) continue;
            *platz = static_cast<std::int32_t>(texte_.size());
            texte_.emplace_back();
            offen.push_back(e_.StrFeNr);
        }
        // The places of offen follow each other at the end of texte_.
        const std::size_t erster = texte_.size() - offen.size();
        if (offen.size() > EinzelnBis) {
            const std::vector<TextErgebnis> t = sucheTexte(*textdatei_, offen);
            for (std::size_t i = 0; i < offen.size(); ++i)
                if (t[i].gefunden) texte_[erster + i] = textUtf8(t[i]);
        } else {
            for (std::size_t i = 0; i < offen.size(); ++i)
                if (const TextErgebnis t = sucheText(*textdatei_, offen[i]); t.gefunden)
                    texte_[erster + i] = textUtf8(t);
        }
        anfang = 0;
        for (const auto& [ende, nul] : stapelEnden_) {
            schreibe(std::string_view(stapel_.data() + anfang, ende - anfang), nul);
            anfang = ende;
        }
        stapel_.clear();
        stapelEnden_.clear();
    }

    void schreibe(std::string_view zeile, bool nul) {
        const std::optional<std::string> fehler = nul ? std::optional<std::string>(nulMeldung_) : rechne(zeile);
        if (fehler) {
            const std::string_view meldung = *fehler;
            char* p = aus_.platz(64 + cli::Platz(zeile.size()) + cli::Platz(meldung.size()));
            if (json_) {
                p = kopiere(p, "{\"input\": ");
                p = cli::schreibeJsonUtf8(p, zeile);
                p = kopiere(p, ", \"failure\": ");
                p = cli::schreibeJsonUtf8(p, meldung);
                p = kopiere(p, "}\n");
            } else {
                p = cli::schreibeFeldUtf8(p, zeile);
                p = kopiere(p, "\t\t\t");
                p = cli::schreibeFeldUtf8(p, meldung);
                if (textdatei_) *p++ = '\t'; // as in the window: no lookup after this failure
                *p++ = '\n';
            }
            aus_.fertig(p);
            return;
        }
        // The lookup as the window makes it, also for a refused number; the
        // gathering looked it up already.
        static const std::optional<std::string> keiner;
        const std::optional<std::string>* text = nullptr;
        if (textdatei_) {
            const std::int32_t* platz = platzDesTextes();
            text = platz ? &texte_[static_cast<std::size_t>(*platz)] : &keiner;
        }
        char* p = aus_.platz(256 + cli::Platz(zeile.size()) + cli::Platz(e_.FehlerText.size()) +
                             cli::Platz(e_.ReaktionText.size()) + cli::Platz(e_.t_SymTxT.size()) +
                             (text && *text ? cli::Platz((*text)->size()) : 0));
        if (json_) {
            p = kopiere(p, "{\"input\": ");
            p = cli::schreibeJsonUtf8(p, zeile);
            p = schreibeJsonErgebnis(p, e_);
            if (text) {
                p = kopiere(p, ", \"text\": ");
                p = *text ? cli::schreibeJsonUtf8(p, **text) : kopiere(p, "null");
            }
            p = kopiere(p, "}\n");
        } else {
            p = cli::schreibeFeldUtf8(p, zeile);
            *p++ = '\t';
            p = cli::schreibeFeldCp1252(p, e_.t_SymTxT);
            *p++ = '\t';
            p = cli::schreibeFeldCp1252(p, e_.ReaktionText);
            *p++ = '\t';
            p = cli::schreibeFeldCp1252(p, e_.FehlerText);
            if (text) {
                *p++ = '\t';
                if (*text) p = cli::schreibeFeldUtf8(p, **text);
            }
            *p++ = '\n';
        }
        aus_.fertig(p);
    }

    DB2Struktur struktur_;
    SymbolikONE namen_;
    bool json_;
    std::optional<std::string> textdatei_;
    // The joined text in UTF-8 of each number asked (a log repeats them),
    // nothing when no line matched; platz_ holds its place for each of the
    // million six-digit numbers, -1 while not looked up.
    std::vector<std::optional<std::string>> texte_;
    std::vector<std::int32_t> platz_;
    std::string stapel_; // the gathered lines, one after the other
    struct Ende {
        std::size_t ende;
        bool nul;
    };
    std::vector<Ende> stapelEnden_;
    const std::string nulMeldung_ = nulMeldung();
    DB2Ergebnis e_;
    std::string cp1252_;
    Ausgabe aus_;
};

// --layout N, 1 when not given.
int layoutAus(const Aufruf& a) {
    if (!a.layout) return 1;
    const auto n = ganzzahl(*a.layout);
    if (!n || *n < 0 || *n > 3) throw Aufruffehler{"--layout erwartet 0, 1, 2 oder 3, nicht '" + *a.layout + "'"};
    return *n;
}

// The names of --settings INI, the defaults without it.
SymbolikONE namenAus(const Aufruf& a) {
    if (!a.settings) return SymbolikONE::Standard();
    if (a.settings->empty()) throw Aufruffehler{"--settings erwartet einen Dateinamen"};
    return leseSymbolik(*a.settings);
}

// True for "-" alone: the values come from standard input.
// was: "eine Nummer", mehrere: "Nummern".
bool ausStandardeingabe(const Aufruf& a, const std::string& befehl, std::string_view was, std::string_view mehrere) {
    if (a.werte.empty())
        throw Aufruffehler{befehl + " erwartet " + std::string(was) + " oder - für die Standardeingabe"};
    const bool eingabe = a.werte.size() == 1 && a.werte[0] == "-";
    if (!eingabe)
        for (const std::string& w : a.werte)
            if (w == "-")
                throw Aufruffehler{"- (Standardeingabe) steht bei " + befehl + " allein, ohne weitere " +
                                   std::string(mehrere)};
    // Values on the command line have no separator to choose.
    if (a.null && !eingabe) throw Aufruffehler{"-0 (--null) gilt nur mit - für die Standardeingabe"};
    return eingabe;
}

int befehlDb2(const std::vector<std::string>& args, std::istream& ein, std::ostream& aus) {
    const Aufruf a = zerlege("db2", args, {{"--layout", "--settings", "--text"}, false, true});
    const int layout = layoutAus(a);
    const bool eingabe = ausStandardeingabe(a, "db2", "eine Nummer", "Nummern");
    SymbolikONE namen = namenAus(a);
    std::optional<std::string> textdatei;
    if (a.text && a.text->empty()) throw Aufruffehler{"--text erwartet einen Dateinamen"};
    if (a.text) textdatei = pruefeTextdatei(*a.text);
    Db2Lauf lauf(layout, std::move(namen), a.json, std::move(textdatei), aus);
    if (eingabe)
        lauf.standardeingabe(ein, a.null ? '\0' : '\n');
    else
        for (const std::string& w : a.werte)
            lauf.nummer(w);
    lauf.ende();
    return ExitErgebnis;
}

// ---- adresse --------------------------------------------------------------

class AdresseLauf {
public:
    AdresseLauf(int layout, const SymbolikONE& namen, bool json, std::ostream& ziel)
        : leser_(GST_DB2(layout), namen), json_(json), aus_(ziel) {}

    // gekuerzt: the line was longer than any address; it is none, and gets
    // the answer for a text that is none.
    void adresse(std::string_view zeile, bool gekuerzt = false) {
        const AdressErgebnis a = leser_.lies(gekuerzt ? std::string() : utf8ZuCp1252(zeile));
        const std::string nummer = a.nummer ? nummerText(*a.nummer) : std::string();
        const std::string signal = a.signal ? DB18Signalname(*a.signal) : std::string();
        char* p = aus_.platz(64 + cli::Platz(zeile.size()) + cli::Platz(a.fehler.size()) + signal.size());
        if (json_) {
            p = kopiere(p, "{\"input\": ");
            p = cli::schreibeJsonUtf8(p, zeile);
            if (!a.adresse) {
                p = kopiere(p, ", \"failure\": ");
                p = cli::schreibeJsonCp1252(p, a.fehler);
            } else {
                p = kopiere(p, ", \"number\": ");
                p = a.nummer ? cli::schreibeJsonCp1252(p, nummer) : kopiere(p, "null");
                p = kopiere(p, ", \"signal\": ");
                p = a.signal ? cli::schreibeJsonCp1252(p, signal) : kopiere(p, "null");
            }
            p = kopiere(p, "}\n");
        } else {
            p = cli::schreibeFeldUtf8(p, zeile);
            *p++ = '\t';
            p = kopiere(p, nummer);
            *p++ = '\t';
            p = kopiere(p, signal);
            *p++ = '\t';
            p = cli::schreibeFeldCp1252(p, a.fehler);
            *p++ = '\n';
        }
        aus_.fertig(p);
    }

    void ende() { aus_.ende(); }

private:
    Adressleser leser_;
    bool json_;
    Ausgabe aus_;
};

int befehlAdresse(const std::vector<std::string>& args, std::istream& ein, std::ostream& aus) {
    const Aufruf a = zerlege("adresse", args, {{"--layout", "--settings"}, false, true});
    const int layout = layoutAus(a);
    const bool eingabe = ausStandardeingabe(a, "adresse", "eine Adresse", "Adressen");
    AdresseLauf lauf(layout, namenAus(a), a.json, aus);
    if (eingabe) {
        // A line with a NUL is no address, as a cut one is none.
        leseZeilen(ein, a.null ? '\0' : '\n',
                   [&lauf](std::string_view zeile, bool gekuerzt, bool nul) { lauf.adresse(zeile, gekuerzt || nul); });
    } else {
        // Typed without quotes, «DB2.DBX 312.2» arrives as two words.
        for (std::size_t i = 0; i < a.werte.size(); ++i) {
            std::string w = a.werte[i];
            if ((gleichOhneFall(w, "db2.dbx") || gleichOhneFall(w, "db18.dbx")) && i + 1 < a.werte.size())
                w += " " + a.werte[++i];
            lauf.adresse(w);
        }
    }
    lauf.ende();
    return ExitErgebnis;
}

// ---- db18 -----------------------------------------------------------------

int befehlDb18(const std::vector<std::string>& args, std::ostream& aus) {
    const Aufruf a = zerlege("db18", args, {{}});
    if (a.werte.size() != 2) throw Aufruffehler{"db18 erwartet ART und ELEMENT, z. B. quabit-cli db18 0 1"};

    std::optional<int> art = ganzzahl(a.werte[0]);
    if (!art) {
        const std::string gross = grossAscii(a.werte[0]);
        for (int i = 0; i < SArtAnzahl; ++i)
            if (SArt_Liste[i] == gross) art = i;
    }
    if (!art || *art < 0 || *art >= SArtAnzahl)
        throw Aufruffehler{"ART muss 0 bis 9 oder ein Feldname wie SPL_DATA.INSEP sein, nicht '" + a.werte[0] + "'"};
    const auto element = ganzzahl(a.werte[1]);
    if (!element || *element < 1 || *element > SElementMax)
        throw Aufruffehler{"ELEMENT muss 1 bis 64 sein, nicht '" + a.werte[1] + "'"};

    const DB18Bit b = rechneDB18(*art, *element);
    const std::string adresse = DB18Adresse(b);
    const std::string beschreibung = DB18Beschreibung(*art, *element);
    const std::string name = DB18Variable(*art, *element);

    std::string o;
    if (a.json) {
        o += "{\"kind\": ";
        haengeZahlAn(o, *art);
        o += ", \"element\": ";
        haengeZahlAn(o, *element);
        o += ", \"byte\": ";
        haengeZahlAn(o, b.byte);
        o += ", \"bit\": ";
        haengeZahlAn(o, b.bit);
        o += ", \"address\": ";
        cli::haengeJsonCp1252An(o, adresse);
        o += ", \"description\": ";
        cli::haengeJsonCp1252An(o, beschreibung);
        o += ", \"name\": ";
        cli::haengeJsonCp1252An(o, name);
        o += "}\n";
    } else {
        o += utf8(adresse) + '\t' + utf8(beschreibung) + '\t' + utf8(name) + '\n';
    }
    gibAus(aus, o);
    return ExitErgebnis;
}

// ---- text -----------------------------------------------------------------

// A found text can be as long as the file; it goes out in pieces, so the
// output never needs more than a block beside the text itself. A UTF-8 text
// is cut between characters only.
template <class Schreiber>
void schreibeStueckweise(Ausgabe& aus, std::string_view text, bool utf8, Schreiber schreibe) {
    constexpr std::size_t Stueck = std::size_t{16} * 1024;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = std::min(Stueck, text.size() - i);
        if (utf8)
            for (std::size_t zurueck = 0; zurueck < 3 && i + n < text.size() && n > 1 &&
                                          (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80;
                 ++zurueck)
                --n;
        const std::string_view teil = text.substr(i, n);
        aus.fertig(schreibe(aus.platz(cli::Platz(teil.size())), teil));
        i += n;
    }
}

int befehlText(const std::vector<std::string>& args, std::ostream& ziel) {
    const Aufruf a = zerlege("text", args, {{}});
    if (a.werte.size() != 2) throw Aufruffehler{"text erwartet DATEI und NUMMER, z. B. quabit-cli text ALZ.COM 700000"};
    // The number as the program hands it on: its first six characters.
    std::string nummer = utf8ZuCp1252(a.werte[1]);
    if (nummer.size() > NummerLaenge) nummer.resize(NummerLaenge);

    const TextErgebnis t = sucheText(absolut(a.werte[0]), nummer);

    Ausgabe aus(ziel);
    if (a.json) {
        aus.text(t.vorhanden ? "{\"file\": \"exists\"" : "{\"file\": \"missing\"");
        aus.text(t.gefunden ? ", \"found\": true, \"text\": \"" : ", \"found\": false, \"text\": \"");
        schreibeStueckweise(aus, t.text, t.utf8, t.utf8 ? cli::schreibeJsonUtf8Inhalt : cli::schreibeJsonCp1252Inhalt);
        aus.text("\"}\n");
    } else if (!t.vorhanden) {
        aus.text("Datei nicht vorhanden\n");
    } else if (!t.gefunden) {
        aus.text("Kein Text zur Nummer gefunden\n");
    } else {
        // One line, as the program's label shows it (a TS text may span lines).
        aus.text(utf8(nummer) + "   ");
        schreibeStueckweise(aus, t.text, t.utf8, t.utf8 ? cli::schreibeFeldUtf8 : cli::schreibeFeldCp1252);
        aus.text("\n");
    }
    aus.ende();
    return ExitErgebnis;
}

// ---- liste ----------------------------------------------------------------

// "liste -" reads the alarm-text file from standard input (unzip -p, curl),
// to its end: the list holds all of it, as the window's does. The windows
// have no bound of their own; a pipe gets this one, far above any
// machine's file, so that an endless input ends with a message.
constexpr std::size_t EingabeHoechstens = std::size_t{256} << 20;

Alarmliste leseListeAusEingabe(std::istream& ein) {
    std::size_t gelesen = 0;
    const Lesen lies = [&ein, &gelesen](char* puffer, std::size_t n) {
        ein.read(puffer, static_cast<std::streamsize>(n));
        if (ein.bad()) throw QuabitFehler("Die Standardeingabe kann nicht gelesen werden");
        const auto r = static_cast<std::size_t>(ein.gcount());
        gelesen += r;
        if (gelesen > EingabeHoechstens)
            throw QuabitFehler("Die Alarmtextdatei auf der Standardeingabe ist größer als 256 MiB");
        return r;
    };
    AlarmtextDatei d = leseAlarmtexte(lies, "von der Standardeingabe");
    Alarmliste l;
    l.vorhanden = true;
    l.utf8 = d.utf8;
    l.alarme = zusammenfassen(d.eintraege);
    return l;
}

// --nummern: the numbers of the text, each once where it first stands.
// Anything but six digits between the separators is a wrong call.
std::vector<std::string> nummernAus(std::string_view text) {
    constexpr std::string_view Bom = "\xEF\xBB\xBF";
    if (text.substr(0, Bom.size()) == Bom) text.remove_prefix(Bom.size());
    std::vector<std::string> nummern;
    std::unordered_map<std::string_view, bool> gesehen;
    for (std::size_t i = 0; i < text.size();) {
        if (istNummerntrenner(text[i])) {
            ++i;
            continue;
        }
        std::size_t ende = i;
        while (ende < text.size() && !istNummerntrenner(text[ende]))
            ++ende;
        const std::string_view n = text.substr(i, ende - i);
        if (n.size() != NummerLaenge || n.find_first_not_of("0123456789") != std::string_view::npos) {
            // Quoted as the output writes a field: no line break, no control character.
            const std::string_view kurz = n.substr(0, 40);
            std::string zitat(cli::Platz(kurz.size()), '\0');
            zitat.resize(static_cast<std::size_t>(cli::schreibeFeldUtf8(zitat.data(), kurz) - zitat.data()));
            throw Aufruffehler{"'" + zitat + "' in --nummern ist keine sechsstellige Alarmnummer"};
        }
        if (gesehen.try_emplace(n, true).second) nummern.emplace_back(n);
        i = ende;
    }
    return nummern;
}

// "--nummern -": the whole of standard input, with the bound of "liste -".
std::string leseNummernAusEingabe(std::istream& ein) {
    std::string text;
    std::vector<char> puffer(1 << 16);
    for (;;) {
        ein.read(puffer.data(), static_cast<std::streamsize>(puffer.size()));
        if (ein.bad()) throw QuabitFehler("Die Standardeingabe kann nicht gelesen werden");
        const auto n = static_cast<std::size_t>(ein.gcount());
        if (n == 0) break;
        if (text.size() + n > EingabeHoechstens)
            throw QuabitFehler("Die Nummern auf der Standardeingabe sind mehr als 256 MiB");
        text.append(puffer.data(), n);
    }
    return text;
}

int befehlListe(const std::vector<std::string>& args, std::istream& ein, std::ostream& ziel) {
    const Aufruf a = zerlege("liste", args, {{"--layout", "--settings", "--nummern"}, true});
    const int layout = layoutAus(a);
    if (a.werte.size() != 1) throw Aufruffehler{"liste erwartet DATEI, z. B. quabit-cli liste ALARM.COM"};
    if (a.csv && a.json) throw Aufruffehler{"--csv und --json gehen nicht zusammen"};
    if (a.nummern && *a.nummern == "-" && a.werte[0] == "-")
        throw Aufruffehler{"--nummern - und DATEI - lesen beide die Standardeingabe"};
    const SymbolikONE namen = namenAus(a);
    // The numbers first: a wrong one ends the call before the file is read.
    std::optional<std::vector<std::string>> nummern;
    if (a.nummern) nummern = nummernAus(*a.nummern == "-" ? leseNummernAusEingabe(ein) : *a.nummern);
    // A named file must be a regular one, as in the windows; a pipe comes as "-".
    const Alarmliste liste = a.werte[0] == "-" ? leseListeAusEingabe(ein) : leseAlarmliste(pruefeTextdatei(a.werte[0]));
    const DB2Struktur struktur = GST_DB2(layout);

    // The rows: every alarm of the file, or the numbers asked for, found by
    // their number (text nullptr: no entry).
    struct Posten {
        std::string_view nummer;
        const std::string* text;
    };
    std::vector<Posten> posten;
    if (nummern) {
        std::unordered_map<std::string_view, const std::string*> textVon;
        textVon.reserve(liste.alarme.size());
        for (const Alarmtext& x : liste.alarme)
            textVon.try_emplace(x.nummer, &x.text);
        for (const std::string& n : *nummern) {
            const auto t = textVon.find(n);
            posten.push_back({n, t == textVon.end() ? nullptr : t->second});
        }
    } else {
        posten.reserve(liste.alarme.size());
        for (const Alarmtext& x : liste.alarme)
            posten.push_back({x.nummer, &x.text});
    }

    Ausgabe aus(ziel);
    DB2Ergebnis e;
    static const std::string OhneText;
    if (a.csv) {
        aus.text(CsvKopf);
        std::string zeile;
        for (const Posten& x : posten) {
            rechneDB2(x.nummer, struktur, namen, e);
            zeile.clear();
            haengeCsvZeileAn(zeile, x.nummer, adresseOderFehler(e), e.ReaktionText, x.text ? *x.text : OhneText,
                             liste.utf8);
            aus.text(zeile);
        }
        aus.ende();
        return ExitErgebnis;
    }
    // A TS file's texts are UTF-8 already.
    const auto feld = liste.utf8 ? cli::schreibeFeldUtf8 : cli::schreibeFeldCp1252;
    const auto json = liste.utf8 ? cli::schreibeJsonUtf8 : cli::schreibeJsonCp1252;
    for (const Posten& x : posten) {
        rechneDB2(x.nummer, struktur, namen, e);
        const std::string& text = x.text ? *x.text : OhneText;
        char* p = aus.platz(256 + cli::Platz(e.FehlerText.size()) + cli::Platz(e.ReaktionText.size()) +
                            cli::Platz(e.t_SymTxT.size()) + cli::Platz(text.size()));
        if (a.json) {
            p = kopiere(p, "{\"number\": \"");
            p = kopiere(p, x.nummer);
            *p++ = '"';
            p = schreibeJsonErgebnis(p, e);
            p = kopiere(p, ", \"text\": ");
            p = x.text ? json(p, text) : kopiere(p, "null");
            p = kopiere(p, "}\n");
        } else {
            p = kopiere(p, x.nummer);
            *p++ = '\t';
            p = cli::schreibeFeldCp1252(p, adresseOderFehler(e));
            *p++ = '\t';
            p = cli::schreibeFeldCp1252(p, e.ReaktionText);
            *p++ = '\t';
            p = feld(p, text);
            *p++ = '\n';
        }
        aus.fertig(p);
    }
    aus.ende();
    return ExitErgebnis;
}

// ---- symbol ---------------------------------------------------------------

int befehlSymbol(const std::vector<std::string>& args, std::ostream& aus) {
    const Aufruf a = zerlege("symbol", args, {{}});
    if (a.werte.size() != 2)
        throw Aufruffehler{"symbol erwartet DATEI und NAME, z. B. quabit-cli symbol SAVE.SPF '$A_INSE[1]'"};
    // The file's names are compared upper-cased, so the name sought must be too.
    std::string name = grossAscii(utf8ZuCp1252(a.werte[1]));
    if (name.size() > NameMax) name.resize(NameMax);

    const SymbolErgebnis s = sucheSymbol(absolut(a.werte[0]), name);

    std::string o;
    if (a.json) {
        static constexpr std::string_view kAusgang[] = {"missing", "no_definition", "not_defined", "found"};
        o += "{\"outcome\": \"";
        o += kAusgang[static_cast<int>(s.ausgang)];
        o += "\", \"symbol\": ";
        cli::haengeJsonCp1252An(o, s.symbol);
        o += "}\n";
    } else {
        switch (s.ausgang) {
        case SymbolAusgang::Fehlt: o += "Datei nicht vorhanden\n"; break;
        case SymbolAusgang::KeineDefinition: o += "Keine Definition in der Datei\n"; break;
        case SymbolAusgang::NichtDefiniert: o += "Keine Symbolik vorhanden\n"; break;
        case SymbolAusgang::Gefunden:
            cli::haengeCp1252An(o, s.symbol);
            o += '\n';
            break;
        }
    }
    gibAus(aus, o);
    return ExitErgebnis;
}

bool istHilfe(const std::string& w) {
    return w == "--help" || w == "-h" || w == "hilfe";
}

int programm(const std::vector<std::string>& args, std::istream& ein, std::ostream& aus) {
    if (args.empty()) throw Aufruffehler{"kein Befehl angegeben"};
    const std::string& befehl = args[0];
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (istHilfe(befehl)) {
        // "quabit-cli --help db2" as "quabit-cli db2 --help".
        if (rest.size() == 1 && befehlsHilfe(rest[0], aus)) return ExitErgebnis;
        hilfe(aus);
        return ExitErgebnis;
    }
    if (befehl == "--version") {
        gibAus(aus, "quabit-cli " + std::string(VersionText) + "\n");
        return ExitErgebnis;
    }
    for (const std::string& w : rest)
        if (w == "--")
            break;
        else if (istHilfe(w) && w != "hilfe") {
            if (befehlsHilfe(befehl, aus)) return ExitErgebnis;
            throw Aufruffehler{"unbekannter Befehl '" + befehl + "'"};
        }
    if (befehl == "db2") return befehlDb2(rest, ein, aus);
    if (befehl == "adresse") return befehlAdresse(rest, ein, aus);
    if (befehl == "db18") return befehlDb18(rest, aus);
    if (befehl == "text") return befehlText(rest, aus);
    if (befehl == "liste") return befehlListe(rest, ein, aus);
    if (befehl == "symbol") return befehlSymbol(rest, aus);
    throw Aufruffehler{"unbekannter Befehl '" + befehl + "'"};
}

// One line on standard error, written at once.
void melde(std::ostream& fehler, const std::string& text) {
    const std::string zeile = "quabit-cli: " + text + "\n";
    fehler.write(zeile.data(), static_cast<std::streamsize>(zeile.size()));
    fehler.flush();
}

} // namespace

int lauf(const std::vector<std::string>& args, std::istream& ein, std::ostream& aus, std::ostream& fehler) {
    try {
        return programm(args, ein, aus);
    } catch (const LeserFort&) {
        return ExitErgebnis;
    } catch (const Aufruffehler& f) {
        melde(fehler, f.text + " (Hilfe: quabit-cli --help)");
        return ExitAufruf;
    } catch (const QuabitFehler& f) {
        melde(fehler, f.text());
        return ExitFehler;
    } catch (const std::exception& f) {
        melde(fehler, f.what());
        return ExitFehler;
    }
}

int meldeAusgabefehler(std::ostream& fehler) {
    if (errno == EPIPE) return ExitErgebnis;
    melde(fehler, Ausgabe::fehler().text());
    return ExitFehler;
}

} // namespace quabit::cli
