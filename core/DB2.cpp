// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "core/DB2.h"

#include "core/Fehler.h"
#include "core/Ganzzahl.h"

#include <charconv>
#include <type_traits>

namespace quabit {

// "ö" is 0xF6 and "ß" 0xDF in Windows-1252; the literals are split so that
// no following letter is read as part of a hex escape.
// clang-format off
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
// clang-format on

const std::array<std::string_view, 2> ArtText = {" - Art : Fehler -", " - Art : Meldung -"};

// Each of the thirteen fields is filled through its member pointer in SymbolNamen, so the defaults
// come from that one table.
SymbolikONE SymbolikONE::Standard() {
    SymbolikONE s;
    for (const SymbolName& n : SymbolNamen)
        s.*n.feld = n.standard;
    return s;
}

// Index 0 sets the block starts 0/144/180 with AlMsg off. Indices 1 to 3 share 310/490/554 with
// AlMsg on; 2 and 3 also set SIN_ONE, and only 3 sets Symbolisch.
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
    // A limit is the highest running number of a group, so it spans (limit + 1) / 8 bytes. The
    // channel groups give 2 + 4 + 4 + 2 + 3 * 2 = 18 bytes, which equals DByte_Kanal.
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

// The enum order is the order of the groups' bytes inside a channel block. erstesByte and
// rechneNummer walk it, kReaktion is indexed by it, and G_Keine ends it.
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

// DB_Art of each group.
constexpr std::int32_t kGruppenArt[] = {0, 1, 2, 3, 11, 12, 13};

// Only DB_Art 0 to 3 and 11 to 13 name a channel group; every other value is refused as an unknown
// channel lock.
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
    // Example with the limits 15/31/31/15/15: G_ES starts at byte 2 + 4 = 6 and G_GEO2 at 2 + 4 +
    // 4 + 2 + 2 = 14.
    for (int i = G_VS; i < g; ++i)
        ky += (grenzeVon(static_cast<Gruppe>(i), s) + 1) / 8;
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

// The first flag that is set wins. Only accepted channel results, where setzeGruppe set exactly
// one flag, are passed here.
Gruppe gruppeVon(const DB2Ergebnis& e) {
    return e.VS ? G_VS : e.VSES ? G_VSES : e.ES ? G_ES : e.ST ? G_ST : e.GEO1 ? G_GEO1 : e.GEO2 ? G_GEO2 : G_GEO3;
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

void haengeZahlAn(std::string& t, std::int32_t n) {
    // Twelve bytes hold any int32, which needs at most 11 characters with its sign.
    char puffer[12];
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, n);
    t.append(puffer, r.ptr);
}

// Replaces t with the parts concatenated, writing integers through to_chars and appending
// everything else as text. Clearing first keeps t's capacity for batch reuse.
template <class... Teile> void setze(std::string& t, const Teile&... teile) {
    t.clear();
    (
        [&t](const auto& teil) {
            if constexpr (std::is_integral_v<std::decay_t<decltype(teil)>>)
                haengeZahlAn(t, teil);
            else
                t.append(teil);
        }(teile),
        ...);
}

// The caller writes FehlerText first, in the same comma expression, and then calls this to mark
// the refusal.
void ablehnen(DB2Ergebnis& e) {
    e.Fe = true;
    e.ReaktionText.assign(" ");
    e.t_SymTxT.clear();
}

} // namespace

DB2Ergebnis rechneDB2(std::string_view nummer, const DB2Struktur& s, const SymbolikONE& namen) {
    DB2Ergebnis e;
    rechneDB2(nummer, s, namen, e);
    return e;
}

void rechneDB2(std::string_view nummer, const DB2Struktur& s, const SymbolikONE& namen, DB2Ergebnis& e) {
    // Every field is reset here so that a reused record keeps nothing from the previous number,
    // whichever return is taken.
    e.Fe = false;
    e.t_SymTxT.clear();
    e.StrFeNr.assign(nummer.substr(0, NummerLaenge));
    e.DB_Bereich = e.DB_Art = e.DB_lfNr = 0;
    e.Kanal = e.Achse = e.User = false;
    setzeGruppe(e, G_Keine);
    e.t_Kz = e.Kx = e.p_Byte = e.p_Bit = 0;
    // Text shorter than six characters is refused without throwing; only a non-digit among six
    // throws.
    if (e.StrFeNr.size() < NummerLaenge) return setze(e.FehlerText, FehlerTexte[1]), ablehnen(e);

    std::int32_t d[NummerLaenge];
    for (std::size_t i = 0; i < NummerLaenge; ++i) {
        const char c = e.StrFeNr[i];
        // The exception quotes only the offending character.
        if (c < '0' || c > '9') throw QuabitFehler(keinIntegerText(std::string_view(&e.StrFeNr[i], 1)));
        d[i] = c - '0';
    }
    // The six digits form three pairs. Example: "521203" gives area 52, kind 12 and running number
    // 3.
    e.DB_Bereich = 10 * d[0] + d[1];
    e.DB_Art = 10 * d[2] + d[3];
    e.DB_lfNr = 10 * d[4] + d[5];

    // Check 2: the area.
    const std::int32_t bereich = e.DB_Bereich;
    // Areas 51 to 58 are channels 1 to 8 in every layout. Area 59 is channel 9 and area 50 is
    // channel 10, but only when AlMsg is set.
    if ((bereich >= 51 && bereich <= 58) || ((bereich == 50 || bereich == 59) && s.AlMsg)) {
        e.Kanal = true;
        e.t_Kz = bereich == 50 ? 10 : bereich - 50;
    } else if (bereich == 50 || bereich == 59) {
        // Without AlMsg, area 50 or 59 is refused and the channel (10 or 9) is named in the text.
        return setze(e.FehlerText, FehlerTexte[8], bereich == 50 ? 10 : 9, FehlerTexte[10]), ablehnen(e);
    } else if (bereich == 60) {
        e.Achse = true;
    } else if (bereich == 70) {
        e.User = true;
    } else {
        return setze(e.FehlerText, FehlerTexte[2]), ablehnen(e);
    }

    const std::int32_t art = e.DB_Art;
    Gruppe gruppe = G_Keine;
    std::int32_t grenze = 0;
    if (e.Kanal) {
        gruppe = gruppeVon(art);
        if (gruppe == G_Keine) return setze(e.FehlerText, FehlerTexte[3]), ablehnen(e);
        setzeGruppe(e, gruppe);
        grenze = grenzeVon(gruppe, s);
    } else if (e.Achse) {
        // For an axis the kind is the axis number. The checks run in this order, so 0 and values
        // above 31 get their own texts before the AlMsg limit of 18 applies.
        if (art > 31) return setze(e.FehlerText, FehlerTexte[4]), ablehnen(e);
        if (art == 0) return setze(e.FehlerText, FehlerTexte[9]), ablehnen(e);
        if (art > 18 && !s.AlMsg) return setze(e.FehlerText, FehlerTexte[7], art, FehlerTexte[10]), ablehnen(e);
        grenze = s.mlfNr_Achse;
    } else {
        if (art > 63) return setze(e.FehlerText, FehlerTexte[11]), ablehnen(e);
        // User areas 0 to 31 exist in every layout; areas 32 to 63 exist only with SIN_ONE.
        if (art > 31 && !s.SIN_ONE) return setze(e.FehlerText, FehlerTexte[5], art, FehlerTexte[12]), ablehnen(e);
        grenze = s.mlfNr_User;
    }
    if (e.DB_lfNr > grenze) return setze(e.FehlerText, FehlerTexte[6]), ablehnen(e);

    e.p_Byte = e.DB_lfNr / 8;
    e.p_Bit = e.DB_lfNr % 8;
    // The lower half of a group's running numbers is of the error kind and the upper half of the
    // message kind. With limit 15, numbers 0 to 7 are errors and 8 to 15 messages.
    const std::string_view artText = ArtText[e.DB_lfNr >= (grenze + 1) / 2 ? 1 : 0];
    if (e.Kanal) {
        // Example "521203" with GST_DB2(1): (2 - 1) * 18 + 310 + 14 + 0 gives Kx 342, and with
        // p_Bit 3 the address is "DB2.DBX 342.3".
        e.Kx = (e.t_Kz - 1) * s.DByte_Kanal + s.AByte_Kanal + erstesByte(gruppe, s) + e.p_Byte;
        setze(e.ReaktionText, "Kanal ", e.t_Kz, artText, kReaktion[gruppe]);
    } else if (e.Achse) {
        // Axis 1 starts at AByte_Achse. User areas in the next branch count from 0, so they have
        // no -1.
        e.Kx = (art - 1) * s.DByte_Achse + s.AByte_Achse + e.p_Byte;
        setze(e.ReaktionText, "Achse/Spindel ", art, artText, " Reaktion : Vorschub Halt bzw. Spindel-Halt ");
    } else {
        e.Kx = art * s.DByte_User + s.AByte_User + e.p_Byte;
        setze(e.ReaktionText, "Userbereich ", art, artText,
              s.SIN_ONE ? " ohne Reaktion (Art nach Standart DB5)" : " ohne Reaktion");
    }
    std::string& a = e.t_SymTxT;
    if (s.Symbolisch) {
        haengeSymbolischeAdresseAn(a, e, namen);
        // Only the symbolic text is cut to 60 characters; haengeSymbolischeAdresseAn gives the
        // whole symbol.
        if (a.size() > SymTxtMax) a.resize(SymTxtMax);
    } else {
        setze(a, "DB2.DBX ", e.Kx, ".", e.p_Bit);
    }
    // FehlerText is set last, to " ", and only on this accepting path.
    e.FehlerText.assign(FehlerTexte[0]);
}

// With the default names, "521203" gives "LBP_AlarmMsgs".ChanA[2].FdStop_2_5C12xx[3]. Axes and
// user areas are indexed by DB_Art.
void haengeSymbolischeAdresseAn(std::string& a, const DB2Ergebnis& e, const SymbolikONE& namen) {
    a.append("\"").append(namen.DB_Name).append("\".");
    if (e.Kanal) {
        a.append(namen.Kanal).append("[");
        haengeZahlAn(a, e.t_Kz);
        a.append("].").append(symbolVon(gruppeVon(e), namen));
    } else if (e.Achse) {
        a.append(namen.Achse).append("[");
        haengeZahlAn(a, e.DB_Art);
        a.append("].").append(namen.A_VSSP);
    } else {
        a.append(namen.User).append("[");
        haengeZahlAn(a, e.DB_Art);
        a.append("].").append(namen.U_Quab);
    }
    a.append("[");
    haengeZahlAn(a, e.DB_lfNr);
    a.append("]");
}

std::optional<std::int32_t> rechneNummer(std::int32_t byte, std::int32_t bit, const DB2Struktur& s) {
    if (bit < 0 || bit > 7 || byte < 0) return std::nullopt;
    // The areas lie in the order channels, axes, user areas; which of their
    // blocks the layout accepts is left to the conversion below.
    std::int32_t bereich = 0, art = 0, lf = 0;
    // The user block is tested first, then axes, then channels, so the first block start at or
    // below the byte decides. A zero block size skips that area.
    if (byte >= s.AByte_User && s.DByte_User > 0) {
        bereich = 70;
        art = (byte - s.AByte_User) / s.DByte_User;
        // Example with GST_DB2(1): byte 563, bit 1 gives offset 9, so art 9 / 8 = 1 and lf 9 % 8 *
        // 8 + 1 = 9, giving number 700109.
        lf = (byte - s.AByte_User) % s.DByte_User * 8 + bit;
    } else if (byte >= s.AByte_Achse && s.DByte_Achse > 0) {
        bereich = 60;
        art = (byte - s.AByte_Achse) / s.DByte_Achse + 1;
        lf = (byte - s.AByte_Achse) % s.DByte_Achse * 8 + bit;
    } else if (byte >= s.AByte_Kanal && s.DByte_Kanal > 0) {
        const std::int32_t kanal = (byte - s.AByte_Kanal) / s.DByte_Kanal + 1;
        // The area codes cover only ten channels.
        if (kanal > 10) return std::nullopt;
        bereich = kanal == 10 ? 50 : 50 + kanal;
        std::int32_t imBlock = (byte - s.AByte_Kanal) % s.DByte_Kanal;
        Gruppe g = G_VS;
        // The group is found by subtracting each group's byte count in enum order until the byte
        // falls inside one. A byte past all groups is refused.
        for (; g != G_Keine; g = static_cast<Gruppe>(g + 1)) {
            const std::int32_t bytes = (grenzeVon(g, s) + 1) / 8;
            if (imBlock < bytes) break;
            imBlock -= bytes;
        }
        if (g == G_Keine) return std::nullopt;
        art = kGruppenArt[g];
        lf = imBlock * 8 + bit;
    } else {
        return std::nullopt;
    }
    // Both kind and running number must fit in two digits.
    if (art > 99 || lf > 99) return std::nullopt;
    const std::int32_t nummer = bereich * 10000 + art * 100 + lf;
    // Only a number the conversion accepts, with exactly this bit, is the way back.
    char text[NummerLaenge];
    // Writes the number as six digits from the right, which keeps the leading zeros.
    for (std::int32_t i = NummerLaenge - 1, n = nummer; i >= 0; --i, n /= 10)
        text[i] = static_cast<char>('0' + n % 10);
    DB2Struktur absolut = s;
    absolut.Symbolisch = false; // the names play no part in byte and bit
    // The text has six digits, so this call cannot throw. It refuses what the layout refuses
    // (areas 50 and 59 without AlMsg, axes above 18, user areas above 31, running numbers above a
    // limit) and confirms that byte and bit match.
    const DB2Ergebnis e = rechneDB2(std::string_view(text, NummerLaenge), absolut, SymbolikONE{});
    if (e.Fe || e.Kx != byte || e.p_Bit != bit) return std::nullopt;
    return nummer;
}

} // namespace quabit
