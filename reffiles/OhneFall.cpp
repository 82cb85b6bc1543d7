// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "reffiles/OhneFall.h"

#include "core/Text1252.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quabit::reffiles {
namespace {

bool gleichAb(const char* p, std::string_view muster) {
    for (std::size_t k = 0; k < muster.size(); ++k)
        if (grossAscii(p[k]) != muster[k]) return false;
    return true;
}

} // namespace

std::size_t findeOhneFall(std::string_view text, std::string_view muster, std::size_t von) {
    const std::size_t m = muster.size();
    if (m == 0) return von <= text.size() ? von : std::string_view::npos;
    if (text.size() < m || von > text.size() - m) return std::string_view::npos;
    const char* const t = text.data();
    const std::size_t letzte = text.size() - m; // last possible start
    std::size_t i = von;
#if defined(__SSE2__)
    // Compare the first and the last character of the pattern 16 starts at a
    // time (folding with | 0x20, which only widens the candidates), then check
    // each candidate exactly.
    const char erstes = muster.front(), letztes = muster.back();
    const __m128i f = _mm_set1_epi8(static_cast<char>(erstes | 0x20));
    const __m128i l = _mm_set1_epi8(static_cast<char>(letztes | 0x20));
    const __m128i klein = _mm_set1_epi8(0x20);
    for (; i + 16 <= letzte + 1; i += 16) {
        const __m128i a = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(t + i)), klein);
        const __m128i b = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(t + i + m - 1)), klein);
        unsigned maske =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, f), _mm_cmpeq_epi8(b, l))));
        while (maske) {
            const unsigned bit = static_cast<unsigned>(__builtin_ctz(maske));
            if (gleichAb(t + i + bit, muster)) return i + bit;
            maske &= maske - 1;
        }
    }
#endif
    for (; i <= letzte; ++i)
        if (gleichAb(t + i, muster)) return i;
    return std::string_view::npos;
}

} // namespace quabit::reffiles
