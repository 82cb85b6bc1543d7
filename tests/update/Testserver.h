#pragma once
// The loopback web server of the update tests (testserver.py), one per test
// program, and a fresh temporary folder per test.
#include <filesystem>
#include <string>

namespace quabit::test {

class Testserver {
public:
    // Serves ordner; throws std::runtime_error when the server does not start.
    explicit Testserver(const std::filesystem::path& ordner);
    ~Testserver();
    Testserver(const Testserver&) = delete;
    Testserver& operator=(const Testserver&) = delete;

    std::string http() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string https() const { return "https://127.0.0.1:" + std::to_string(tlsPort_); }
    // Nobody listens there: a server that is down.
    std::string tot() const { return "http://127.0.0.1:" + std::to_string(totPort_); }

private:
    int pid_ = -1;
    int port_ = 0, tlsPort_ = 0, totPort_ = 0;
};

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

std::string leseDatei(const std::filesystem::path& pfad);
void schreibeDatei(const std::filesystem::path& pfad, const std::string& inhalt);
// Names of all entries of a folder, sorted.
std::string inhaltsliste(const std::filesystem::path& ordner);

// Proxies from the environment would route loopback requests elsewhere.
void ohneProxy();

} // namespace quabit::test
