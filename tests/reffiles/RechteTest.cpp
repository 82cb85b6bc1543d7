// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// A file without read permission, also when the tests run as root (as in CI):
// the reading then happens in a child process that has given up root.
#ifndef _WIN32
#include "TempOrdner.h"
#include "core/Fehler.h"
#include "reffiles/Symbolsuche.h"
#include "reffiles/Textsuche.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <grp.h>
#include <iostream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace quabit;

namespace {

// The error text that f throws, read as an ordinary user.
std::string fehlerOhneRoot(const std::function<void()>& f) {
    const auto fehler = [&f]() -> std::string {
        try {
            f();
        } catch (const QuabitFehler& e) {
            return e.what();
        }
        return "<kein Fehler>";
    };
    if (::geteuid() != 0) return fehler();
    int rohr[2];
    if (::pipe(rohr) != 0) return "<pipe>";
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::close(rohr[0]);
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
        const std::string text = fehler();
        (void)!::write(rohr[1], text.data(), text.size());
        ::_exit(0);
    }
    ::close(rohr[1]);
    std::string text;
    char puffer[512];
    for (ssize_t n; (n = ::read(rohr[0], puffer, sizeof puffer)) > 0;)
        text.append(puffer, static_cast<std::size_t>(n));
    ::close(rohr[0]);
    int status = 0;
    ::waitpid(kind, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? text : "<Kind gescheitert>";
}

TEST(Rechte, DateiOhneLeserechtWirdGemeldet) {
    TempOrdner ordner;
    ::chmod(ordner.pfad().c_str(), 0755); // the folder itself stays open to everyone
    const std::string com = ordner.datei("gesperrt.com", "700000 0 0 \"x\"\n");
    const std::string spf = ordner.datei("gesperrt.spf", "DEFINE SIGNAL_A AS $A_INSE[1]\n");
    ::chmod(com.c_str(), 0);
    ::chmod(spf.c_str(), 0);
    EXPECT_EQ(fehlerOhneRoot([&] { sucheText(com, "700000"); }),
              "Die Datei " + com + " kann nicht gelesen werden (Dateizugriff verweigert)");
    EXPECT_EQ(fehlerOhneRoot([&] { sucheSymbol(spf, "$A_INSE[1]"); }),
              "Die Datei " + spf + " kann nicht gelesen werden (Dateizugriff verweigert)");
}

// A file that vanishes between the existence test and the open gives the
// German input/output message, never anything else.
TEST(Rechte, DateiVerschwindetZwischenPruefungUndOeffnen) {
    TempOrdner ordner;
    const std::string pfad = ordner.pfad("wechsel.com");
    std::atomic<bool> ende{false};
    std::thread wechsler([&] {
        while (!ende) {
            ordner.datei("wechsel.com", "700000 0 0 \"da\"\n");
            ::unlink(pfad.c_str());
        }
    });
    int verschwunden = 0;
    for (int i = 0; i < 3000; ++i) {
        try {
            const TextErgebnis e = sucheText(pfad, "700000");
            if (e.gefunden) {
                EXPECT_EQ(e.text, "da");
            }
        } catch (const QuabitFehler& f) {
            ++verschwunden;
            EXPECT_EQ(std::string(f.what()), "Die Datei " + pfad + " kann nicht gelesen werden (Datei nicht gefunden)");
        }
    }
    ende = true;
    wechsler.join();
    std::cout << "verschwunden zwischen Pruefung und Oeffnen: " << verschwunden << " von 3000\n";
}

} // namespace
#endif
