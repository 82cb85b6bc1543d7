// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// quabit-cli's entry: the arguments as UTF-8 and the standard streams for the
// commands of cli/Befehle.h.
#include "cli/Befehle.h"
#include "cli/DateiPuffer.h"
#include "platform/Utf16.h"

#include <cstdio>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <csignal>
#endif

namespace {

int starte(const std::vector<std::string>& args) {
    using namespace quabit::cli;
    DateiPuffer einPuffer(stdin), ausPuffer(stdout), fehlerPuffer(stderr);
    std::istream ein(&einPuffer);
    std::ostream aus(&ausPuffer), fehler(&fehlerPuffer);
    int code = lauf(args, ein, aus, fehler);
    // Only the close tells whether the last bytes reached their place (a
    // console's last line leaves with the flush).
    aus.flush();
    if (code == ExitErgebnis && (!aus || std::fclose(stdout) != 0)) code = meldeAusgabefehler(fehler);
    fehler.flush();
    return code;
}

} // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    // A console gets UTF-16 (cli/Konsole.h), a file or a pipe UTF-8 bytes;
    // the console's code page stays the user's.
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.push_back(quabit::platform::schmal(argv[i]));
    return starte(args);
}
#else
int main(int argc, char** argv) {
    // A reader that has gone shows as EPIPE, and lauf ends quietly with 0,
    // as on Windows, which has no such signal.
    std::signal(SIGPIPE, SIG_IGN);
    return starte(std::vector<std::string>(argv + 1, argv + argc));
}
#endif
