// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "quabit/ablauf/Anzeige.h"

#include "core/DB18.h"
#include "core/Text1252.h"
#include "platform/Datei.h"
#include "reffiles/Symbolsuche.h"

namespace quabit {
namespace {

std::string nichtErreichbar(const std::string& pfad) {
    // The path may come from a hand-edited Quabit.ini, of any length.
    constexpr std::size_t PfadMax = 260;
    return "Die Datei \n\r" + kuerzeZitat(pfad, PfadMax) + "\n\rist nicht mehr erreichbar";
}

} // namespace

NrAnzeige nrAnzeige(std::string_view nummer, const DB2Struktur& s, const SymbolikONE& symbolik) {
    const DB2Ergebnis r = rechneDB2(nummer, s, symbolik);
    NrAnzeige a;
    a.rot = r.Fe;
    a.adresse = r.t_SymTxT;
    a.fehlerZeile = r.Fe ? r.FehlerText : " ";
    a.artZeile = r.Fe ? " " : r.ReaktionText;
    a.nummer = r.StrFeNr;
    return a;
}

int strukturIndex(const DB2Struktur& s) {
    for (int i = 0; i < 4; ++i)
        if (GST_DB2(i) == s) return i;
    return -1;
}

void merkeGewandelt(Verlauf& v, const NrAnzeige& a, const DB2Struktur& s) {
    if (a.rot || a.adresse.empty()) return;
    merkeNummer(v, a.nummer, strukturIndex(s));
}

TextAnzeige textAnzeige(const std::string& pfad, const std::string& nummer) {
    TextAnzeige a;
    if (pfad.empty()) {
        a.zeile = " ";
        return a;
    }
    if (!platform::dateiExistiert(pfad)) {
        // The placeholder is 8 characters long: no box for it.
        if (utf8Zeichen(pfad) > 8) a.meldung = nichtErreichbar(pfad);
        a.platzhalter = true;
        // Never the text of the number before: the new number without a text
        // when the box says why, else blank as with no file chosen.
        a.zeile = a.meldung ? nummer + "   " : std::string(" ");
        return a;
    }
    // Shown while the file is read, and kept when reading fails.
    a.zeile = nummer + "   ";
    a.suchen = true;
    return a;
}

std::string textZeile(const std::string& nummer, const TextErgebnis& t) {
    return t.gefunden ? cp1252ZuUtf8(nummer + "   ") + einzeilig(textUtf8(t))
                      : std::string("Kein Text zur Nummer gefunden");
}

SymbolAnzeige symbolAnzeige(const std::string& pfad, int art, int element) {
    SymbolAnzeige a;
    if (utf8Zeichen(pfad) <= 10) return a;
    if (!platform::dateiExistiert(pfad)) {
        a.meldung = nichtErreichbar(pfad);
        a.platzhalter = true;
        a.zeile = "Symbolik aus SPF : ";
        a.knopf = false;
        return a;
    }
    const SymbolErgebnis s = sucheSymbol(pfad, DB18Variable(art, element));
    switch (s.ausgang) {
    case SymbolAusgang::Gefunden:
        a.zeile = s.symbol;
        a.knopf = true;
        break;
    case SymbolAusgang::NichtDefiniert:
        a.zeile = "Keine Symbolik vorhanden";
        a.knopf = false;
        break;
    case SymbolAusgang::KeineDefinition:
    case SymbolAusgang::Fehlt: break;
    }
    return a;
}

} // namespace quabit
