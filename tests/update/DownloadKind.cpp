// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// For the download test on Windows, which has no fork: one download of an
// archive that the test kills in the middle.
// Arguments: URL, target file, a file it creates once the transfer has been
// running for a while.
#include "platform/Download.h"

#include <windows.h>

#include <shellapi.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::string utf8(const std::wstring& w) {
    const std::u8string s = std::filesystem::path(w).u8string();
    return std::string(s.begin(), s.end());
}

} // namespace

int main() {
    int n = 0;
    wchar_t** argumente = ::CommandLineToArgvW(::GetCommandLineW(), &n);
    if (argumente == nullptr || n != 4) return 2;
    const std::string url = utf8(argumente[1]);
    const std::string ziel = utf8(argumente[2]);
    const std::filesystem::path meldung(argumente[3]);
    const auto beginn = std::chrono::steady_clock::now();
    bool gemeldet = false;
    quabit::platform::UrlLaden(url, ziel, quabit::platform::DownloadArt::Archiv, {}, [&] {
        if (!gemeldet && std::chrono::steady_clock::now() - beginn > std::chrono::milliseconds(300)) {
            std::ofstream(meldung) << "x";
            gemeldet = true;
        }
        return true;
    });
    return 0;
}
