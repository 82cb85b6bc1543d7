#pragma once
// Alarm-text file lookup: lines whose columns 1-6 equal the number; the text is
// what stands between the first two double quotes from column 7 on.
#include <string>
#include <string_view>

namespace quabit {

struct TextErgebnis {
    bool vorhanden = false; // a file exists at the path
    bool gefunden = false;  // at least one line matched
    std::string text;       // the texts of all matching lines, joined (Windows-1252)
};

// Reads the whole file (UTF-8 path; the number is Windows-1252). Throws
// QuabitFehler when the file exists but cannot be opened or read.
TextErgebnis sucheText(const std::string& pfad, std::string_view nummer);

} // namespace quabit
