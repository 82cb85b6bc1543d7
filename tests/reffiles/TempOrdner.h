// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

// A fresh folder under the system's temporary folder, removed at the end.
class TempOrdner {
public:
    TempOrdner() {
#ifdef _WIN32
        // No mkdtemp: a random name, taken only if the folder is new.
        std::random_device zufall;
        do {
            pfad_ = std::filesystem::temp_directory_path() / ("quabit-test-" + std::to_string(zufall()));
        } while (!std::filesystem::create_directory(pfad_));
#else
        std::string vorlage = (std::filesystem::temp_directory_path() / "quabit-test-XXXXXX").string();
        pfad_ = ::mkdtemp(vorlage.data());
#endif
    }
    ~TempOrdner() {
        std::error_code ec;
        std::filesystem::permissions(pfad_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(pfad_, ec);
    }
    std::string datei(std::string_view name, std::string_view inhalt) const {
        const std::string p = pfad(name);
        std::ofstream(p, std::ios::binary).write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
        return p;
    }
    std::string pfad(std::string_view name = {}) const {
        return (pfad_ / name).string();
    }

private:
    std::filesystem::path pfad_;
};

// The whole content of a file, byte for byte (empty when it cannot be read).
inline std::string lies(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The names in a folder.
inline std::set<std::string> namen(const std::string& ordner) {
    std::set<std::string> n;
    for (const auto& e : std::filesystem::directory_iterator(ordner))
        n.insert(e.path().filename().string());
    return n;
}
