#pragma once
// The whole list of an alarm-text file, and the list as CSV for a German
// spreadsheet (UTF-8 with byte order mark, ";" between fields, CR LF).
#include "cli/Eintraege.h"

#include <string>
#include <string_view>
#include <vector>

namespace quabit::cli {

// Each six-digit number once, in the order of its first entry, with its texts
// joined in file order as the single lookup joins them. Entries whose key is
// no number (comments, headings) are no alarms.
std::vector<Eintrag> zusammenfassen(const std::vector<Eintrag>& eintraege);

// Start of the CSV file: the byte order mark and the header line.
inline constexpr std::string_view CsvKopf = "\xEF\xBB\xBF"
                                            "Nummer;Adresse;Art;Text\r\n";

// One field, Windows-1252 in, UTF-8 out: quoted (quotes doubled) when it
// holds ";", a quote, a tab or a line end. A field that begins like a formula
// ("=", "+", "-", "@", a tab or CR) gets a leading apostrophe, so that the
// spreadsheet shows the text instead of calculating it.
void haengeCsvFeldAn(std::string& out, std::string_view cp1252);

// Number, address or refusal text, reaction text, alarm text; with CR LF.
void haengeCsvZeileAn(std::string& out, std::string_view nummer, std::string_view adresse, std::string_view art,
                      std::string_view text);

} // namespace quabit::cli
