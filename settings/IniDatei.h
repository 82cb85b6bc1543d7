// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// Profile-file rules on a file's bytes: sections, comments, "key = value"
// entries, names compared without regard to ASCII letter case (as the Windows
// profile functions do). Edits touch only the line they change.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quabit::ini {

class IniDatei {
public:
    explicit IniDatei(std::string inhalt);

    // Value of the first entry of the key in the first section of that name.
    std::optional<std::string_view> lies(std::string_view sektion, std::string_view schluessel) const;

    // Replaces the value on the key's line, or adds the entry at the end of its
    // section, or the section and entry at the end of the file.
    void setze(std::string_view sektion, std::string_view schluessel, std::string_view wert);

    // True when the file has a section of that name.
    bool hatSektion(std::string_view sektion) const;

    // Replaces what the first section of that name holds (up to the next
    // header; blank lines before it stay) with the comment line, when given,
    // and the entries; or adds the section at the end of the file. A section
    // kept whole by one owner: its entries gone from the list go from the file.
    void ersetzeSektion(std::string_view sektion, std::string_view kommentar,
                        const std::vector<std::pair<std::string, std::string>>& eintraege);

    const std::string& inhalt() const { return inhalt_; }

private:
    struct Zeile {
        std::size_t anfang, laenge, ende; // text [anfang, anfang+laenge), next line at ende
    };
    void zerlege();
    std::string_view text(const Zeile& z) const { return std::string_view(inhalt_).substr(z.anfang, z.laenge); }
    std::string_view zeilenEnde() const;
    void schliesseLetzteZeile(std::string_view nl);

    std::string inhalt_;
    std::vector<Zeile> zeilen_;
};

// Section name when the line is a header, else nullopt.
std::optional<std::string_view> sektionsKopf(std::string_view zeile);
// Key and value (both trimmed of blanks and tabs) when the line is an entry.
std::optional<std::pair<std::string_view, std::string_view>> eintrag(std::string_view zeile);

} // namespace quabit::ini
