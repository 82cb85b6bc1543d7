// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// Every six-digit number in every layout against a second, independently
// written decoder built from the byte-range view of the layouts.
#include "core/DB2.h"
#include "core/Text1252.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using namespace quabit;

namespace {

// A byte of -1 marks a refused number; the address then stays empty.
struct Ref {
    std::string fehler, reaktion, adresse;
    int byte = -1, bit = -1;
};

// Channel block: group -> (first byte in block, highest running number, reaction, symbol).
struct Gruppe {
    // ky is the group's byte offset inside a channel's 18-byte block, and max is the highest
    // running number it accepts.
    int ky, max;
    const char* reaktion;
    // This member pointer picks which SymbolikONE name forms the last part of the symbolic path.
    std::string SymbolikONE::*symbol;
};
// The keys are the middle two digits of the number, and any other value is an unknown lock.
const std::map<int, Gruppe> kGruppen = {
    {0, {0, 15, " Reaktion : Vorschubsperre ", &SymbolikONE::K_VS}},
    {1, {2, 31, " Reaktion : Vorschub- und Einlesesperre ", &SymbolikONE::K_VSES}},
    {2, {6, 31, " Reaktion : Einlesesperre ", &SymbolikONE::K_ES}},
    {3, {10, 15, " Reaktion : NC-Startsperre  ", &SymbolikONE::K_NCST}},
    {11, {12, 15, " Reaktion : Vorschubsperre GEO-Achse 1 ", &SymbolikONE::K_GEO1}},
    {12, {14, 15, " Reaktion : Vorschubsperre GEO-Achse 2 ", &SymbolikONE::K_GEO2}},
    {13, {16, 15, " Reaktion : Vorschubsperre GEO-Achse 3 ", &SymbolikONE::K_GEO3}},
};

std::string art(int lf, int max) {
    // The second half of the range is a message and the first half an error. With max 15 that
    // gives 8*2 >= 16, so running numbers 8..15 are messages and 0..7 are errors.
    return lf * 2 >= max + 1 ? " - Art : Meldung -" : " - Art : Fehler -";
}

Ref referenz(int n, int layout, const SymbolikONE& s) {
    // The number is split into pairs of digits: 591315 gives a = 59, b = 13 and c = 15.
    const int a = n / 10000, b = n / 100 % 100, c = n % 100;
    // Layouts are cumulative: 1 adds the extended area, 2 adds ONE's user areas, and 3 adds the
    // symbolic address.
    const bool erweitert = layout >= 1, one = layout >= 2, sym = layout == 3;
    Ref r;
    // The refusal keeps byte at -1 and adresse empty, and it sets the reaction to a single blank,
    // as rechneDB2 does.
    const auto nein = [&](std::string t) {
        r.fehler = std::move(t);
        r.reaktion = " ";
        return r;
    };
    std::string pfad;
    int max = 0;
    if (a >= 50 && a <= 59) {
        // Area 50 is channel 10, not channel 0.
        const int kanal = a == 50 ? 10 : a - 50;
        if (kanal > 8 && !erweitert) return nein("Kanal " + std::to_string(kanal) + " nicht bei ExtendAlMsg = FALSE");
        const auto g = kGruppen.find(b);
        if (g == kGruppen.end()) return nein("Kanalsperre unbekannt ");
        max = g->second.max;
        if (c > max) return nein("lf. Nummer zu groß ");
        // For 591315 in layout 1 this gives 310 + 18*8 + 16 + 15/8 = 471, with bit 15%8 = 7, so
        // "DB2.DBX 471.7".
        r.byte = (erweitert ? 310 : 0) + 18 * (kanal - 1) + g->second.ky + c / 8;
        r.reaktion = "Kanal " + std::to_string(kanal) + art(c, max) + g->second.reaktion;
        pfad = s.Kanal + "[" + std::to_string(kanal) + "]." + s.*(g->second.symbol);
    } else if (a == 60) {
        if (b >= 32) return nein("Achs-/Spindelnummer größer 31 ");
        if (b == 0) return nein("Achs-/Spindelnummer = 0 ");
        if (b >= 19 && !erweitert)
            return nein("Achs-/Spindelnummer " + std::to_string(b) + " nicht bei ExtendAlMsg = FALSE");
        max = 15;
        if (c > max) return nein("lf. Nummer zu groß ");
        // For 600115 in layout 0 this gives 144 + 0 + 1 = 145, bit 7.
        r.byte = (erweitert ? 490 : 144) + 2 * (b - 1) + c / 8;
        r.reaktion =
            "Achse/Spindel " + std::to_string(b) + art(c, max) + " Reaktion : Vorschub Halt bzw. Spindel-Halt ";
        pfad = s.Achse + "[" + std::to_string(b) + "]." + s.A_VSSP;
    } else if (a == 70) {
        if (b >= 64) return nein("Userbereich größer 63");
        if (b >= 32 && !one) return nein("Userbereich " + std::to_string(b) + " nur bei Sinumerik ONE");
        max = 63;
        if (c > max) return nein("lf. Nummer zu groß ");
        // Each user area takes 8 bytes, so 703163 in layout 1 gives 554 + 248 + 7 = 809, the
        // highest byte of that layout.
        r.byte = (erweitert ? 554 : 180) + 8 * b + c / 8;
        r.reaktion = "Userbereich " + std::to_string(b) + art(c, max) + " ohne Reaktion" +
                     (one ? " (Art nach Standart DB5)" : "");
        pfad = s.User + "[" + std::to_string(b) + "]." + s.U_Quab;
    } else {
        return nein("Bereich unbekannt ");
    }
    r.bit = c % 8;
    r.fehler = " ";
    // Only the symbolic form is cut to 60 characters; byte and bit are set either way.
    r.adresse = sym ? ("\"" + s.DB_Name + "\"." + pfad + "[" + std::to_string(c) + "]").substr(0, 60)
                    : "DB2.DBX " + std::to_string(r.byte) + "." + std::to_string(r.bit);
    return r;
}

std::string sechsstellig(int n) {
    std::string t = std::to_string(n);
    // This pads to six digits, so 70000 becomes "070000" and the reference never meets a number
    // that is too short.
    return std::string(6 - t.size(), '0') + t;
}

TEST(DB2Referenz, JedeSechsstelligeNummerInJedemLayout) {
    SymbolikONE lang = SymbolikONE::Standard();
    // The longer names push symbolic paths past the 60-character cut, so truncation is checked on
    // every accepted number.
    lang.Kanal = "Kanal_mit_20_Zeiche";
    lang.K_VSES = std::string(20, 'x');
    for (const SymbolikONE& namen : {SymbolikONE::Standard(), lang}) {
        for (int layout = 0; layout < 4; ++layout) {
            const DB2Struktur s = GST_DB2(layout);
            int abweichungen = 0;
            // Because e is reused, a field left over from one number shows up as a mismatch on the
            // next.
            DB2Ergebnis e; // one record for all: nothing of a call may stay for the next
            // The loop stops after five mismatches per layout so that one wrong rule cannot flood
            // the output.
            for (int n = 0; n < 1000000 && abweichungen < 5; ++n) {
                const std::string nr = sechsstellig(n);
                rechneDB2(nr, s, namen, e);
                const Ref r = referenz(n, layout, namen);
                // Besides matching the texts, at most one area flag and at most one reaction flag
                // may be set.
                const bool gleich =
                    cp1252ZuUtf8(e.FehlerText) == r.fehler && cp1252ZuUtf8(e.ReaktionText) == r.reaktion &&
                    e.t_SymTxT == r.adresse && e.Fe == (r.byte < 0) && (e.Fe || (e.Kx == r.byte && e.p_Bit == r.bit)) &&
                    e.Kanal + e.Achse + e.User <= 1 && e.VS + e.VSES + e.ES + e.ST + e.GEO1 + e.GEO2 + e.GEO3 <= 1;
                if (!gleich) {
                    ++abweichungen;
                    ADD_FAILURE() << nr << " layout " << layout << ": got [" << cp1252ZuUtf8(e.FehlerText) << "|"
                                  << cp1252ZuUtf8(e.ReaktionText) << "|" << e.t_SymTxT << "] expected [" << r.fehler
                                  << "|" << r.reaktion << "|" << r.adresse << "]";
                }
            }
        }
    }
}

// Within a layout no two accepted numbers share a bit, and the bytes stay in
// the documented ranges; layouts 1..3 agree on every number they all accept.
TEST(DB2Referenz, AdressenSindEindeutigUndImBereich) {
    const SymbolikONE namen = SymbolikONE::Standard();
    std::map<int, std::pair<int, int>> absolut; // number -> (byte, bit) in layout 1
    for (int layout = 0; layout < 4; ++layout) {
        const DB2Struktur s = GST_DB2(layout);
        std::set<std::pair<int, int>> belegt;
        int minByte = 1 << 30, maxByte = -1;
        // This range holds every accepted area, 50..59, 60 and 70; all numbers outside it are
        // refused.
        for (int n = 500000; n < 710000; ++n) {
            const DB2Ergebnis e = rechneDB2(sechsstellig(n), s, namen);
            if (e.Fe) continue;
            EXPECT_TRUE(belegt.insert({e.Kx, e.p_Bit}).second) << n << " layout " << layout;
            minByte = std::min(minByte, e.Kx);
            maxByte = std::max(maxByte, e.Kx);
            // Layout 1 is the reference because it accepts a subset of what layouts 2 and 3
            // accept, so every number it holds must decode the same way in them.
            if (layout == 1) {
                absolut[n] = {e.Kx, e.p_Bit};
            } else if (layout > 1 && absolut.count(n)) {
                EXPECT_EQ(absolut[n], std::make_pair(e.Kx, e.p_Bit)) << n;
            }
        }
        // The maxima come from the user area: 180 + 8*31 + 7 = 435, 554 + 8*31 + 7 = 809, and with
        // ONE's 64 areas 554 + 8*63 + 7 = 1065.
        EXPECT_EQ(minByte, layout == 0 ? 0 : 310) << layout;
        EXPECT_EQ(maxByte, layout == 0 ? 435 : layout == 1 ? 809 : 1065) << layout;
    }
}

} // namespace
