// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// Killing a writer at any moment leaves Quabit.ini either as it was or as it
// was meant to become, never cut short or empty, and the close-time values
// never half old and half new. A temporary file that a killed writer left
// behind is gone after the next start.
#include "TempOrdner.h"
#include "platform/Datei.h"
#include "settings/Einstellungen.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <sstream>
#include <thread>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace quabit;

namespace {

// Names in the folder other than Quabit.ini.
[[maybe_unused]] std::set<std::string> uebrige(const std::string& ordner) {
    std::set<std::string> n;
    for (const auto& e : std::filesystem::directory_iterator(ordner))
        if (e.path().filename() != "Quabit.ini") n.insert(e.path().filename().string());
    return n;
}

#ifndef _WIN32
// Kills a child that runs schreibe() in a loop after a random short time.
template <class Schreiber> void toeteSchreiber(std::mt19937& rng, Schreiber schreibe) {
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        for (int i = 0;; ++i)
            schreibe(i);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(200, 20000)(rng)));
    ::kill(kind, SIGKILL);
    ::waitpid(kind, nullptr, 0);
}

// Big enough that a write takes a while.
std::string grosseBasis() {
    std::string basis = BasiswerteText("x");
    for (int i = 0; i < 2000; ++i)
        basis += "; Fuellzeile " + std::to_string(i) + "\r\n";
    return basis;
}
#endif

TEST(Abbruch, GetoeteterSchreiberHinterlaesstEineGanzeDatei) {
#ifdef _WIN32
    GTEST_SKIP() << "the writer is a forked child";
#else
    TempOrdner ordner;
    const std::string ini = ordner.pfad("Quabit.ini");
    const std::string basis = grosseBasis();
    // The two values differ in length.
    const std::string kurz = "/a", lang = "/" + std::string(3000, 'b');
    std::set<std::string> erlaubt;
    for (const std::string& wert : {kurz, lang}) {
        ordner.datei("Quabit.ini", basis);
        WertSchreiben(ini, Schluessel::DB2_Pfad, wert);
        erlaubt.insert(lies(ini));
    }
    ordner.datei("Quabit.ini", *erlaubt.begin());

    std::mt19937 rng(7);
    for (int runde = 0; runde < 40; ++runde) {
        toeteSchreiber(rng, [&](int i) { WertSchreiben(ini, Schluessel::DB2_Pfad, i % 2 ? kurz : lang); });
        ASSERT_EQ(erlaubt.count(lies(ini)), 1u) << "Runde " << runde;
    }
#endif
}

// The close writes all its values at once: a kill never leaves some of them
// new and the others old.
TEST(Abbruch, SchliesswerteAlleOderKeiner) {
#ifdef _WIN32
    GTEST_SKIP() << "the writer is a forked child";
#else
    TempOrdner ordner;
    const std::string ini = ordner.pfad("Quabit.ini");
    const std::string basis = grosseBasis();
    using Werte = std::vector<std::pair<Schluessel, std::string>>;
    const Werte a = {{Schluessel::Pos_save, "1"},  {Schluessel::Pos_x, "11"},        {Schluessel::Pos_y, "12"},
                     {Schluessel::SIN_Art, "0"},   {Schluessel::DB2_save, "1"},      {Schluessel::DB2_Pfad, "/a"},
                     {Schluessel::DB18_save, "1"}, {Schluessel::DB18_Pfad, "/a.spf"}};
    const Werte b = {{Schluessel::Pos_save, "1"},  {Schluessel::Pos_x, "2100"},
                     {Schluessel::Pos_y, "2200"},  {Schluessel::SIN_Art, "4"},
                     {Schluessel::DB2_save, "1"},  {Schluessel::DB2_Pfad, "/" + std::string(3000, 'b')},
                     {Schluessel::DB18_save, "1"}, {Schluessel::DB18_Pfad, "/" + std::string(3000, 'c')}};
    std::set<std::string> erlaubt;
    for (const Werte* w : {&a, &b}) {
        ordner.datei("Quabit.ini", basis);
        WerteSchreiben(ini, *w);
        erlaubt.insert(lies(ini));
    }
    ASSERT_EQ(erlaubt.size(), 2u);
    ordner.datei("Quabit.ini", *erlaubt.begin());

    std::mt19937 rng(11);
    int uebrigNachAbbruch = 0;
    for (int runde = 0; runde < 60; ++runde) {
        toeteSchreiber(rng, [&](int i) { WerteSchreiben(ini, i % 2 ? a : b); });
        ASSERT_EQ(erlaubt.count(lies(ini)), 1u) << "Runde " << runde << ": old and new values mixed";
        uebrigNachAbbruch += static_cast<int>(uebrige(ordner.pfad()).size());
    }
    std::cout << "Temporaere Dateien nach 60 Abbruechen: " << uebrigNachAbbruch << "\n";

    // A writer killed where the system gives no unnamed temporary file leaves
    // a named one, locked while the writer lived.
    const std::string uebrig = ini + platform::temporaerEndung();
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        const int fd = ::open(uebrig.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        ::flock(fd, LOCK_EX);
        (void)!::write(fd, basis.data(), basis.size());
        ::pause();
    }
    while (!std::filesystem::exists(uebrig))
        std::this_thread::yield();
    ::kill(kind, SIGKILL);
    ::waitpid(kind, nullptr, 0);
    ASSERT_FALSE(uebrige(ordner.pfad()).empty());

    // The next start removes every temporary of a killed writer.
    Einstellungen e;
    EinstellungenAnzeige anzeige;
    EinstellungenLesen(ini, e, anzeige);
    EXPECT_EQ(uebrige(ordner.pfad()), std::set<std::string>{});
    EXPECT_EQ(erlaubt.count(lies(ini)), 1u);
#endif
}

#ifndef _WIN32
// What the start removes: only names of the writer's own pattern whose check
// characters fit (a backup a person named "Quabit.ini.tmp.backup" stays), only
// regular files of this user with one name, only when no living writer holds them.
TEST(Abbruch, NurVerwaisteEigeneTemporaereWerdenEntfernt) {
    TempOrdner ordner;
    ordner.datei("Quabit.ini", BasiswerteText("x"));
    const std::string ini = ordner.pfad("Quabit.ini");
    const auto eigener = [] { return "Quabit.ini" + platform::temporaerEndung(); };
    const std::string muster = eigener();
    std::string falschePruefung = eigener();
    falschePruefung.back() = falschePruefung.back() == 'a' ? 'b' : 'a';
    std::string grossbuchstaben = eigener();
    for (std::size_t i = std::string("Quabit.ini").size(); i < grossbuchstaben.size(); ++i)
        grossbuchstaben[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(grossbuchstaben[i])));
    // Names a person may give: never removed, however alike.
    std::set<std::string> bleiben = {
        "Quabit.ini.backup",
        "Quabit.ini.tmp.backup",
        "Quabit.ini.tmp.AbC123",
        "Quabit.ini.tmp.000000",
        falschePruefung,
        grossbuchstaben,
        muster.substr(0, muster.size() - 1),
        muster + "x",
        "x" + muster,
        "Andere.ini" + platform::temporaerEndung(),
    };
    for (const std::string& n : bleiben)
        ordner.datei(n, "x");
    // Names of the pattern that are no lone temporary of this user.
    const std::string ordnerName = eigener(), verweis = eigener(), zweite = eigener(), lebend = eigener(),
                      fremd = eigener();
    std::filesystem::create_directory(ordner.pfad(ordnerName));
    // A link of the pattern: neither it nor its target goes.
    const std::string ziel = ordner.datei("ziel.txt", "Ziel");
    std::filesystem::create_symlink(ziel, ordner.pfad(verweis));
    // A file with a second name is not a lone temporary.
    ordner.datei(zweite, "x");
    std::filesystem::create_hard_link(ordner.pfad(zweite), ordner.pfad("zweiter_name"));
    // Another user's file.
    ordner.datei(fremd, "x");
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(ordner.pfad(fremd).c_str(), 65534, 65534), 0);
    }
    // A living writer holds its temporary locked.
    ordner.datei(lebend, "x");
    int rohr[2];
    ASSERT_EQ(::pipe(rohr), 0);
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        const int fd = ::open(ordner.pfad(lebend).c_str(), O_WRONLY);
        ::flock(fd, LOCK_EX);
        (void)!::write(rohr[1], "x", 1);
        ::pause();
    }
    char c;
    ASSERT_EQ(::read(rohr[0], &c, 1), 1);
    const std::set<std::string> weg = {eigener(), eigener(), eigener()};
    for (const std::string& n : weg)
        ordner.datei(n, "x");

    Einstellungen e;
    EinstellungenAnzeige anzeige;
    EinstellungenLesen(ini, e, anzeige);
    ::kill(kind, SIGKILL);
    ::waitpid(kind, nullptr, 0);

    std::set<std::string> erwartet = bleiben;
    erwartet.insert({ordnerName, verweis, zweite, lebend, "ziel.txt", "zweiter_name"});
    if (root) erwartet.insert(fremd);
    EXPECT_EQ(uebrige(ordner.pfad()), erwartet);
    EXPECT_EQ(lies(ziel), "Ziel");
}
#else
// Windows: a leftover of the writer's own pattern goes once it has been
// untouched for a minute; names a person gave stay.
TEST(Abbruch, NurVerwaisteEigeneTemporaereWerdenEntfernt) {
    TempOrdner ordner;
    ordner.datei("Quabit.ini", BasiswerteText("x"));
    const std::string ini = ordner.pfad("Quabit.ini");
    std::string falschePruefung = "Quabit.ini" + platform::temporaerEndung();
    falschePruefung.back() = falschePruefung.back() == 'a' ? 'b' : 'a';
    const std::string alt = "Quabit.ini" + platform::temporaerEndung(),
                      frisch = "Quabit.ini" + platform::temporaerEndung();
    const std::set<std::string> bleiben = {"Quabit.ini.tmp.backup", "Quabit.ini.tmp.1234", falschePruefung, frisch};
    for (const std::string& n : bleiben)
        ordner.datei(n, "x");
    const auto vorEinerStunde = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (const std::string& n :
         {alt, std::string("Quabit.ini.tmp.backup"), std::string("Quabit.ini.tmp.1234"), falschePruefung}) {
        ordner.datei(n, "x");
        std::filesystem::last_write_time(ordner.pfad(n), vorEinerStunde);
    }
    Einstellungen e;
    EinstellungenAnzeige anzeige;
    EinstellungenLesen(ini, e, anzeige);
    EXPECT_EQ(uebrige(ordner.pfad()), bleiben);
}
#endif

} // namespace
