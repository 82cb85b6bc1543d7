// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// A real exFAT stick: an image file on a loop device, mounted with the FUSE
// driver (this kernel has no FAT or exFAT of its own). Such a file system has
// no unnamed temporary files, no second names, no owners, and refuses a rename
// that must not replace; the settings file is written there all the same.
// Needs root, /dev/fuse, losetup, mkfs.exfat and mount.exfat-fuse; skipped
// where one is missing.
#ifdef __linux__
#include "TempOrdner.h"
#include "platform/Datei.h"
#include "settings/Einstellungen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <unistd.h>

using namespace quabit;
namespace fs = std::filesystem;

namespace {

std::string ausgabe(const std::string& befehl) {
    std::string text;
    if (FILE* p = ::popen(befehl.c_str(), "r")) {
        char puffer[256];
        while (std::fgets(puffer, sizeof puffer, p))
            text += puffer;
        ::pclose(p);
    }
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

bool vorhanden(const char* programm) {
    return std::system(("command -v " + std::string(programm) + " >/dev/null 2>&1").c_str()) == 0;
}

// The image, its loop device and the mount, undone in reverse order.
struct Stick {
    TempOrdner ordner;
    std::string geraet, ziel;
    bool eingehaengt = false;

    bool einhaengen() {
        const std::string bild = ordner.pfad("stick.img");
        ziel = ordner.pfad("stick");
        fs::create_directory(ziel);
        std::ofstream(bild, std::ios::binary).close();
        fs::resize_file(bild, 16u << 20);
        if (std::system(("mkfs.exfat " + bild + " >/dev/null 2>&1").c_str()) != 0) return false;
        geraet = ausgabe("losetup -f --show " + bild + " 2>/dev/null");
        if (geraet.rfind("/dev/", 0) != 0) return false;
        eingehaengt = std::system(("mount.exfat-fuse " + geraet + " " + ziel + " >/dev/null 2>&1").c_str()) == 0;
        return eingehaengt;
    }
    ~Stick() {
        if (eingehaengt) (void)std::system(("umount " + ziel).c_str());
        if (!geraet.empty()) (void)std::system(("losetup -d " + geraet).c_str());
    }
};

TEST(ExfatStick, EinstellungenAufEinemEchtenStick) {
    if (::geteuid() != 0 || !fs::exists("/dev/fuse") || !vorhanden("losetup") || !vorhanden("mkfs.exfat") ||
        !vorhanden("mount.exfat-fuse"))
        GTEST_SKIP() << "no exFAT here (root, /dev/fuse, losetup, mkfs.exfat, mount.exfat-fuse)";
    Stick stick;
    if (!stick.einhaengen()) GTEST_SKIP() << "the image could not be mounted";
    const std::string ini = stick.ziel + "/Quabit.ini";

    struct Zaehler : EinstellungenAnzeige {
        int meldungen = 0;
        void meldung(const std::string&) override { ++meldungen; }
    } anzeige;
    Einstellungen e;
    EinstellungenLesen(ini, e, anzeige);
    EXPECT_EQ(anzeige.meldungen, 1) << "the default file was written";
    WertSchreiben(ini, Schluessel::Pos_x, "5");
    WerteSchreiben(ini, {{Schluessel::Pos_save, "1"},
                         {Schluessel::SIN_Art, "2"},
                         {Schluessel::DB2_save, "1"},
                         {Schluessel::DB2_Pfad, "/stick/A.COM"}});
    SymbolikONE namen = SymbolikONE::Standard();
    namen.Kanal = "KanalB";
    SymbolikSpeichern(ini, namen);
    // What a writer killed there leaves: a named temporary from the start.
    std::ofstream(ini + platform::temporaerEndung(), std::ios::binary) << "; Quabit.ini\r\n[Fen";

    Einstellungen neu;
    Zaehler zweiter;
    EinstellungenLesen(ini, neu, zweiter);
    EXPECT_EQ(zweiter.meldungen, 0);
    EXPECT_EQ(neu.Pos_x, 5);
    EXPECT_EQ(neu.SIN_Art, 2);
    EXPECT_EQ(neu.Pfad_Fe, "/stick/A.COM");
    EXPECT_EQ(neu.SymbolikONE.Kanal, "KanalB");
    EXPECT_NE(lies(ini).find("Kanal    =KanalB\r\n"), std::string::npos);
    std::set<std::string> namenImOrdner;
    for (const auto& d : fs::directory_iterator(stick.ziel))
        namenImOrdner.insert(d.path().filename().string());
    EXPECT_EQ(namenImOrdner, std::set<std::string>{"Quabit.ini"});
}

} // namespace
#endif
