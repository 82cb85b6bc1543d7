// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "cli/Json.h"

#include "core/Text1252.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace quabit::cli {
namespace {

// What a byte needs: 0 nothing, 1 a JSON escape, 2 it is not ASCII.
constexpr std::array<std::uint8_t, 256> kArt = [] {
    // Example: '\n' (0x0A) gets 1, 'A' gets 0, and any byte 0x80 or above gets 2.
    std::array<std::uint8_t, 256> a{};
    for (int b = 0; b < 0x20; ++b)
        a[b] = 1;
    a['"'] = a['\\'] = 1;
    for (int b = 0x80; b < 0x100; ++b)
        a[b] = 2;
    return a;
}();

// UTF-8 of the Windows-1252 bytes 0x80..0xFF: length, then the bytes.
struct Utf8Zeichen {
    char n;
    char b[3];
};
// Built once from cp1252ZuUtf8. Entries are zeroed first, so bytes past n stay 0.
const std::array<Utf8Zeichen, 128> kHoch = [] {
    std::array<Utf8Zeichen, 128> t{};
    for (int i = 0; i < 128; ++i) {
        const char c = static_cast<char>(0x80 + i);
        const std::string u = cp1252ZuUtf8(std::string_view(&c, 1));
        t[i].n = static_cast<char>(u.size());
        std::memcpy(t[i].b, u.data(), u.size());
    }
    return t;
}();

// The bytes a field shows as a blank: the controls, and the Windows-1252
// bytes without a character of their own, which stand for C1 controls.
const std::array<bool, 256> kLeer = [] {
    std::array<bool, 256> a{};
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        char32_t cp = 0;
        // The byte's UTF-8 is decoded to a code point, and stoertZeile decides whether that code
        // point becomes a blank.
        utf8Folge(cp1252ZuUtf8(std::string_view(&c, 1)), cp);
        a[b] = stoertZeile(cp);
    }
    return a;
}();

// All three bytes are always copied, but p only advances by n. The spare bytes land in room that
// Platz gives each input byte and are overwritten or cut off later.
char* hoch(char* p, unsigned char b) {
    const Utf8Zeichen& z = kHoch[b - 0x80];
    std::memcpy(p, z.b, 3);
    return p + z.n;
}

char* escape(char* p, unsigned char b) {
    static constexpr char kHex[] = "0123456789abcdef";
    *p++ = '\\';
    switch (b) {
    case '"': *p++ = '"'; break;
    case '\\': *p++ = '\\'; break;
    case '\n': *p++ = 'n'; break;
    case '\r': *p++ = 'r'; break;
    case '\t': *p++ = 't'; break;
    case '\b': *p++ = 'b'; break;
    case '\f': *p++ = 'f'; break;
    default:
        std::memcpy(p, "u00", 3);
        p[3] = kHex[b >> 4];
        p[4] = kHex[b & 0xF];
        p += 5;
    }
    return p;
}

// Example: a"cp1252 takes 2 bytes in, so out grows by Platz(2) = 14. schreibeJsonCp1252 writes 5
// bytes ("a\"" with its quotes), and out is cut back to alt + 5.
template <class Schreiber> void haengeAn(std::string& out, std::string_view s, Schreiber schreibe) {
    const std::size_t alt = out.size();
    out.resize(alt + Platz(s.size()));
    // out.data() is read after the resize, because growing may move the buffer.
    char* const ende = schreibe(out.data() + alt, s);
    out.resize(static_cast<std::size_t>(ende - out.data()));
}

} // namespace

char* schreibeCp1252(char* p, std::string_view s) {
    for (const char c : s) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80)
            *p++ = c;
        else
            p = hoch(p, b);
    }
    return p;
}

char* schreibeFeldCp1252(char* p, std::string_view s) {
    for (const char c : s) {
        const auto b = static_cast<unsigned char>(c);
        // Tested before the ASCII case, so a tab becomes a blank and is never copied.
        if (kLeer[b])
            *p++ = ' ';
        else if (b < 0x80)
            *p++ = c;
        else
            p = hoch(p, b);
    }
    return p;
}

char* schreibeFeldUtf8(char* p, std::string_view s) {
    return schreibeEinzeilig(p, s);
}

char* schreibeJsonCp1252(char* p, std::string_view s) {
    *p++ = '"';
    p = schreibeJsonCp1252Inhalt(p, s);
    *p++ = '"';
    return p;
}

char* schreibeJsonCp1252Inhalt(char* p, std::string_view s) {
    for (const char c : s) {
        const auto b = static_cast<unsigned char>(c);
        switch (kArt[b]) {
        case 0: *p++ = c; break;
        case 1: p = escape(p, b); break;
        default: p = hoch(p, b);
        }
    }
    return p;
}

char* schreibeJsonUtf8(char* p, std::string_view s) {
    *p++ = '"';
    p = schreibeJsonUtf8Inhalt(p, s);
    *p++ = '"';
    return p;
}

char* schreibeJsonUtf8Inhalt(char* p, std::string_view s) {
    const auto* u = reinterpret_cast<const unsigned char*>(s.data());
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char b = u[i];
        switch (kArt[b]) {
        case 0:
            *p++ = static_cast<char>(b);
            ++i;
            break;
        case 1:
            p = escape(p, b);
            ++i;
            break;
        default:
            // A nonzero length means a whole sequence starts at i, and it is copied unchanged. A
            // length of 0 replaces just this one byte, and the next byte is tried on its own.
            if (const std::size_t n = utf8Laenge(s, i)) {
                std::memcpy(p, u + i, n);
                p += n;
                i += n;
            } else {
                // These three bytes are U+FFFD in UTF-8.
                std::memcpy(p, "\xEF\xBF\xBD", 3);
                p += 3;
                ++i;
            }
        }
    }
    return p;
}

// The append forms size the string through haengeAn, so callers never need to compute Platz
// themselves.
void haengeCp1252An(std::string& out, std::string_view s) {
    haengeAn(out, s, schreibeCp1252);
}
void haengeJsonCp1252An(std::string& out, std::string_view s) {
    haengeAn(out, s, schreibeJsonCp1252);
}
void haengeJsonUtf8An(std::string& out, std::string_view s) {
    haengeAn(out, s, schreibeJsonUtf8);
}

} // namespace quabit::cli
