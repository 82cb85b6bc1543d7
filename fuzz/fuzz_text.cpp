// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// Any file content for the alarm-text lookup, fed from memory.
#include "core/Fehler.h"
#include "reffiles/Textsuche.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
    const std::string_view inhalt(reinterpret_cast<const char*>(daten), n);
    // A TS file in an encoding not read here is refused, whatever the number.
    int abgelehnt = 0;
    for (const char* nummer : {"700000", "510102", "70000", ""}) {
        quabit::TextErgebnis e;
        try {
            e = quabit::sucheTextImInhalt(inhalt, "ALARM.COM", nummer);
        } catch (const quabit::QuabitFehler&) {
            ++abgelehnt;
            continue;
        }
        // A TS text may grow: a single-byte character takes up to three
        // bytes, a malformed byte three (U+FFFD), a UTF-16 code unit three.
        if (!e.vorhanden || e.text.size() > (e.utf8 ? 3 * n : n)) std::abort();
        if (!e.gefunden && !e.text.empty()) std::abort();
    }
    if (abgelehnt != 0 && abgelehnt != 4) std::abort();
    return 0;
}
