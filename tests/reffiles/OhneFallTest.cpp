// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "reffiles/OhneFall.h"

#include <gtest/gtest.h>

using quabit::reffiles::findeOhneFall;

TEST(OhneFall, JedeLageUndSchreibweise) {
    constexpr auto npos = std::string_view::npos;
    // Every start offset around the 16-byte blocks, in three spellings.
    for (const std::string wort : {"DEFINE", "define", "DeFiNe"}) {
        for (std::size_t vor = 0; vor < 40; ++vor) {
            for (std::size_t nach = 0; nach < 3; ++nach) {
                const std::string text = std::string(vor, 'x') + wort + std::string(nach, 'y');
                EXPECT_EQ(findeOhneFall(text, "DEFINE"), vor) << text;
                EXPECT_EQ(findeOhneFall(text, "DEFINE", vor + 1), npos) << text;
            }
        }
    }
    // Only letters are folded: "}" is not "]", "{" not "[", "@" not "`".
    EXPECT_EQ(findeOhneFall("$a_inse{1}", "$A_INSE[1]"), npos);
    EXPECT_EQ(findeOhneFall(std::string(20, ' ') + "$a_inse[1}" + std::string(20, ' '), "$A_INSE[1]"), npos);
    EXPECT_EQ(findeOhneFall(std::string(20, ' ') + "$a_inse[1]", "$A_INSE[1]"), 20u);
    EXPECT_EQ(findeOhneFall("DEFIN", "DEFINE"), npos);
    EXPECT_EQ(findeOhneFall("", "AS"), npos);
    EXPECT_EQ(findeOhneFall("xAS", "AS", 5), npos);
    EXPECT_EQ(findeOhneFall("defin" + std::string(30, 'x') + "define", "DEFINE"), 35u);
    // clang-format off
    EXPECT_EQ(findeOhneFall(std::string("\xE4" "DEFINE", 7), "DEFINE"), 1u); // bytes above 0x7F stay as they are
    // clang-format on
}
