// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// The download rules, the same on every system: limits, what counts as a whole
// transfer, and where the data waits until it replaces the target.
#include "platform/Download.h"

#include "core/Textwerkzeug.h"
#include "platform/DownloadTransport.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace quabit::platform {
namespace {

namespace fs = std::filesystem;
using Uhr = std::chrono::steady_clock;

fs::path alsPfad(std::string_view utf8) {
    return fs::path(std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

// ---------------------------------------------------------------- the waiting file

// "<name>.<8 hex digits>.part": the name a download gives its data beside the target.
bool istUnsereTeildatei(const std::string& name, const std::string& ziel) {
    const std::string_view endung = ".part";
    if (name.size() != ziel.size() + 1 + 8 + endung.size()) return false;
    if (name.compare(0, ziel.size(), ziel) != 0 || name[ziel.size()] != '.') return false;
    for (std::size_t i = ziel.size() + 1; i < ziel.size() + 9; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(name[i])) || std::isupper(static_cast<unsigned char>(name[i])))
            return false;
    return name.compare(ziel.size() + 9, endung.size(), endung) == 0;
}

fs::path ordnerVon(const fs::path& ziel) {
    return ziel.has_parent_path() ? ziel.parent_path() : fs::path(".");
}

// A killed run may have left its data under our name; nobody else writes such names.
void entferneAlteTeile(const fs::path& ziel) {
    std::error_code f;
    const std::string name = ziel.filename().string();
    for (fs::directory_iterator i(ordnerVon(ziel), f), ende; !f && i != ende; i.increment(f)) {
        if (!istUnsereTeildatei(i->path().filename().string(), name)) continue;
        std::error_code egal;
        if (i->symlink_status(egal).type() == fs::file_type::regular) fs::remove(i->path(), egal);
    }
}

// Never opens a file that is already there.
std::FILE* oeffneNeu(const fs::path& pfad) {
#ifdef _WIN32
    // The system's C runtime (msvcrt) refuses fopen's "x", Wine's ignores it:
    // the file is made by the system call that knows "only if new".
    const HANDLE h = ::CreateFileW(pfad.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return nullptr;
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_RDWR | _O_BINARY);
    if (fd < 0) {
        ::CloseHandle(h);
        return nullptr;
    }
    std::FILE* f = _wfdopen(fd, L"w+b");
    if (f == nullptr) _close(fd);
    return f;
#else
    return std::fopen(pfad.c_str(), "w+bx");
#endif
}

bool aufPlatte(std::FILE* f) {
    if (std::fflush(f) != 0) return false;
#ifdef _WIN32
    return _commit(_fileno(f)) == 0;
#else
    return fsync(fileno(f)) == 0;
#endif
}

bool ersetze(const fs::path& von, const fs::path& nach) {
#ifdef _WIN32
    return MoveFileExW(von.c_str(), nach.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
    std::error_code fehler;
    fs::rename(von, nach, fehler);
    return !fehler;
#endif
}

fs::path teilName(const fs::path& ziel, std::random_device& zufall) {
    char endung[32];
    std::snprintf(endung, sizeof endung, ".%08x.part", static_cast<unsigned>(zufall()));
    fs::path p = ziel;
    p += endung;
    return p;
}

// Holds the body until it is whole. On Linux an unnamed file in the target's
// folder (O_TMPFILE): a killed run leaves nothing. It gets a name only for the
// rename onto the target. Elsewhere, or where the file system has no unnamed
// files, a ".part" file beside the target from the start.
class Teildatei {
public:
    explicit Teildatei(const fs::path& ziel) : ziel_(ziel) {
#if defined(O_TMPFILE)
        const int fd = ::open(ordnerVon(ziel).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
        if (fd >= 0) {
            datei_ = ::fdopen(fd, "w+b");
            if (datei_ != nullptr) return;
            ::close(fd);
        }
#endif
        datei_ = benannt(name_);
    }
    ~Teildatei() {
        if (datei_ != nullptr) std::fclose(datei_);
        if (!name_.empty()) {
            std::error_code egal;
            fs::remove(name_, egal);
        }
    }
    Teildatei(const Teildatei&) = delete;
    Teildatei& operator=(const Teildatei&) = delete;

    bool offen() const {
        return datei_ != nullptr;
    }
    bool schreibe(const char* p, std::size_t n) {
        return std::fwrite(p, 1, n, datei_) == n;
    }

    // On disk, then in place of the target.
    bool ersetzeZiel() {
        if (!aufPlatte(datei_)) return false;
        if (name_.empty() && !benenne()) return false;
        const bool ok = std::fclose(datei_) == 0;
        datei_ = nullptr;
        if (!ok || !ersetze(name_, ziel_)) return false;
        name_.clear();
        return true;
    }

private:
    std::FILE* benannt(fs::path& name) {
        std::random_device zufall;
        for (int versuch = 0; versuch < 8; ++versuch) {
            name = teilName(ziel_, zufall);
            if (std::FILE* f = oeffneNeu(name)) return f;
        }
        name.clear();
        return nullptr;
    }

    // Links the unnamed file into the folder; without /proc (or on a file
    // system that refuses the link) the data is copied into a named file.
    bool benenne() {
#if defined(O_TMPFILE)
        const int fd = fileno(datei_);
        const std::string quelle = "/proc/self/fd/" + std::to_string(fd);
        std::random_device zufall;
        for (int versuch = 0; versuch < 8; ++versuch) {
            const fs::path name = teilName(ziel_, zufall);
            if (::linkat(AT_FDCWD, quelle.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                name_ = name;
                return true;
            }
            if (errno != EEXIST) break;
        }
        fs::path name;
        std::FILE* kopie = benannt(name);
        if (kopie == nullptr) return false;
        name_ = name;
        bool ok = std::fseek(datei_, 0, SEEK_SET) == 0;
        char puffer[65536];
        while (ok) {
            const std::size_t n = std::fread(puffer, 1, sizeof puffer, datei_);
            if (n == 0) {
                ok = !std::ferror(datei_);
                break;
            }
            ok = std::fwrite(puffer, 1, n, kopie) == n;
        }
        ok = ok && aufPlatte(kopie);
        ok = std::fclose(kopie) == 0 && ok;
        return ok;
#else
        return false;
#endif
    }

    fs::path ziel_;
    fs::path name_; // empty while the file has no name
    std::FILE* datei_ = nullptr;
};

// ---------------------------------------------------------------- the rules

constexpr std::string_view ZipAnfang = "PK\x03\x04";
constexpr std::string_view ZipLeer = "PK\x05\x06"; // an archive without entries is only its end record
constexpr std::size_t ZipEndeMin = 22;
constexpr std::size_t ZipEndeMax = ZipEndeMin + 0xffff; // the end record carries a comment of up to 64 KiB

// A zip archive ends with its end record: the signature, 16 bytes, and a
// comment whose length the record's last two bytes give. A cut archive lacks it.
bool endetWieZip(std::string_view schwanz) {
    if (schwanz.size() < ZipEndeMin) return false;
    for (std::size_t p = schwanz.size() - ZipEndeMin + 1; p-- > 0 && schwanz.size() - p <= ZipEndeMax;) {
        if (schwanz.substr(p, 4) != ZipLeer) continue;
        const std::size_t kommentar = static_cast<unsigned char>(schwanz[p + 20]) |
                                      static_cast<std::size_t>(static_cast<unsigned char>(schwanz[p + 21])) << 8;
        if (p + ZipEndeMin + kommentar == schwanz.size()) return true;
    }
    return false;
}

class Regeln final : public DownloadEmpfang {
public:
    // The only status of a whole resource: we never ask for a range, so a 206
    // is a piece, and 203, 204 and the like are not the file as published.
    static constexpr long Ganz = 200;

    Regeln(const DownloadGrenzen& g, DownloadArt art, Teildatei& datei, const DownloadWeiter& weiter)
        : g_(g), art_(art), datei_(datei), weiter_(weiter),
          hoechst_(art == DownloadArt::Archiv ? g.archivBytes : g.versionsdateiBytes) {}

    bool kopf(long status, std::optional<std::uint64_t> laenge) override {
        kopfDa_ = true;
        status_ = status;
        laenge_ = laenge;
        return status == Ganz && (!laenge || *laenge <= hoechst_);
    }

    bool daten(const char* p, std::size_t n) override {
        if (n > hoechst_ - bytes_) return false;
        if (!datei_.schreibe(p, n)) return false;
        bytes_ += n;
        imFenster_ += n;
        if (art_ == DownloadArt::Archiv) {
            if (anfang_.size() < 4) anfang_.append(p, std::min<std::size_t>(n, 4 - anfang_.size()));
            schwanz_.append(p, n);
            if (schwanz_.size() > 2 * ZipEndeMax) schwanz_.erase(0, schwanz_.size() - ZipEndeMax);
        }
        return true;
    }

    bool weiter() override {
        const auto jetzt = Uhr::now();
        if (art_ == DownloadArt::Versionsdatei && g_.versionsdateiSekunden > 0 &&
            jetzt - beginn_ >= std::chrono::seconds(g_.versionsdateiSekunden))
            return false;
        // Too slow: less than the minimum rate over a whole stall window.
        if (jetzt - fensterBeginn_ >= std::chrono::seconds(g_.langsamSekunden)) {
            if (imFenster_ < static_cast<std::uint64_t>(g_.mindestBytesProSekunde) * g_.langsamSekunden) return false;
            fensterBeginn_ = jetzt;
            imFenster_ = 0;
        }
        if (weiter_ && !weiter_()) {
            abgebrochen_ = true;
            return false;
        }
        return true;
    }

    bool abgebrochen() const { return abgebrochen_; }

    bool ganz() const {
        if (!kopfDa_ || status_ != Ganz || bytes_ == 0) return false;
        if (laenge_ && *laenge_ != bytes_) return false;
        if (art_ == DownloadArt::Archiv) return (anfang_ == ZipAnfang || anfang_ == ZipLeer) && endetWieZip(schwanz_);
        return true;
    }

private:
    const DownloadGrenzen& g_;
    DownloadArt art_;
    Teildatei& datei_;
    const DownloadWeiter& weiter_;
    std::uint64_t hoechst_;
    Uhr::time_point beginn_ = Uhr::now();
    Uhr::time_point fensterBeginn_ = beginn_;
    std::uint64_t imFenster_ = 0;
    std::uint64_t bytes_ = 0;
    bool kopfDa_ = false;
    long status_ = 0;
    std::optional<std::uint64_t> laenge_;
    std::string anfang_, schwanz_;
    bool abgebrochen_ = false;
};

} // namespace

bool istWebAdresse(std::string_view url) {
    return beginntOhneFall(url, "http://") || beginntOhneFall(url, "https://");
}

DownloadErgebnis UrlLaden(const std::string& url, const std::string& zielPfad, DownloadArt art,
                          const DownloadGrenzen& grenzen, const DownloadWeiter& weiter) {
    try {
        if (!istWebAdresse(url)) return DownloadErgebnis::Fehlgeschlagen;
        const fs::path ziel = alsPfad(zielPfad);
        entferneAlteTeile(ziel);
        Teildatei datei(ziel);
        if (!datei.offen()) return DownloadErgebnis::Fehlgeschlagen;
        Regeln regeln(grenzen, art, datei, weiter);
        const bool uebertragen = uebertrage(url, grenzen, regeln);
        if (regeln.abgebrochen()) return DownloadErgebnis::Abgebrochen;
        if (uebertragen && regeln.ganz() && datei.ersetzeZiel()) return DownloadErgebnis::Geladen;
        return DownloadErgebnis::Fehlgeschlagen;
    } catch (...) {
        return DownloadErgebnis::Fehlgeschlagen;
    }
}

} // namespace quabit::platform
