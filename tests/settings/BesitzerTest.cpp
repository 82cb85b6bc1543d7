// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// Quabit.ini keeps its owner and group through every write where the system
// allows it: one start as root must not make the file root's, so that its
// owner can still save at close. Where the writer may not give the file away,
// it becomes the writer's, with the old group when the writer belongs to it.
#ifndef _WIN32
#include "TempOrdner.h"
#include "core/Fehler.h"
#include "settings/Einstellungen.h"

#include <gtest/gtest.h>

#include <functional>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace quabit;

namespace {

struct stat zustand(const std::string& pfad) {
    struct stat st {};
    EXPECT_EQ(::stat(pfad.c_str(), &st), 0) << pfad;
    return st;
}

TEST(Besitzer, JederSchreiberBehaeltBesitzerGruppeUndModus) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may write a file that another user owns";
    TempOrdner ordner;
    const std::string ini = ordner.datei("Quabit.ini", BasiswerteText("x"));
    ASSERT_EQ(::chown(ini.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(ini.c_str(), 0640), 0);
    const struct {
        const char* name;
        std::function<void()> schreibe;
    } schreiber[] = {
        {"WertSchreiben", [&] { WertSchreiben(ini, Schluessel::Pos_x, "5"); }},
        {"WerteSchreiben",
         [&] {
             WerteSchreiben(ini, {{Schluessel::Pos_save, "1"}, {Schluessel::Pos_y, "6"}});
         }},
        {"SymbolikSpeichern", [&] { SymbolikSpeichern(ini, SymbolikONE::Standard()); }},
    };
    for (const auto& s : schreiber) {
        SCOPED_TRACE(s.name);
        s.schreibe();
        const struct stat st = zustand(ini);
        EXPECT_EQ(st.st_uid, 65534u);
        EXPECT_EQ(st.st_gid, 65534u);
        EXPECT_EQ(st.st_mode & 07777, 0640u);
    }
}

// An ordinary user replaces root's file (the folder lets everyone write): the
// file becomes that user's; the group stays where the user belongs to it.
TEST(Besitzer, OhneRechtWirdDieDateiDesSchreibers) {
    if (::geteuid() != 0) GTEST_SKIP() << "the file must belong to another user";
    const struct {
        const char* name;
        std::vector<gid_t> gruppen; // the writer's further groups
        gid_t erwartet;
    } faelle[] = {
        {"nicht in der Gruppe", {}, 65534},
        {"Mitglied der Gruppe", {4321}, 4321},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TempOrdner ordner;
        ASSERT_EQ(::chmod(ordner.pfad().c_str(), 0777), 0);
        const std::string ini = ordner.datei("Quabit.ini", BasiswerteText("x"));
        ASSERT_EQ(::chown(ini.c_str(), 0, 4321), 0);
        ASSERT_EQ(::chmod(ini.c_str(), 0666), 0);
        const pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            if (::setgroups(f.gruppen.size(), f.gruppen.data()) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(2);
            try {
                WerteSchreiben(ini, {{Schluessel::Pos_save, "1"}, {Schluessel::Pos_x, "7"}});
            } catch (const QuabitFehler&) {
                ::_exit(1);
            }
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(kind, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the write was refused";
        const struct stat st = zustand(ini);
        EXPECT_EQ(st.st_uid, 65534u);
        EXPECT_EQ(st.st_gid, f.erwartet);
        EXPECT_EQ(st.st_mode & 07777, 0666u);
    }
}

// A new file (the first start, no file yet) gets the mode the user's umask leaves.
TEST(Besitzer, NeueDateiNachDerUmask) {
    for (const mode_t maske : {mode_t{022}, mode_t{027}, mode_t{077}}) {
        SCOPED_TRACE(maske);
        TempOrdner ordner;
        const mode_t vorher = ::umask(maske);
        Einstellungen e;
        EinstellungenAnzeige anzeige;
        EinstellungenLesen(ordner.pfad("Quabit.ini"), e, anzeige);
        ::umask(vorher);
        EXPECT_EQ(zustand(ordner.pfad("Quabit.ini")).st_mode & 07777, (0666 & ~maske) | 0600);
    }
}

} // namespace
#endif
