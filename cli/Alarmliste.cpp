/*
 * Folds the parsed entries of an alarm-text file into one row per six-digit number, then writes
 * rows as semicolon-separated CSV, turning each Windows-1252 field into UTF-8 and quoting or
 * prefixing it where a spreadsheet would misread it.
 */
#include "cli/Alarmliste.h"

#include "cli/Json.h"

#include <unordered_map>

namespace quabit::cli {

std::vector<Eintrag> zusammenfassen(const std::vector<Eintrag>& eintraege) {
    std::vector<Eintrag> liste;
    std::unordered_map<std::string, std::size_t> stelle; // number -> its place in the list
    for (const Eintrag& e : eintraege) {
        if (e.nummer.size() != 6 || e.nummer.find_first_not_of("0123456789") != std::string::npos) continue;
        // The map keeps the row index of a number's first entry, so a repeat appends to that row:
        // entries 700000 "A", 700000 "B" give one row with text "AB".
        const auto [s, neu] = stelle.try_emplace(e.nummer, liste.size());
        if (neu)
            liste.push_back(e);
        else
            liste[s->second].text += e.text;
    }
    return liste;
}

void haengeCsvFeldAn(std::string& out, std::string_view cp1252) {
    std::string u;
    if (!cp1252.empty() && std::string_view("=+-@\t\r").find(cp1252.front()) != std::string_view::npos) u = "'";
    haengeCp1252An(u, cp1252);
    if (u.find_first_of(";\"\t\r\n") == std::string::npos) {
        out += u;
        return;
    }
    out += '"';
    for (const char c : u) {
        // Each quote is doubled inside the quoted field: a"b becomes "a""b".
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

void haengeCsvZeileAn(std::string& out, std::string_view nummer, std::string_view adresse, std::string_view art,
                      std::string_view text) {
    haengeCsvFeldAn(out, nummer);
    out += ';';
    haengeCsvFeldAn(out, adresse);
    out += ';';
    haengeCsvFeldAn(out, art);
    out += ';';
    haengeCsvFeldAn(out, text);
    out += "\r\n";
}

} // namespace quabit::cli
