// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// Quabit carried on a FAT or exFAT stick and started on Linux. The stick is
// simulated (FatSimulation, preloaded by the test setup): every change of mode
// or owner is refused, there are no unnamed temporary files and no second
// names. The settings file is created, written and read there all the same,
// and nothing is left beside it.
#ifndef _WIN32
#include "TempOrdner.h"
#include "platform/Datei.h"
#include "settings/Einstellungen.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace quabit;

namespace {

struct Zaehler : EinstellungenAnzeige {
    int meldungen = 0;
    void meldung(const std::string&) override { ++meldungen; }
};

TEST(FatStick, EinstellungenOhneModusOhneBesitzerOhneVerweise) {
    TempOrdner ordner;
    // The simulation is in place: otherwise this test would prove nothing.
    {
        const std::string probe = ordner.datei("probe", "x");
        const int fd = ::open(probe.c_str(), O_RDONLY);
        ASSERT_GE(fd, 0);
        errno = 0;
        EXPECT_EQ(::fchmod(fd, 0600), -1);
        EXPECT_EQ(errno, EPERM) << "FatSimulation is not preloaded";
        ::close(fd);
        errno = 0;
        EXPECT_EQ(::open(ordner.pfad().c_str(), O_TMPFILE | O_WRONLY, 0600), -1);
        EXPECT_EQ(errno, EOPNOTSUPP);
        std::filesystem::remove(probe);
    }
    const std::string ini = ordner.pfad("Quabit.ini");
    Einstellungen e;
    Zaehler anzeige;
    EinstellungenLesen(ini, e, anzeige);
    EXPECT_EQ(anzeige.meldungen, 1) << "the default file was written";
    EXPECT_EQ(e.Pos_x, 100);
    ASSERT_EQ(namen(ordner.pfad()), std::set<std::string>{"Quabit.ini"});

    WertSchreiben(ini, Schluessel::Pos_x, "5");
    WerteSchreiben(ini, {{Schluessel::Pos_save, "1"},
                         {Schluessel::SIN_Art, "2"},
                         {Schluessel::DB2_save, "1"},
                         {Schluessel::DB2_Pfad, "/stick/A.COM"}});
    SymbolikONE namenONE = SymbolikONE::Standard();
    namenONE.Kanal = "KanalB";
    SymbolikSpeichern(ini, namenONE);
    // Over a file as a killed writer leaves it on such a stick: named from the start.
    ordner.datei("Quabit.ini" + platform::temporaerEndung(), "; Quabit.ini\r\n[Fen");

    Einstellungen neu;
    Zaehler zweiter;
    EinstellungenLesen(ini, neu, zweiter);
    EXPECT_EQ(zweiter.meldungen, 0);
    EXPECT_EQ(neu.Pos_x, 5);
    EXPECT_EQ(neu.Pos_save, 1);
    EXPECT_EQ(neu.SIN_Art, 2);
    EXPECT_EQ(neu.Pfad_Fe, "/stick/A.COM");
    EXPECT_EQ(neu.SymbolikONE.Kanal, "KanalB");
    EXPECT_NE(lies(ini).find("Kanal    =KanalB\r\n"), std::string::npos);
    EXPECT_EQ(namen(ordner.pfad()), std::set<std::string>{"Quabit.ini"});
}

} // namespace
#endif
