// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// Streams a text file line by line in constant memory. Lines end in LF or
// CR LF; the line end is not part of the line. A line that fits in the buffer
// comes whole; a longer one comes in pieces, the first of which holds at least
// MinKopf bytes, so a reader can decide on the line's head at once.
#include "platform/Datei.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>

namespace quabit::reffiles {

inline constexpr std::size_t PufferGroesse = std::size_t{256} * 1024;
inline constexpr std::size_t MinKopf = 64;

// The buffer for content of a known size (bytes in memory): one byte more
// than it holds, so that no line fills it and the lines come as from a file;
// a fresh block of PufferGroesse for each small content would cost more than
// the reading.
inline std::size_t pufferFuer(std::size_t groesse) {
    return groesse >= PufferGroesse ? PufferGroesse : groesse + 1;
}

// Verbraucher needs:
//   bool zeile(std::string_view);                          // whole line; false stops
//   bool teil(std::string_view, bool erstes, bool letztes); // piece of a long line; false stops
// and may have
//   std::size_t vorfilter(std::string_view zeilen);        // offset of the first line start in a run of
//                                                          // whole lines that may concern it (size(): none)
// which lets it skip lines without looking at each one.
// Quelle is a platform::LeseDatei or anything with its lies(); one that knows
// its size (std::size_t groesse()) gets a buffer to fit.
template <class Quelle, class Verbraucher> void scanneZeilen(Quelle& datei, Verbraucher& v) {
    std::size_t groesse = PufferGroesse;
    if constexpr (requires { datei.groesse(); }) groesse = pufferFuer(datei.groesse());
    const std::unique_ptr<char[]> puffer(new char[groesse]);
    char* const anfang = puffer.get();
    std::size_t belegt = 0;     // bytes in the buffer
    bool inLangerZeile = false; // pieces of an overlong line are being delivered
    bool dateiEnde = false;

    while (!dateiEnde || belegt > 0) {
        if (!dateiEnde && belegt < groesse) {
            const std::size_t n = datei.lies(anfang + belegt, groesse - belegt);
            if (n == 0) dateiEnde = true;
            belegt += n;
        }
        char* p = anfang;
        char* const ende = anfang + belegt;
        [[maybe_unused]] char* ganzeZeilenEnde = nullptr; // behind the buffer's last LF
        if constexpr (requires { v.vorfilter(std::string_view{}); }) {
            if (!inLangerZeile) {
                for (char* q = ende; q > anfang; --q)
                    if (q[-1] == '\n') {
                        ganzeZeilenEnde = q;
                        break;
                    }
            }
        }
        while (p < ende) {
            if constexpr (requires { v.vorfilter(std::string_view{}); }) {
                if (!inLangerZeile && ganzeZeilenEnde && p < ganzeZeilenEnde)
                    p += v.vorfilter({p, static_cast<std::size_t>(ganzeZeilenEnde - p)});
                if (p == ende) break;
            }
            char* lf = static_cast<char*>(std::memchr(p, '\n', static_cast<std::size_t>(ende - p)));
            if (!lf) break;
            std::size_t laenge = static_cast<std::size_t>(lf - p);
            if (laenge > 0 && p[laenge - 1] == '\r') --laenge;
            const bool weiter = inLangerZeile ? v.teil({p, laenge}, false, true) : v.zeile({p, laenge});
            inLangerZeile = false;
            if (!weiter) return;
            p = lf + 1;
        }
        std::size_t rest = static_cast<std::size_t>(ende - p);
        if (dateiEnde) {
            // Last line without a line end.
            if (rest > 0 || inLangerZeile) {
                if (rest > 0 && p[rest - 1] == '\r') --rest;
                if (inLangerZeile)
                    v.teil({p, rest}, false, true);
                else
                    v.zeile({p, rest});
            }
            return;
        }
        if (p == anfang && rest == groesse) {
            // The line fills the whole buffer: hand it on in pieces. A CR at the
            // end may belong to a CR LF, so it waits for the next piece.
            const std::size_t abgabe = anfang[rest - 1] == '\r' ? rest - 1 : rest;
            if (!v.teil({anfang, abgabe}, !inLangerZeile, false)) return;
            inLangerZeile = true;
            p = anfang + abgabe;
            rest -= abgabe;
        }
        std::memmove(anfang, p, rest);
        belegt = rest;
    }
}

} // namespace quabit::reffiles
