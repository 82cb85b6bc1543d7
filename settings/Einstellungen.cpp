// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "settings/Einstellungen.h"

#include "core/Fehler.h"
#include "core/Ganzzahl.h"
#include "core/Text1252.h"
#include "core/Version.h"
#include "platform/Datei.h"
#include "settings/IniDatei.h"
#include "settings/Schluessel.h"
#include "settings/VerlaufIni.h"

#include <algorithm>

namespace quabit {
namespace {

// Marks the file hidden when the operation ends, also through an error.
struct VersteckeAmEnde {
    // The path to hide, held in the guard so the destructor still has it when the function that
    // set the guard returns or throws.
    std::string pfad;
    // Runs on a normal return and on unwinding from a thrown QuabitFehler, so the file is hidden
    // after each read or write that set this guard up.
    ~VersteckeAmEnde() { platform::versteckeDatei(pfad); }
};

std::string nichtSchreibbar(const std::string& pfad) {
    return "In " + pfad + " kann nicht geschrieben werden";
}

// Reads the file for an operation that only reads; a missing file reads as empty.
ini::IniDatei leseIni(const std::string& pfad) {
    std::string inhalt;
    if (platform::dateiExistiert(pfad)) {
        // Only an existing file is read, so an empty IniDatei stands for a missing file; any
        // nonzero read error becomes a QuabitFehler with the platform's text instead.
        if (const int fehler = platform::leseDateiGanz(pfad, inhalt))
            throw QuabitFehler(platform::lesefehlerText(pfad, fehler));
    }
    return ini::IniDatei(std::move(inhalt));
}

std::string_view leseRoh(const ini::IniDatei& ini, const SchluesselEintrag& s) {
    // A key the file lacks gives the table's leseStandard, so callers always get a value.
    return ini.lies(s.sektion, s.name).value_or(s.leseStandard);
}

std::string leseText(const ini::IniDatei& ini, Schluessel s) {
    return std::string(leseRoh(ini, eintragVon(s)));
}

std::int32_t leseZahl(const ini::IniDatei& ini, Schluessel s) {
    return leseGanzzahl(leseRoh(ini, eintragVon(s)));
}

void leseSymbolik(const ini::IniDatei& ini, SymbolikONE& ziel) {
    for (const SchluesselEintrag& s : kSchluessel) {
        // Only table entries with a member pointer in feld are symbol names; each value goes into
        // the SymbolikONE member it points to.
        if (!s.feld) continue;
        std::string wert(leseRoh(ini, s));
        // Values longer than MaxLaenge bytes are cut to MaxLaenge bytes.
        if (wert.size() > SymbolikONE::MaxLaenge) wert.resize(SymbolikONE::MaxLaenge);
        ziel.*(s.feld) = std::move(wert);
    }
}

// The start-up read's steps on the file's content.
void leseEinstellungen(const ini::IniDatei& ini, Einstellungen& e, EinstellungenAnzeige& anzeige) {
    e.Pos_x = leseZahl(ini, Schluessel::Pos_x);
    e.Pos_y = leseZahl(ini, Schluessel::Pos_y);
    e.Pos_save = leseZahl(ini, Schluessel::Pos_save);
    e.SIN_Art = leseZahl(ini, Schluessel::SIN_Art);
    // Ticking the box runs its click step, which makes the flag 1.
    e.Pos_save = e.Pos_save != 0 ? 1 : 0;
    anzeige.zeigePositionSpeichern(e.Pos_save == 1);

    e.DB2_save = leseZahl(ini, Schluessel::DB2_save);
    // The test comes before the normalising below, so only a stored 1 loads the path: a stored 2
    // shows as 1 later while Pfad_Fe keeps its value. The file holds windows-1252, hence the
    // conversion to UTF-8.
    if (e.DB2_save == 1) e.Pfad_Fe = cp1252ZuUtf8(leseText(ini, Schluessel::DB2_Pfad));
    e.DB18_save = leseZahl(ini, Schluessel::DB18_save);
    if (e.DB18_save == 1) e.Pfad_Sf = cp1252ZuUtf8(leseText(ini, Schluessel::DB18_Pfad));
    e.DB2_save = e.DB2_save != 0 ? 1 : 0;
    e.DB18_save = e.DB18_save != 0 ? 1 : 0;
    // Called once both flags are 0 or 1.
    anzeige.zeigePfade(e);

    leseSymbolik(ini, e.SymbolikONE);
    anzeige.zeigeSymbolik(e.SymbolikONE);

    e.verlauf = leseVerlauf(ini);
}

// Keys the program does not keep (not schreibbar in the table) write nothing.
void setzeWert(ini::IniDatei& ini, Schluessel schluessel, std::string_view wertUtf8) {
    if (const SchluesselEintrag& s = eintragVon(schluessel); s.schreibbar)
        ini.setze(s.sektion, s.name, utf8ZuCp1252(wertUtf8));
}

// Read, change, replace in one go, under the lock that every writer of the
// file takes: the change applies to the file as it is then, so a value that
// another instance has just written stays. A refused write changes nothing.
template <class Aenderung> void schreibeIni(const std::string& pfad, Aenderung&& aendere) {
    // A file that exists but cannot be written fails here with the same message as a failed write;
    // a missing file passes this check.
    if (platform::dateiExistiert(pfad) && !platform::dateiBeschreibbar(pfad)) throw QuabitFehler(nichtSchreibbar(pfad));
    // The callback gets the content as it stands under the lock; returning true has the changed
    // content written. Any nonzero result becomes the not-writable error.
    const int fehler = platform::aendereDateiGesperrt(pfad, [&](std::string& inhalt, bool) {
        ini::IniDatei ini(std::move(inhalt));
        // The change is made on the content read under the lock, so values that another instance
        // wrote to other keys are kept.
        aendere(ini);
        inhalt = ini.inhalt();
        return true;
    });
    if (fehler) throw QuabitFehler(nichtSchreibbar(pfad));
}

// The close-time values on the file's lines; keys WertSchreiben would not write are skipped.
void setzeWerte(ini::IniDatei& ini, const std::vector<std::pair<Schluessel, std::string>>& werte) {
    // Values are set in the vector's order.
    for (const auto& [schluessel, wertUtf8] : werte)
        setzeWert(ini, schluessel, wertUtf8);
}

} // namespace

std::string IniPfad(std::string_view ordner) {
    // No separator is inserted, so ordner must already end with one.
    return std::string(ordner) + std::string(IniName);
}

std::string BasiswerteText(const std::string& datumZeit) {
    std::string t;
    // Every line ends in CR LF.
    const auto zeile = [&t](std::string_view s) { t.append(s).append("\r\n"); };
    const auto eintraege = [&](std::string_view sektion, std::size_t breite) {
        for (const SchluesselEintrag& s : kSchluessel) {
            // Entries come in kSchluessel's table order; only those with a dateiStandard are
            // written.
            if (s.sektion != sektion || !s.dateiStandard) continue;
            std::string name(s.name);
            // Names are padded with blanks to breite, e.g. "Pos_x" with breite 10 gives "Pos_x
            // =100"; a longer name stays whole because max keeps its size.
            name.resize(std::max(breite, name.size()), ' ');
            zeile(name + "=" + std::string(*s.dateiStandard));
        }
    };
    zeile("; Quabit.ini");
    zeile("; Dateiversion V 04.01.00 vom 28.10.2021");
    zeile("; Datei erstellt am " + datumZeit);
    zeile("; Datei muss im Programmpfad liegen.");
    zeile("");
    zeile("");
    zeile("[Fenster]");
    zeile("; Fensterposition in Pixel");
    zeile("; Basiswert   : Pos_x = 100 Pos_y = 100");
    eintraege("Fenster", 10);
    zeile("");
    zeile("[Quabit]");
    zeile("; Progammdaten");
    eintraege("Quabit", 10);
    zeile("");
    zeile("[DB2]");
    zeile("; Symbolik laut SIN ONE PLC Funktionshandbuch von 12/2019");
    zeile("; CNC Software V6.13 ");
    zeile("; Beispiel : 540102 -\"LBP_AlarmMsgs.ChanA[4].FDD_RID_5C01xx[2]\"");
    zeile("; Parametrierung der Meldungsart in LBP_ParamAlarmMsgs [DB5]");
    zeile("; Symbolik f\xFCr ONE V6.13");
    eintraege("DB2", 9);
    zeile("");
    zeile(" [IPv4]");
    zeile("; IP-Adresse der Anlage. PC muss im gleichen Adressraum sein ");
    zeile("; Basiswert   : 192.168.214.1 ");
    eintraege("IPv4", 9);
    zeile("");
    return t;
}

void BasiswerteSchreiben(const std::string& pfad, EinstellungenAnzeige& anzeige) {
    // The whole default text is windows-1252, so the date text is converted like the stored
    // values.
    const std::string text = BasiswerteText(utf8ZuCp1252(platform::datumZeitText()));
    // A second instance that started at the same moment may have written the
    // file first: that one stays, and only the instance that wrote says so.
    bool geschrieben = false;
    const int fehler = platform::aendereDateiGesperrt(pfad, [&](std::string& inhalt, bool vorhanden) {
        // A file is written only when none existed at the moment the lock was taken; returning
        // false leaves the other instance's file as it is.
        geschrieben = !vorhanden;
        if (geschrieben) inhalt = text;
        return geschrieben;
    });
    if (fehler) throw QuabitFehler(platform::ioFehlerText(fehler));
    // Hidden whether this instance wrote the file or not.
    platform::versteckeDatei(pfad);
    if (geschrieben) anzeige.meldung("Es wurden keine Basiswerte gefunden.\rBasiswerte wurden geschrieben");
}

void EinstellungenLesen(const std::string& pfad, Einstellungen& e, EinstellungenAnzeige& anzeige) {
    // What a writer killed at the last close left behind.
    platform::entferneVerwaisteTemporaere(pfad);
    // On a first start the defaults are written first and then read like any other file, so the
    // display shows them.
    if (!platform::dateiExistiert(pfad)) BasiswerteSchreiben(pfad, anzeige);
    VersteckeAmEnde verstecke{pfad};
    leseEinstellungen(leseIni(pfad), e, anzeige);
}

// The same steps as EinstellungenLesen, run on content already in memory: no file is touched or
// hidden.
void EinstellungenAusInhalt(std::string inhalt, Einstellungen& e, EinstellungenAnzeige& anzeige) {
    leseEinstellungen(ini::IniDatei(std::move(inhalt)), e, anzeige);
}

void WertSchreiben(const std::string& pfad, Schluessel schluessel, std::string_view wertUtf8) {
    // Checked before schreibeIni, so a key that is not kept neither locks the file nor throws for
    // a read-only one.
    if (!eintragVon(schluessel).schreibbar) return;
    schreibeIni(pfad, [&](ini::IniDatei& ini) { setzeWert(ini, schluessel, wertUtf8); });
}

void WertSetzen(std::string& inhalt, Schluessel schluessel, std::string_view wertUtf8) {
    if (!eintragVon(schluessel).schreibbar) return;
    // inhalt is moved in and replaced by the changed content; a key that is not kept leaves it
    // unchanged.
    ini::IniDatei ini(std::move(inhalt));
    setzeWert(ini, schluessel, wertUtf8);
    inhalt = ini.inhalt();
}

void WerteSchreiben(const std::string& pfad, const std::vector<std::pair<Schluessel, std::string>>& werte) {
    schreibeIni(pfad, [&](ini::IniDatei& ini) { setzeWerte(ini, werte); });
}

void WerteSchreiben(const std::string& pfad, const std::vector<std::pair<Schluessel, std::string>>& werte,
                    const Verlauf& verlauf) {
    // Values and history are changed under one lock, so both end up in the same write.
    schreibeIni(pfad, [&](ini::IniDatei& ini) {
        setzeWerte(ini, werte);
        schreibeVerlauf(ini, verlauf);
    });
}

bool pfadSpeicherbar(std::string_view pfad) {
    // A path can be stored only with no line break, no blank or tab at either end, and only when
    // it comes back unchanged through windows-1252.
    if (pfad.find_first_of("\r\n") != std::string_view::npos) return false;
    if (!pfad.empty() && (pfad.front() == ' ' || pfad.front() == '\t' || pfad.back() == ' ' || pfad.back() == '\t'))
        return false;
    return cp1252ZuUtf8(utf8ZuCp1252(pfad)) == pfad;
}

std::optional<std::string> speicherbarerPfad(const std::string& pfad) {
    if (pfadSpeicherbar(pfad)) return pfad;
    // Falls back to the platform's short form of the path; an empty short form counts as none, and
    // nullopt means neither form can be stored.
    std::string kurz = platform::kurzerPfad(pfad);
    if (!kurz.empty() && pfadSpeicherbar(kurz)) return kurz;
    return std::nullopt;
}

void SymbolikLaden(const std::string& pfad, Einstellungen& e, EinstellungenAnzeige& anzeige) {
    VersteckeAmEnde verstecke{pfad};
    // Reads only the symbol names; a missing file gives their leseStandard values.
    leseSymbolik(leseIni(pfad), e.SymbolikONE);
    anzeige.zeigeSymbolik(e.SymbolikONE);
}

std::string WertAusInhalt(std::string inhalt, Schluessel schluessel) {
    return leseText(ini::IniDatei(std::move(inhalt)), schluessel);
}

SymbolikONE SymbolikAusInhalt(std::string inhalt) {
    SymbolikONE namen;
    leseSymbolik(ini::IniDatei(std::move(inhalt)), namen);
    return namen;
}

void SymbolikSpeichern(const std::string& pfad, const SymbolikONE& namen) {
    VersteckeAmEnde verstecke{pfad};
    schreibeIni(pfad, [&](ini::IniDatei& ini) {
        // Every entry with a feld is written, whatever its schreibbar, and the names are written
        // as they stand.
        for (const SchluesselEintrag& s : kSchluessel)
            if (s.feld) ini.setze(s.sektion, s.name, namen.*(s.feld));
    });
}

} // namespace quabit
