// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "platform/Shell.h"

#include "platform/Utf16.h"

#include <windows.h>

#include <objbase.h>
#include <shellapi.h>

#include <climits>
#include <optional>
#include <string>

namespace quabit::platform {

int oeffneDokument(const std::string& pfadUtf8, void* fenster) {
    // Nothing, or a path with a NUL (the shell would open a shorter one),
    // names no file; an empty one would open the working folder.
    if (pfadUtf8.empty() || pfadUtf8.find('\0') != std::string::npos) return SE_ERR_FNF;
    const std::optional<std::wstring> pfad = breitGenau(pfadUtf8);
    if (!pfad) return SE_ERR_FNF;
    // The shell may hand the file to an extension that needs COM; a thread
    // that has it already (Qt's) keeps its own set-up.
    const HRESULT com = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    const HINSTANCE ergebnis =
        ::ShellExecuteW(static_cast<HWND>(fenster), L"open", pfad->c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    if (SUCCEEDED(com)) ::CoUninitialize();
    // Only the documented range matters; a success code is any number above 32.
    const INT_PTR code = reinterpret_cast<INT_PTR>(ergebnis);
    return code > INT_MAX ? INT_MAX : static_cast<int>(code);
}

} // namespace quabit::platform
