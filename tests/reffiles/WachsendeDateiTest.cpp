// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// A file that grows while it is read (a log that a machine keeps writing, or
// `yes >> datei`): every reader ends at the size the file had when it was
// opened and never returns a byte appended after that.
#include "TempOrdner.h"
#include "platform/Datei.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

using namespace quabit;

namespace {

// Lines of an alarm-text file, each one different.
std::string zeilen(int von, int bis) {
    std::string t;
    for (int i = von; i < bis; ++i) {
        t += '7';
        t += std::to_string(10000 + i % 80000);
        t += " 0 0 \"Zeile ";
        t += std::to_string(i);
        t += "\"\r\n";
    }
    return t;
}

// Bytes appended between the open and the first read are not read.
TEST(WachsendeDatei, AngehaengtesNachDemOeffnenWirdNichtGelesen) {
    TempOrdner ordner;
    const std::string anfang = zeilen(0, 20000);
    const std::string pfad = ordner.datei("wachsend.com", anfang);
    platform::LeseDatei datei(pfad);
    std::ofstream(pfad, std::ios::binary | std::ios::app) << zeilen(20000, 40000);
    std::string inhalt;
    char puffer[1000];
    while (const std::size_t n = datei.lies(puffer, sizeof puffer))
        inhalt.append(puffer, n);
    EXPECT_EQ(inhalt.size(), anfang.size());
    EXPECT_TRUE(inhalt == anfang);
    EXPECT_EQ(datei.lies(puffer, sizeof puffer), 0u) << "the end stays the end";
}

#ifdef __linux__
std::string liesMitLeseDatei(const std::string& pfad) {
    platform::LeseDatei datei(pfad);
    std::string inhalt;
    std::string puffer(65536, '\0');
    while (const std::size_t n = datei.lies(puffer.data(), puffer.size()))
        inhalt.append(puffer, 0, n);
    return inhalt;
}

std::string liesGanz(const std::string& pfad) {
    std::string inhalt;
    EXPECT_EQ(platform::leseDateiGanz(pfad, inhalt), 0);
    return inhalt;
}

// Read position of this process's descriptor of pfad; -1 while none is open.
long long lesePosition(const std::string& pfad) {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
        if (std::filesystem::read_symlink(e.path(), ec) != pfad) continue;
        std::ifstream info("/proc/self/fdinfo/" + e.path().filename().string());
        std::string schluessel;
        long long position = -1;
        if (info >> schluessel >> position && schluessel == "pos:") return position;
    }
    return -1;
}

// The file grows while it is read, after the reader's first bytes (its end
// is fixed by then): the reader returns exactly what the file held before.
// The file is 128 MiB (sparse), so the growth comes long before its end.
TEST(WachsendeDatei, WaehrendDesLesensAngehaengtesWirdNichtGelesen) {
    const struct {
        const char* name;
        std::function<std::string(const std::string&)> lies;
    } leser[] = {
        {"LeseDatei", liesMitLeseDatei},
        {"leseDateiGanz", liesGanz},
    };
    constexpr std::uintmax_t Anfang = std::uintmax_t{128} << 20, Zuwachs = std::uintmax_t{16} << 20;
    for (const auto& l : leser) {
        SCOPED_TRACE(l.name);
        TempOrdner ordner;
        const std::string pfad = ordner.datei("wachsend.com", zeilen(0, 100));
        std::filesystem::resize_file(pfad, Anfang);
        // Until the growth came while the reader was reading (a starved
        // writer thread may miss it once).
        bool gewachsen = false;
        for (int versuch = 0; versuch < 5 && !gewachsen; ++versuch) {
            std::filesystem::resize_file(pfad, Anfang);
            std::atomic<bool> fertig{false}, mittendrin{false};
            std::thread schreiber([&] {
                while (!fertig && lesePosition(pfad) <= 0)
                    std::this_thread::yield();
                if (fertig) return;
                std::filesystem::resize_file(pfad, Anfang + Zuwachs);
                mittendrin = lesePosition(pfad) > 0;
            });
            const std::string inhalt = l.lies(pfad);
            fertig = true;
            schreiber.join();
            if (!mittendrin) continue;
            gewachsen = true;
            EXPECT_EQ(inhalt.size(), Anfang) << "bytes appended after the open were read";
            EXPECT_TRUE(inhalt.compare(0, 100, zeilen(0, 100), 0, 100) == 0);
        }
        EXPECT_TRUE(gewachsen) << "the file never grew while it was read";
    }
}
#endif

} // namespace
