// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// Paths that name something other than a regular file: a FIFO (opening it
// would wait for a writer), a device (/dev/zero never ends), a folder, a file
// of /proc (pagemap reads hundreds of gigabytes). Each is refused at once
// with the readers' input/output message; none may block or fill the memory.
#include "TempOrdner.h"
#include "core/Fehler.h"
#include "platform/Datei.h"
#include "reffiles/Symbolsuche.h"
#include "reffiles/Textsuche.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>
#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

using namespace quabit;

namespace {

std::string fehlerVon(const std::function<void()>& f) {
    try {
        f();
    } catch (const QuabitFehler& e) {
        return e.text();
    }
    return "<kein Fehler>";
}

struct Sonderfall {
    std::string name;
    std::string pfad;
    std::string grund;
};

// The reading layer refuses the path before a byte is read.
void pruefeLeseschicht(const Sonderfall& f) {
    SCOPED_TRACE(f.name);
    const std::string meldung = "Die Datei " + f.pfad + " kann nicht gelesen werden (" + f.grund + ")";
    EXPECT_EQ(fehlerVon([&] { platform::LeseDatei d(f.pfad); }), meldung);
    std::string inhalt = "vorher";
    const int code = platform::leseDateiGanz(f.pfad, inhalt);
    EXPECT_NE(code, 0);
    EXPECT_EQ(platform::lesefehlerText(f.pfad, code), meldung);
    EXPECT_TRUE(inhalt.empty());
}

// Every reader refuses the path with the same message.
void pruefeAlleLeser(const Sonderfall& f) {
    pruefeLeseschicht(f);
    SCOPED_TRACE(f.name);
    const std::string meldung = "Die Datei " + f.pfad + " kann nicht gelesen werden (" + f.grund + ")";
    EXPECT_EQ(fehlerVon([&] { sucheText(f.pfad, "700000"); }), meldung);
    EXPECT_EQ(fehlerVon([&] { sucheText(f.pfad, "70"); }), meldung) << "a short number opens the file too";
    EXPECT_EQ(fehlerVon([&] { sucheSymbol(f.pfad, "$A_INSE[1]"); }), meldung);
}

const std::string kKeine = "keine gew\u00f6hnliche Datei";

#ifndef _WIN32
TEST(Sonderdateien, NurGewoehnlicheDateienWerdenGelesen) {
    TempOrdner ordner;
    const std::string fifo = ordner.pfad("warteschlange.com");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string link = ordner.pfad("null.com");
    std::filesystem::create_symlink("/dev/zero", link);
    std::filesystem::create_directory(ordner.pfad("ordner.com"));
    std::vector<Sonderfall> faelle = {
        {"FIFO ohne Schreiber", fifo, kKeine},
        {"Geraet", "/dev/zero", kKeine},
        {"Verweis auf ein Geraet", link, kKeine},
        {"Ordner", ordner.pfad("ordner.com"), "Der Pfad ist ein Verzeichnis"},
    };
    if (std::filesystem::exists("/proc/self/pagemap"))
        faelle.push_back({"Datei aus /proc", "/proc/self/pagemap", kKeine});
    if (std::filesystem::exists("/proc/self/status"))
        faelle.push_back({"kleine Datei aus /proc", "/proc/self/status", kKeine});
    for (const Sonderfall& f : faelle)
        pruefeAlleLeser(f);
}

// A NUL ends the path for the operating system; the path as a whole names no file.
TEST(Sonderdateien, PfadMitNulNenntKeineDatei) {
    TempOrdner ordner;
    const std::string da = ordner.datei("a.com", "700000 0 0 \"da\"\n");
    const std::string mitNul = da + std::string(1, '\0') + "b";
    EXPECT_FALSE(platform::dateiExistiert(mitNul));
    EXPECT_FALSE(sucheText(mitNul, "700000").vorhanden);
    std::string inhalt;
    EXPECT_NE(platform::leseDateiGanz(mitNul, inhalt), 0);
    EXPECT_TRUE(inhalt.empty());
}

// On Linux "*" and "?" are ordinary characters of a file name; only the two
// placeholders name no file (they are not absolute paths here).
TEST(Sonderdateien, SternUndFragezeichenImDateinamen) {
    TempOrdner ordner;
    for (const char* name : {"*.COM", "Fehler?.com", "a*b?.spf"}) {
        SCOPED_TRACE(name);
        const std::string pfad = ordner.datei(name, "700000 0 0 \"gefunden\"\nDEFINE SIGNAL_A AS $A_INSE[1]\n");
        EXPECT_TRUE(platform::dateiExistiert(pfad));
        const TextErgebnis t = sucheText(pfad, "700000");
        EXPECT_TRUE(t.vorhanden && t.gefunden);
        EXPECT_EQ(t.text, "gefunden");
        EXPECT_EQ(sucheSymbol(pfad, "$A_INSE[1]").symbol, "SIGNAL_A");
    }
    for (const char* platzhalter : {"C:\\*.COM", "C:\\*.SPF", "C:\\*.com"}) {
        EXPECT_FALSE(platform::dateiExistiert(platzhalter)) << platzhalter;
        EXPECT_FALSE(sucheText(platzhalter, "700000").vorhanden) << platzhalter;
        EXPECT_EQ(sucheSymbol(platzhalter, "$A_INSE[1]").ausgang, SymbolAusgang::Fehlt) << platzhalter;
    }
}
#else
TEST(Sonderdateien, NurGewoehnlicheDateienWerdenGelesen) {
    TempOrdner ordner;
    const std::wstring rohr = L"\\\\.\\pipe\\quabit-test-" + std::to_wstring(::GetCurrentProcessId());
    HANDLE server =
        ::CreateNamedPipeW(rohr.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_WAIT, 4, 4096, 4096, 0, nullptr);
    ASSERT_NE(server, INVALID_HANDLE_VALUE);
    std::filesystem::create_directory(ordner.pfad("ordner.com"));
    pruefeAlleLeser({"Ordner", ordner.pfad("ordner.com"), "Der Pfad ist ein Verzeichnis"});
    // A device has no file attributes under Wine: the readers then call it
    // missing; where they see it, they refuse it.
    const Sonderfall nul{"Geraet NUL", "\\\\.\\NUL", kKeine};
    pruefeLeseschicht(nul);
    const std::string meldung = "Die Datei " + nul.pfad + " kann nicht gelesen werden (" + kKeine + ")";
    const std::string text = fehlerVon([&] { EXPECT_FALSE(sucheText(nul.pfad, "700000").vorhanden); });
    EXPECT_TRUE(text == "<kein Fehler>" || text == meldung) << text;
    // A pipe is not reached through sucheText (no file attributes); the
    // reader itself refuses it before a byte is read.
    const std::string rohrUtf8(rohr.begin(), rohr.end());
    EXPECT_EQ(fehlerVon([&] { platform::LeseDatei d(rohrUtf8); }),
              "Die Datei " + rohrUtf8 + " kann nicht gelesen werden (" + kKeine + ")");
    ::CloseHandle(server);
}
#endif

} // namespace
