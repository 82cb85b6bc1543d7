// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// quabit-cli's commands, without the process around them: the program's entry
// hands them its arguments and its standard streams, tests their own streams.
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace quabit::cli {

inline constexpr int ExitErgebnis = 0; // a result, a refused number too
inline constexpr int ExitFehler = 1;   // a file or the output failed
inline constexpr int ExitAufruf = 2;   // the command line is wrong

// Runs one call: args are the words after the program's name (UTF-8), ein is
// what "db2 -" reads, aus gets the results, fehler the one line of a failure.
// Returns the exit code. aus is flushed; a flush that fails is a failure,
// unless the reader has gone (EPIPE): then the run ends quietly with 0.
int lauf(const std::vector<std::string>& args, std::istream& ein, std::ostream& aus, std::ostream& fehler);

// Reports a failed write or close of standard output (errno holds why) the
// way lauf reports one; returns ExitFehler. A reader that has gone (EPIPE) is
// no failure: nothing is reported, and it returns ExitErgebnis.
int meldeAusgabefehler(std::ostream& fehler);

} // namespace quabit::cli
