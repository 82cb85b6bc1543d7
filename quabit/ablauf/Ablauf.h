// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// The shell's logic without any window: start-up steps, splash countdown,
// status-bar width, help messages, what the close writes, path shortening.
// The windows implement ShellSchritte and call these functions; tests drive
// them with a recorder.
#include "core/DB2.h"
#include "settings/Einstellungen.h"

#include <array>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quabit {

inline constexpr int FensterBreite = 820;
inline constexpr int FensterHoehe = 340;
inline constexpr int AnlaufStart = 10;     // splash countdown in timer ticks
inline constexpr int TimerIntervall = 250; // ms
inline constexpr int RandStatus = 150;     // left over for the clock panel
inline constexpr std::string_view Panel3Text = "Meldungen";
inline constexpr int ArtSafety = 4;

// Label_SIN text for each layout index.
extern const std::array<std::string_view, 5> SINTexte;

// The mode selector's items, by layout index ("SIN ONE " with its blank).
extern const std::array<std::string_view, 5> ArtNamen;

// An entry of the history list: the number and the name of its layout as the
// selector has it, e.g. "510102  (neue Struktur)".
std::string verlaufZeile(const Verlaufseintrag& e);

// The help button's failure messages, by the shell's return code 0..20.
extern const std::array<std::string_view, 21> HilfeFehlertexte;

// Shell state, one instance for the whole run.
struct ShellZustand {
    bool StartErledigt = false;
    int AnlaufZaehler = AnlaufStart;
    bool ArtGewaehlt = false; // an activation has put a layout into force
};

// Which of the program's own windows was activated last. An activation
// counts as a change only when another of its windows was active before:
// coming back from another program, or from a message box or file dialog
// (not windows of the program's own), activates the same window again.
class AktivesFenster {
public:
    // Records the activation; true when it is a change within the program.
    bool wechsel(const void* fenster) {
        const bool neu = fenster != letztes_;
        letztes_ = fenster;
        return neu;
    }

private:
    const void* letztes_ = nullptr;
};

// Everything that lives for the whole run.
struct ProgrammZustand {
    Einstellungen e;
    DB2Struktur struktur; // valid after the first layout switch
    ShellZustand shell;
    AktivesFenster aktiv;
};

// The window side of the shell's steps.
class ShellSchritte {
public:
    virtual ~ShellSchritte() = default;
    // Anlauf
    virtual void faerbeNummerLimette() = 0;
    virtual void sperreEinstellungsfenster() = 0; // symbol group off and hidden, "Version speichern" off
    virtual void zeigeAnlaufbild() = 0;
    virtual void leseEinstellungen() = 0;
    virtual void setzePosition(int x, int y) = 0;
    virtual void waehleArt(int index) = 0; // select the item, then the layout switch
    virtual void setzeAussengroesse(int breite, int hoehe) = 0;
    virtual void setzeVersionPanel(const std::string& text) = 0;
    // Keyboard focus on the number field with its text selected (the Safety panel's first list there).
    virtual void fokusAufEingabe() = 0;
    // The general error report, for an error the start-up read threw.
    virtual void meldeFehler(const std::exception& fehler) = 0;
    // Timer1Timer
    virtual void zeigeHauptfenster() = 0;
    virtual void versteckeAnlaufbild() = 0;
    virtual int aussenBreite() const = 0;
    virtual int panelBreite(int panel) const = 0;
    virtual void setzePanelBreite(int panel, int breite) = 0;
    virtual void setzeDatumZeit(const std::string& text) = 0;
    // Pixels a status panel needs to show text whole, and the width the five panels share.
    virtual int textBreite(int panel, std::string_view text) const = 0;
    virtual int leistenBreite() const = 0;
};

// Layout index chosen at activation: the stored one, 1 for a negative value
// and, as a hand-edited file could hold it, 1 for a value above 4.
int artFuerAnlauf(int SIN_Art);

// Every activation of the main window; the one-time steps run until they have
// run through. Reads Pos_x/Pos_y after the settings were read. An error of the
// read is reported at once and the activation goes on with the layout as read
// so far (1 before anything was read), the size and the version panel.
void anlaufSchritte(ShellZustand& z, Einstellungen& e, ShellSchritte& f);

// One tick of the 250 ms timer.
void timerSchritte(ShellZustand& z, ShellSchritte& f, const std::string& datumZeit);

// Width of status panel 3: outer width - panels 0..2 - RandStatus.
int breitePanel3(int aussenBreite, int p0, int p1, int p2);

// Panel 3's width where panel 4, the rest of the bar, shows a date and time
// whole: the formula's width where that leaves panel 4 bedarf4 pixels, else
// narrower by what panel 4 lacks, but not below mindestens3 (its own text).
// rest34 is what panels 3 and 4 share. A long date format or one with AM/PM
// is wider than the room the formula leaves.
int panel3MitUhr(int formel, int rest34, int bedarf4, int mindestens3);

std::string versionKurzText(); // "Version 04.01"
std::string versionLangText(); // "V 04.01.00.44"

// Message of the help button for the shell's return code; none above 32 (success).
std::optional<std::string> hilfeMeldung(int code);

// The shell's "open" of a document (UTF-8 path) with its result code, as
// ShellExecuteW gives it: above 32 opened, 0 to 32 why not.
using ShellOeffner = std::function<int(const std::string& pfad)>;

// Opens the manual <ordner>Quabit.pdf; the shell's code.
int oeffneHandbuch(const std::string& ordner, const ShellOeffner& oeffne);

// The values FormClose writes, in order (key, value UTF-8); a path that
// Quabit.ini cannot hold is left out.
std::vector<std::pair<Schluessel, std::string>> schliessWerte(const Einstellungen& e, int links, int oben);

// The box shown when a chosen file's path cannot be kept in Quabit.ini.
std::string PfadNichtSpeicherbarText(const std::string& pfadUtf8);

// A path of at most 75 characters unchanged, a longer one as its first 10,
// "..." and its last 61 characters (UTF-8, counted in characters).
std::string PfadKuerzen(const std::string& pfadUtf8);

} // namespace quabit
