// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "core/Version.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using namespace quabit;

// The text the programs show holds the same four numbers as project(VERSION).
TEST(Version, TextAusProjektversion) {
    // Both strings are split at dots, field by field; each field of VersionText must have exactly
    // two digits, and std::stoi makes a text field 04 equal to a project field 4.
    std::istringstream projekt(QUABIT_PROJEKT_VERSION), text{std::string(VersionText)};
    for (int feld = 0; feld < 4; ++feld) {
        std::string soll, ist;
        std::getline(projekt, soll, '.');
        std::getline(text, ist, '.');
        EXPECT_EQ(ist.size(), 2u) << ist;
        EXPECT_EQ(std::stoi(ist), std::stoi(soll)) << feld;
    }
    // VersionKurz is the first two fields with their dot, so 04.01 for 04.01.00.44.
    EXPECT_EQ(VersionKurz, VersionText.substr(0, 5));
}

TEST(Version, NummerAusDenVierFeldern) {
    const struct {
        std::string_view text;
        std::int32_t nr;
    } faelle[] = {
        {"04.01.00.44", 4010044},
        {"00.00.00.00", 0},
        {"10.00.00.01", 10000001},
        {"99.99.99.99", 99999999},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(versionNrAus(f.text), f.nr) << f.text;
    EXPECT_EQ(VersionNr, versionNrAus(VersionText));
}
