// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "core/Text1252.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace quabit {
namespace {

// Code points of bytes 0x80..0x9F.
constexpr std::array<char32_t, 32> kHoch = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char zuCp1252(char32_t cp) {
    // Bytes below 0x80 and from 0xA0 to 0xFF equal their code points. The 32 bytes between them
    // are looked up in kHoch, and any other code point becomes '?'.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (std::size_t i = 0; i < kHoch.size(); ++i)
        if (kHoch[i] == cp) return static_cast<char>(0x80 + i);
    return '?';
}

} // namespace

std::string cp1252ZuUtf8(std::string_view cp1252) {
    std::string out;
    out.reserve(cp1252.size() + cp1252.size() / 8);
    // Bytes from 0xA0 up become the code point of the same value, which takes two UTF-8 bytes.
    for (unsigned char b : cp1252) {
        if (b < 0x80)
            out.push_back(static_cast<char>(b));
        else if (b < 0xA0)
            haengeUtf8An(out, kHoch[b - 0x80]);
        else
            haengeUtf8An(out, b);
    }
    return out;
}

std::string utf8ZuCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = 0;
        if (const std::size_t n = utf8Folge(utf8.substr(i), cp)) {
            out.push_back(zuCp1252(cp));
            i += n;
        } else {
            // A malformed sequence yields one '?' per byte, resynchronising one byte at a time.
            out.push_back('?');
            ++i;
        }
    }
    return out;
}

char* schreibeEinzeilig(char* p, std::string_view utf8) {
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // A printable ASCII byte is copied directly, so only other bytes go through utf8Folge.
        if (b >= 0x20 && b < 0x7F) { // most text: nothing to decode
            *p++ = static_cast<char>(b);
            ++i;
            continue;
        }
        char32_t cp = 0;
        const std::size_t n = utf8Folge(utf8.substr(i), cp);
        if (n == 0) {
            // U+FFFD takes three bytes for one byte in, which is the worst case; a copied
            // character keeps its length and a blank is never longer.
            p = std::copy_n("\xEF\xBF\xBD", 3, p);
            ++i;
        } else if (stoertZeile(cp)) {
            *p++ = ' ';
            i += n;
        } else {
            p = std::copy_n(utf8.data() + i, n, p);
            i += n;
        }
    }
    return p;
}

std::string einzeilig(std::string_view utf8) {
    // Space for the worst case of three bytes per input byte; the string is then shrunk to the end
    // schreibeEinzeilig returns.
    std::string zeile(3 * utf8.size(), '\0');
    zeile.resize(static_cast<std::size_t>(schreibeEinzeilig(zeile.data(), utf8) - zeile.data()));
    return zeile;
}

std::size_t utf8Zeichen(std::string_view utf8) {
    // Every byte that is not a continuation byte counts, so a malformed lead or stray byte counts
    // as one character.
    std::size_t zeichen = 0;
    for (unsigned char b : utf8)
        if ((b & 0xC0) != 0x80) ++zeichen;
    return zeichen;
}

std::string kuerzeZitat(std::string_view utf8, std::size_t maxZeichen) {
    std::size_t zeichen = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) continue;
        // When a lead byte would be character number maxZeichen + 1, the text is cut before it.
        // Example: "abc" with maxZeichen 2 gives "ab…".
        if (zeichen++ == maxZeichen) return std::string(utf8.substr(0, i)) + "\u2026";
    }
    return std::string(utf8);
}

} // namespace quabit
