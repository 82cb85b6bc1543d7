// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// Between the download rules (Download.cpp) and the system's HTTP transport
// (Download_curl.cpp). The transport moves bytes and reports; the rules decide.
#include "platform/Download.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace quabit::platform {

class DownloadEmpfang {
public:
    virtual ~DownloadEmpfang() = default;
    // The final answer's status and announced body length (none: no
    // Content-Length), once, before its first body byte or, for an empty body,
    // at the end. False stops the transfer.
    virtual bool kopf(long status, std::optional<std::uint64_t> laenge) = 0;
    // The next piece of the body. False stops the transfer.
    virtual bool daten(const char* p, std::size_t n) = 0;
    // Called at least every 100 ms for as long as the transfer runs. False stops it.
    virtual bool weiter() = 0;
};

// Fetches url: http and https only, also after a redirect (at most five),
// certificates and host names verified, connection set-up given up after
// grenzen.verbindenSekunden. True when the transport saw the answer end without an
// error and nobody stopped it; whether the body is whole the rules decide.
bool uebertrage(const std::string& url, const DownloadGrenzen& grenzen, DownloadEmpfang& empfang);

} // namespace quabit::platform
