// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace quabit {

// Decimal text -> 32-bit integer: an optional sign and the digits 0-9, nothing
// else, within the 32-bit range. Anything else throws QuabitFehler with
// "'%s' ist kein gültiger Integerwert" (%s: the text, cut as keinIntegerText says).
std::int32_t leseGanzzahl(std::string_view textCp1252);

// The standard failure text for a given offending text (Windows-1252 in, UTF-8
// out); a text of more than 40 characters is quoted as its first 40 and "…".
std::string keinIntegerText(std::string_view textCp1252);

} // namespace quabit
