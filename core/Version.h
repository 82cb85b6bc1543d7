// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// A release changes project(VERSION) in the top CMakeLists.txt; the text and
// the number follow from it.
#include "core/VersionGebaut.h"

#include <cstdint>
#include <string_view>

namespace quabit {

inline constexpr std::string_view VersionText = QUABIT_VERSION_TEXT; // "04.01.00.44"
inline constexpr std::string_view VersionKurz = VersionText.substr(0, 5);

// The four fields without the dots, read as one decimal number: 4010044.
constexpr std::int32_t versionNrAus(std::string_view text) {
    std::int32_t n = 0;
    for (const char c : text)
        if (c != '.') n = 10 * n + (c - '0');
    return n;
}
inline constexpr std::int32_t VersionNr = versionNrAus(VersionText);

static_assert(VersionText.size() == 11 && VersionText[2] == '.' && VersionText[5] == '.' && VersionText[8] == '.',
              "four fields of two digits");

} // namespace quabit
