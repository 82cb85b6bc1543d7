// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// The whole list of an alarm-text file (*.COM or TS): each alarm once with its
// address, reaction and text, as quabit-cli's liste writes it and the window
// "Alarmliste" shows it, and the list as CSV for a German spreadsheet (UTF-8
// with byte order mark, ";" between fields, CR LF).
#include "core/DB18.h"
#include "core/DB2.h"
#include "reffiles/Textsuche.h"

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quabit {

// The alarms of a file: each six-digit number once, in the order of its first
// entry, with the texts of all its entries joined in file order as the single
// lookup joins them.
struct Alarmliste {
    bool vorhanden = false;   // a file exists at the path
    bool utf8 = false;        // texts are UTF-8 (TS file); else Windows-1252 (*.COM)
    bool abgebrochen = false; // stopped by the flag: no alarms
    std::vector<Alarmtext> alarme;
};

// The alarms among the entries. Entries whose key is no number (comments,
// headings) are no alarms. A joined text longer than textMax is cut as
// kuerzeText cuts it (utf8: the texts' encoding).
std::vector<Alarmtext> zusammenfassen(const std::vector<Alarmtext>& eintraege, std::size_t textMax = OhneGrenze,
                                      bool utf8 = false);

// The list of the file at the path (UTF-8); fails as leseAlarmtexte does.
Alarmliste leseAlarmliste(const std::string& pfad, const Leseweise& weise = {});

// What the list shows in the address column: the address, or for a refused
// number its message.
std::string_view adresseOderFehler(const DB2Ergebnis& e);

// Start of the CSV file: the byte order mark and the header line.
inline constexpr std::string_view CsvKopf = "\xEF\xBB\xBF"
                                            "Nummer;Adresse;Art;Text\r\n";

// One field, Windows-1252 or UTF-8 in, UTF-8 out: quoted (quotes doubled)
// when it holds ";", a quote, a tab or a line end. A field that begins like a
// formula ("=", "+", "-", "@", also behind blanks, no-break or zero-width
// spaces or a byte order mark, which a spreadsheet may trim; or a tab or CR)
// gets a leading apostrophe, so that the spreadsheet shows the text instead of
// calculating it.
void haengeCsvFeldAn(std::string& out, std::string_view text, bool utf8 = false);

// Number, address or refusal text, reaction text (all Windows-1252), alarm
// text (UTF-8 when textUtf8); with CR LF.
void haengeCsvZeileAn(std::string& out, std::string_view nummer, std::string_view adresse, std::string_view art,
                      std::string_view text, bool textUtf8 = false);

// The whole list as CSV in the layout, header first, handed to schreibe in
// pieces of about a line.
void schreibeCsv(const Alarmliste& liste, const DB2Struktur& s, const SymbolikONE& namen,
                 const std::function<void(std::string_view)>& schreibe);

// One row of the window's table; texts UTF-8. An alarm of the list, or (found
// by its address) an alarm without an entry or a safety signal.
struct Listenzeile {
    std::string nummer;  // six digits; for a signal its name, "SPL_DATA.INSEP[1]"
    std::string adresse; // in the layout; empty when the number is refused
    std::string art;     // reaction text, or for a refused number its message
    std::string text;    // the alarm text
    bool abgelehnt = false;
    std::optional<DB18Signal> signal; // a DB18 signal's row
    std::string suchText;             // text folded for the filter
};

// A row of the window's table in the CSV's columns, as schreibeCsv writes the
// alarm (a refused number: its message in the address column), a safety
// signal with its name, address and description.
void haengeCsvZeileAn(std::string& out, const Listenzeile& z);

// The rows (those shown, in their order) as CSV, header first, handed to
// schreibe in pieces of about a line.
void schreibeCsv(const std::vector<const Listenzeile*>& zeilen, const std::function<void(std::string_view)>& schreibe);

// The rows for the clipboard, UTF-8: the CSV's columns without its header,
// one line a row (LF), a tab between the fields. Tabs and line ends in a
// text become blanks; a field that begins like a formula gets the apostrophe
// as in the CSV, for a paste into a spreadsheet.
std::string alsTabText(const std::vector<const Listenzeile*>& zeilen);

// The row of one number in the layout.
Listenzeile zeileFuer(std::string_view nummer, std::string_view textUtf8, const DB2Struktur& s,
                      const SymbolikONE& namen, DB2Ergebnis& e);
// The row of a safety signal.
Listenzeile zeileFuer(DB18Signal signal);

// Every row of the list. abbruch, when set, ends the work early (the rows
// built so far are returned).
std::vector<Listenzeile> baueZeilen(const Alarmliste& liste, const DB2Struktur& s, const SymbolikONE& namen,
                                    const std::atomic<bool>* abbruch = nullptr);

} // namespace quabit
