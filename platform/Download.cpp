// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// The download rules, the same on every system: limits, what counts as a whole
// transfer, and where the data waits until it replaces the target.
#include "platform/Download.h"

#include "core/Textwerkzeug.h"
#include "platform/Datei.h"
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

// The ending of the name the data gets beside the target while it waits
// (from the start where the file system has no unnamed files).
std::string teilEndung() {
    char endung[32];
    std::snprintf(endung, sizeof endung, ".%08x.part", static_cast<unsigned>(std::random_device()()));
    return endung;
}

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

    Regeln(const DownloadGrenzen& g, DownloadArt art, ErsatzDatei& datei, const DownloadWeiter& weiter)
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
        if (datei_.schreibe(std::string_view(p, n)) != 0) return false;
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
    ErsatzDatei& datei_;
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
        ErsatzDatei datei(zielPfad, teilEndung);
        if (datei.fehler() != 0) return DownloadErgebnis::Fehlgeschlagen;
        Regeln regeln(grenzen, art, datei, weiter);
        const bool uebertragen = uebertrage(url, grenzen, regeln);
        if (regeln.abgebrochen()) return DownloadErgebnis::Abgebrochen;
        if (uebertragen && regeln.ganz() && datei.ersetze() == 0) return DownloadErgebnis::Geladen;
        return DownloadErgebnis::Fehlgeschlagen;
    } catch (...) {
        return DownloadErgebnis::Fehlgeschlagen;
    }
}

} // namespace quabit::platform
