#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

// A fresh folder under the system's temporary folder, removed at the end.
class TempOrdner {
public:
    TempOrdner() {
        std::string vorlage = (std::filesystem::temp_directory_path() / "quabit-test-XXXXXX").string();
        pfad_ = ::mkdtemp(vorlage.data());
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
    std::string pfad(std::string_view name = {}) const { return (pfad_ / name).string(); }

private:
    std::filesystem::path pfad_;
};
