// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// The shell's "open" of a document and its result codes: above 32 opened;
// 0 to 32 why not, e.g. 2 file not found, 3 path not found, 5 access denied,
// 31 no program for the type. Windows has the call; elsewhere a window
// library's "open" says only yes or no, and shellCode turns that into a code.
#include "platform/Datei.h"

#include <functional>
#include <string>

namespace quabit::platform {

#ifdef _WIN32
// ShellExecuteW(fenster, "open", pfad, no parameters, no folder, SW_SHOWNORMAL)
// for a UTF-8 path; fenster is the owner window (HWND) or null.
int oeffneDokument(const std::string& pfadUtf8, void* fenster);
#endif

// The code for an "open" that only says yes or no: 2 when the file is not
// there (nothing is asked), 31 when nothing opened it, 42 when it was opened.
inline int shellCode(const std::string& pfad, const std::function<bool(const std::string&)>& oeffne) {
    if (!dateiExistiert(pfad)) return 2;
    return oeffne(pfad) ? 42 : 31;
}

} // namespace quabit::platform
