// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// Any text typed into the filter field of the window "Alarmliste", in any
// layout, over rows from a *.COM file and a TS file: the rows found are rows
// of the list, each once, in list order; several numbers keep their given
// order, each row once, a number without a row with one of its own.
#include "liste/Alarmliste.h"
#include "liste/Filter.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

namespace {

using namespace quabit;

std::vector<Listenzeile> zeilen(int layout) {
    Alarmliste com;
    com.alarme = {{"700000", "Schutzt\xFCr offen"},
                  {"510102", "K\xFChlmittel leer"},
                  {"700001", "NOT-HALT ausgel\xF6st"},
                  {"400000", "Bereich gibt es nicht"}};
    Alarmliste ts;
    ts.utf8 = true;
    ts.alarme = {{"700010", "Tür ÖFFNEN"}, {"700011", "ДВЕРЬ открыта"}, {"700012", "Straße gesperrt"}};
    std::vector<Listenzeile> z = baueZeilen(com, GST_DB2(layout), SymbolikONE::Standard());
    for (Listenzeile& x : baueZeilen(ts, GST_DB2(layout), SymbolikONE::Standard()))
        z.push_back(std::move(x));
    return z;
}

struct Liste {
    explicit Liste(int layout) : filter(GST_DB2(layout), SymbolikONE::Standard()), zeilen(::zeilen(layout)) {}
    Listenfilter filter;
    std::vector<Listenzeile> zeilen;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
    if (n < 1) return 0;
    const int layout = daten[0] % 4;
    // One filter a layout for the whole run: the symbolic one builds its
    // table (every number of the layout) once.
    static std::array<std::unique_ptr<Liste>, 4> listen;
    if (!listen[layout]) listen[layout] = std::make_unique<Liste>(layout);
    Liste& l = *listen[layout];
    const std::string_view eingabe(reinterpret_cast<const char*>(daten + 1), n - 1);

    const Filterergebnis f = l.filter.filtere(l.zeilen, eingabe);
    if (f.art == Filterart::Nummern) {
        // The given order: every row once, and the list's rows among them are zeilen.
        std::vector<bool> gesehen(l.zeilen.size()), eigeneGesehen(f.eigene.size());
        std::vector<std::uint32_t> ausListe;
        for (const Nummernplatz& p : f.reihe) {
            std::vector<bool>& schon = p.eigene ? eigeneGesehen : gesehen;
            if (p.index >= schon.size() || schon[p.index]) std::abort();
            schon[p.index] = true;
            if (!p.eigene) ausListe.push_back(p.index);
        }
        if (ausListe != f.zeilen) std::abort();
    } else {
        for (std::size_t i = 0; i < f.zeilen.size(); ++i)
            if (f.zeilen[i] >= l.zeilen.size() || (i > 0 && f.zeilen[i] <= f.zeilen[i - 1])) std::abort();
        if (!f.reihe.empty() || !f.eigene.empty()) std::abort();
    }
    if (f.art == Filterart::Alle && f.zeilen.size() != l.zeilen.size()) std::abort();
    if (f.zusatz && f.art != Filterart::Adresse) std::abort();
    if (f.ohneZiel && (f.art != Filterart::Adresse || !f.zeilen.empty() || f.zusatz)) std::abort();
    return 0;
}
