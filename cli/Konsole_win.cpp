// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "cli/Konsole.h"

#include "platform/Utf16.h"

#include <windows.h>

#include <io.h>

#include <string>

namespace quabit::cli {
namespace {

HANDLE griff(std::FILE* datei) {
    const int nummer = _fileno(datei);
    return nummer < 0 ? INVALID_HANDLE_VALUE : reinterpret_cast<HANDLE>(_get_osfhandle(nummer));
}

} // namespace

bool istKonsole(std::FILE* datei) {
    DWORD modus = 0;
    const HANDLE h = griff(datei);
    return h != INVALID_HANDLE_VALUE && ::GetConsoleMode(h, &modus);
}

bool schreibeKonsole(std::FILE* datei, std::string_view utf8) {
    if (utf8.empty()) return true;
    // Broken UTF-8 becomes U+FFFD, as in a file that the user opens.
    const std::wstring text = platform::breit(utf8);
    if (text.empty()) return false;
    const HANDLE h = griff(datei);
    // Older consoles refuse very large single writes; a character made of two
    // UTF-16 units stays in one piece.
    constexpr std::size_t stueck = 8192;
    for (std::size_t von = 0; von < text.size();) {
        std::size_t bis = von + stueck < text.size() ? von + stueck : text.size();
        if (bis < text.size() && IS_HIGH_SURROGATE(text[bis - 1])) --bis;
        DWORD geschrieben = 0;
        if (!::WriteConsoleW(h, text.data() + von, static_cast<DWORD>(bis - von), &geschrieben, nullptr) ||
            geschrieben == 0)
            return false;
        von += geschrieben;
    }
    return true;
}

} // namespace quabit::cli
