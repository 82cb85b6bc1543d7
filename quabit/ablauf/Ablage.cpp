// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "quabit/ablauf/Ablage.h"

#include "core/Fehler.h"
#include "core/Text1252.h"
#include "core/Textwerkzeug.h"
#include "platform/Datei.h"
#include "reffiles/TsDatei.h"

#include <algorithm>
#include <string_view>

namespace quabit {
namespace {

// How far a file is read to find its first alarm entry: a header of comments
// is short, a file of another kind is not read whole.
constexpr std::size_t KopfMax = std::size_t{1024} * 1024;
constexpr std::size_t Block = std::size_t{64} * 1024;

// The path in a box: a dropped one can be of any length.
std::string zitat(const std::string& pfad) {
    constexpr std::size_t PfadMax = 260;
    return kuerzeZitat(pfad, PfadMax);
}

const char* const Erwartet = "Quabit nimmt eine Alarmtextdatei (*.COM, *.ts) oder ein Sicherheitsprogramm (*.SPF).";

bool endetAufSpf(std::string_view pfad) {
    const std::size_t punkt = pfad.find_last_of("./\\");
    if (punkt == std::string_view::npos || pfad[punkt] != '.') return false;
    return gleichOhneFall(pfad.substr(punkt + 1), "spf");
}

// A *.COM entry that carries a number: the reader takes columns 1-6 of a line
// of more than ten characters as its key.
bool istAlarmZeile(std::string_view z) {
    if (!z.empty() && z.back() == '\r') z.remove_suffix(1);
    return z.size() > 10 && std::all_of(z.begin(), z.begin() + 6, [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

std::optional<DateiArt> dateiArt(const std::string& pfad) {
    platform::LeseDatei datei(pfad);
    std::string kopf;
    std::size_t geprueft = 0; // lines before this offset hold no entry
    while (kopf.size() < KopfMax) {
        const std::size_t alt = kopf.size();
        kopf.resize(alt + Block);
        const std::size_t n = datei.lies(kopf.data() + alt, Block);
        kopf.resize(alt + n);
        const bool ende = n == 0;
        if (alt == 0) {
            // A safety program is taken by its name once it reads.
            if (endetAufSpf(pfad)) return DateiArt::Sicherheitsprogramm;
            if (reffiles::istTsKopf(std::string_view(kopf).substr(0, reffiles::TsKopfLaenge)))
                return DateiArt::Alarmtexte;
        }
        std::size_t nl;
        while ((nl = kopf.find('\n', geprueft)) != std::string::npos) {
            if (istAlarmZeile(std::string_view(kopf).substr(geprueft, nl - geprueft))) return DateiArt::Alarmtexte;
            geprueft = nl + 1;
        }
        if (ende)
            return istAlarmZeile(std::string_view(kopf).substr(geprueft)) ? std::optional(DateiArt::Alarmtexte)
                                                                          : std::nullopt;
    }
    return std::nullopt;
}

bool ablageDenkbar(const std::vector<Abgelegt>& dateien) {
    return dateien.size() == 1 && dateien.front().lokal;
}

AblageEntscheid entscheideAblage(const std::vector<Abgelegt>& dateien, AblageOrt ort) {
    AblageEntscheid e;
    if (dateien.empty()) {
        e.meldung = std::string("Hier kann nur eine Datei abgelegt werden.\r") + Erwartet;
        return e;
    }
    if (dateien.size() > 1) {
        e.meldung = "Bitte nur eine Datei auf einmal ablegen.\r" + std::string(Erwartet);
        return e;
    }
    const Abgelegt& d = dateien.front();
    if (!d.lokal) {
        e.meldung = "Die Adresse\n\r" + zitat(d.pfad) +
                    "\n\rist keine Datei auf diesem Rechner. Bitte die Datei zuerst auf ein Laufwerk dieses Rechners "
                    "kopieren.";
        return e;
    }
    if (d.ordner) {
        e.meldung = "Der Pfad\n\r" + zitat(d.pfad) + "\n\rist ein Ordner. " + Erwartet;
        return e;
    }
    std::optional<DateiArt> art;
    try {
        art = dateiArt(d.pfad);
    } catch (const QuabitFehler& f) {
        e.meldung = f.text();
        return e;
    }
    if (!art) {
        e.meldung = "Die Datei\n\r" + zitat(d.pfad) +
                    "\n\rist weder eine Alarmtextdatei (*.COM, *.ts) noch ein Sicherheitsprogramm (*.SPF).";
        return e;
    }
    if (ort == AblageOrt::TextFeld && *art == DateiArt::Sicherheitsprogramm) {
        e.meldung = "Die Datei\n\r" + zitat(d.pfad) +
                    "\n\rist ein Sicherheitsprogramm: bitte auf das Feld \u201ePfad SAVE.SPF-Datei\u201c ablegen.";
        return e;
    }
    if (ort == AblageOrt::SymbolFeld && *art == DateiArt::Alarmtexte) {
        e.meldung = "Die Datei\n\r" + zitat(d.pfad) +
                    "\n\rist eine Alarmtextdatei: bitte auf das Feld \u201ePfad *.COM-Datei\u201c ablegen.";
        return e;
    }
    e.art = art;
    return e;
}

} // namespace quabit
