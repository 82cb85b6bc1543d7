#pragma once
// Appending text to an output buffer as UTF-8, plain or as a JSON string.
#include <string>
#include <string_view>

namespace quabit::cli {

// Windows-1252 bytes -> UTF-8, appended.
void haengeCp1252An(std::string& out, std::string_view cp1252);

// A JSON string literal (with its quotes) of a Windows-1252 text.
void haengeJsonCp1252An(std::string& out, std::string_view cp1252);

// A JSON string literal of a UTF-8 text; each byte of a malformed sequence
// becomes U+FFFD, so the output stays valid JSON whatever came in.
void haengeJsonUtf8An(std::string& out, std::string_view utf8);

} // namespace quabit::cli
