// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// Alarm-text file lookup. The reader is picked by the file's content: a Qt
// Linguist TS file (XML, see TsDatei.h) or else a *.COM file, whose lines
// match when columns 1-6 equal the number; there the text is what stands
// between the first two double quotes from column 7 on.
#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quabit {

// Bytes of one alarm text that the windows keep, measure and show: real texts
// are far shorter, but a file may hold one of hundreds of MB, which Qt's text
// layout cannot take. A longer text is cut at a character and ends in "…".
inline constexpr std::size_t TextMax = 4096;
inline constexpr std::size_t OhneGrenze = static_cast<std::size_t>(-1);

// How a read goes. quabit-cli keeps whole texts; the windows pass TextMax and
// a flag that stops a read nobody waits for any more.
struct Leseweise {
    std::size_t textMax = OhneGrenze;           // bytes kept of one text
    const std::atomic<bool>* abbruch = nullptr; // set (any thread): the read stops at its next block
};

struct TextErgebnis {
    bool vorhanden = false;   // a file exists at the path
    bool gefunden = false;    // at least one line or message matched
    std::string text;         // the texts of all matches, joined in file order
    bool utf8 = false;        // text is UTF-8 (a TS file); else Windows-1252 (a *.COM file)
    bool gekuerzt = false;    // text was longer than textMax: cut, with "…" at its end
    bool abgebrochen = false; // stopped by the flag: the rest says nothing
};

// Reads the whole file (UTF-8 path; the number is Windows-1252). Throws
// QuabitFehler when the file exists but cannot be opened or read, and for a
// TS file in an encoding not read here (whatever the number).
TextErgebnis sucheText(const std::string& pfad, std::string_view nummer, const Leseweise& weise = {});

// The found text as UTF-8, whichever file it came from.
std::string textUtf8(const TextErgebnis& e);

// One entry of an alarm-text file: a *.COM line of more than 10 characters,
// or a TS message whose source begins with six characters and no seventh
// digit. nummer is the key a lookup compares (COM: columns 1-6 as they stand);
// the texts of all entries with the number, joined, are what sucheText finds.
struct Alarmtext {
    std::string nummer;
    std::string text;
    bool gekuerzt = false; // cut at textMax, with "…" at its end
};

struct AlarmtextDatei {
    bool vorhanden = false;
    bool utf8 = false;                // numbers and texts are UTF-8 (TS); else Windows-1252 (COM)
    bool abgebrochen = false;         // stopped by the flag: the entries are no answer
    std::vector<Alarmtext> eintraege; // in file order
};

// Every entry of the file at the path; fails as sucheText does. textMax
// bounds each entry's text.
AlarmtextDatei leseAlarmtexte(const std::string& pfad, const Leseweise& weise = {});

// A text (UTF-8 or Windows-1252) longer than max bytes: cut to at most max at
// a character's start, "…" appended; true then.
bool kuerzeText(std::string& text, std::size_t max, bool utf8);

// A file that comes as a stream (standard input): fills up to n bytes and
// returns 0 at the end; a failure throws.
using Lesen = std::function<std::size_t(char* puffer, std::size_t n)>;

// Every entry of the file that lies gives, as from a file; vorhanden is true.
// name: the file as messages name it ("Die Datei <name> ...").
AlarmtextDatei leseAlarmtexte(const Lesen& lies, const std::string& name);

// The same readings on a file's content that is in memory already; name:
// the file as messages name it. vorhanden is true.
TextErgebnis sucheTextImInhalt(std::string_view inhalt, const std::string& name, std::string_view nummer,
                               const Leseweise& weise = {});
AlarmtextDatei leseAlarmtexteImInhalt(std::string_view inhalt, const std::string& name);

// The texts of many numbers (Windows-1252) in one reading of the file: for
// each number what sucheText(pfad, nummer) finds. Only the texts of these
// numbers are kept, so memory follows them, not the file.
std::vector<TextErgebnis> sucheTexte(const std::string& pfad, const std::vector<std::string>& nummern);

} // namespace quabit
