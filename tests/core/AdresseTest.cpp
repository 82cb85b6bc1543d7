// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// The way back: address -> alarm number or safety signal.
#include "core/Adresse.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using namespace quabit;

namespace {

// What the reader made of a text, as one string: the number, the signal's
// name, "null" for an address nothing gives, "!" and the message for no address.
std::string kurz(const AdressErgebnis& a) {
    if (!a.adresse) return "!" + a.fehler;
    if (a.nummer) return nummerText(*a.nummer);
    if (a.signal) return DB18Signalname(*a.signal);
    return "null";
}

struct Fall {
    const char* name;
    const char* text;
    int layout;
    const char* erwartet;
};

std::ostream& operator<<(std::ostream& os, const Fall& f) {
    return os << f.name;
}

class Adressformen : public ::testing::TestWithParam<Fall> {};

TEST_P(Adressformen, WieDasProgrammSieZeigt) {
    const Fall& f = GetParam();
    Adressleser leser(GST_DB2(f.layout), SymbolikONE::Standard());
    EXPECT_EQ(kurz(leser.lies(f.text)), f.erwartet);
}

constexpr const char* kKeine = "!Keine Adresse (erwartet: DB2.DBX Byte.Bit oder DB18.DBX Byte.Bit)";
constexpr const char* kKeineSym =
    "!Keine Adresse (erwartet: DB2.DBX Byte.Bit, DB18.DBX Byte.Bit oder die symbolische Adresse)";

INSTANTIATE_TEST_SUITE_P(
    Rueckweg, Adressformen,
    ::testing::Values(
        Fall{"wie_gezeigt", "DB2.DBX 312.2", 1, "510102"}, Fall{"ohne_leerzeichen", "DB2.DBX312.2", 1, "510102"},
        Fall{"klein", "db2.dbx 312.2", 1, "510102"}, Fall{"gemischt_mit_rand", " \tDb2.DbX  312.2 \r\n", 1, "510102"},
        Fall{"fuehrende_nullen", "DB2.DBX 0312.2", 1, "510102"}, Fall{"alte_struktur", "DB2.DBX 2.2", 0, "510102"},
        Fall{"alte_struktur_achse_1", "DB2.DBX 144.0", 0, "600100"},
        Fall{"absolut_im_symbolischen_layout", "DB2.DBX 312.2", 3, "510102"},
        Fall{"kanal_10_geo1", "DB2.DBX 484.0", 1, "501100"}, Fall{"user_63", "DB2.DBX 1065.7", 2, "706363"},
        // Bits no number of the layout gives.
        Fall{"user_32_nur_sin_one", "DB2.DBX 810.0", 1, "null"},
        Fall{"user_32_bei_sin_one", "DB2.DBX 810.0", 2, "703200"},
        Fall{"hinter_user_31_alte_struktur", "DB2.DBX 436.0", 0, "null"},
        Fall{"vor_kanal_1", "DB2.DBX 309.7", 1, "null"}, Fall{"hinter_user_63", "DB2.DBX 1066.0", 3, "null"},
        Fall{"riesiges_byte", "DB2.DBX 99999999999999.0", 1, "null"},
        // Symbolic: as shown, in any case; a running number beyond the limit gives none.
        Fall{"symbolisch", "\"LBP_AlarmMsgs\".ChanA[1].FDD_RID_5C01xx[2]", 3, "510102"},
        Fall{"symbolisch_klein", "\"lbp_alarmmsgs\".chana[1].fdd_rid_5c01xx[2]", 3, "510102"},
        Fall{"symbolisch_achse", " \"LBP_AlarmMsgs\".AxisA[1].AAFdStop60AAxx[15] ", 3, "600115"},
        Fall{"symbolisch_user", "\"LBP_AlarmMsgs\".UserA[0].A70UUxx[0]", 3, "700000"},
        Fall{"symbolisch_zu_gross", "\"LBP_AlarmMsgs\".ChanA[1].FDD_RID_5C01xx[32]", 3, "null"},
        Fall{"symbolisch_anderer_baustein", "\"Anderer_DB\".ChanA[1].FDD_RID_5C01xx[2]", 3, "null"},
        Fall{"symbolisch_ohne_symbolisches_layout", "\"LBP_AlarmMsgs\".ChanA[1].FDD_RID_5C01xx[2]", 2,
             "!Symbolische Adresse nur bei SIN ONE symbolisch"},
        // DB18 in every layout.
        Fall{"db18", "DB18.DBX 38.0", 1, "SPL_DATA.INSEP[1]"},
        Fall{"db18_klein_ohne_leerzeichen", "db18.dbx117.7", 0, "SPL_DELTA.MARKERSIP[64]"},
        Fall{"db18_markersip", "DB18.DBX 72.0", 3, "SPL_DATA.MARKERSIP[17]"},
        Fall{"db18_davor", "DB18.DBX 37.7", 1, "null"}, Fall{"db18_dahinter", "DB18.DBX 118.0", 1, "null"},
        // No address.
        Fall{"leer", "", 1, kKeine}, Fall{"nummer", "510102", 1, kKeine}, Fall{"ohne_bit", "DB2.DBX 312", 1, kKeine},
        Fall{"bit_8", "DB2.DBX 312.8", 1, kKeine}, Fall{"ohne_byte", "DB2.DBX .2", 1, kKeine},
        Fall{"komma", "DB2.DBX 312,2", 1, kKeine}, Fall{"negativ", "DB2.DBX -1.0", 1, kKeine},
        Fall{"rest_dahinter", "DB2.DBX 312.2x", 1, kKeine}, Fall{"zwei_bits", "DB2.DBX 312.22", 1, kKeine},
        Fall{"byte_zugriff", "DB2.DBB 312", 1, kKeine}, Fall{"anderer_baustein", "DB3.DBX 1.0", 1, kKeine},
        Fall{"nur_anfuehrungszeichen", "\"LBP_AlarmMsgs\"", 3, kKeineSym},
        Fall{"kein_symbol_im_symbolischen_layout", "ChanA[1]", 3, kKeineSym}),
    [](const auto& info) { return std::string(info.param.name); });

// For every number a layout accepts, its address leads back to it, and a bit
// that no number gives leads nowhere; all 1,000,000 numbers in each layout.
TEST(Rueckweg, JedeNummerInJedemLayout) {
    for (int layout = 0; layout < 4; ++layout) {
        SCOPED_TRACE(layout);
        const DB2Struktur s = GST_DB2(layout);
        Adressleser leser(s, SymbolikONE::Standard());
        std::set<std::pair<int, int>> belegt;
        int fehler = 0;
        DB2Ergebnis e;
        for (std::int32_t n = 0; n < 1000000 && fehler < 5; ++n) {
            rechneDB2(nummerText(n), s, SymbolikONE::Standard(), e);
            if (e.Fe) continue;
            belegt.insert({e.Kx, e.p_Bit});
            if (rechneNummer(e.Kx, e.p_Bit, s) != n)
                ++fehler, ADD_FAILURE() << "DB2.DBX " << e.Kx << "." << e.p_Bit << " is not " << n;
            // The text as the program shows it, read back.
            if (leser.lies(e.t_SymTxT).nummer != n) ++fehler, ADD_FAILURE() << e.t_SymTxT << " is not " << n;
        }
        EXPECT_EQ(belegt.size(),
                  layout == 0 ? 144u * 8 + 36 * 8 + 256 * 8 : 180u * 8 + 62 * 8 + (layout == 1 ? 256u : 512u) * 8);
        for (int byte = 0; byte < 1200; ++byte)
            for (int bit = -1; bit <= 8; ++bit) {
                const auto nr = rechneNummer(byte, bit, s);
                EXPECT_EQ(nr.has_value(), belegt.count({byte, bit}) == 1) << byte << "." << bit;
                const auto text = leser.lies("DB2.DBX " + std::to_string(byte) + "." + std::to_string(bit));
                EXPECT_EQ(text.nummer, nr) << byte << "." << bit;
            }
    }
}

// Long names: the program cuts the symbolic address after 60 characters. The
// whole symbol still leads back; the cut one only where no other number's
// cut text is the same.
TEST(Rueckweg, SymbolischMitLangenNamen) {
    SymbolikONE namen = SymbolikONE::Standard();
    namen.DB_Name = "Alarme_der_Maschine1";
    namen.User = "Anwenderbereich_Nr_1";
    namen.U_Quab = "Alarm_Nr10";
    namen.Kanal = "Kanal";
    const DB2Struktur s = GST_DB2(3);
    Adressleser leser(s, namen);
    std::map<std::string, std::set<std::int32_t>> gezeigt;
    std::map<std::int32_t, std::string> ganz;
    for (std::int32_t n = 500000; n < 710000; ++n) {
        const DB2Ergebnis e = rechneDB2(nummerText(n), s, namen);
        if (e.Fe) continue;
        gezeigt[e.t_SymTxT].insert(n);
        haengeSymbolischeAdresseAn(ganz[n], e, namen);
    }
    int geschnitten = 0, eindeutig = 0;
    for (const auto& [n, symbol] : ganz) {
        EXPECT_EQ(leser.lies(symbol).nummer, n) << symbol;
        const std::string kurz = symbol.substr(0, SymTxtMax);
        if (kurz == symbol) continue;
        ++geschnitten;
        const auto& teilen = gezeigt[kurz];
        if (teilen.size() == 1) ++eindeutig;
        EXPECT_EQ(leser.lies(kurz).nummer, teilen.size() == 1 ? std::optional<std::int32_t>(n) : std::nullopt) << kurz;
    }
    // The cut falls into the running number of the user areas: «...[6» is
    // 6 and 60 to 63, «...[12» only 12.
    EXPECT_GT(eindeutig, 0);
    EXPECT_LT(eindeutig, geschnitten);
}

// Every signal of the Safety layout: its address leads back to it.
TEST(Rueckweg, JedesSignal) {
    Adressleser leser(GST_DB2(1), SymbolikONE::Standard());
    std::set<std::pair<int, int>> belegt;
    for (int art = 0; art < SArtAnzahl; ++art)
        for (int element = 1; element <= SElementMax; ++element) {
            const DB18Bit b = rechneDB18(art, element);
            belegt.insert({b.byte, b.bit});
            EXPECT_EQ(rechneSignal(b), (DB18Signal{art, element}));
            const AdressErgebnis a = leser.lies(DB18Adresse(b));
            EXPECT_EQ(a.signal, (DB18Signal{art, element}));
            EXPECT_FALSE(a.nummer);
        }
    for (int byte = 0; byte < 200; ++byte)
        for (int bit = -1; bit <= 8; ++bit)
            EXPECT_EQ(rechneSignal({byte, bit}).has_value(), belegt.count({byte, bit}) == 1) << byte << "." << bit;
    EXPECT_EQ(DB18Signalname({0, 1}), "SPL_DATA.INSEP[1]");
    EXPECT_EQ(DB18Signalname({9, 64}), "SPL_DELTA.MARKERSIP[64]");
}

TEST(Rueckweg, NummerTextSechsstellig) {
    EXPECT_EQ(nummerText(0), "000000");
    EXPECT_EQ(nummerText(42), "000042");
    EXPECT_EQ(nummerText(510102), "510102");
}

} // namespace
