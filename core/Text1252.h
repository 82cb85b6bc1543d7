// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// Single-byte texts are Windows-1252 bytes; UTF-8 exists only at the edges
// (widgets, terminal, file names).
#include <string>
#include <string_view>

namespace quabit {

// Windows-1252 bytes -> UTF-8. Never fails: the five unassigned bytes map to
// the C1 code points of the same value, as Windows does, so the trip back is exact.
std::string cp1252ZuUtf8(std::string_view cp1252);

// UTF-8 -> Windows-1252. A character without a Windows-1252 form, and each
// byte of a malformed sequence, becomes "?".
std::string utf8ZuCp1252(std::string_view utf8);

// ASCII-only upper case of one byte (a..z -> A..Z); every other byte unchanged.
constexpr char grossAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Length (1 to 4) of the well-formed UTF-8 character that begins the text,
// with its code point in cp; 0 when none begins it (an empty text, a stray or
// missing continuation byte, an overlong form, a surrogate, beyond U+10FFFF).
constexpr std::size_t utf8Folge(std::string_view text, char32_t& cp) {
    if (text.empty()) return 0;
    const auto b = static_cast<unsigned char>(text[0]);
    if (b < 0x80) {
        cp = b;
        return 1;
    }
    const std::size_t n = (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
    if (n == 0 || n > text.size()) return 0;
    cp = b & (0x7F >> n); // the lead byte's bits of the code point
    for (std::size_t k = 1; k < n; ++k) {
        const auto f = static_cast<unsigned char>(text[k]);
        if ((f & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (f & 0x3F);
    }
    constexpr char32_t kKleinster[] = {0, 0, 0x80, 0x800, 0x10000}; // below: an overlong form
    if (cp < kKleinster[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

// Length of the well-formed UTF-8 character at text[i], 0 when none begins there.
inline std::size_t utf8Laenge(std::string_view text, std::size_t i) {
    char32_t egal;
    return utf8Folge(text.substr(i), egal);
}

// Appends the UTF-8 form of one code point (at most U+10FFFF).
inline void haengeUtf8An(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// A character that a text on one line shows as a blank: the controls (C0,
// DEL, C1 with NEL), the line and paragraph separators, and the bidi controls,
// which would turn the rest of a terminal line around. A script splitting
// lines breaks at the separators as at LF.
constexpr bool stoertZeile(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x061C || cp == 0x200E || cp == 0x200F ||
           (cp >= 0x2028 && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069);
}

// A UTF-8 text on one line: each character stoertZeile names becomes a blank,
// each byte of a malformed sequence U+FFFD, so the line is UTF-8 whatever came
// in. Writes at most 3 bytes per byte in, into room the caller has made;
// returns the new end.
char* schreibeEinzeilig(char* p, std::string_view utf8);
// The same as a string, for a label or a table row.
std::string einzeilig(std::string_view utf8);

// Number of characters (code points) in a UTF-8 text; a malformed byte counts as one.
std::size_t utf8Zeichen(std::string_view utf8);

// A value from a file or the network quoted in a message: its first
// maxZeichen characters, then "…" when there were more. A message box with
// megabytes of text would freeze the window.
std::string kuerzeZitat(std::string_view utf8, std::size_t maxZeichen);

// Blank, tab, CR or LF: what surrounds a value typed or read from a file.
constexpr bool istLeer(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The text without such characters at either end.
constexpr std::string_view ohneRand(std::string_view t) {
    while (!t.empty() && istLeer(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && istLeer(t.back()))
        t.remove_suffix(1);
    return t;
}

} // namespace quabit
