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
constexpr char grossAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Number of characters (code points) in a UTF-8 text; a malformed byte counts as one.
std::size_t utf8Zeichen(std::string_view utf8);

// A value from a file or the network quoted in a message: its first
// maxZeichen characters, then "…" when there were more. A message box with
// megabytes of text would freeze the window.
std::string kuerzeZitat(std::string_view utf8, std::size_t maxZeichen);

} // namespace quabit
