// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// The desktop programs take no options but these two, so that a packager, a
// menu or a script can ask them without a display: --version and --help.
#include <optional>
#include <ostream>
#include <string_view>

namespace quabit::gui {

// When the arguments hold --version or --help (or -h), writes the answer and
// gives the exit status; otherwise nothing is written and the window starts.
// Every other argument is left to Qt.
std::optional<int> beantworteBefehlszeile(int argc, const char* const* argv, std::string_view programm,
                                          std::string_view hilfeText, std::ostream& aus);

} // namespace quabit::gui
