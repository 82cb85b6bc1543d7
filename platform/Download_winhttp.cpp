// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// The HTTP transport over WinHTTP: the system's TLS, certificate store and
// proxy settings. WinHTTP's calls block, so the transfer runs on a worker
// thread and hands its pieces over; the calling thread feeds them to the rules
// and asks them every 50 ms whether to go on. Stopping closes the request
// handle, which ends a blocked call at once on Windows; Wine lets the call
// block on, so the caller does not wait for a stopped worker: it ends by
// itself, at the latest when a receive times out.
#include "platform/DownloadTransport.h"

#include "platform/Download.h"
#include "platform/Utf16.h"

#include <windows.h>
#include <winhttp.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace quabit::platform {
namespace {

#ifndef WINHTTP_ACCESS_TYPE_AUTOMATIC_PROXY
#define WINHTTP_ACCESS_TYPE_AUTOMATIC_PROXY 4
#endif
#ifndef WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_3
#define WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_3 0x00002000
#endif

constexpr std::size_t StueckBytes = 64 * 1024;
constexpr std::size_t HoechstensWartend = 4 * 1024 * 1024; // the reader waits above this

struct Handle {
    HINTERNET h = nullptr;
    ~Handle() {
        if (h) ::WinHttpCloseHandle(h);
    }
};

// What the worker hands over; the caller takes it under the lock.
struct Uebergabe {
    std::mutex m;
    std::condition_variable cv;
    bool kopfDa = false;
    long status = 0;
    std::optional<std::uint64_t> laenge;
    std::deque<std::vector<char>> stuecke;
    std::size_t wartend = 0;
    bool ende = false;
    bool ok = false;
    bool abbrechen = false;
    HINTERNET anfrage = nullptr; // closed by whoever stops first
};

void schliesseAnfrage(Uebergabe& u) {
    // Under u.m: closing cancels a call that blocks on it in the other thread.
    if (u.anfrage) {
        ::WinHttpCloseHandle(u.anfrage);
        u.anfrage = nullptr;
    }
}

std::optional<std::uint64_t> angekuendigteLaenge(HINTERNET anfrage) {
    wchar_t text[32] = {};
    DWORD groesse = sizeof text;
    if (!::WinHttpQueryHeaders(anfrage, WINHTTP_QUERY_CONTENT_LENGTH, WINHTTP_HEADER_NAME_BY_INDEX, text, &groesse,
                               WINHTTP_NO_HEADER_INDEX))
        return std::nullopt;
    std::uint64_t wert = 0;
    bool ziffern = false;
    for (const wchar_t* p = text; *p; ++p) {
        if (*p < L'0' || *p > L'9') return std::nullopt;
        if (wert > (UINT64_MAX - 9) / 10) return std::nullopt;
        wert = wert * 10 + static_cast<std::uint64_t>(*p - L'0');
        ziffern = true;
    }
    return ziffern ? std::optional<std::uint64_t>(wert) : std::nullopt;
}

// The worker: connect, send, read until the end; everything goes to u, which
// it shares with the caller (a stopped worker may outlive the call).
void hole(const std::wstring& url, long verbindenSekunden, int stillMs, std::shared_ptr<Uebergabe> geteilt) {
    Uebergabe& u = *geteilt;
    auto fertig = [&u](bool ok) {
        std::lock_guard<std::mutex> sperre(u.m);
        u.ende = true;
        u.ok = ok;
        schliesseAnfrage(u);
        u.cv.notify_all();
    };

    URL_COMPONENTS teile{};
    teile.dwStructSize = sizeof teile;
    teile.dwSchemeLength = teile.dwHostNameLength = teile.dwUrlPathLength = teile.dwExtraInfoLength =
        static_cast<DWORD>(-1);
    if (!::WinHttpCrackUrl(url.c_str(), static_cast<DWORD>(url.size()), 0, &teile) ||
        (teile.nScheme != INTERNET_SCHEME_HTTP && teile.nScheme != INTERNET_SCHEME_HTTPS) ||
        teile.dwHostNameLength == 0)
        return fertig(false);
    const std::wstring host(teile.lpszHostName, teile.dwHostNameLength);
    std::wstring pfad(teile.lpszUrlPath, teile.dwUrlPathLength);
    pfad.append(teile.lpszExtraInfo, teile.dwExtraInfoLength);
    if (pfad.empty()) pfad = L"/";

    Handle sitzung{::WinHttpOpen(L"Quabit", WINHTTP_ACCESS_TYPE_AUTOMATIC_PROXY, WINHTTP_NO_PROXY_NAME,
                                 WINHTTP_NO_PROXY_BYPASS, 0)};
    if (!sitzung.h) // before Windows 8.1: the proxy as configured for WinHTTP
        sitzung.h = ::WinHttpOpen(L"Quabit", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_NO_PROXY_NAME,
                                  WINHTTP_NO_PROXY_BYPASS, 0);
    if (!sitzung.h) return fertig(false);
    DWORD protokolle = WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_2 | WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_3;
    if (!::WinHttpSetOption(sitzung.h, WINHTTP_OPTION_SECURE_PROTOCOLS, &protokolle, sizeof protokolle)) {
        protokolle = WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_2; // systems without TLS 1.3
        ::WinHttpSetOption(sitzung.h, WINHTTP_OPTION_SECURE_PROTOCOLS, &protokolle, sizeof protokolle);
    }
    const int verbinden = static_cast<int>(verbindenSekunden * 1000);
    ::WinHttpSetTimeouts(sitzung.h, verbinden, verbinden, stillMs, stillMs);

    Handle verbindung{::WinHttpConnect(sitzung.h, host.c_str(), teile.nPort, 0)};
    if (!verbindung.h) return fertig(false);
    const HINTERNET anfrage = ::WinHttpOpenRequest(verbindung.h, L"GET", pfad.c_str(), nullptr, WINHTTP_NO_REFERER,
                                                   WINHTTP_DEFAULT_ACCEPT_TYPES,
                                                   teile.nScheme == INTERNET_SCHEME_HTTPS ? WINHTTP_FLAG_SECURE : 0);
    if (!anfrage) return fertig(false);
    {
        std::lock_guard<std::mutex> sperre(u.m);
        if (u.abbrechen) {
            ::WinHttpCloseHandle(anfrage);
            return fertig(false);
        }
        u.anfrage = anfrage;
    }
    // Redirects: WinHTTP follows only http and https, never from https down
    // to http; at most five. Certificates are checked by default (no flag here
    // lowers that).
    DWORD weiterleitungen = 5;
    ::WinHttpSetOption(anfrage, WINHTTP_OPTION_MAX_HTTP_AUTOMATIC_REDIRECTS, &weiterleitungen, sizeof weiterleitungen);
    if (!::WinHttpSendRequest(anfrage, WINHTTP_NO_ADDITIONAL_HEADERS, 0, WINHTTP_NO_REQUEST_DATA, 0, 0, 0) ||
        !::WinHttpReceiveResponse(anfrage, nullptr))
        return fertig(false);

    DWORD status = 0, groesse = sizeof status;
    if (!::WinHttpQueryHeaders(anfrage, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                               WINHTTP_HEADER_NAME_BY_INDEX, &status, &groesse, WINHTTP_NO_HEADER_INDEX))
        return fertig(false);
    {
        std::lock_guard<std::mutex> sperre(u.m);
        u.kopfDa = true;
        u.status = static_cast<long>(status);
        u.laenge = angekuendigteLaenge(anfrage);
        u.cv.notify_all();
    }
    for (;;) {
        {
            std::unique_lock<std::mutex> sperre(u.m);
            u.cv.wait(sperre, [&u] { return u.abbrechen || u.wartend < HoechstensWartend; });
            if (u.abbrechen) break;
        }
        // Only what has arrived: Wine's read waits until the whole buffer is
        // full, which would hold back a slow transfer from the rules.
        DWORD da = 0;
        if (!::WinHttpQueryDataAvailable(anfrage, &da)) return fertig(false);
        if (da == 0) return fertig(true);
        std::vector<char> stueck(std::min<std::size_t>(da, StueckBytes));
        DWORD gelesen = 0;
        if (!::WinHttpReadData(anfrage, stueck.data(), static_cast<DWORD>(stueck.size()), &gelesen))
            return fertig(false);
        if (gelesen == 0) return fertig(true);
        stueck.resize(gelesen);
        std::lock_guard<std::mutex> sperre(u.m);
        u.wartend += gelesen;
        u.stuecke.push_back(std::move(stueck));
        u.cv.notify_all();
    }
    fertig(false);
}

} // namespace

bool uebertrage(const std::string& url, const DownloadGrenzen& grenzen, DownloadEmpfang& empfang) {
    const long verbindenSekunden = grenzen.verbindenSekunden;
    const std::optional<std::wstring> w = breitGenau(url);
    if (!w || w->empty()) return false;
    // The rules watch the pace through weiter() and stop a stalled transfer.
    // A receive that waits for twice their stall window (or a TLS handshake
    // that long) has been given up by them for sure: it ends the worker.
    const int still = static_cast<int>((2 * grenzen.langsamSekunden + verbindenSekunden) * 1000);
    const auto geteilt = std::make_shared<Uebergabe>();
    Uebergabe& u = *geteilt;
    std::thread arbeiter(hole, *w, verbindenSekunden, still, geteilt);

    bool gestoppt = false, kopfGemeldet = false, ok = false;
    auto stoppe = [&] {
        std::lock_guard<std::mutex> sperre(u.m);
        u.abbrechen = true;
        schliesseAnfrage(u);
        u.cv.notify_all();
        gestoppt = true;
    };
    for (;;) {
        std::unique_lock<std::mutex> sperre(u.m);
        u.cv.wait_for(sperre, std::chrono::milliseconds(50),
                      [&] { return u.ende || !u.stuecke.empty() || (u.kopfDa && !kopfGemeldet); });
        const bool kopfNeu = u.kopfDa && !kopfGemeldet;
        const long status = u.status;
        const auto laenge = u.laenge;
        std::deque<std::vector<char>> stuecke;
        stuecke.swap(u.stuecke);
        u.wartend = 0;
        const bool ende = u.ende;
        ok = u.ok;
        u.cv.notify_all();
        sperre.unlock();

        if (kopfNeu) {
            kopfGemeldet = true;
            if (!empfang.kopf(status, laenge)) {
                stoppe();
                break;
            }
        }
        bool weiter = true;
        for (const auto& s : stuecke)
            if (!(weiter = empfang.daten(s.data(), s.size()))) break;
        if (!weiter) {
            stoppe();
            break;
        }
        if (ende) break;
        if (!empfang.weiter()) {
            stoppe();
            break;
        }
    }
    if (gestoppt) {
        // Ended on Windows by the closed handle; under Wine perhaps only by
        // its receive time limit. Nobody waits for it.
        arbeiter.detach();
        return false;
    }
    arbeiter.join();
    if (!ok) return false;
    // An answer without body reaches here without a piece; its head still counts.
    if (!kopfGemeldet) {
        std::lock_guard<std::mutex> sperre(u.m);
        if (!u.kopfDa) return false;
        kopfGemeldet = true;
        return empfang.kopf(u.status, u.laenge);
    }
    return true;
}

} // namespace quabit::platform
