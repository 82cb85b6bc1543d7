// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// Quabit.ini as a link. A symbolic link is written through: the file it
// points at is replaced in its own folder and the link stays a link; the
// "hidden" step never changes modes through a link. A hard link is a second
// name: the write gives Quabit.ini a new file, the other name keeps the old one.
#ifndef _WIN32
#include "TempOrdner.h"
#include "core/Fehler.h"
#include "platform/Datei.h"
#include "settings/Einstellungen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <sys/stat.h>

using namespace quabit;
namespace fs = std::filesystem;

namespace {

mode_t modus(const std::string& pfad) {
    struct stat st {};
    EXPECT_EQ(::stat(pfad.c_str(), &st), 0) << pfad;
    return st.st_mode & 07777;
}

std::string fehlerVon(const std::function<void()>& f) {
    try {
        f();
    } catch (const QuabitFehler& e) {
        return e.text();
    }
    return "<kein Fehler>";
}

class VerweisTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directory(prog());
        fs::create_directory(woanders());
    }
    std::string prog() const { return ordner.pfad("prog"); }
    std::string woanders() const { return ordner.pfad("woanders"); }
    std::string ini() const { return prog() + "/Quabit.ini"; }

    TempOrdner ordner;
    Einstellungen e;
    EinstellungenAnzeige anzeige;
};

TEST_F(VerweisTest, SymbolischerVerweisBleibtUndSeinZielWirdGeschrieben) {
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> verweise; // name in prog -> link text
    } faelle[] = {
        {"relativ", {{"Quabit.ini", "../woanders/echt.ini"}}},
        {"absolut", {{"Quabit.ini", ""}}}, // "" stands for the absolute path of the target
        {"Kette", {{"Quabit.ini", "zwischen.ini"}, {"zwischen.ini", "../woanders/echt.ini"}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        for (const auto& n : namen(prog()))
            fs::remove(prog() + "/" + n);
        const std::string ziel = woanders() + "/echt.ini";
        const std::string basis = BasiswerteText("x");
        ordner.datei("woanders/echt.ini", basis);
        for (const auto& [name, text] : f.verweise)
            fs::create_symlink(text.empty() ? ziel : text, prog() + "/" + name);
        const std::set<std::string> vorher = namen(prog());

        // A killed writer's temporary lies beside the target; the start removes it there.
        ordner.datei("woanders/echt.ini" + platform::temporaerEndung(), "alt");
        // The start marks a plain file hidden (owner may write again); through a link it changes nothing.
        ::chmod(ziel.c_str(), 0444);
        EinstellungenLesen(ini(), e, anzeige);
        EXPECT_EQ(namen(woanders()), std::set<std::string>{"echt.ini"});
        EXPECT_EQ(e.SIN_Art, 1);
        EXPECT_EQ(modus(ziel), 0444u) << "the start changed the mode of the link's target";
        ::chmod(ziel.c_str(), 0640);

        WertSchreiben(ini(), Schluessel::Pos_x, "7");
        WerteSchreiben(ini(), {{Schluessel::Pos_save, "1"}, {Schluessel::SIN_Art, "3"}});
        SymbolikONE namenONE = SymbolikONE::Standard();
        namenONE.Kanal = "KanalB";
        SymbolikSpeichern(ini(), namenONE);

        EXPECT_TRUE(fs::is_symlink(ini())) << "the link became a plain file";
        EXPECT_EQ(namen(prog()), vorher) << "nothing new beside the link";
        EXPECT_EQ(namen(woanders()), std::set<std::string>{"echt.ini"}) << "no temporary beside the target";
        const std::string text = lies(ziel);
        EXPECT_NE(text.find("Pos_x     =7\r\n"), std::string::npos);
        EXPECT_NE(text.find("SIN_Art   =3\r\n"), std::string::npos);
        EXPECT_NE(text.find("Kanal    =KanalB\r\n"), std::string::npos);
        EXPECT_EQ(modus(ziel), 0640u) << "the replaced target keeps its mode";
    }
}

// A link whose target does not exist yet: the first start creates the default
// file there, and the link then names it.
TEST_F(VerweisTest, VerweisInsLeereLegtDasZielAn) {
    fs::create_symlink("../woanders/neu.ini", ini());
    EinstellungenLesen(ini(), e, anzeige);
    EXPECT_TRUE(fs::is_symlink(ini()));
    EXPECT_EQ(lies(woanders() + "/neu.ini").substr(0, 14), "; Quabit.ini\r\n");
    WertSchreiben(ini(), Schluessel::Pos_y, "9");
    EXPECT_NE(lies(ini()).find("Pos_y     =9\r\n"), std::string::npos);
    EXPECT_TRUE(fs::is_symlink(ini()));
}

TEST_F(VerweisTest, VerweisAufSichSelbst) {
    fs::create_symlink("Quabit.ini", ini());
    EXPECT_EQ(fehlerVon([&] { EinstellungenLesen(ini(), e, anzeige); }), "Zu viele symbolische Verkn\u00fcpfungen");
    EXPECT_EQ(fehlerVon([&] { WertSchreiben(ini(), Schluessel::Pos_x, "1"); }),
              "In " + ini() + " kann nicht geschrieben werden");
    EXPECT_TRUE(fs::is_symlink(ini()));
    EXPECT_EQ(namen(prog()), std::set<std::string>{"Quabit.ini"});
}

// A hard link is a second name of the same file. The write replaces the file
// under the name Quabit.ini; the other name keeps the old content.
TEST_F(VerweisTest, HarterVerweisBehaeltDenAltenInhalt) {
    const std::string alt = BasiswerteText("x");
    ordner.datei("prog/Quabit.ini", alt);
    fs::create_hard_link(ini(), woanders() + "/zweiter_name.ini");
    WertSchreiben(ini(), Schluessel::Pos_x, "250");
    EXPECT_NE(lies(ini()).find("Pos_x     =250\r\n"), std::string::npos);
    EXPECT_EQ(lies(woanders() + "/zweiter_name.ini"), alt);
    EXPECT_EQ(fs::hard_link_count(ini()), 1u);
    EXPECT_EQ(fs::hard_link_count(woanders() + "/zweiter_name.ini"), 1u);
}

} // namespace

#else
#include "TempOrdner.h"
#include "settings/Einstellungen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <windows.h>

using namespace quabit;

namespace {

// Windows: a symbolic link where the system lets this user make one (Wine
// and developer mode do).
TEST(VerweisWindows, SymbolischerVerweisBleibtUndSeinZielWirdGeschrieben) {
    TempOrdner ordner;
    std::filesystem::create_directory(ordner.pfad("prog"));
    std::filesystem::create_directory(ordner.pfad("woanders"));
    const std::string ziel = ordner.datei("woanders/echt.ini", BasiswerteText("x"));
    const std::wstring verweis = std::filesystem::path(ordner.pfad("prog/Quabit.ini")).wstring();
    // Wine 8 answers TRUE and makes no link.
    if (!::CreateSymbolicLinkW(verweis.c_str(), std::filesystem::path(ziel).wstring().c_str(),
                               SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) ||
        ::GetFileAttributesW(verweis.c_str()) == INVALID_FILE_ATTRIBUTES)
        GTEST_SKIP() << "no symbolic links for this user";
    const std::string ini = IniPfad(ordner.pfad("prog") + "\\");
    Einstellungen e;
    EinstellungenAnzeige anzeige;
    EinstellungenLesen(ini, e, anzeige);
    WerteSchreiben(ini, {{Schluessel::Pos_save, "1"}, {Schluessel::Pos_x, "7"}});
    EXPECT_TRUE(::GetFileAttributesW(verweis.c_str()) & FILE_ATTRIBUTE_REPARSE_POINT) << "the link became a file";
    std::ifstream f(ziel, std::ios::binary);
    std::stringstream text;
    text << f.rdbuf();
    EXPECT_NE(text.str().find("Pos_x     =7\r\n"), std::string::npos);
    int dateien = 0;
    for ([[maybe_unused]] const auto& d : std::filesystem::directory_iterator(ordner.pfad("woanders")))
        ++dateien;
    EXPECT_EQ(dateien, 1) << "no temporary beside the target";
}

} // namespace
#endif
