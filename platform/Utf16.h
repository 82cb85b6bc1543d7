// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// UTF-8 to and from the UTF-16 that the Windows API takes and gives. Windows
// only: elsewhere the system calls take the UTF-8 bytes as they are.
#ifdef _WIN32
#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace quabit::platform {

// Broken UTF-8 becomes U+FFFD, as in a file that the user opens.
inline std::wstring breit(std::string_view utf8) {
    if (utf8.empty()) return {};
    const int laenge = static_cast<int>(utf8.size());
    const int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), laenge, nullptr, 0);
    if (n <= 0) return {};
    std::wstring w(static_cast<std::size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), laenge, w.data(), n);
    return w;
}

// Nothing for broken UTF-8: where a name or an address must be taken as
// given, a replaced character would name something else.
inline std::optional<std::wstring> breitGenau(std::string_view utf8) {
    if (utf8.empty()) return std::wstring();
    const int laenge = static_cast<int>(utf8.size());
    const int n = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), laenge, nullptr, 0);
    if (n <= 0) return std::nullopt;
    std::wstring w(static_cast<std::size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), laenge, w.data(), n);
    return w;
}

// A lone surrogate becomes U+FFFD.
inline std::string schmal(std::wstring_view utf16) {
    if (utf16.empty()) return {};
    const int laenge = static_cast<int>(utf16.size());
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), laenge, nullptr, 0, nullptr, nullptr);
    if (n <= 0) return {};
    std::string s(static_cast<std::size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), laenge, s.data(), n, nullptr, nullptr);
    return s;
}

} // namespace quabit::platform
#endif
