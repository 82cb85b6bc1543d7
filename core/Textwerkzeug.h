// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// Text helpers the libraries share: letter case, comparing without it, UTF-8
// that must stay well-formed, values that must stay on one line. Only ASCII
// letters change case unless a function says otherwise: file names, keys and
// markup are compared so, whatever the locale of the machine.
#include "core/Text1252.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace quabit {

// ASCII-only lower case of one byte (A..Z -> a..z); every other byte unchanged.
constexpr char kleinAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The text with kleinAscii (grossAscii) applied to each byte.
std::string kleinAscii(std::string_view text);
std::string grossAscii(std::string_view text);

// Equal but for the case of ASCII letters.
constexpr bool gleichOhneFall(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (kleinAscii(a[i]) != kleinAscii(b[i])) return false;
    return true;
}

// The text begins with anfang, but for the case of ASCII letters.
constexpr bool beginntOhneFall(std::string_view text, std::string_view anfang) {
    return text.size() >= anfang.size() && gleichOhneFall(text.substr(0, anfang.size()), anfang);
}

// The UTF-8 text folded for a search without case: upper-case letters of the
// Latin, Greek and Cyrillic alphabets become their lower-case ones, "ß" (and
// "ẞ") "ss". Other characters and malformed bytes stay as they are.
std::string ohneFall(std::string_view utf8);

// True when s is well-formed UTF-8.
bool istUtf8(std::string_view s);

// Makes s from byte ab on well-formed UTF-8: each byte of a malformed
// sequence becomes U+FFFD.
void repariereUtf8(std::string& s, std::size_t ab = 0);

// The text with each CR and LF byte replaced by ersatz: a value written on a
// line of a file stays on that line.
std::string ohneZeilenende(std::string_view text, char ersatz);

} // namespace quabit
