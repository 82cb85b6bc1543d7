// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "Testserver.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <vector>

#ifndef _WIN32
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace quabit::test {

#ifdef _WIN32

// Reads the three ports from server.txt in the folder that QUABIT_TESTSERVER names, and serves
// that folder's www subfolder. No process is started, so there is nothing to reap later.
Testserver::Testserver() {
    const char* basis = std::getenv("QUABIT_TESTSERVER");
    if (basis == nullptr || *basis == '\0')
        throw std::runtime_error("QUABIT_TESTSERVER fehlt: der Testserver l\xC3\xA4uft unter Linux, ctest startet ihn");
    const std::filesystem::path ort(basis);
    std::ifstream ein(ort / "server.txt");
    if (!(ein >> port_ >> tlsPort_ >> totPort_))
        throw std::runtime_error("Testserver l\xC3\xA4uft nicht: " + (ort / "server.txt").string());
    ordner_ = ort / "www";
    // What the program's earlier test suites put there.
    for (const auto& e : std::filesystem::directory_iterator(ordner_))
        std::filesystem::remove_all(e.path());
}

// Nothing to stop: the server is started and ended outside this program.
Testserver::~Testserver() = default;

#else

// eigenerOrdner_ is declared before ordner_, so it exists by the time ordner_ copies its path;
// swapping the two fields would read an empty pointer.
Testserver::Testserver() : eigenerOrdner_(std::make_unique<TempOrdner>()), ordner_(eigenerOrdner_->pfad()) {
    int rohr[2];
    if (pipe(rohr) != 0) throw std::runtime_error("pipe");
    const std::string skript = QUABIT_TESTSERVER;
    const std::string zert = std::string(QUABIT_UPDATE_DATEN) + "/selbst.crt";
    const std::string schl = std::string(QUABIT_UPDATE_DATEN) + "/selbst.key";
    const std::string ord = ordner_.string();
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork");
    if (pid_ == 0) {
        // A test killed by its time limit takes the server with it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The child's stdout becomes the pipe, so the server's first output line, its ports,
        // reaches the parent.
        dup2(rohr[1], 1);
        close(rohr[0]);
        close(rohr[1]);
        execl(QUABIT_PYTHON, QUABIT_PYTHON, skript.c_str(), ord.c_str(), zert.c_str(), schl.c_str(), nullptr);
        // Reached only when execl fails; the parent then reads end of file, gets an empty line and
        // throws.
        _exit(127);
    }
    // The parent closes its write end so that read returns 0 once the child exits, instead of
    // blocking forever.
    close(rohr[1]);
    std::string zeile;
    char c;
    // Reads byte by byte up to the first newline, so only the ports line is taken, for example
    // "8000 8443 8001".
    while (read(rohr[0], &c, 1) == 1 && c != '\n')
        zeile += c;
    close(rohr[0]);
    std::istringstream ein(zeile);
    // A constructor that throws runs no destructor, so the child is killed and reaped here.
    if (!(ein >> port_ >> tlsPort_ >> totPort_)) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        throw std::runtime_error("Testserver startet nicht: '" + zeile + "'");
    }
}

Testserver::~Testserver() {
    // pid_ stays -1 in the Windows build and is positive only in the parent after a successful
    // fork.
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

#endif

TempOrdner::TempOrdner() {
    std::random_device zufall;
    pfad_ = std::filesystem::temp_directory_path() /
            ("quabit-update-" + std::to_string(zufall()) + std::to_string(zufall()));
    std::filesystem::create_directories(pfad_);
}

// The error_code overload keeps a failed removal from throwing out of a destructor.
TempOrdner::~TempOrdner() {
    std::error_code egal;
    std::filesystem::remove_all(pfad_, egal);
}

std::string leseDatei(const std::filesystem::path& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    std::ostringstream s;
    s << ein.rdbuf();
    return s.str();
}

void schreibeDatei(const std::filesystem::path& pfad, const std::string& inhalt) {
    // Binary and trunc keep bytes such as "\r\n" exact and replace any earlier content.
    std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
    aus << inhalt;
}

std::string inhaltsliste(const std::filesystem::path& ordner) {
    std::vector<std::string> namen;
    for (const auto& e : std::filesystem::directory_iterator(ordner))
        namen.push_back(e.path().filename().string());
    // Sorting makes the result independent of directory order; an empty folder gives "".
    std::sort(namen.begin(), namen.end());
    std::string liste;
    for (const auto& n : namen)
        liste += (liste.empty() ? "" : " ") + n;
    return liste;
}

std::string dateiUrl(const std::filesystem::path& pfad) {
    const std::string p = pfad.generic_string();
    return p.front() == '/' ? "file://" + p : "file:///" + p;
}

void ohneProxy() {
#ifdef _WIN32
    // Wine's WinHTTP takes http_proxy when the registry names no proxy.
    for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        _putenv_s(name, "");
    // "*" in no_proxy exempts every host from any proxy.
    _putenv_s("no_proxy", "*");
    _putenv_s("NO_PROXY", "*");
#else
    for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        unsetenv(name);
    setenv("no_proxy", "*", 1);
    setenv("NO_PROXY", "*", 1);
#endif
}

} // namespace quabit::test
