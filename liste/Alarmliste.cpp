// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "liste/Alarmliste.h"

#include "core/DB18.h"
#include "core/Text1252.h"
#include "core/Textwerkzeug.h"

#include <unordered_map>
#include <utility>

namespace quabit {
namespace {

// True only for exactly NummerLaenge characters, all of them ASCII digits.
bool sechsZiffern(std::string_view s) {
    return s.size() == NummerLaenge && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// What a spreadsheet may trim off before it reads a formula: blanks, tabs and
// line ends, the no-break and the other Unicode spaces, the zero-width space
// and the byte order mark.
bool istVorFormelLeer(char32_t cp) {
    return cp == ' ' || cp == '\t' || cp == '\r' || cp == '\n' || cp == 0xA0 || cp == 0x1680 ||
           (cp >= 0x2000 && cp <= 0x200B) || cp == 0x202F || cp == 0x205F || cp == 0x3000 || cp == 0xFEFF;
}

// A UTF-8 field a spreadsheet could calculate: its first character past such
// blanks is "=", "+", "-" or "@". A leading tab or CR counts whatever follows.
bool siehtWieFormelAus(std::string_view u) {
    // A leading tab or CR marks the field without looking further.
    if (!u.empty() && (u.front() == '\t' || u.front() == '\r')) return true;
    std::size_t i = 0;
    char32_t cp = 0;
    // Skips the blank characters one UTF-8 sequence at a time and stops when utf8Folge returns 0
    // or a non-blank appears. For the bytes C2 A0 '=' '1', i ends at 2 and finds '='.
    for (std::size_t n; (n = utf8Folge(u.substr(i), cp)) != 0 && istVorFormelLeer(cp);)
        i += n;
    // Only a single byte is compared. A multi-byte lead byte can never equal one of these ASCII
    // signs.
    return i < u.size() && std::string_view("=+-@").find(u[i]) != std::string_view::npos;
}

} // namespace

// Entries with a valid number keep the order of their first appearance. Later entries with the
// same number append their text to it: 000123 "ab" followed by 000123 "cd" gives one entry "abcd".
// Entries with any other number are dropped.
std::vector<Alarmtext> zusammenfassen(const std::vector<Alarmtext>& eintraege, std::size_t textMax, bool utf8) {
    std::vector<Alarmtext> liste;
    std::unordered_map<std::string, std::size_t> stelle; // number -> its place in the list
    for (const Alarmtext& e : eintraege) {
        if (!sechsZiffern(e.nummer)) continue;
        // A new number gets liste.size(), which is exactly the index the following push_back
        // fills.
        const auto [s, neu] = stelle.try_emplace(e.nummer, liste.size());
        if (neu) {
            liste.push_back(e);
            continue;
        }
        Alarmtext& a = liste[s->second];
        if (a.gekuerzt) continue; // full already: the rest would be cut away
        a.text += e.text;
        // The result of kuerzeText is stored as gekuerzt, and a true value stops any further
        // appending for this number.
        a.gekuerzt = kuerzeText(a.text, textMax, utf8);
    }
    return liste;
}

Alarmliste leseAlarmliste(const std::string& pfad, const Leseweise& weise) {
    AlarmtextDatei d = leseAlarmtexte(pfad, weise);
    Alarmliste l;
    l.vorhanden = d.vorhanden;
    l.utf8 = d.utf8;
    l.abgebrochen = d.abgebrochen;
    // When reading was aborted, the flags are still copied, but alarme stays empty.
    if (!l.abgebrochen) l.alarme = zusammenfassen(d.eintraege, weise.textMax, d.utf8);
    return l;
}

std::string_view adresseOderFehler(const DB2Ergebnis& e) {
    return e.Fe ? std::string_view(e.FehlerText) : std::string_view(e.t_SymTxT);
}

void haengeCsvFeldAn(std::string& out, std::string_view text, bool utf8) {
    // Converting first means the formula test and the quoting both work on UTF-8.
    std::string u = utf8 ? std::string(text) : cp1252ZuUtf8(text);
    // The apostrophe makes a spreadsheet keep the field as text: "=1+1" is written as "'=1+1".
    if (siehtWieFormelAus(u)) u.insert(0, 1, '\'');
    // Only fields holding the separator, a quote or a line break are quoted, with inner quotes
    // doubled: a"b becomes "a""b".
    if (u.find_first_of(";\"\t\r\n") == std::string::npos) {
        out += u;
        return;
    }
    out += '"';
    for (const char c : u) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

void haengeCsvZeileAn(std::string& out, std::string_view nummer, std::string_view adresse, std::string_view art,
                      std::string_view text, bool textUtf8) {
    haengeCsvFeldAn(out, nummer);
    out += ';';
    haengeCsvFeldAn(out, adresse);
    out += ';';
    haengeCsvFeldAn(out, art);
    out += ';';
    haengeCsvFeldAn(out, text, textUtf8);
    out += "\r\n";
}

void schreibeCsv(const Alarmliste& liste, const DB2Struktur& s, const SymbolikONE& namen,
                 const std::function<void(std::string_view)>& schreibe) {
    // The header comes first, then one CR LF row per alarm, all passed through schreibe. e is
    // reused, and rechneDB2 refills it for each number.
    schreibe(CsvKopf);
    DB2Ergebnis e;
    std::string zeile;
    for (const Alarmtext& a : liste.alarme) {
        rechneDB2(a.nummer, s, namen, e);
        zeile.clear();
        haengeCsvZeileAn(zeile, a.nummer, adresseOderFehler(e), e.ReaktionText, a.text, liste.utf8);
        schreibe(zeile);
    }
}

namespace {

// The address column and the reaction column of a row, as the CSV has them.
std::pair<std::string_view, std::string_view> csvSpalten(const Listenzeile& z) {
    // A refused conversion leaves its reaction a blank.
    if (z.abgelehnt) return {z.art, " "};
    return {z.adresse, z.art};
}

void haengeTabFeldAn(std::string& out, std::string_view u) {
    // The tab text has no quoting. Tabs and line breaks become spaces, so each row stays on one
    // line with its columns in place.
    if (siehtWieFormelAus(u)) out += '\'';
    for (const char c : u)
        out += (c == '\t' || c == '\r' || c == '\n') ? ' ' : c;
}

} // namespace

// All fields of a Listenzeile are already UTF-8, so nothing is converted here.
void haengeCsvZeileAn(std::string& out, const Listenzeile& z) {
    const auto [adresse, art] = csvSpalten(z);
    haengeCsvFeldAn(out, z.nummer, true);
    out += ';';
    haengeCsvFeldAn(out, adresse, true);
    out += ';';
    haengeCsvFeldAn(out, art, true);
    out += ';';
    haengeCsvFeldAn(out, z.text, true);
    out += "\r\n";
}

void schreibeCsv(const std::vector<const Listenzeile*>& zeilen, const std::function<void(std::string_view)>& schreibe) {
    schreibe(CsvKopf);
    std::string zeile;
    for (const Listenzeile* z : zeilen) {
        zeile.clear();
        haengeCsvZeileAn(zeile, *z);
        schreibe(zeile);
    }
}

// Rows end in LF alone here, unlike the CSV's CR LF.
std::string alsTabText(const std::vector<const Listenzeile*>& zeilen) {
    std::string out;
    for (const Listenzeile* z : zeilen) {
        const auto [adresse, art] = csvSpalten(*z);
        haengeTabFeldAn(out, z->nummer);
        out += '\t';
        haengeTabFeldAn(out, adresse);
        out += '\t';
        haengeTabFeldAn(out, art);
        out += '\t';
        haengeTabFeldAn(out, z->text);
        out += '\n';
    }
    return out;
}

Listenzeile zeileFuer(std::string_view nummer, std::string_view textUtf8, const DB2Struktur& s,
                      const SymbolikONE& namen, DB2Ergebnis& e) {
    rechneDB2(nummer, s, namen, e);
    Listenzeile z;
    z.nummer = nummer;
    // For a refused number the address stays empty and art holds the error text; csvSpalten later
    // moves that text into the address column.
    z.abgelehnt = e.Fe;
    if (!e.Fe) z.adresse = cp1252ZuUtf8(e.t_SymTxT);
    z.art = cp1252ZuUtf8(e.Fe ? e.FehlerText : e.ReaktionText);
    z.text = textUtf8;
    z.suchText = ohneFall(textUtf8);
    return z;
}

// A DB18 row carries its signal instead of an alarm text.
Listenzeile zeileFuer(DB18Signal signal) {
    Listenzeile z;
    z.nummer = cp1252ZuUtf8(DB18Signalname(signal));
    z.adresse = cp1252ZuUtf8(DB18Adresse(rechneDB18(signal.art, signal.element)));
    z.art = cp1252ZuUtf8(DB18Beschreibung(signal.art, signal.element));
    z.signal = signal;
    return z;
}

std::vector<Listenzeile> baueZeilen(const Alarmliste& liste, const DB2Struktur& s, const SymbolikONE& namen,
                                    const std::atomic<bool>* abbruch) {
    std::vector<Listenzeile> zeilen;
    zeilen.reserve(liste.alarme.size());
    DB2Ergebnis e;
    for (const Alarmtext& a : liste.alarme) {
        // The cancel flag is checked once every 1024 rows, whenever the row count is a multiple of
        // 1024. On cancel, the rows built so far are returned.
        if (abbruch && (zeilen.size() & 1023) == 0 && abbruch->load(std::memory_order_relaxed)) break;
        // Texts that are not UTF-8 are converted here, so every Listenzeile holds UTF-8.
        zeilen.push_back(zeileFuer(a.nummer, liste.utf8 ? a.text : cp1252ZuUtf8(a.text), s, namen, e));
    }
    return zeilen;
}

} // namespace quabit
