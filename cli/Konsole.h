// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// A console window as the place of the program's output. Windows' consoles
// take text as UTF-16 through their own call: bytes written one at a time
// would split an umlaut's two UTF-8 bytes, which older consoles show as two
// wrong characters whatever the code page. A terminal elsewhere takes UTF-8
// bytes as they come, so there the stream is never a console.
#include <cstdio>
#include <string_view>

namespace quabit::cli {

// Whether the C stream shows in a console window.
bool istKonsole(std::FILE* datei);

// Shows UTF-8 text in that console, whole; false if the console refused it.
bool schreibeKonsole(std::FILE* datei, std::string_view utf8);

} // namespace quabit::cli
