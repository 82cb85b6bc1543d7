// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "settings/Schluessel.h"

#include <stdexcept>
#include <string>

namespace quabit {

// Finds a key's table entry by exact, case-sensitive name, the first in table order; a name not in
// the table is a programming error and throws logic_error.
const Schluessel& schluessel(std::string_view name) {
    for (const Schluessel& s : kSchluessel)
        if (s.name == name) return s;
    throw std::logic_error("unbekannter Schluessel " + std::string(name));
}

// The same search over writable entries only; nullptr both for unknown names and for keys such as
// PVers or the symbol names.
const Schluessel* schreibbarerSchluessel(std::string_view name) {
    for (const Schluessel& s : kSchluessel)
        if (s.schreibbar && s.name == name) return &s;
    return nullptr;
}

} // namespace quabit
