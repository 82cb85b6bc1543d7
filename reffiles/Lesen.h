// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// Content that does not come from a path: a stream (standard input) or bytes
// already in memory. The readers take it as they take a file.
#include <cstddef>
#include <cstring>
#include <functional>
#include <string_view>

namespace quabit {

// Fills up to n bytes and returns 0 at the end; a failure throws.
using Lesen = std::function<std::size_t(char* puffer, std::size_t n)>;

// Reads the bytes (which must outlive it) from their start.
inline Lesen speicherLesen(std::string_view inhalt) {
    return [inhalt](char* puffer, std::size_t n) mutable {
        n = n < inhalt.size() ? n : inhalt.size();
        if (n) std::memcpy(puffer, inhalt.data(), n);
        inhalt.remove_prefix(n);
        return n;
    };
}

} // namespace quabit
