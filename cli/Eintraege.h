#pragma once
// Every entry of an alarm-text file (*.COM), for the whole list. It reads the
// lines as the single lookup of reffiles/Textsuche.h does; once reffiles/ reads
// whole files itself (TS files too), this gives way to that reader.
#include <string>
#include <vector>

namespace quabit::cli {

struct Eintrag {
    std::string nummer; // columns 1-6 of the line (Windows-1252)
    std::string text;   // what stands between the first two quotes from column 7 on
};

// The entries in file order, one per line of 11 characters or more; a number
// may come more than once. Throws QuabitFehler when the file cannot be opened
// or read (a missing one included).
std::vector<Eintrag> alleEintraege(const std::string& pfad);

} // namespace quabit::cli
