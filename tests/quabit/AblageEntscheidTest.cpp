// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// Drops the window system does not deliver to Quabit's windows (they are
// refused while dragging), should a system deliver them all the same: each
// gets its box and chooses nothing. The dropped files themselves are tried
// on the windows (AblageTest).
#include "quabit/ablauf/Ablage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quabit {
namespace {

const std::string Daten = QUABIT_TEST_DATEN "/";
const std::string Erwartet = "Quabit nimmt eine Alarmtextdatei (*.COM, *.ts) oder ein Sicherheitsprogramm (*.SPF).";

struct Fall {
    const char* name;
    std::vector<Abgelegt> dateien;
    bool denkbar;
    std::string meldung;
};

class VorabAbgelehnt : public testing::TestWithParam<Fall> {};

TEST_P(VorabAbgelehnt, BoxOhneWahl) {
    const Fall& f = GetParam();
    EXPECT_EQ(ablageDenkbar(f.dateien), f.denkbar);
    for (AblageOrt ort : {AblageOrt::Hauptfenster, AblageOrt::TextFeld, AblageOrt::SymbolFeld}) {
        const AblageEntscheid e = entscheideAblage(f.dateien, ort);
        EXPECT_FALSE(e.art.has_value());
        EXPECT_EQ(e.meldung, f.meldung);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ablage, VorabAbgelehnt,
    testing::Values(Fall{"keine", {}, false, "Hier kann nur eine Datei abgelegt werden.\r" + Erwartet},
                    Fall{"zwei",
                         {{Daten + "ALARM.COM", true, false}, {Daten + "SAVE.SPF", true, false}},
                         false,
                         "Bitte nur eine Datei auf einmal ablegen.\r" + Erwartet},
                    Fall{"nichtLokal",
                         {{"https://beispiel.invalid/ALARM.COM", false, false}},
                         false,
                         "Die Adresse\n\rhttps://beispiel.invalid/ALARM.COM\n\rist keine Datei auf diesem Rechner. "
                         "Bitte die Datei zuerst auf ein Laufwerk dieses Rechners kopieren."}),
    [](const testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

} // namespace
} // namespace quabit
