// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// Writes the man page quabit-cli.1 at build time from quabit-cli's own help
// texts (the overview and each command's help), so that the page says what
// --help says. German section names; a help line at the left margin ending in
// ":" is a heading, an option or exit-status line a tagged paragraph.
//   quabit_cli_manpage ZIELDATEI
#include "cli/Befehle.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string hilfe(const std::vector<std::string>& args) {
    std::istringstream ein;
    std::ostringstream aus, fehler;
    if (quabit::cli::lauf(args, ein, aus, fehler) != quabit::cli::ExitErgebnis) {
        std::cerr << fehler.str();
        std::exit(1);
    }
    return aus.str();
}

std::vector<std::string> zeilen(const std::string& text) {
    std::vector<std::string> z;
    std::istringstream s(text);
    for (std::string zeile; std::getline(s, zeile);)
        z.push_back(zeile);
    return z;
}

// Text for roff: backslashes and minus signs escaped (a "-" would print as a
// hyphen, and an option copied from the page would not work), a leading dot
// or apostrophe kept from being read as a request.
std::string roff(std::string_view text) {
    std::string r;
    if (!text.empty() && (text[0] == '.' || text[0] == '\'')) r = "\\&";
    for (const char c : text) {
        if (c == '\\')
            r += "\\e";
        else if (c == '-')
            r += "\\-";
        else
            r += c;
    }
    return r;
}

std::size_t einzug(const std::string& z) {
    const std::size_t n = z.find_first_not_of(' ');
    return n == std::string::npos ? z.size() : n;
}

// "Optionen:", "Rückgabewert:": one word at the left margin.
bool istUeberschrift(const std::string& z) {
    return !z.empty() && z[0] != ' ' && z.back() == ':' && z.find(' ') == std::string::npos;
}

// A tagged line: "  -l, --layout N      text" or an exit status "  0  text";
// tag and text stand two blanks or more apart.
// An option without a short form stands where the long ones stand.
bool markierteZeile(const std::string& z, std::string& marke, std::string& rest) {
    const std::size_t e = einzug(z);
    if (z.size() < e + 3) return false;
    const bool option = (e == 2 && z[2] == '-') || (e == 6 && z.compare(6, 2, "--") == 0);
    const bool ziffer = e == 2 && z[2] >= '0' && z[2] <= '9' && z[3] == ' ' && z[4] == ' ';
    if (!option && !ziffer) return false;
    const std::size_t luecke = z.find("  ", e);
    if (luecke == std::string::npos) return false;
    marke = z.substr(e, luecke - e);
    rest = z.substr(z.find_first_not_of(' ', luecke));
    return true;
}

// A block of help lines below a heading (indented by 2) or a paragraph
// without one (by 0): tagged lines as .TP, lines indented further than the
// block as they stand, the others filled; wortgetreu: every line as it stands
// (calls, examples).
void schreibeBlock(std::ostream& o, const std::vector<std::string>& block, std::size_t basis = 2,
                   bool wortgetreu = false) {
    if (wortgetreu) {
        o << ".nf\n";
        for (const std::string& z : block)
            o << roff(z.substr(std::min(basis, einzug(z)))) << '\n';
        o << ".fi\n";
        return;
    }
    bool inMarke = false;
    for (const std::string& z : block) {
        std::string marke, rest;
        if (markierteZeile(z, marke, rest)) {
            o << ".TP\n\\fB" << roff(marke) << "\\fR\n" << roff(rest) << '\n';
            inMarke = true;
            continue;
        }
        const std::size_t e = einzug(z);
        if (inMarke && e > 2) { // the tag's text goes on
            o << roff(z.substr(e)) << '\n';
            continue;
        }
        if (inMarke) {
            o << ".PP\n";
            inMarke = false;
        }
        if (e > basis) {
            // As it stands, on a line of its own.
            o << ".nf\n" << roff(z.substr(basis)) << "\n.fi\n";
        } else {
            o << roff(z.substr(e)) << '\n';
        }
    }
    if (inMarke) o << ".PP\n";
}

// The lines cut at empty lines; each part's heading (if any) first.
struct Abschnitt {
    std::string ueberschrift; // empty: a paragraph without one
    std::vector<std::string> zeilen;
};

std::vector<Abschnitt> abschnitte(const std::vector<std::string>& z) {
    std::vector<Abschnitt> a;
    bool neu = true;
    for (const std::string& zeile : z) {
        if (zeile.empty()) {
            neu = true;
            continue;
        }
        if (istUeberschrift(zeile)) {
            a.push_back({zeile.substr(0, zeile.size() - 1), {}});
            neu = false;
            continue;
        }
        if (neu) a.push_back({});
        neu = false;
        a.back().zeilen.push_back(zeile);
    }
    return a;
}

std::string gross(std::string s) {
    // The headings are German: Ü and Ö in UTF-8 become their capitals.
    std::string r;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == 0xC3 && i + 1 < s.size()) {
            const unsigned char d = static_cast<unsigned char>(s[i + 1]);
            r += static_cast<char>(c);
            r += static_cast<char>(d >= 0xA0 && d <= 0xBE ? d - 0x20 : d);
            ++i;
        } else {
            r += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
        }
    }
    return r;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Aufruf: quabit_cli_manpage ZIELDATEI\n";
        return 2;
    }
    std::string version = hilfe({"--version"});
    version = version.substr(0, version.find('\n'));
    const std::vector<Abschnitt> uebersicht = abschnitte(zeilen(hilfe({"--help"})));

    std::ostringstream o;
    o << "'\\\" -*- coding: UTF-8 -*-\n";
    o << ".TH QUABIT\\-CLI 1 \"\" \"" << roff(version) << "\" \"Quabit\"\n";
    // German words broken by English rules read badly: no hyphenation.
    o << ".nh\n";
    // The first paragraph of the overview is the name line.
    std::string name;
    for (const std::string& z : uebersicht.front().zeilen)
        name += (name.empty() ? "" : " ") + z;
    o << ".SH BEZEICHNUNG\n" << roff(name) << '\n';

    // The overview's parts in the order of a man page: description,
    // options, the commands with their own help, then the rest.
    std::ostringstream beschreibung, optionen, befehle, rest;
    for (std::size_t i = 1; i < uebersicht.size(); ++i) {
        const Abschnitt& a = uebersicht[i];
        if (a.ueberschrift == "Aufruf") {
            o << ".SH \u00dcBERSICHT\n.nf\n";
            for (const std::string& z : a.zeilen)
                o << roff(z.substr(einzug(z))) << '\n';
            o << ".fi\n";
        } else if (a.ueberschrift == "Befehle") {
            for (const std::string& z : a.zeilen) {
                const std::string befehl = z.substr(2, z.find(' ', 2) - 2);
                const std::vector<std::string> h = zeilen(hilfe({befehl, "--help"}));
                befehle << ".SS \"quabit\\-cli " << roff(befehl) << "\"\n";
                // Its first line repeats the name and the line of the overview.
                const std::string& erste = h.front();
                befehle << roff(erste.substr(erste.find(" - ") + 3)) << '\n';
                for (const Abschnitt& b : abschnitte(std::vector<std::string>(h.begin() + 1, h.end()))) {
                    befehle << ".PP\n";
                    if (!b.ueberschrift.empty()) befehle << "\\fB" << roff(b.ueberschrift) << "\\fR\n.br\n";
                    const bool wortgetreu = b.ueberschrift == "Aufruf" || b.ueberschrift.rfind("Beispiel", 0) == 0;
                    schreibeBlock(befehle, b.zeilen, b.ueberschrift.empty() ? 0 : 2, wortgetreu);
                }
            }
        } else if (a.ueberschrift == "Optionen") {
            schreibeBlock(optionen, a.zeilen);
        } else if (a.ueberschrift.empty()) {
            // The closing hint names --help; the page names itself.
            if (a.zeilen.front().rfind("Mehr zu einem Befehl", 0) == 0) continue;
            if (!beschreibung.str().empty()) beschreibung << ".PP\n";
            schreibeBlock(beschreibung, a.zeilen, 0);
        } else {
            rest << ".SH " << gross(a.ueberschrift) << '\n';
            schreibeBlock(rest, a.zeilen);
        }
    }
    o << ".SH BESCHREIBUNG\n" << beschreibung.str();
    o << ".SH OPTIONEN\n" << optionen.str();
    o << ".SH BEFEHLE\n" << befehle.str();
    o << rest.str();
    o << ".SH \"SIEHE AUCH\"\n"
         "Das Handbuch Quabit.pdf im Programmordner, Kapitel quabit\\-cli.\n";

    std::ofstream datei(argv[1], std::ios::binary);
    datei << o.str();
    datei.close();
    if (!datei) {
        std::cerr << "quabit_cli_manpage: " << argv[1] << " kann nicht geschrieben werden\n";
        return 1;
    }
    return 0;
}
