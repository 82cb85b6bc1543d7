// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// Any text typed as an address, in any layout: an answer is either an address
// or a reason, and the alarm found converts back to an address that reads as
// that alarm again.
#include "core/Adresse.h"
#include "core/DB2.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
    using namespace quabit;
    if (n < 1) return 0;
    const int layout = daten[0] % 4;
    // One reader a layout for the whole run: the symbolic one builds its table
    // (every number of the layout) once.
    static std::array<std::unique_ptr<Adressleser>, 4> leser;
    if (!leser[layout]) leser[layout] = std::make_unique<Adressleser>(GST_DB2(layout), SymbolikONE::Standard());
    const std::string_view text(reinterpret_cast<const char*>(daten + 1), n - 1);

    const AdressErgebnis a = leser[layout]->lies(text);
    if (a.adresse == !a.fehler.empty()) std::abort();
    if (!a.adresse && (a.nummer || a.signal)) std::abort();
    if (a.nummer && a.signal) std::abort();
    if (a.nummer) {
        if (*a.nummer < 0 || *a.nummer > 999999) std::abort();
        const DB2Ergebnis e = rechneDB2(nummerText(*a.nummer), GST_DB2(layout), SymbolikONE::Standard());
        if (e.Fe) std::abort();
        // A symbolic address shown cut may be shared by several alarms.
        const AdressErgebnis zurueck = leser[layout]->lies(e.t_SymTxT);
        if (!zurueck.adresse || (zurueck.nummer && *zurueck.nummer != *a.nummer)) std::abort();
        if (!GST_DB2(layout).Symbolisch && zurueck.nummer != a.nummer) std::abort();
    }
    return 0;
}
