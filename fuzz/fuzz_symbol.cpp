// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// Any file content for the safety-program lookup, fed from memory.
#include "reffiles/Symbolsuche.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
    const std::string_view inhalt(reinterpret_cast<const char*>(daten), n);
    for (const char* name : {"$A_INSE[1]", "$A_DELTA.MARKERSI[10"}) {
        const quabit::SymbolErgebnis e = quabit::sucheSymbolImInhalt(inhalt, name);
        if (e.ausgang == quabit::SymbolAusgang::Fehlt || e.symbol.size() > 60) std::abort();
        if ((e.ausgang == quabit::SymbolAusgang::Gefunden) == e.symbol.empty() &&
            e.ausgang == quabit::SymbolAusgang::Gefunden)
            std::abort();
    }
    return 0;
}
