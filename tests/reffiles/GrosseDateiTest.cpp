// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// One line of 100 MB without a line end, and files of binary junk: read in
// small constant memory, with the outcome the file rules give.
#include "TempOrdner.h"
#include "reffiles/Symbolsuche.h"
#include "reffiles/Textsuche.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <random>
#include <thread>
#ifdef _WIN32
#include <windows.h>
// psapi.h and winioctl.h need the types of windows.h first.
#include <psapi.h>
#include <winioctl.h>
#else
#include <sys/resource.h>
#endif

using namespace quabit;

namespace {

long spitzeKiB() {
#ifdef _WIN32
    PROCESS_MEMORY_COUNTERS z{};
    ::GetProcessMemoryInfo(::GetCurrentProcess(), &z, sizeof z);
    return static_cast<long>(z.PeakWorkingSetSize / 1024);
#else
    rusage r{};
    ::getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss;
#endif
}

std::string schreibeGross(const TempOrdner& ordner, const std::string& kopf, std::size_t mb) {
    const std::string pfad = ordner.pfad("gross.txt");
    FILE* f = std::fopen(pfad.c_str(), "wb");
    std::fwrite(kopf.data(), 1, kopf.size(), f);
    const std::string block(1 << 20, 'z');
    for (std::size_t i = 0; i < mb; ++i)
        std::fwrite(block.data(), 1, block.size(), f);
    std::fclose(f);
    return pfad;
}

TEST(GrosseDatei, HundertMegabyteEinerZeileOhneZeilenende) {
    TempOrdner ordner;
    const long vorher = spitzeKiB();
    const std::string pfad = schreibeGross(ordner, "800000 0 \"", 100);
    const TextErgebnis t = sucheText(pfad, "700000");
    EXPECT_TRUE(t.vorhanden);
    EXPECT_FALSE(t.gefunden);
    const SymbolErgebnis s = sucheSymbol(pfad, "$A_INSE[1]");
    EXPECT_EQ(s.ausgang, SymbolAusgang::KeineDefinition);
    EXPECT_LT(spitzeKiB() - vorher, 20 * 1024) << "the readers held the line in memory";
}

// ASCII as UTF-16 LE.
std::string alsUtf16(const std::string& ascii) {
    std::string s;
    s.reserve(2 * ascii.size());
    for (const char c : ascii) {
        s += c;
        s += '\0';
    }
    return s;
}

// A TS file of 64 MiB (UTF-8; in UTF-16 twice that): a translation of 24 MiB
// nobody looks for, a source of 24 MiB without an end, a comment of 8 MiB,
// small messages, and at the end the message looked for. Holding either of the
// big ones, or the file converted from UTF-16, would show.
class GrosseTsDatei : public ::testing::TestWithParam<bool> {};

TEST_P(GrosseTsDatei, FlacherSpeicher) {
    const bool utf16 = GetParam();
    TempOrdner ordner;
    const std::string pfad = ordner.pfad("gross.ts");
    FILE* f = std::fopen(pfad.c_str(), "wb");
    const auto schreibe = [f, utf16](const std::string& ascii, int mal = 1) {
        const std::string s = utf16 ? alsUtf16(ascii) : ascii;
        for (int i = 0; i < mal; ++i)
            std::fwrite(s.data(), 1, s.size(), f);
    };
    const std::string mb(1 << 20, 'z');
    if (utf16) std::fwrite("\xFF\xFE", 1, 2, f);
    schreibe("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TS version=\"2.1\"><context><name>c</name>\n");
    schreibe("<message><source>700001/PLC/PMC</source><translation>");
    schreibe(mb, 24);
    schreibe("</translation></message>\n<message><source>700000");
    schreibe(std::string(1 << 20, '7'), 24);
    schreibe("</message>\n<!--");
    schreibe(mb, 8);
    schreibe("-->\n");
    std::string klein;
    for (int i = 0; klein.size() < (1 << 20); ++i)
        klein += "<message><source>" + std::to_string(510000 + i % 1000) +
                 "/PLC/PMC</source><translation>Text &amp; mehr</translation></message>\n";
    schreibe(klein, 8);
    schreibe(
        "<message><source>700000/PLC/PMC</source><translation>gefunden</translation></message>\n</context></TS>\n");
    std::fclose(f);
    ASSERT_GE(std::filesystem::file_size(pfad), (utf16 ? 128u : 64u) << 20);

    const long vorher = spitzeKiB();
    const TextErgebnis t = sucheText(pfad, "700000");
    EXPECT_TRUE(t.utf8);
    EXPECT_TRUE(t.gefunden);
    EXPECT_EQ(t.text, "gefunden");
    EXPECT_LT(spitzeKiB() - vorher, 16 * 1024) << "the reader held the file in memory";
}

INSTANTIATE_TEST_SUITE_P(GrosseDatei, GrosseTsDatei, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Utf16" : "Utf8"; });

// One alarm text of 150 MB, as a *.COM line and as a TS translation: the
// windows' reads keep TextMax bytes of it, cut with "…", in flat memory.
TEST(GrosseDatei, EinText150MBBleibtBeiDerGrenze) {
    const struct {
        const char* name;
        std::string kopf, ende;
        std::string_view auslassung;
    } faelle[] = {
        {"gross.com", "700000 0 0 \"", "\"\r\n", "\x85"},
        {"gross.ts", "<?xml version=\"1.0\"?>\n<TS><context><message><source>700000</source><translation>",
         "</translation></message></context></TS>\n", "\xE2\x80\xA6"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TempOrdner ordner;
        const std::string pfad = schreibeGross(ordner, f.kopf, 150);
        {
            FILE* d = std::fopen(pfad.c_str(), "ab");
            std::fwrite(f.ende.data(), 1, f.ende.size(), d);
            std::fclose(d);
        }
        const std::string erwartet = std::string(TextMax, 'z') + std::string(f.auslassung);
        const long vorher = spitzeKiB();
        const TextErgebnis t = sucheText(pfad, "700000", {TextMax});
        EXPECT_TRUE(t.gefunden);
        EXPECT_TRUE(t.gekuerzt);
        EXPECT_TRUE(t.text == erwartet) << t.text.size() << " bytes";
        const AlarmtextDatei d = leseAlarmtexte(pfad, {TextMax});
        ASSERT_EQ(d.eintraege.size(), 1u);
        EXPECT_TRUE(d.eintraege[0].gekuerzt);
        EXPECT_TRUE(d.eintraege[0].text == erwartet) << d.eintraege[0].text.size() << " bytes";
        EXPECT_LT(spitzeKiB() - vorher, 20 * 1024) << "a reader held the text in memory";
    }
}

// A file of the size given: its head written, the rest a hole, which takes
// no disk space but far longer to read through than the test may run.
std::string duenneDatei(const TempOrdner& ordner, const std::string& name, const std::string& kopf,
                        std::uintmax_t groesse) {
    const std::string pfad = ordner.datei(name, kopf);
#ifdef _WIN32
    // NTFS fills a grown file unless it is marked sparse.
    const HANDLE h = ::CreateFileW(std::filesystem::path(pfad).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                   OPEN_EXISTING, 0, nullptr);
    DWORD n = 0;
    ::DeviceIoControl(h, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &n, nullptr);
    ::CloseHandle(h);
#endif
    // Some file systems (and Wine's layer over them) refuse such a size: then
    // the largest of a few smaller ones that is taken.
    for (std::uintmax_t g = groesse;; g /= 16) {
        std::error_code fehler;
        std::filesystem::resize_file(pfad, g, fehler);
        if (!fehler) return pfad;
        if (g < (std::uintmax_t(1) << 32)) throw std::filesystem::filesystem_error("resize_file", pfad, fehler);
    }
}

// A read nobody waits for any more: the flag, set from another thread while
// the reader is in a file of 1 TiB (at least 4 GiB), ends it with the mark. Without it the
// read would outlast the test's time limit.
TEST(GrosseDatei, AbbruchAusEinemAnderenThread) {
    TempOrdner ordner;
    const std::uintmax_t TiB = std::uintmax_t(1) << 40;
    const std::string com = duenneDatei(ordner, "gross.com", "700000 0 0 \"x\"\n", TiB);
    const std::string ts = duenneDatei(ordner, "gross.ts", "<?xml version=\"1.0\"?>\n<TS><context>", TiB);
    const struct {
        const char* name;
        std::function<bool(const std::atomic<bool>&)> lies; // true: marked as stopped
    } faelle[] = {
        {"sucheText COM",
         [&](const auto& a) {
             return sucheText(com, "700000", {TextMax, &a}).abgebrochen;
         }},
        {"sucheText TS",
         [&](const auto& a) {
             return sucheText(ts, "700000", {TextMax, &a}).abgebrochen;
         }},
        {"leseAlarmtexte COM",
         [&](const auto& a) {
             return leseAlarmtexte(com, {TextMax, &a}).abgebrochen;
         }},
        {"leseAlarmtexte TS",
         [&](const auto& a) {
             return leseAlarmtexte(ts, {TextMax, &a}).abgebrochen;
         }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        std::atomic<bool> abbruch{false};
        std::thread setzer([&abbruch] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50)); // into the read, most likely
            abbruch = true;
        });
        EXPECT_TRUE(f.lies(abbruch));
        setzer.join();
    }
    // Not set: no mark.
    const std::atomic<bool> nie{false};
    const TextErgebnis t = sucheText(ordner.datei("klein.com", "700000 0 0 \"x\"\n"), "700000", {TextMax, &nie});
    EXPECT_FALSE(t.abgebrochen);
    EXPECT_EQ(t.text, "x");
}

TEST(GrosseDatei, BinaerschrottErgibtDasRegelergebnis) {
    TempOrdner ordner;
    std::mt19937 rng(99);
    std::string schrott(1 << 20, '\0');
    for (char& c : schrott)
        c = static_cast<char>(rng());
    // A valid line hidden in the junk is still found; the junk itself never matches.
    const std::string pfad = ordner.datei("binaer.com", schrott + "\n700000 0 0 \"gefunden\"\n" + schrott);
    const TextErgebnis t = sucheText(pfad, "700000");
    EXPECT_TRUE(t.gefunden);
    EXPECT_NE(t.text.find("gefunden"), std::string::npos);
    const std::string spf = ordner.datei("binaer.spf", schrott + "\nDEFINE IM_SCHROTT AS $A_INSE[1]\n" + schrott);
    EXPECT_EQ(sucheSymbol(spf, "$A_INSE[1]").symbol, "IM_SCHROTT");
}

} // namespace
