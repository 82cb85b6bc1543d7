// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// Download of a URL into a local file. The rules (limits, what counts as a
// whole transfer, where the data waits until then) are the same on every
// system and live in Download.cpp; only the transport differs (DownloadTransport.h).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace quabit::platform {

// What is fetched; each kind has its own limits and checks.
enum class DownloadArt {
    Versionsdatei, // one line of text; the whole transfer has a time limit
    Archiv,        // the program's zip archive; it must start and end like one
};

enum class DownloadErgebnis {
    Geladen,        // the whole resource is in the target file
    Fehlgeschlagen, // target as it was
    Abgebrochen,    // the caller's callback asked to stop; target as it was
};

// The largest archive accepted; a larger one is refused as soon as its size shows.
inline constexpr std::uint64_t ArchivHoechstBytes = 256ull * 1024 * 1024;

// Limits that keep a dead, stalling or endless server from holding the program
// (tests shorten them so a stall is over in a second).
struct DownloadGrenzen {
    long verbindenSekunden = 15;      // connection set-up, TLS handshake included
    long mindestBytesProSekunde = 10; // below this ...
    long langsamSekunden = 30;        // ... for this long, the transfer is given up
    long versionsdateiSekunden = 30;  // the version file as a whole (the archive has no such limit)
    std::uint64_t versionsdateiBytes = std::uint64_t{64} * 1024;
    std::uint64_t archivBytes = ArchivHoechstBytes;
};

// True for http:// and https:// addresses (letter case ignored): the only ones fetched.
bool istWebAdresse(std::string_view url);

// Called while a transfer runs, at least every 100 ms also when nothing
// arrives; false stops the transfer (DownloadErgebnis::Abgebrochen).
using DownloadWeiter = std::function<bool()>;

// Downloads the resource at url (http or https only; redirects followed only to
// http or https, at most five; TLS certificates and host names verified) into
// zielPfad (UTF-8), within the given limits. Geladen only for a whole
// transfer: status 200, a non-empty body within the limit of its kind, as long
// as announced where a length was announced, and for an archive a zip
// signature at the start and the zip end record at the end. Only then does the
// data replace the target, as schreibeDateiAtomar replaces a file (a link is
// written through, the old file's permissions stay). Otherwise the target
// stays as it was and no partial file is left behind: the data waits in an
// unnamed file where the file system has them, else in "<name>.<8 hex
// digits>.part" beside the target, and every download removes such files of
// a killed run.
DownloadErgebnis UrlLaden(const std::string& url, const std::string& zielPfad, DownloadArt art,
                          const DownloadGrenzen& grenzen = {}, const DownloadWeiter& weiter = {});

} // namespace quabit::platform
