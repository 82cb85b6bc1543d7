// Killing a writer at any moment leaves Quabit.ini either as it was or as it
// was meant to become, never cut short or empty.
#include "settings/Einstellungen.h"
#include "TempOrdner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <thread>
#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace quabit;

namespace {

[[maybe_unused]] std::string lies(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST(Abbruch, GetoeteterSchreiberHinterlaesstEineGanzeDatei) {
#ifdef _WIN32
    GTEST_SKIP() << "the writer is a forked child";
#else
    TempOrdner ordner;
    setzeEinstellungsOrdner(ordner.pfad());
    const std::string ini = ordner.pfad("Quabit.ini");
    // Big enough that a write takes a while; the two values differ in length.
    std::string basis = BasiswerteText("x");
    for (int i = 0; i < 2000; ++i) basis += "; Fuellzeile " + std::to_string(i) + "\r\n";
    const std::string kurz = "/a", lang = "/" + std::string(3000, 'b');
    std::set<std::string> erlaubt;
    for (const std::string& wert : {kurz, lang}) {
        ordner.datei("Quabit.ini", basis);
        WertSchreiben("DB2_Pfad", wert);
        erlaubt.insert(lies(ini));
    }
    ordner.datei("Quabit.ini", *erlaubt.begin());

    std::mt19937 rng(7);
    for (int runde = 0; runde < 40; ++runde) {
        const pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            for (int i = 0;; ++i) WertSchreiben("DB2_Pfad", i % 2 ? kurz : lang);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(200, 20000)(rng)));
        ::kill(kind, SIGKILL);
        ::waitpid(kind, nullptr, 0);
        ASSERT_EQ(erlaubt.count(lies(ini)), 1u) << "Runde " << runde;
    }
    setzeEinstellungsOrdner({});
#endif
}

} // namespace
