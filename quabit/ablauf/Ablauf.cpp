// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "quabit/ablauf/Ablauf.h"

#include "core/Version.h"
#include "platform/Datei.h"

#include <algorithm>

namespace quabit {

const std::array<std::string_view, 5> SINTexte = {
    "SIN 8x0D pl / sl", "SIN 8x0D sl", "SIN ONE", "SIN ONE symbolisch", "DB18 ",
};

const std::array<std::string_view, 5> ArtNamen = {
    "alte Struktur", "neue Struktur", "SIN ONE ", "SIN ONE symbolisch", "Safety",
};

std::string verlaufZeile(const Verlaufseintrag& e) {
    // Layout 4 (Safety) and any value outside 0..3 give the bare number. The name loses its
    // trailing blanks, so layout 2 gives e.g. "510102  (SIN ONE)".
    if (e.layout < 0 || e.layout >= ArtSafety) return e.nummer;
    std::string_view name = ArtNamen[static_cast<std::size_t>(e.layout)];
    while (!name.empty() && name.back() == ' ')
        name.remove_suffix(1);
    return e.nummer + "  (" + std::string(name) + ")";
}

// Indexed by the shell's return code. A code with no text of its own holds a single blank.
const std::array<std::string_view, 21> HilfeFehlertexte = {
    "Zuwenig Speicher, ausführbare Datei war zerstört, Relokationswerte waren ungültig",
    " ",
    "Datei wurde nicht gefunden.",
    "Verzeichnis wurde nicht gefunden.",
    " ",
    "Fehler beim gemeinsamen Zugriff auf eine Datei im Netz oder Fehler beim Zugriff auf eine gesperrte Datei im Netz.",
    "Bibliothek forderte separate Datensegmente für jede Task an.",
    " ",
    "Zuwenig Speicher, um die Anwendung zu starten.",
    " ",
    "Falsche Windows-Version.",
    "Ungültige ausführbare Datei. Entweder keine Windows-Anwendung oder Fehler in der EXE-Datei.",
    "Anwendung für ein anderes Betriebssystem.",
    "Anwendung für MS-DOS 4.0.",
    "Typ der ausführbaren Datei unbekannt.",
    "Versuch, eine Real-Mode-Anwendung (für eine frühere Windows-Version) zu laden.",
    "Versuch, eine zweite Instanz einer ausführbaren Datei mit mehreren Datensegmenten die nicht als nur lesbar "
    "gekennzeichnet waren, zu laden.",
    " ",
    " ",
    "Versuch, eine komprimierte ausführbare Datei zu laden.\n\rDie Datei muss dekomprimiert werden, bevor sie "
    "geladen werden kann.",
    "Ungültige dynamische Linkbibliothek (DLL).\rEine der DLLs, die benötigt wurde, um die Anwendung auszuführen, "
    "war beschädigt.",
};

int artFuerAnlauf(int SIN_Art) {
    // E.g. 4 stays 4, while -1 and 7 both become 1.
    return (SIN_Art < 0 || SIN_Art > ArtSafety) ? 1 : SIN_Art;
}

void anlaufSchritte(ShellZustand& z, Einstellungen& e, ShellSchritte& f) {
    f.faerbeNummerLimette();
    if (!z.StartErledigt) {
        f.sperreEinstellungsfenster();
        f.zeigeAnlaufbild();
        // The record's start value is no layout anybody chose: until the read
        // reaches SIN_Art, the file's default stands.
        if (!z.ArtGewaehlt) e.SIN_Art = 1;
        try {
            f.leseEinstellungen();
            f.setzePosition(e.Pos_x, e.Pos_y);
            // Set only after both the read and the move succeeded, so a failed read repeats the
            // splash and the read on the next activation.
            z.StartErledigt = true;
        } catch (const std::exception& fehler) {
            // Without a layout in force every conversion would be wrong, so
            // the activation goes on; the next one reads again.
            f.meldeFehler(fehler);
        }
    }
    // Runs on every activation, also after a failed read, with SIN_Art as far as it was read.
    f.waehleArt(artFuerAnlauf(e.SIN_Art));
    z.ArtGewaehlt = true;
    f.setzeAussengroesse(FensterBreite, FensterHoehe);
    f.setzeVersionPanel(versionKurzText());
    f.fokusAufEingabe();
}

void timerSchritte(ShellZustand& z, ShellSchritte& f, const std::string& datumZeit) {
    // The counter stops at 0. Starting from AnlaufStart 10 at 250 ms a tick, the tenth tick, about
    // 2.5 s on, shows the main window, and every later tick does so again.
    if (z.AnlaufZaehler > 0) --z.AnlaufZaehler;
    if (z.AnlaufZaehler <= 0) {
        f.zeigeHauptfenster();
        f.versteckeAnlaufbild();
    }
    // The three fixed panels' widths are summed so that the room left for panels 3 and 4 together
    // can be worked out.
    const int p012 = f.panelBreite(0) + f.panelBreite(1) + f.panelBreite(2);
    const int formel = breitePanel3(f.aussenBreite(), f.panelBreite(0), f.panelBreite(1), f.panelBreite(2));
    f.setzePanelBreite(
        3, panel3MitUhr(formel, f.leistenBreite() - p012, f.textBreite(4, datumZeit), f.textBreite(3, Panel3Text)));
    f.setzeDatumZeit(datumZeit);
}

int breitePanel3(int aussenBreite, int p0, int p1, int p2) {
    // E.g. an outer width of 820 and panels of 60, 60 and 100 leave 820 - 220 - 150 = 450.
    return aussenBreite - (p0 + p1 + p2) - RandStatus;
}

int panel3MitUhr(int formel, int rest34, int bedarf4, int mindestens3) {
    // E.g. formel 450, rest34 500, bedarf4 80: only 50 would remain for panel 4, so panel 3 gets
    // max(500 - 80, min(450, mindestens3)), which is 420 for any mindestens3 up to 420.
    if (rest34 - formel >= bedarf4) return formel;
    return std::max(rest34 - bedarf4, std::min(formel, mindestens3));
}

std::string versionKurzText() {
    return "Version " + std::string(VersionKurz);
}
std::string versionLangText() {
    return "V " + std::string(VersionText);
}

std::optional<std::string> hilfeMeldung(int code) {
    // Codes above 32 mean the document opened. Codes 0..20 take the table, while 21..32 and
    // negative codes get the generic text with the number.
    if (code > 32) return std::nullopt;
    if (code >= 0 && code <= 20) return std::string(HilfeFehlertexte[static_cast<std::size_t>(code)]);
    return "Ein Unbekannter Fehler ist aufgetreten. Fehlercode " + std::to_string(code);
}

int oeffneHandbuch(const std::string& ordner, const ShellOeffner& oeffne) {
    // The folder must end with its separator, because the file name is appended directly.
    return oeffne(ordner + "Quabit.pdf");
}

std::vector<std::pair<Schluessel, std::string>> schliessWerte(const Einstellungen& e, int links, int oben) {
    std::vector<std::pair<Schluessel, std::string>> w;
    // Pos_save is always written; the position and the layout are added only when it is 1 and are
    // left out otherwise.
    w.emplace_back(Schluessel::Pos_save, std::to_string(e.Pos_save));
    if (e.Pos_save == 1) {
        w.emplace_back(Schluessel::Pos_x, std::to_string(links));
        w.emplace_back(Schluessel::Pos_y, std::to_string(oben));
        w.emplace_back(Schluessel::SIN_Art, std::to_string(e.SIN_Art));
    }
    // A path that the file cannot hold would come back as another path: the
    // key keeps its stored value (the user was told when the file was chosen).
    w.emplace_back(Schluessel::DB2_save, std::to_string(e.DB2_save));
    if (e.DB2_save == 1 && pfadSpeicherbar(e.Pfad_Fe)) w.emplace_back(Schluessel::DB2_Pfad, e.Pfad_Fe);
    // As with DB2, the flag is always written and the path only when saving is on.
    w.emplace_back(Schluessel::DB18_save, std::to_string(e.DB18_save));
    if (e.DB18_save == 1 && pfadSpeicherbar(e.Pfad_Sf)) w.emplace_back(Schluessel::DB18_Pfad, e.Pfad_Sf);
    return w;
}

std::string PfadNichtSpeicherbarText(const std::string& pfad) {
    return "Der Pfad\n\r" + pfad +
           "\n\renth\u00e4lt Zeichen, die Quabit.ini nicht speichern kann.\rDie Datei gilt nur bis zum Programmende.";
}

namespace {
// Byte offsets of the characters of a UTF-8 text (continuation bytes are not starts).
std::vector<std::size_t> zeichenAnfaenge(const std::string& t) {
    std::vector<std::size_t> a;
    for (std::size_t i = 0; i < t.size(); ++i)
        if ((static_cast<unsigned char>(t[i]) & 0xC0) != 0x80) a.push_back(i);
    return a;
}
} // namespace

std::string PfadKuerzen(const std::string& pfad) {
    const std::vector<std::size_t> a = zeichenAnfaenge(pfad);
    const std::size_t n = a.size();
    // E.g. for 80 characters, the head ends before a[10] and the tail starts at a[19] and holds 61
    // characters, giving 74 characters in all.
    if (n <= 75) return pfad;
    return pfad.substr(0, a[10]) + "..." + pfad.substr(a[n - 61]);
}

} // namespace quabit
