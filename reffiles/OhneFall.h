// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// Case-insensitive search for ASCII letters (a-z = A-Z); every other byte must match exactly.
#include <cstddef>
#include <string_view>

namespace quabit::reffiles {

// First index at or after von where muster (upper case) stands in text, or npos.
std::size_t findeOhneFall(std::string_view text, std::string_view muster, std::size_t von = 0);

} // namespace quabit::reffiles
