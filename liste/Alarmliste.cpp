#include "liste/Alarmliste.h"

#include "core/Text1252.h"

#include <unordered_map>

namespace quabit {
namespace {

bool sechsZiffern(std::string_view s) {
    return s.size() == NummerLaenge && s.find_first_not_of("0123456789") == std::string_view::npos;
}

} // namespace

std::vector<Alarmtext> zusammenfassen(const std::vector<Alarmtext>& eintraege) {
    std::vector<Alarmtext> liste;
    std::unordered_map<std::string, std::size_t> stelle; // number -> its place in the list
    for (const Alarmtext& e : eintraege) {
        if (!sechsZiffern(e.nummer)) continue;
        const auto [s, neu] = stelle.try_emplace(e.nummer, liste.size());
        if (neu)
            liste.push_back(e);
        else
            liste[s->second].text += e.text;
    }
    return liste;
}

Alarmliste leseAlarmliste(const std::string& pfad) {
    AlarmtextDatei d = leseAlarmtexte(pfad);
    Alarmliste l;
    l.vorhanden = d.vorhanden;
    l.utf8 = d.utf8;
    l.alarme = zusammenfassen(d.eintraege);
    return l;
}

std::string_view adresseOderFehler(const DB2Ergebnis& e) {
    return e.Fe ? std::string_view(e.FehlerText) : std::string_view(e.t_SymTxT);
}

void haengeCsvFeldAn(std::string& out, std::string_view text, bool utf8) {
    std::string u;
    if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos) u = "'";
    u += utf8 ? std::string(text) : cp1252ZuUtf8(text);
    if (u.find_first_of(";\"\t\r\n") == std::string::npos) {
        out += u;
        return;
    }
    out += '"';
    for (const char c : u) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

void haengeCsvZeileAn(std::string& out, std::string_view nummer, std::string_view adresse, std::string_view art,
                      std::string_view text, bool textUtf8) {
    haengeCsvFeldAn(out, nummer);
    out += ';';
    haengeCsvFeldAn(out, adresse);
    out += ';';
    haengeCsvFeldAn(out, art);
    out += ';';
    haengeCsvFeldAn(out, text, textUtf8);
    out += "\r\n";
}

void schreibeCsv(const Alarmliste& liste, const DB2Struktur& s, const SymbolikONE& namen,
                 const std::function<void(std::string_view)>& schreibe) {
    schreibe(CsvKopf);
    DB2Ergebnis e;
    std::string zeile;
    for (const Alarmtext& a : liste.alarme) {
        rechneDB2(a.nummer, s, namen, e);
        zeile.clear();
        haengeCsvZeileAn(zeile, a.nummer, adresseOderFehler(e), e.ReaktionText, a.text, liste.utf8);
        schreibe(zeile);
    }
}

} // namespace quabit
