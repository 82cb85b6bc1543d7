// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "core/Ganzzahl.h"

#include "core/Fehler.h"
#include "core/Text1252.h"

#include <string>

namespace quabit {

// The quote holds at most 40 characters of the text converted to UTF-8, followed by "…" when the
// text was longer.
std::string keinIntegerText(std::string_view textCp1252) {
    constexpr std::size_t ZitatMax = 40;
    // One character a byte: the 41st says whether there is more.
    const std::string zitat = kuerzeZitat(cp1252ZuUtf8(textCp1252.substr(0, ZitatMax + 1)), ZitatMax);
    return "'" + zitat + "' ist kein g\u00fcltiger Integerwert";
}

std::int32_t leseGanzzahl(std::string_view text) {
    std::size_t i = 0;
    bool negativ = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negativ = text[0] == '-';
        i = 1;
    }
    // An empty text, or a sign alone, throws.
    if (i == text.size()) throw QuabitFehler(keinIntegerText(text));
    std::int64_t wert = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') throw QuabitFehler(keinIntegerText(text));
        wert = wert * 10 + (c - '0');
        // Checking against 2^31 at each digit keeps the 64-bit value from overflowing and still
        // lets "-2147483648" through. The check below then refuses "+2147483648".
        if (wert > 2147483648LL) throw QuabitFehler(keinIntegerText(text));
    }
    if (negativ) wert = -wert;
    if (wert > 2147483647LL) throw QuabitFehler(keinIntegerText(text));
    return static_cast<std::int32_t>(wert);
}

} // namespace quabit
