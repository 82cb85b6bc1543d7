#include "core/DB2.h"

#include "core/Fehler.h"
#include "core/Ganzzahl.h"

namespace quabit {

// "ö" is 0xF6 and "ß" 0xDF in Windows-1252; the literals are split so that
// no following letter is read as part of a hex escape.
const std::array<std::string_view, 13> FehlerTexte = {
    " ",
    "Anzahl der eingegebene Zeichen zu klein !",
    "Bereich unbekannt ",
    "Kanalsperre unbekannt ",
    "Achs-/Spindelnummer gr\xF6" "\xDF" "er 31 ",
    "Userbereich ",
    "lf. Nummer zu gro\xDF ",
    "Achs-/Spindelnummer ",
    "Kanal ",
    "Achs-/Spindelnummer = 0 ",
    " nicht bei ExtendAlMsg = FALSE",
    "Userbereich gr\xF6" "\xDF" "er 63",
    " nur bei Sinumerik ONE",
};

const std::array<std::string_view, 2> ArtText = {" - Art : Fehler -", " - Art : Meldung -"};

SymbolikONE SymbolikONE::Standard() {
    return {"LBP_AlarmMsgs", "ChanA", "AxisA", "UserA",
            "FDD_5C00xx", "FDD_RID_5C01xx", "RID_5C02xx", "NCSD_5C03xx",
            "FdStop_1_5C11xx", "FdStop_2_5C12xx", "FdStop_3_5C13xx",
            "AAFdStop60AAxx", "A70UUxx"};
}

DB2Struktur GST_DB2(int index) {
    if (index < 0) index = 0;
    if (index > 3) index = 3;
    DB2Struktur s;
    const bool alt = index == 0;
    s.AlMsg = !alt;
    s.SIN_ONE = index >= 2;
    s.Symbolisch = index == 3;
    s.AByte_Kanal = alt ? 0 : 310;
    s.DByte_Kanal = 18;
    s.AByte_Achse = alt ? 144 : 490;
    s.DByte_Achse = 2;
    s.AByte_User = alt ? 180 : 554;
    s.DByte_User = 8;
    s.mlfNr_VS = 15;
    s.mlfNr_VSES = 31;
    s.mlfNr_ES = 31;
    s.mlfNr_ST = 15;
    s.mlfNr_GEOx = 15;
    s.mlfNr_Achse = 15;
    s.mlfNr_User = 63;
    return s;
}

namespace {

enum Gruppe { G_VS, G_VSES, G_ES, G_ST, G_GEO1, G_GEO2, G_GEO3, G_Keine };

constexpr std::string_view kReaktion[] = {
    " Reaktion : Vorschubsperre ",
    " Reaktion : Vorschub- und Einlesesperre ",
    " Reaktion : Einlesesperre ",
    " Reaktion : NC-Startsperre  ",
    " Reaktion : Vorschubsperre GEO-Achse 1 ",
    " Reaktion : Vorschubsperre GEO-Achse 2 ",
    " Reaktion : Vorschubsperre GEO-Achse 3 ",
};

Gruppe gruppeVon(std::int32_t art) {
    switch (art) {
    case 0: return G_VS;
    case 1: return G_VSES;
    case 2: return G_ES;
    case 3: return G_ST;
    case 11: return G_GEO1;
    case 12: return G_GEO2;
    case 13: return G_GEO3;
    default: return G_Keine;
    }
}

std::int32_t grenzeVon(Gruppe g, const DB2Struktur& s) {
    switch (g) {
    case G_VS: return s.mlfNr_VS;
    case G_VSES: return s.mlfNr_VSES;
    case G_ES: return s.mlfNr_ES;
    case G_ST: return s.mlfNr_ST;
    default: return s.mlfNr_GEOx;
    }
}

// First byte of a group in the channel block: the sizes of the groups above it.
std::int32_t erstesByte(Gruppe g, const DB2Struktur& s) {
    std::int32_t ky = 0;
    for (int i = G_VS; i < g; ++i) ky += (grenzeVon(static_cast<Gruppe>(i), s) + 1) / 8;
    return ky;
}

const std::string& symbolVon(Gruppe g, const SymbolikONE& n) {
    switch (g) {
    case G_VS: return n.K_VS;
    case G_VSES: return n.K_VSES;
    case G_ES: return n.K_ES;
    case G_ST: return n.K_NCST;
    case G_GEO1: return n.K_GEO1;
    case G_GEO2: return n.K_GEO2;
    default: return n.K_GEO3;
    }
}

void setzeGruppe(DB2Ergebnis& e, Gruppe g) {
    e.VS = g == G_VS;
    e.VSES = g == G_VSES;
    e.ES = g == G_ES;
    e.ST = g == G_ST;
    e.GEO1 = g == G_GEO1;
    e.GEO2 = g == G_GEO2;
    e.GEO3 = g == G_GEO3;
}

DB2Ergebnis& ablehnen(DB2Ergebnis& e, std::string text) {
    e.Fe = true;
    e.FehlerText = std::move(text);
    e.ReaktionText = " ";
    e.t_SymTxT.clear();
    return e;
}

std::string zahl(std::int32_t n) { return std::to_string(n); }

} // namespace

DB2Ergebnis rechneDB2(std::string_view nummer, const DB2Struktur& s, const SymbolikONE& namen) {
    DB2Ergebnis e;
    e.StrFeNr = std::string(nummer.substr(0, NummerLaenge));
    if (e.StrFeNr.size() < NummerLaenge) return ablehnen(e, std::string(FehlerTexte[1]));

    std::int32_t d[NummerLaenge];
    for (std::size_t i = 0; i < NummerLaenge; ++i) {
        const char c = e.StrFeNr[i];
        if (c < '0' || c > '9') throw QuabitFehler(keinIntegerText(std::string_view(&e.StrFeNr[i], 1)));
        d[i] = c - '0';
    }
    e.DB_Bereich = 10 * d[0] + d[1];
    e.DB_Art = 10 * d[2] + d[3];
    e.DB_lfNr = 10 * d[4] + d[5];

    // Check 2: the area.
    const std::int32_t bereich = e.DB_Bereich;
    if ((bereich >= 51 && bereich <= 58) || ((bereich == 50 || bereich == 59) && s.AlMsg)) {
        e.Kanal = true;
        e.t_Kz = bereich == 50 ? 10 : bereich - 50;
    } else if (bereich == 50 || bereich == 59) {
        return ablehnen(e, std::string(FehlerTexte[8]) + zahl(bereich == 50 ? 10 : 9) +
                               std::string(FehlerTexte[10]));
    } else if (bereich == 60) {
        e.Achse = true;
    } else if (bereich == 70) {
        e.User = true;
    } else {
        return ablehnen(e, std::string(FehlerTexte[2]));
    }

    const std::int32_t art = e.DB_Art;
    Gruppe gruppe = G_Keine;
    std::int32_t grenze = 0;
    if (e.Kanal) {
        gruppe = gruppeVon(art);
        if (gruppe == G_Keine) return ablehnen(e, std::string(FehlerTexte[3]));
        setzeGruppe(e, gruppe);
        grenze = grenzeVon(gruppe, s);
    } else if (e.Achse) {
        if (art > 31) return ablehnen(e, std::string(FehlerTexte[4]));
        if (art == 0) return ablehnen(e, std::string(FehlerTexte[9]));
        if (art > 18 && !s.AlMsg)
            return ablehnen(e, std::string(FehlerTexte[7]) + zahl(art) + std::string(FehlerTexte[10]));
        grenze = s.mlfNr_Achse;
    } else {
        if (art > 63) return ablehnen(e, std::string(FehlerTexte[11]));
        if (art > 31 && !s.SIN_ONE)
            return ablehnen(e, std::string(FehlerTexte[5]) + zahl(art) + std::string(FehlerTexte[12]));
        grenze = s.mlfNr_User;
    }
    if (e.DB_lfNr > grenze) return ablehnen(e, std::string(FehlerTexte[6]));

    e.p_Byte = e.DB_lfNr / 8;
    e.p_Bit = e.DB_lfNr % 8;
    const std::string_view art_text = ArtText[e.DB_lfNr >= (grenze + 1) / 2 ? 1 : 0];

    std::string adresse;
    if (s.Symbolisch) {
        adresse.reserve(64);
        adresse += '"';
        adresse += namen.DB_Name;
        adresse += "\".";
    }
    if (e.Kanal) {
        e.Kx = (e.t_Kz - 1) * s.DByte_Kanal + s.AByte_Kanal + erstesByte(gruppe, s) + e.p_Byte;
        e.ReaktionText = "Kanal " + zahl(e.t_Kz) + std::string(art_text) + std::string(kReaktion[gruppe]);
        if (s.Symbolisch)
            adresse += namen.Kanal + "[" + zahl(e.t_Kz) + "]." + symbolVon(gruppe, namen) + "[" + zahl(e.DB_lfNr) + "]";
    } else if (e.Achse) {
        e.Kx = (art - 1) * s.DByte_Achse + s.AByte_Achse + e.p_Byte;
        e.ReaktionText = "Achse/Spindel " + zahl(art) + std::string(art_text) +
                         " Reaktion : Vorschub Halt bzw. Spindel-Halt ";
        if (s.Symbolisch)
            adresse += namen.Achse + "[" + zahl(art) + "]." + namen.A_VSSP + "[" + zahl(e.DB_lfNr) + "]";
    } else {
        e.Kx = art * s.DByte_User + s.AByte_User + e.p_Byte;
        e.ReaktionText = "Userbereich " + zahl(art) + std::string(art_text) +
                         (s.SIN_ONE ? " ohne Reaktion (Art nach Standart DB5)" : " ohne Reaktion");
        if (s.Symbolisch)
            adresse += namen.User + "[" + zahl(art) + "]." + namen.U_Quab + "[" + zahl(e.DB_lfNr) + "]";
    }
    if (s.Symbolisch) {
        if (adresse.size() > SymTxtMax) adresse.resize(SymTxtMax);
        e.t_SymTxT = std::move(adresse);
    } else {
        e.t_SymTxT = "DB2.DBX " + zahl(e.Kx) + "." + zahl(e.p_Bit);
    }
    e.FehlerText = std::string(FehlerTexte[0]);
    return e;
}

} // namespace quabit
