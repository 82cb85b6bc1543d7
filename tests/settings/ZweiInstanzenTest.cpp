// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// Two instances write Quabit.ini at the same time: the close of one, the
// "speichern" of the other. Each write changes only its own keys of the file
// as it is then, so neither puts back what the other has just saved. Threads
// stand for the instances: every write opens the file anew, and the lock is
// taken on that open file, not on the process.
#include "TempOrdner.h"
#include "core/Fehler.h"
#include "platform/Datei.h"
#include "settings/Einstellungen.h"
#include "settings/IniDatei.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace quabit;

namespace {

std::string wert(const std::string& inhalt, std::string_view sektion, std::string_view schluessel) {
    return std::string(ini::IniDatei(inhalt).lies(sektion, schluessel).value_or("<fehlt>"));
}

// The file as the other instance reads it between its writes. Its reader lets
// a writer replace the file meanwhile; a plain stream on Windows would make
// that replace fail, which no instance does.
bool liesAlsInstanz(const std::string& pfad, std::string& inhalt) {
    return platform::leseDateiGanz(pfad, inhalt) == 0;
}

int zahlNach(const std::string& text, std::string_view vorsilbe) {
    return text.rfind(vorsilbe, 0) == 0 ? std::stoi(text.substr(vorsilbe.size())) : -1;
}

TEST(ZweiInstanzen, SchliessenUndSpeichernVerlierenNichts) {
    TempOrdner ordner;
    const std::string ini = ordner.datei("Quabit.ini", BasiswerteText("x"));
    constexpr int Runden = 300;
    std::atomic<int> verlorenSchliessen{0}, verlorenSpeichern{0}, fehler{0};

    // The close: Pos_x counts up from 1000 (above the default file's 100);
    // after each write it must read its own value back, and the other
    // instance's DB_Name never goes back to an older one.
    std::thread schliessen([&] {
        int zuletztGesehen = -1;
        for (int i = 0; i < Runden; ++i) {
            try {
                WerteSchreiben(ini, {{Schluessel::Pos_save, "1"},
                                     {Schluessel::Pos_x, std::to_string(1000 + i)},
                                     {Schluessel::SIN_Art, "3"}});
            } catch (const QuabitFehler&) {
                ++fehler;
                continue;
            }
            std::string inhalt;
            if (!liesAlsInstanz(ini, inhalt)) {
                ++fehler;
                continue;
            }
            if (wert(inhalt, "Fenster", "Pos_x") != std::to_string(1000 + i)) ++verlorenSchliessen;
            const int gesehen = zahlNach(wert(inhalt, "DB2", "DB_Name"), "DB");
            if (gesehen < zuletztGesehen) ++verlorenSpeichern;
            zuletztGesehen = std::max(zuletztGesehen, gesehen);
        }
    });
    // "speichern": DB_Name counts up, with the same checks the other way round.
    std::thread speichern([&] {
        int zuletztGesehen = -1;
        SymbolikONE namen = SymbolikONE::Standard();
        for (int i = 0; i < Runden; ++i) {
            namen.DB_Name = "DB" + std::to_string(i);
            try {
                SymbolikSpeichern(ini, namen);
            } catch (const QuabitFehler&) {
                ++fehler;
                continue;
            }
            std::string inhalt;
            if (!liesAlsInstanz(ini, inhalt)) {
                ++fehler;
                continue;
            }
            if (wert(inhalt, "DB2", "DB_Name") != namen.DB_Name) ++verlorenSpeichern;
            const int gesehen = std::stoi(wert(inhalt, "Fenster", "Pos_x"));
            if (gesehen < zuletztGesehen) ++verlorenSchliessen;
            zuletztGesehen = std::max(zuletztGesehen, gesehen);
        }
    });
    schliessen.join();
    speichern.join();

    EXPECT_EQ(fehler, 0);
    EXPECT_EQ(verlorenSchliessen, 0) << "close-time values put back by a store";
    EXPECT_EQ(verlorenSpeichern, 0) << "stored symbol names put back by a close";
    const std::string ende = lies(ini);
    EXPECT_EQ(wert(ende, "Fenster", "Pos_x"), std::to_string(1000 + Runden - 1));
    EXPECT_EQ(wert(ende, "Fenster", "SIN_Art"), "3");
    EXPECT_EQ(wert(ende, "DB2", "DB_Name"), "DB" + std::to_string(Runden - 1));
    EXPECT_EQ(wert(ende, "DB2", "Kanal"), "ChanA");
    // The rest of the default file is untouched, and nothing is left beside it.
    EXPECT_EQ(ende.substr(0, ende.find("[Fenster]")), BasiswerteText("x").substr(0, ende.find("[Fenster]")));
    int dateien = 0;
    for ([[maybe_unused]] const auto& d : std::filesystem::directory_iterator(ordner.pfad()))
        ++dateien;
    EXPECT_EQ(dateien, 1);
}

// Two first starts at the same moment: one default file, one message, and
// both read it completely.
TEST(ZweiInstanzen, ErsterStartZweimalGleichzeitig) {
    for (int runde = 0; runde < 50; ++runde) {
        SCOPED_TRACE(runde);
        TempOrdner ordner;
        const std::string ini = ordner.pfad("Quabit.ini");
        struct Zaehler : EinstellungenAnzeige {
            std::atomic<int>* meldungen;
            void meldung(const std::string&) override { ++*meldungen; }
        };
        std::atomic<int> meldungen{0}, fehler{0};
        std::vector<std::thread> starts;
        std::vector<Einstellungen> gelesen(2);
        for (Einstellungen& e : gelesen)
            starts.emplace_back([&] {
                Zaehler z;
                z.meldungen = &meldungen;
                try {
                    EinstellungenLesen(ini, e, z);
                } catch (const QuabitFehler& f) {
                    ++fehler;
                    ADD_FAILURE() << f.what();
                }
            });
        for (std::thread& t : starts)
            t.join();
        EXPECT_EQ(fehler, 0);
        EXPECT_EQ(meldungen, 1);
        for (const Einstellungen& e : gelesen) {
            EXPECT_EQ(e.Pos_x, 100);
            EXPECT_EQ(e.SymbolikONE.U_Quab, "A70UUxx");
        }
        const std::string text = lies(ini);
        EXPECT_EQ(text.rfind("; Quabit.ini\r\n", 0), 0u);
        EXPECT_EQ(text.substr(text.find("\r\n[Fenster]")),
                  BasiswerteText("x").substr(BasiswerteText("x").find("\r\n[Fenster]")));
    }
}

} // namespace
