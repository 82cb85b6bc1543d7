// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "cli/Konsole.h"

namespace quabit::cli {

bool istKonsole(std::FILE*) {
    return false;
}

bool schreibeKonsole(std::FILE* datei, std::string_view utf8) {
    return std::fwrite(utf8.data(), 1, utf8.size(), datei) == utf8.size();
}

} // namespace quabit::cli
