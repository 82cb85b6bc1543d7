// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// The rows of the window "Alarmliste" and its filter field: what a technician
// types, over texts from a *.COM file (Windows-1252) and a TS file (UTF-8).
#include "liste/Filter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace quabit;

// Rows of a *.COM file and of a TS file, one after the other, in layout 1.
std::vector<Listenzeile> beispielZeilen(int layout = 1) {
    Alarmliste com;
    com.alarme = {{"700000", "Schutzt\xFCr offen"},
                  {"510102", "K\xFChlmittel leer"},
                  {"700001", "NOT-HALT ausgel\xF6st"},
                  {"400000", "Bereich gibt es nicht"}};
    Alarmliste ts;
    ts.utf8 = true;
    ts.alarme = {{"700010", "Tür ÖFFNEN"},
                 {"700011", "ДВЕРЬ открыта"},
                 {"700012", "Straße gesperrt"},
                 {"700013", "急停按钮已按下"}};
    const DB2Struktur s = GST_DB2(layout);
    std::vector<Listenzeile> z = baueZeilen(com, s, SymbolikONE::Standard());
    for (Listenzeile& x : baueZeilen(ts, s, SymbolikONE::Standard()))
        z.push_back(std::move(x));
    return z;
}

// The numbers of the rows found, the extra row behind a "+".
std::vector<std::string> nummern(const std::vector<Listenzeile>& zeilen, const Filterergebnis& f) {
    std::vector<std::string> n;
    for (const std::uint32_t i : f.zeilen)
        n.push_back(zeilen[i].nummer);
    if (f.zusatz) n.push_back("+" + f.zusatz->nummer);
    return n;
}

struct FilterFall {
    const char* name;
    const char* eingabe; // UTF-8, as the field gives it
    Filterart art;
    std::vector<std::string> gefunden;
    bool ohneZiel = false;
};

const std::vector<std::string> alle = {"700000", "510102", "700001", "400000", "700010", "700011", "700012", "700013"};

const FilterFall kFaelle[] = {
    {"leer", "", Filterart::Alle, alle},
    {"nur_leerzeichen", "  \t", Filterart::Alle, alle},
    // digits: the number's beginning
    {"ziffern_anfang", "7000", Filterart::Nummer, {"700000", "700001", "700010", "700011", "700012", "700013"}},
    {"ziffern_ganz", "510102", Filterart::Nummer, {"510102"}},
    {"ziffern_mit_rand", " 51 ", Filterart::Nummer, {"510102"}},
    {"ziffern_abgelehnte_nummer", "4", Filterart::Nummer, {"400000"}},
    {"ziffern_zu_viele", "7000001", Filterart::Nummer, {}},
    {"ziffern_nicht_am_anfang", "0102", Filterart::Nummer, {}},
    // words: the text, case aside, umlauts from either encoding
    {"wort_klein", "tür", Filterart::Text, {"700000", "700010"}},
    {"wort_gross_mit_umlaut", "TÜR", Filterart::Text, {"700000", "700010"}},
    {"umlaut_gross_im_text", "öffnen", Filterart::Text, {"700010"}},
    {"umlaut_windows_1252", "KÜHLMITTEL", Filterart::Text, {"510102"}},
    {"gross_im_text", "not-halt", Filterart::Text, {"700001"}},
    {"zwei_woerter_beide_noetig", "offen tür", Filterart::Text, {"700000"}},
    {"wort_im_wort", "ausgel", Filterart::Text, {"700001"}},
    {"kyrillisch", "дверь", Filterart::Text, {"700011"}},
    {"kyrillisch_gross", "ОТКРЫТА", Filterart::Text, {"700011"}},
    {"eszett_als_ss", "STRASSE", Filterart::Text, {"700012"}},
    {"eszett", "straße", Filterart::Text, {"700012"}},
    {"chinesisch", "停按", Filterart::Text, {"700013"}},
    {"nichts", "Spindel", Filterart::Text, {}},
    {"ziffern_und_wort_ist_text", "7000 tür", Filterart::Text, {}},
    {"text_der_abgelehnten", "bereich", Filterart::Text, {"400000"}},
    // an address: the alarm on that bit, also without a row
    {"adresse", "DB2.DBX 312.2", Filterart::Adresse, {"510102"}},
    {"adresse_klein_ohne_leerzeichen", "db2.dbx312.2", Filterart::Adresse, {"510102"}},
    {"adresse_mit_rand", "  Db2.Dbx 554.1 ", Filterart::Adresse, {"700001"}},
    {"adresse_ohne_eintrag", "DB2.DBX 312.3", Filterart::Adresse, {"+510103"}},
    {"db18_signal", "DB18.DBX 38.0", Filterart::Adresse, {"+SPL_DATA.INSEP[1]"}},
    {"db18_klein_ohne_leerzeichen", "db18.dbx111.1", Filterart::Adresse, {"+SPL_DELTA.MARKERSIP[10]"}},
    {"adresse_ohne_nummer", "DB2.DBX 2000.0", Filterart::Adresse, {}, true},
    {"db18_ausserhalb", "DB18.DBX 200.0", Filterart::Adresse, {}, true},
    // the beginning of an address, while it is typed
    {"adressanfang",
     "DB2.DBX 55",
     Filterart::Adressanfang,
     {"700000", "700001", "700010", "700011", "700012", "700013"}},
    {"adressanfang_byte", "db2.dbx 555", Filterart::Adressanfang, {"700010", "700011", "700012", "700013"}},
    {"adressanfang_punkt", "DB2.DBX 312.", Filterart::Adressanfang, {"510102"}},
    {"adressanfang_ohne_byte",
     "DB2.DBX",
     Filterart::Adressanfang,
     {"700000", "510102", "700001", "700010", "700011", "700012", "700013"}},
    {"db18_anfang", "DB18.DBX 3", Filterart::Adressanfang, {}},
    // a symbolic address outside the symbolic layout is text
    {"symbolisch_ausserhalb", "\"LBP_AlarmMsgs\".UserA[0].A70UUxx[0]", Filterart::Text, {}},
};

class Filter : public ::testing::TestWithParam<FilterFall> {};

TEST_P(Filter, Zeilen) {
    const FilterFall& f = GetParam();
    const std::vector<Listenzeile> zeilen = beispielZeilen();
    Listenfilter filter(GST_DB2(1), SymbolikONE::Standard());
    const Filterergebnis e = filter.filtere(zeilen, f.eingabe);
    EXPECT_EQ(e.art, f.art);
    EXPECT_EQ(nummern(zeilen, e), f.gefunden);
    EXPECT_EQ(e.ohneZiel, f.ohneZiel);
}

INSTANTIATE_TEST_SUITE_P(Liste, Filter, ::testing::ValuesIn(kFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// The extra row of an address: the alarm as the layout converts it, the
// signal with its address and description; Enter in the window takes them.
TEST(FilterZusatz, AlarmUndSignal) {
    const std::vector<Listenzeile> zeilen = beispielZeilen();
    Listenfilter filter(GST_DB2(1), SymbolikONE::Standard());
    const Filterergebnis alarm = filter.filtere(zeilen, "DB2.DBX 312.3");
    ASSERT_TRUE(alarm.zusatz);
    EXPECT_EQ(alarm.zusatz->adresse, "DB2.DBX 312.3");
    EXPECT_EQ(alarm.zusatz->art, "Kanal 1 - Art : Fehler - Reaktion : Vorschub- und Einlesesperre ");
    EXPECT_EQ(alarm.zusatz->text, "");
    EXPECT_FALSE(alarm.zusatz->signal);
    const Filterergebnis signal = filter.filtere(zeilen, "DB18.DBX 72.0");
    ASSERT_TRUE(signal.zusatz);
    EXPECT_EQ(signal.zusatz->nummer, "SPL_DATA.MARKERSIP[17]");
    EXPECT_EQ(signal.zusatz->adresse, "DB18.DBX 72.0");
    EXPECT_EQ(signal.zusatz->art, "SPL Anwender : SPL_DATA.MARKERSIP[17]");
    EXPECT_EQ(signal.zusatz->signal, (DB18Signal{4, 17}));
}

// In "SIN ONE symbolisch" the address is the symbolic one: whole (also as
// pasted from the PLC tool, in any case), and its beginning while it is typed.
TEST(FilterSymbolisch, AdresseUndAnfang) {
    const std::vector<Listenzeile> zeilen = beispielZeilen(3);
    EXPECT_EQ(zeilen[1].adresse, "\"LBP_AlarmMsgs\".ChanA[1].FDD_RID_5C01xx[2]");
    Listenfilter filter(GST_DB2(3), SymbolikONE::Standard());
    filter.bereiteVor();
    const struct {
        const char* eingabe;
        Filterart art;
        std::vector<std::string> gefunden;
    } faelle[] = {
        {"\"LBP_AlarmMsgs\".ChanA[1].FDD_RID_5C01xx[2]", Filterart::Adresse, {"510102"}},
        {"\"lbp_alarmmsgs\".chana[1].fdd_rid_5c01xx[2]", Filterart::Adresse, {"510102"}},
        {"\"LBP_AlarmMsgs\".UserA[0].A70UUxx[5]", Filterart::Adresse, {"+700005"}},
        {"\"LBP_AlarmMsgs\".UserA[0].A70UUxx[1",
         Filterart::Adressanfang,
         {"700001", "700010", "700011", "700012", "700013"}},
        {"\"LBP_AlarmMsgs\".Chan", Filterart::Adressanfang, {"510102"}},
        {"DB2.DBX 312.2", Filterart::Adresse, {"510102"}}, // the absolute address of the same bit
        {"DB18.DBX 38.0", Filterart::Adresse, {"+SPL_DATA.INSEP[1]"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        const Filterergebnis e = filter.filtere(zeilen, f.eingabe);
        EXPECT_EQ(e.art, f.art);
        EXPECT_EQ(nummern(zeilen, e), f.gefunden);
    }
}

// Case folding for the filter: the letters of the alphabets alarm texts are
// written in; everything else as it stands.
TEST(OhneFall, Buchstaben) {
    const struct {
        const char* text;
        const char* gefaltet;
    } faelle[] = {
        {"", ""},
        {"Not-Halt X1", "not-halt x1"},
        {"ÄÖÜ äöü", "äöü äöü"},
        {"ÀÉÎÕØÞ × ÷", "àéîõøþ × ÷"},
        {"Straße STRASSE ẞ", "strasse strasse ss"},
        {"ŁÓDŹ Żółć Œ Ÿ İ", "łódź żółć œ ÿ i"},
        {"ДВЕРЬ Ёлка ЇҐ", "дверь ёлка їґ"},
        {"ΣΟΦΊΑ Άλφα", "σοφία άλφα"},
        {"急停按钮", "急停按钮"},
        {"kaputt \xFF\xC3 Ende", "kaputt \xFF\xC3 ende"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(ohneFall(f.text), f.gefaltet) << f.text;
}

// The rows: texts in UTF-8 whichever file they came from; a refused number
// has no address and its message in the reaction's column.
TEST(Zeilen, AusDerListe) {
    Alarmliste com;
    com.alarme = {{"700000", "T\xFCr"}, {"603200", "Achse 32"}};
    const std::vector<Listenzeile> z = baueZeilen(com, GST_DB2(0), SymbolikONE::Standard());
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[0].adresse, "DB2.DBX 180.0");
    EXPECT_EQ(z[0].text, "Tür");
    EXPECT_EQ(z[0].suchText, "tür");
    EXPECT_FALSE(z[0].abgelehnt);
    EXPECT_EQ(z[1].adresse, "");
    EXPECT_EQ(z[1].art, "Achs-/Spindelnummer größer 31 ");
    EXPECT_TRUE(z[1].abgelehnt);
}

// A list being built stops when asked to (the window closed, another file chosen).
TEST(Zeilen, Abbruch) {
    Alarmliste l;
    for (int i = 0; i < 5000; ++i)
        l.alarme.push_back({std::to_string(700000 + i % 1000), "x"});
    std::atomic<bool> abbruch{false};
    EXPECT_EQ(baueZeilen(l, GST_DB2(1), SymbolikONE::Standard(), &abbruch).size(), 5000u);
    abbruch = true;
    EXPECT_LT(baueZeilen(l, GST_DB2(1), SymbolikONE::Standard(), &abbruch).size(), 5000u);
}

} // namespace
