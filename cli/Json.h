// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// Writing text as UTF-8: plain, as a field of the tab-separated output, or as
// a JSON string literal. The char* forms write into room the caller has made
// (at most Platz(n) bytes for n bytes in) and return the new end; they are the
// batch path. The string forms append.
#include <string>
#include <string_view>

namespace quabit::cli {

// Most bytes one input byte can become: "\u00XX" for a control character.
constexpr std::size_t Platz(std::size_t n) {
    return 6 * n + 2;
}

// Windows-1252 bytes -> UTF-8.
char* schreibeCp1252(char* p, std::string_view cp1252);
// A field of the tab-separated output: a tab, another control character or a
// line or bidi control (stoertZeile) becomes a blank, so the columns and lines
// hold.
char* schreibeFeldCp1252(char* p, std::string_view cp1252);
// The same for a UTF-8 text (schreibeEinzeilig): each byte of a malformed
// sequence becomes U+FFFD, so the output is UTF-8 whatever came in.
char* schreibeFeldUtf8(char* p, std::string_view utf8);
// A JSON string literal (with its quotes) of a Windows-1252 text.
char* schreibeJsonCp1252(char* p, std::string_view cp1252);
// The same without the quotes, for a long text written piece by piece.
char* schreibeJsonCp1252Inhalt(char* p, std::string_view cp1252);
// A JSON string literal of a UTF-8 text; each byte of a malformed sequence
// becomes U+FFFD, so the output stays valid JSON whatever came in.
char* schreibeJsonUtf8(char* p, std::string_view utf8);
// The same without the quotes, for a long text written piece by piece (cut
// between characters).
char* schreibeJsonUtf8Inhalt(char* p, std::string_view utf8);

void haengeCp1252An(std::string& out, std::string_view cp1252);
void haengeJsonCp1252An(std::string& out, std::string_view cp1252);
void haengeJsonUtf8An(std::string& out, std::string_view utf8);

} // namespace quabit::cli
