// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "gui/Befehlszeile.h"

#include "core/Version.h"

namespace quabit::gui {

std::optional<int> beantworteBefehlszeile(int argc, const char* const* argv, std::string_view programm,
                                          std::string_view hilfeText, std::ostream& aus) {
    // The first --version, --help or -h answers, and the rest are ignored. With "-style fusion
    // --help", the loop skips "-style" and "fusion" and prints the help.
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--version") {
            aus << programm << ' ' << VersionText << '\n';
        } else if (a == "--help" || a == "-h") {
            aus << "Aufruf: " << programm << " [--version | --help]\n" << hilfeText;
        } else {
            continue;
        }
        aus.flush();
        // Returns 0 if the stream is still good after the flush, and 1 if writing failed.
        return aus ? 0 : 1;
    }
    return std::nullopt;
}

} // namespace quabit::gui
