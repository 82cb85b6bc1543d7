// A file that grows while it is read (a log that a machine keeps writing, or
// `yes >> datei`): every reader ends at the size the file had when it was
// opened and never returns a byte appended after that.
#include "TempOrdner.h"
#include "platform/Datei.h"
#include "reffiles/Textsuche.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>

using namespace quabit;

namespace {

// Lines of an alarm-text file, each one different, none of alarm 799999.
std::string zeilen(int von, int bis) {
    std::string t;
    for (int i = von; i < bis; ++i)
        t += "7" + std::to_string(10000 + i % 80000) + " 0 0 \"Zeile " + std::to_string(i) + "\"\r\n";
    return t;
}

std::string liesMitLeseDatei(const std::string& pfad) {
    platform::LeseDatei datei(pfad);
    std::string inhalt;
    char puffer[4096];
    while (const std::size_t n = datei.lies(puffer, sizeof puffer))
        inhalt.append(puffer, n);
    return inhalt;
}

std::string liesGanz(const std::string& pfad) {
    std::string inhalt;
    EXPECT_EQ(platform::leseDateiGanz(pfad, inhalt), 0);
    return inhalt;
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

// A writer keeps appending while the file is read: each reader ends (long
// before the writer would stop on its own) with a prefix of the file that
// holds at least what was there before.
TEST(WachsendeDatei, JederLeserEndetWaehrendEinSchreiberAnhaengt) {
    const struct {
        const char* name;
        std::function<std::optional<std::string>(const std::string&)> lies;
    } leser[] = {
        {"LeseDatei", liesMitLeseDatei},
        {"leseDateiGanz", liesGanz},
        {"sucheText",
         [](const std::string& pfad) -> std::optional<std::string> {
             EXPECT_FALSE(sucheText(pfad, "799999").gefunden);
             return std::nullopt;
         }},
    };
    for (const auto& l : leser) {
        SCOPED_TRACE(l.name);
        TempOrdner ordner;
        const std::string anfang = zeilen(0, 100000);
        const std::string pfad = ordner.datei("wachsend.com", anfang);
        std::atomic<bool> fertig{false}, obergrenze{false};
        std::thread schreiber([&] {
            std::ofstream f(pfad, std::ios::binary | std::ios::app);
            const std::string block = zeilen(100000, 130000);
            // 256 MiB, a hundred times what the file had: a reader that
            // follows the growth is still reading when the writer stops.
            for (std::size_t geschrieben = 0; !fertig; geschrieben += block.size()) {
                if (geschrieben > (std::size_t{256} << 20)) {
                    obergrenze = true;
                    break;
                }
                f.write(block.data(), static_cast<std::streamsize>(block.size()));
                f.flush();
            }
        });
        const std::optional<std::string> inhalt = l.lies(pfad);
        fertig = true;
        schreiber.join();
        EXPECT_FALSE(obergrenze) << "the reader followed the growing file";
        if (inhalt) {
            ASSERT_GE(inhalt->size(), anfang.size());
            EXPECT_TRUE(inhalt->compare(0, anfang.size(), anfang) == 0);
            std::string datei;
            ASSERT_EQ(platform::leseDateiGanz(pfad, datei), 0);
            EXPECT_TRUE(datei.compare(0, inhalt->size(), *inhalt) == 0) << "no byte of its own";
        }
    }
}

} // namespace
