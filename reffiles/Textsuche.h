#pragma once
// Alarm-text file lookup. The reader is picked by the file's content: a Qt
// Linguist TS file (XML, see TsDatei.h) or else a *.COM file, whose lines
// match when columns 1-6 equal the number; there the text is what stands
// between the first two double quotes from column 7 on.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quabit {

struct TextErgebnis {
    bool vorhanden = false; // a file exists at the path
    bool gefunden = false;  // at least one line or message matched
    std::string text;       // the texts of all matches, joined in file order
    bool utf8 = false;      // text is UTF-8 (a TS file); else Windows-1252 (a *.COM file)
};

// Reads the whole file (UTF-8 path; the number is Windows-1252). Throws
// QuabitFehler when the file exists but cannot be opened or read, and for a
// TS file in an encoding not read here (whatever the number).
TextErgebnis sucheText(const std::string& pfad, std::string_view nummer);

// The found text as UTF-8, whichever file it came from.
std::string textUtf8(const TextErgebnis& e);

// One entry of an alarm-text file: a *.COM line of more than 10 characters,
// or a TS message whose source begins with six characters and no seventh
// digit. nummer is the key a lookup compares (COM: columns 1-6 as they stand);
// the texts of all entries with the number, joined, are what sucheText finds.
struct Alarmtext {
    std::string nummer;
    std::string text;
};

struct AlarmtextDatei {
    bool vorhanden = false;
    bool utf8 = false;                // numbers and texts are UTF-8 (TS); else Windows-1252 (COM)
    std::vector<Alarmtext> eintraege; // in file order
};

// Every entry of the file at the path; fails as sucheText does.
AlarmtextDatei leseAlarmtexte(const std::string& pfad);

// A file that comes as a stream (standard input): fills up to n bytes and
// returns 0 at the end; a failure throws.
using Lesen = std::function<std::size_t(char* puffer, std::size_t n)>;

// Every entry of the file that lies gives, as from a file; vorhanden is true.
// name: the file as messages name it ("Die Datei <name> ...").
AlarmtextDatei leseAlarmtexte(const Lesen& lies, const std::string& name);

// The texts of many numbers (Windows-1252) in one reading of the file: for
// each number what sucheText(pfad, nummer) finds. Only the texts of these
// numbers are kept, so memory follows them, not the file.
std::vector<TextErgebnis> sucheTexte(const std::string& pfad, const std::vector<std::string>& nummern);

} // namespace quabit
