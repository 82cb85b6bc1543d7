// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// Random files, with lines far longer than the read buffer and line ends at
// every place, against plain whole-file readers written from the file rules.
#include "TempOrdner.h"
#include "reffiles/Symbolsuche.h"
#include "reffiles/Textsuche.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace quabit;

namespace {

// Splits on '\n' only and drops one '\r' before it, so "a\r\nb\n" gives {"a", "b"}. A final line
// end adds no empty line, empty input gives no lines, and a lone '\r' stays inside its line.
std::vector<std::string> zeilen(const std::string& inhalt) {
    std::vector<std::string> z;
    std::size_t p = 0;
    while (p < inhalt.size()) {
        std::size_t lf = inhalt.find('\n', p);
        std::string zeile = inhalt.substr(p, lf == std::string::npos ? std::string::npos : lf - p);
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        z.push_back(zeile);
        if (lf == std::string::npos) break;
        p = lf + 1;
    }
    return z;
}

// Every qualifying line adds to the same result, so two matching lines give their texts joined.
// gefunden stays false when no line qualifies.
TextErgebnis textReferenz(const std::string& inhalt, const std::string& nummer) {
    TextErgebnis e{true, false, {}};
    for (const std::string& z : zeilen(inhalt)) {
        // A line needs more than ten characters, and its first six must equal nummer. "7000001
        // ..." passes because only six are compared, while "70000 ..." fails.
        if (z.size() <= 10 || z.compare(0, 6, nummer) != 0) continue;
        e.gefunden = true;
        bool offen = false, zu = false;
        // Scanning from index 6 ignores quotes inside the number. The order of the three checks
        // keeps the opening quote out and stops at the closing one. With no closing quote the text
        // runs to the line end, so `700000 0 "ab` gives "ab".
        for (std::size_t i = 6; i < z.size(); ++i) {
            if (offen && z[i] == '"') zu = true;
            if (offen && !zu) e.text += z[i];
            if (z[i] == '"') offen = true;
        }
    }
    return e;
}

// The definition steps word for word: one character at a time, with the
// six- and two-character windows.
SymbolErgebnis symbolReferenz(const std::string& inhalt, const std::string& gesucht) {
    bool verglichen = false;
    for (const std::string& z : zeilen(inhalt)) {
        // Lines under 20 characters or starting with ';' are skipped whole. The state is declared
        // per line, so a definition cut by a line end never continues on the next line.
        if (z.size() < 20 || z[0] == ';') continue;
        int schritt = 1;
        std::string w6, w2, symbol, name;
        for (std::size_t i = 0; i < z.size(); ++i) {
            const char c = z[i];
            // Only ASCII a to z are raised to upper case, so DEFINE, AS and the name match in any
            // ASCII case. Bytes such as those of "ü" pass unchanged.
            const char g = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
            const bool letztes = i + 1 == z.size();
            switch (schritt) {
            case 1:
                w6 += g;
                // The six-character window slides over the line, so DEFINE is also found inside a
                // longer word such as "XDEFINE".
                if (w6.size() == 6 && w6 == "DEFINE")
                    schritt = 2;
                else if (w6.size() == 6)
                    w6.erase(0, 1);
                break;
            case 2:
                // Step 2 skips the rest of that word up to the first space. A tab never counts as
                // a space in any step.
                if (c == ' ') schritt = 3;
                break;
            case 3:
            case 4:
                // Steps 3 and 4 skip leading spaces, then take the symbol up to the next space,
                // keeping at most 60 characters.
                if (schritt == 3 && c == ' ') break;
                schritt = 4;
                if (c == ' ')
                    schritt = 5;
                else if (symbol.size() < 60)
                    symbol += c;
                break;
            case 5:
            case 6:
                if (schritt == 5 && c == ' ') break;
                schritt = 6;
                w2 += g;
                // AS is found by a sliding two-character window, not as a separate word. "A S"
                // never matches, but the end of "ALIAS" would.
                if (w2 == "AS")
                    schritt = 7;
                else if (w2.size() == 2)
                    w2.erase(0, 1);
                break;
            case 7:
            case 8:
                // Everything up to the first '$' is skipped, and the '$' itself becomes the name's
                // first character.
                if (schritt == 7 && c != '$') break;
                schritt = 8;
                // The name is uppercased and cut at 20 characters. "$A_DELTA.MARKERSI[10]" has 21,
                // so it is stored as "$A_DELTA.MARKERSI[10", the form the test searches for.
                if (c != ' ' && name.size() < 20) name += g;
                // The name ends at a space or at the line's last character. The first matching
                // name returns its symbol; otherwise the state resets, and later DEFINEs on the
                // same line are still read.
                if (c == ' ' || letztes) {
                    if (name == gesucht) return {SymbolAusgang::Gefunden, symbol};
                    verglichen = true;
                    schritt = 1;
                    w6.clear(), w2.clear(), symbol.clear(), name.clear();
                }
                break;
            }
        }
    }
    // NichtDefiniert means at least one name was compared without a match. KeineDefinition means
    // no definition reached the name step.
    return {verglichen ? SymbolAusgang::NichtDefiniert : SymbolAusgang::KeineDefinition, {}};
}

std::string zufallsDatei(std::mt19937& rng) {
    // The pieces cover near-miss numbers, case variants, names with a trailing space or a leading
    // zero, every line-end form, a tab, a non-ASCII letter and a NUL byte. std::string("\0", 1)
    // keeps the NUL, where a plain "\0" would be empty.
    static const std::string teile[] = {"700000",
                                        "70000",
                                        "7000001",
                                        " ",
                                        "  ",
                                        "\"",
                                        "0 0 ",
                                        "Text",
                                        "\r\n",
                                        "\n",
                                        "\r",
                                        ";",
                                        "DEFINE ",
                                        "define",
                                        "DeFiNe ",
                                        " AS ",
                                        "as ",
                                        "A S",
                                        "$A_INSE[1]",
                                        "$a_inse[1]",
                                        "$A_INSE[1] ",
                                        "$A_INSE[01]",
                                        "SIG_",
                                        "$",
                                        "\t",
                                        "N10 ",
                                        "ü",
                                        std::string("\0", 1),
                                        "$A_DELTA.MARKERSI[10]",
                                        "x"};
    // teil picks one of the 30 pieces. selten gives 0..99, so about one piece in a hundred is
    // preceded by a run of 200000 to 497000 characters, either 'x' or spaces with equal chance.
    std::uniform_int_distribution<int> teil(0, std::size(teile) - 1), anzahl(0, 60), selten(0, 99);
    std::string inhalt;
    // A file has between 0 and 240 pieces, always a multiple of four.
    const int n = anzahl(rng) * 4;
    for (int i = 0; i < n; ++i) {
        if (selten(rng) == 0) {
            // A run that crosses one or more buffer boundaries.
            inhalt.append(static_cast<std::size_t>(200000 + selten(rng) * 3000), selten(rng) < 50 ? 'x' : ' ');
        }
        inhalt += teile[teil(rng)];
    }
    return inhalt;
}

TEST(Vergleich, ZufallsdateienGegenGanzdateiLeser) {
    TempOrdner ordner;
    // The fixed seed makes every round reproducible, so the round number in a failure message
    // identifies the file.
    std::mt19937 rng(20261216);
#if defined(__SANITIZE_ADDRESS__)
    constexpr int runden = 250; // the sanitizer build reads every byte several times slower
#else
    constexpr int runden = 1000;
#endif
    for (int runde = 0; runde < runden; ++runde) {
        const std::string inhalt = zufallsDatei(rng);
        const std::string pfad = ordner.datei("z.txt", inhalt);
        const TextErgebnis t = sucheText(pfad, "700000");
        const TextErgebnis tr = textReferenz(inhalt, "700000");
        ASSERT_EQ(t.gefunden, tr.gefunden) << "Runde " << runde;
        ASSERT_EQ(t.text, tr.text) << "Runde " << runde;
        for (const char* name : {"$A_INSE[1]", "$A_DELTA.MARKERSI[10"}) {
            const SymbolErgebnis s = sucheSymbol(pfad, name);
            const SymbolErgebnis sr = symbolReferenz(inhalt, name);
            ASSERT_EQ(s.ausgang, sr.ausgang) << "Runde " << runde << " " << name;
            ASSERT_EQ(s.symbol, sr.symbol) << "Runde " << runde << " " << name;
        }
    }
}

// Line ends placed exactly around the buffer's edge.
TEST(Vergleich, ZeilenendeAnDerPuffergrenze) {
    TempOrdner ordner;
    constexpr std::size_t puffer = 256 * 1024;
    // Lengths from three below to two above 256 KiB put the first line end just before, on and
    // just after that size. With "\r\n", the CR and LF can also fall on either side of it.
    for (std::size_t laenge = puffer - 3; laenge <= puffer + 2; ++laenge) {
        for (const char* ende : {"\n", "\r\n"}) {
            // The prefix is ten characters, so the line is exactly laenge long. It has no closing
            // quote, so the expected text is laenge-10 letters a followed by "b" from the second
            // line.
            std::string zeile = "700000 0 \"" + std::string(laenge - 10, 'a');
            std::string inhalt = zeile + ende + "700000 0 \"b\"" + ende;
            const std::string pfad = ordner.datei("r.com", inhalt);
            ASSERT_EQ(sucheText(pfad, "700000").text, textReferenz(inhalt, "700000").text) << laenge;
            // "DEFINE S AS " is 12 characters and the name 10, so this line is also exactly laenge
            // long, with the name ending at the line's last character.
            std::string def = "DEFINE S AS " + std::string(laenge - 22, ' ') + "$A_INSE[1]";
            inhalt = def + ende + "DEFINE T AS $A_INSE[2]" + ende;
            const std::string spf = ordner.datei("r.spf", inhalt);
            const SymbolErgebnis s = sucheSymbol(spf, "$A_INSE[1]");
            // The second definition names a different index, so S can only come from the first
            // line.
            ASSERT_EQ(s.ausgang, SymbolAusgang::Gefunden) << laenge;
            ASSERT_EQ(s.symbol, "S");
        }
    }
}

} // namespace
