// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "core/Textwerkzeug.h"

namespace quabit {
namespace {

// Lower case of one code point, for the alphabets an alarm text is written in.
char32_t klein(char32_t c) {
    // ASCII letters lie 0x20 below their lower case, e.g. 'A' (0x41) gives 'a' (0x61).
    if (c >= 'A' && c <= 'Z') return c + 0x20;
    if (c < 0xC0) return c;
    if (c <= 0xDE) return c == 0xD7 ? c : c + 0x20; // À..Þ, not ×
    if (c >= 0x100 && c <= 0x17F) {                 // Latin Extended-A: pairs
        if (c == 0x130) return 'i';                 // İ
        if (c == 0x178) return 0xFF;                // Ÿ
        // In Latin Extended-A the upper case is the even member of a pair in 0x100..0x137 and
        // 0x14A..0x177, and the odd member in 0x139..0x148 and 0x179..0x17E. For example, 0x141 is
        // odd, so it gives 0x142. Code points such as 0x138 and 0x149 fall in neither range and
        // stay as they are.
        const bool paarGerade = (c <= 0x137) || (c >= 0x14A && c <= 0x177);
        const bool paarUngerade = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (paarGerade && c % 2 == 0) return c + 1;
        if (paarUngerade && c % 2 == 1) return c + 1;
        return c;
    }
    // 0x3A2 is skipped; adding 0x20 to it would give final sigma 0x3C2.
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 0x20; // Greek
    // Final sigma folds to ordinary sigma, so both spellings of a word match.
    if (c == 0x3C2) return 0x3C3;                                // final sigma
    switch (c) {                                                 // Greek with tonos
    case 0x386: return 0x3AC;
    case 0x388:
    case 0x389:
    case 0x38A: return c + 0x25;
    case 0x38C: return 0x3CC;
    case 0x38E:
    case 0x38F: return c + 0x3F;
    default: break;
    }
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;            // Cyrillic А..Я
    // For example, 0x401 + 0x50 gives 0x451.
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;            // Ѐ..Џ (Ё, Ukrainian, Serbian)
    // Here each even code point is the upper-case half of a pair, e.g. 0x490 gives 0x491.
    if (c >= 0x490 && c <= 0x4BF && c % 2 == 0) return c + 1; // Ґ and the like
    return c;
}

} // namespace

std::string kleinAscii(std::string_view text) {
    std::string k(text);
    for (char& c : k)
        c = kleinAscii(c);
    return k;
}

std::string grossAscii(std::string_view text) {
    std::string g(text);
    for (char& c : g)
        c = grossAscii(c);
    return g;
}

std::string ohneFall(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // An ASCII byte is never part of a multi-byte sequence, so it can be folded on its own.
        if (b < 0x80) { // most of every text
            out += kleinAscii(static_cast<char>(b));
            ++i;
            continue;
        }
        char32_t cp = 0;
        const std::size_t n = utf8Folge(utf8.substr(i), cp);
        // A malformed sequence is copied one byte at a time, and decoding restarts at the next
        // byte.
        if (n == 0) {
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        if (cp == 0xDF || cp == 0x1E9E)
            out += "ss";
        else
            haengeUtf8An(out, klein(cp));
        i += n;
    }
    return out;
}

bool istUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = utf8Laenge(s, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

void repariereUtf8(std::string& s, std::size_t ab) {
    // Well-formed input returns at once, without copying.
    if (istUtf8(std::string_view(s).substr(ab))) return;
    std::string r = s.substr(0, ab);
    r.reserve(s.size() + 16);
    for (std::size_t i = ab; i < s.size();) {
        const std::size_t n = utf8Laenge(s, i);
        if (n == 0) {
            r += "\xEF\xBF\xBD";
            ++i;
        } else {
            r.append(s, i, n);
            i += n;
        }
    }
    s = std::move(r);
}

std::string ohneZeilenende(std::string_view text, char ersatz) {
    std::string s(text);
    // CR and LF bytes never occur inside a multi-byte UTF-8 sequence, so the result stays as
    // well-formed as the input.
    for (char& c : s)
        if (c == '\r' || c == '\n') c = ersatz;
    return s;
}

} // namespace quabit
