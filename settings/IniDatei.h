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
    // What a line is, read once when the content changes: lookups then
    // compare names only, not whole lines.
    enum class Art : unsigned char { Sonst, Kopf, Eintrag };
    struct Zeile {
        std::size_t anfang, laenge, ende; // text [anfang, anfang+laenge), next line at ende
        Art art = Art::Sonst;
        std::size_t nameAnfang = 0, nameLaenge = 0; // the section's name (Kopf) or the key (Eintrag)
        std::size_t wertAnfang = 0, wertLaenge = 0; // the value (Eintrag)
    };
    void zerlege();
    std::string_view text(const Zeile& z) const { return std::string_view(inhalt_).substr(z.anfang, z.laenge); }
    std::string_view name(const Zeile& z) const { return std::string_view(inhalt_).substr(z.nameAnfang, z.nameLaenge); }
    std::string_view wert(const Zeile& z) const { return std::string_view(inhalt_).substr(z.wertAnfang, z.wertLaenge); }
    // The first header of that name, zeilen_.size() when there is none.
    std::size_t erstesKopf(std::string_view sektion) const;
    std::string_view zeilenEnde() const;
    void schliesseLetzteZeile(std::string_view nl);

    std::string inhalt_;
    std::vector<Zeile> zeilen_;
    std::vector<std::size_t> koepfe_; // the lines that are headers, in file order
};

// Section name when the line is a header, else nullopt.
std::optional<std::string_view> sektionsKopf(std::string_view zeile);
// Key and value (both trimmed of blanks and tabs) when the line is an entry.
std::optional<std::pair<std::string_view, std::string_view>> eintrag(std::string_view zeile);

} // namespace quabit::ini
