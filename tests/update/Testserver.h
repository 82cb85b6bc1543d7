// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// The loopback web server of the update tests (testserver.py), one per test
// program, and a fresh temporary folder per test.
#include <filesystem>
#include <memory>
#include <string>

namespace quabit::test {

// A new empty folder under the system's temporary folder, removed again.
class TempOrdner {
public:
    TempOrdner();
    ~TempOrdner();
    const std::filesystem::path& pfad() const { return pfad_; }
    std::string text() const { return pfad_.string(); }

private:
    std::filesystem::path pfad_;
};

class Testserver {
public:
    // Linux: starts testserver.py on a new temporary folder. Windows (under
    // Wine): the server that ctest started on the Linux side before the
    // program (fixture; QUABIT_TESTSERVER names its folder), with its folder
    // emptied. Throws std::runtime_error when there is no server.
    Testserver();
    ~Testserver();
    Testserver(const Testserver&) = delete;
    Testserver& operator=(const Testserver&) = delete;

    // The folder it serves: what a test puts there is on the server.
    const std::filesystem::path& ordner() const { return ordner_; }

    std::string http() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string https() const { return "https://127.0.0.1:" + std::to_string(tlsPort_); }
    // Nobody listens there: a server that is down.
    std::string tot() const { return "http://127.0.0.1:" + std::to_string(totPort_); }

private:
    std::unique_ptr<TempOrdner> eigenerOrdner_;
    std::filesystem::path ordner_;
    int pid_ = -1;
    int port_ = 0, tlsPort_ = 0, totPort_ = 0;
};

std::string leseDatei(const std::filesystem::path& pfad);
void schreibeDatei(const std::filesystem::path& pfad, const std::string& inhalt);
// Names of all entries of a folder, sorted.
std::string inhaltsliste(const std::filesystem::path& ordner);
// The file: address of a local path ("file:///C:/..." on Windows).
std::string dateiUrl(const std::filesystem::path& pfad);

// Proxies from the environment would route loopback requests elsewhere.
void ohneProxy();

} // namespace quabit::test
