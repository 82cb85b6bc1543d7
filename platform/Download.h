#pragma once
// Blocking download of a URL into a local file, over libcurl.
#include <string>

namespace quabit::platform {

// Downloads the resource at url (http or https only; redirects followed only to
// http or https, at most five; TLS certificates and host names verified) into
// zielPfad (UTF-8). The data goes to a temporary file beside the target, which
// replaces the target only when the whole resource has arrived: true then.
// Any failure (refused scheme, no connection, HTTP error status, cut or stalled
// transfer, unwritable folder) gives false, leaves no partial file behind and
// leaves an existing target as it was.
bool UrlLaden(const std::string& url, const std::string& zielPfad);

// Limits that keep a dead or stalling server from holding the window forever.
// There is no limit on the whole transfer: a slow but moving download ends.
struct DownloadGrenzen {
    long verbindenSekunden = 15;      // connection set-up, TLS handshake included
    long mindestBytesProSekunde = 10; // below this ...
    long langsamSekunden = 30;        // ... for this long, the transfer is given up
};

DownloadGrenzen downloadGrenzen();
// Tests shorten the limits so a stall is over in a second.
void setzeDownloadGrenzen(const DownloadGrenzen& grenzen);

} // namespace quabit::platform
