// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "quabit/ablauf/ListenAnzeige.h"

#include "core/Text1252.h"
#include "platform/Datei.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace quabit {
namespace {

// 100000 -> "100.000", as German lists write it.
std::string tausender(std::size_t n) {
    // Groups digits from the right: i starts at the string's length and steps down by three while
    // more than three digits lie to its left. Inserting at i - 3 leaves the positions before it
    // unchanged, so the next index still holds. Example "1234567": a dot at 4 gives "1234.567", a
    // dot at 1 gives "1.234.567", then i is 1 and the loop ends.
    std::string z = std::to_string(n);
    for (std::size_t i = z.size(); i > 3; i -= 3)
        z.insert(i - 3, 1, '.');
    return z;
}

// Singular only for exactly one; 0 gives "0 Alarme".
std::string alarme(std::size_t n) {
    return tausender(n) + (n == 1 ? " Alarm" : " Alarme");
}

// The name of the file without its folder, either separator.
std::string dateiname(const std::string& pfad) {
    // A path that ends in a separator gives an empty name.
    const std::size_t s = pfad.find_last_of("/\\");
    return s == std::string::npos ? pfad : pfad.substr(s + 1);
}

constexpr std::string_view KeineDatei =
    "Keine Fehlertextdatei gewählt. Bitte unter Einstellungen eine Datei laden (*.COM oder TS-Alarmtexte).";

} // namespace

// SIN_Art 0..3 is used as it is; any other value (as in "Safety") is matched against the four DB2
// layouts, and with no match the list falls back to 1.
int listenLayout(int SIN_Art, const DB2Struktur& inKraft) {
    if (SIN_Art >= 0 && SIN_Art <= 3) return SIN_Art;
    for (int i = 0; i <= 3; ++i)
        if (GST_DB2(i) == inKraft) return i;
    return 1;
}

std::string layoutName(int layout) {
    static constexpr std::array<std::string_view, 4> namen = {"alte Struktur", "neue Struktur", "SIN ONE",
                                                              "SIN ONE symbolisch"};
    // Clamped, so -1 shows "alte Struktur" and 7 "SIN ONE symbolisch" instead of reading past the
    // array.
    return std::string(namen[static_cast<std::size_t>(std::clamp(layout, 0, 3))]);
}

ListenQuelle listenQuelle(const std::string& Pfad_Fe) {
    ListenQuelle q;
    // An existing file is listed whatever its length; hinweis stays empty then.
    if (platform::dateiExistiert(Pfad_Fe)) {
        q.pfad = Pfad_Fe;
        return q;
    }
    // As in the main window: a path of 8 characters or fewer is the placeholder.
    if (utf8Zeichen(Pfad_Fe) <= 8)
        q.hinweis = KeineDatei;
    else
        q.hinweis = "Die Fehlertextdatei " + kuerzeZitat(Pfad_Fe, 260) +
                    " ist nicht mehr erreichbar. Bitte unter Einstellungen eine Datei laden.";
    // Without a file, pfad stays empty and hinweis is set; the path in it is shortened by
    // kuerzeZitat to 260.
    return q;
}

std::string ladeZeile(const std::string& pfad) {
    return dateiname(pfad) + " wird gelesen …";
}

std::string listenZeile(const std::string& pfad, const std::vector<Listenzeile>& zeilen, const std::string& eingabe,
                        const Filterergebnis& f) {
    switch (f.art) {
    case Filterart::Alle:
        if (zeilen.empty()) return dateiname(pfad) + " enthält keine Alarme.";
        return alarme(zeilen.size()) + " aus " + dateiname(pfad);
    // The address text comes from the typed input, not from the row, so it reads as the technician
    // wrote it.
    case Filterart::Adresse: {
        // The address as typed, without the blanks around it.
        const std::size_t a = eingabe.find_first_not_of(" \t"), b = eingabe.find_last_not_of(" \t");
        // Input of blanks only leaves a at npos and keeps eingabe unchanged; " E1 " has a = 1, b =
        // 2 and gives "E1".
        const std::string adresse = a == std::string::npos ? eingabe : eingabe.substr(a, b - a + 1);
        // Checked in this order: no target, a safety signal, an alarm the file lacks, then the
        // first matching row, which needs f.zeilen to hold at least one row.
        if (f.ohneZiel) return "Zu " + adresse + " gehört weder ein Alarm noch ein Sicherheitssignal.";
        if (f.zusatz && f.zusatz->signal) return adresse + ": Sicherheitssignal " + f.zusatz->nummer;
        if (f.zusatz) return adresse + ": Alarm " + f.zusatz->nummer + ", ohne Eintrag in " + dateiname(pfad);
        return adresse + ": Alarm " + zeilen[f.zeilen.front()].nummer + " aus " + dateiname(pfad);
    }
    case Filterart::Nummern: {
        // Counted by the numbers asked for: those the file has, those it has not.
        const std::size_t alle = f.reihe.size(), ohne = f.eigene.size();
        // An empty reihe means no six-digit number was typed.
        if (alle == 0) return "Keine vollständige Nummer: eine Nummer hat sechs Ziffern.";
        // Example: 5 numbers asked for, 2 missing from the file, gives "5 Nummern: 3 aus X, 2 ohne
        // Eintrag".
        std::string z = tausender(alle) + (alle == 1 ? " Nummer: " : " Nummern: ") + tausender(alle - ohne) + " aus " +
                        dateiname(pfad);
        if (ohne > 0) z += ", " + tausender(ohne) + " ohne Eintrag";
        return z;
    }
    default:
        // Other filters count matches against all rows: 12 out of 100000 gives "12 von 100.000
        // Alarmen".
        return tausender(f.zeilen.size()) + " von " + tausender(zeilen.size()) +
               (zeilen.size() == 1 ? " Alarm" : " Alarmen");
    }
}

std::string uebernahmeZeile(const Listenzeile& z, bool safety) {
    const std::string adresse = z.adresse.empty() ? std::string() : z.adresse + " in der Zwischenablage, ";
    if (z.signal) return adresse + z.nummer + (safety ? " im Hauptfenster" : " unter „Safety“ gewählt");
    return adresse + z.nummer + (safety ? " im Nummernfeld des Hauptfensters" : " im Hauptfenster");
}

// The width is capped first, so the clamp's upper bound never falls below its lower one; the same
// holds for the height in the fallback.
Rechteck listenPlatz(const Rechteck& haupt, const Rechteck& schirm, int breite, int hoehe, int mindestHoehe) {
    constexpr int Abstand = 8;
    Rechteck r;
    r.breite = std::min(breite, schirm.breite);
    r.x = std::clamp(haupt.x, schirm.x, schirm.x + schirm.breite - r.breite);
    const int unten = schirm.y + schirm.hoehe - (haupt.y + haupt.hoehe + Abstand);
    const int oben = haupt.y - Abstand - schirm.y;
    // Below when the whole height fits there; else, when it does not fit above either, the side
    // with more room, ties going below. Example: screen 0..1000, main window at y 100, height 300,
    // list 600 high: unten 592, oben 92, so below, 592 high at y 408.
    const bool darunter = unten >= hoehe || (oben < hoehe && unten >= oben);
    const int platz = darunter ? unten : oben;
    if (platz >= std::min(hoehe, mindestHoehe)) {
        r.hoehe = std::min(hoehe, platz);
        r.y = darunter ? haupt.y + haupt.hoehe + Abstand : haupt.y - Abstand - r.hoehe;
    } else {
        r.hoehe = std::min(hoehe, schirm.hoehe);
        r.y = std::clamp(haupt.y, schirm.y, schirm.y + schirm.hoehe - r.hoehe);
    }
    return r;
}

// Size first, then position: a window wider than the area gets its width and the area's left edge;
// one at x 1800, 400 wide, on a 1920-wide area moves to x 1520.
Rechteck imSchirm(const Rechteck& wunsch, const Rechteck& schirm) {
    Rechteck r;
    r.breite = std::min(wunsch.breite, schirm.breite);
    r.hoehe = std::min(wunsch.hoehe, schirm.hoehe);
    r.x = std::clamp(wunsch.x, schirm.x, schirm.x + schirm.breite - r.breite);
    r.y = std::clamp(wunsch.y, schirm.y, schirm.y + schirm.hoehe - r.hoehe);
    return r;
}

} // namespace quabit
