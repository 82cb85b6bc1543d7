// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// The HTTP transport over libcurl, driven through its multi interface so that
// the rules get control every 50 ms even while nothing arrives.
#include "platform/DownloadTransport.h"

#include <curl/curl.h>

#include <dlfcn.h>

#include <type_traits>

namespace quabit::platform {
namespace {

// libcurl is loaded at the first download, not with the program: it brings a
// dozen further libraries whose loading every start would pay for.
struct Curl {
    // Each pointer takes the libcurl function of the same name from dlsym; the types follow
    // curl.h, so the calls below are checked by the compiler.
    CURLcode (*global_init)(long);
    CURL* (*easy_init)();
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
    void (*easy_cleanup)(CURL*);
    CURLM* (*multi_init)();
    CURLMcode (*multi_add_handle)(CURLM*, CURL*);
    CURLMcode (*multi_remove_handle)(CURLM*, CURL*);
    CURLMcode (*multi_perform)(CURLM*, int*);
    CURLMcode (*multi_poll)(CURLM*, struct curl_waitfd*, unsigned int, int, int*);
    CURLMsg* (*multi_info_read)(CURLM*, int*);
    CURLMcode (*multi_cleanup)(CURLM*);
};

// The lambda runs once; if the library or any one symbol is missing, this and every later call
// gives nullptr and the download fails without retrying.
const Curl* curl() {
    static const Curl* const api = []() -> const Curl* {
        void* h = ::dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (h == nullptr) return nullptr;
        // Static so the returned pointer stays valid after the lambda ends.
        static Curl t;
        bool alle = true;
        // The cast target is the pointer's own type, taken from the reference; alle turns false on
        // the first symbol not found and stays false.
        auto hole = [&](auto& zeiger, const char* name) {
            zeiger = reinterpret_cast<std::remove_reference_t<decltype(zeiger)>>(::dlsym(h, name));
            alle = alle && zeiger != nullptr;
        };
        hole(t.global_init, "curl_global_init");
        hole(t.easy_init, "curl_easy_init");
        hole(t.easy_setopt, "curl_easy_setopt");
        hole(t.easy_getinfo, "curl_easy_getinfo");
        hole(t.easy_cleanup, "curl_easy_cleanup");
        hole(t.multi_init, "curl_multi_init");
        hole(t.multi_add_handle, "curl_multi_add_handle");
        hole(t.multi_remove_handle, "curl_multi_remove_handle");
        hole(t.multi_perform, "curl_multi_perform");
        hole(t.multi_poll, "curl_multi_poll");
        hole(t.multi_info_read, "curl_multi_info_read");
        hole(t.multi_cleanup, "curl_multi_cleanup");
        if (!alle) return nullptr;
        // Called only when every symbol was found, and before any handle is created.
        t.global_init(CURL_GLOBAL_DEFAULT);
        return &t;
    }();
    return api;
}

// Shared by uebertrage and the write callback through CURLOPT_WRITEDATA; kopfGemeldet makes kopf
// run once, gestoppt records that the receiver said stop.
struct Lauf {
    const Curl& api;
    CURL* c;
    DownloadEmpfang& empfang;
    bool kopfGemeldet = false;
    bool gestoppt = false;
};

// The status and length of the answer whose body is arriving, that is the last
// one after any redirects.
bool meldeKopf(Lauf& l) {
    // Once reported, later calls return true without asking again.
    if (l.kopfGemeldet) return true;
    l.kopfGemeldet = true;
    long status = 0;
    // libcurl leaves -1 when no Content-Length came; "Content-Length: 0" gives 0, which becomes an
    // announced length of 0.
    curl_off_t laenge = -1;
    l.api.easy_getinfo(l.c, CURLINFO_RESPONSE_CODE, &status);
    l.api.easy_getinfo(l.c, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &laenge);
    std::optional<std::uint64_t> angekuendigt;
    if (laenge >= 0) angekuendigt = static_cast<std::uint64_t>(laenge);
    if (!l.empfang.kopf(status, angekuendigt)) l.gestoppt = true;
    return !l.gestoppt;
}

// libcurl passes groesse as 1, so n is the piece's byte count; returning 0 also when the head is
// refused stops before any byte reaches daten.
size_t schreibe(char* daten, size_t groesse, size_t anzahl, void* lauf) {
    Lauf& l = *static_cast<Lauf*>(lauf);
    const size_t n = groesse * anzahl;
    if (!meldeKopf(l)) return 0;
    if (!l.empfang.daten(daten, n)) {
        l.gestoppt = true;
        return 0; // anything but n ends the transfer with a write error
    }
    return n;
}

void stelleEin(const Curl& api, CURL* c, const std::string& url, long verbindenSekunden, Lauf& lauf) {
    api.easy_setopt(c, CURLOPT_URL, url.c_str());
#if LIBCURL_VERSION_NUM >= 0x075500
    // Newer headers take the protocol names as text; the older branch uses the bit mask.
    api.easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    api.easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
    api.easy_setopt(c, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
    api.easy_setopt(c, CURLOPT_REDIR_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
    api.easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    api.easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    api.easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    api.easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    // A status of 400 or above ends the transfer with an error, so such an answer never returns
    // true.
    api.easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    // No signals for timeouts, as the download may run on a thread other than the main one.
    api.easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // Only connection set-up is limited here; slow or long transfers are stopped by the caller
    // through weiter().
    api.easy_setopt(c, CURLOPT_CONNECTTIMEOUT, verbindenSekunden);
    api.easy_setopt(c, CURLOPT_USERAGENT, "Quabit");
    api.easy_setopt(c, CURLOPT_WRITEFUNCTION, &schreibe);
    // lauf must outlive the transfer, as each write callback receives its address.
    api.easy_setopt(c, CURLOPT_WRITEDATA, &lauf);
}

} // namespace

bool uebertrage(const std::string& url, const DownloadGrenzen& grenzen, DownloadEmpfang& empfang) {
    const Curl* const api = curl();
    if (api == nullptr) return false;
    CURL* const c = api->easy_init();
    if (c == nullptr) return false;
    CURLM* const m = api->multi_init();
    if (m == nullptr) {
        api->easy_cleanup(c);
        return false;
    }
    Lauf lauf{*api, c, empfang};
    stelleEin(*api, c, url, grenzen.verbindenSekunden, lauf);
    bool ok = false;
    if (api->multi_add_handle(m, c) == CURLM_OK) {
        for (;;) {
            int laufend = 0;
            if (api->multi_perform(m, &laufend) != CURLM_OK) break;
            if (laufend == 0) {
                int rest = 0;
                // All queued messages are read; only the DONE message of this handle sets ok.
                while (CURLMsg* nachricht = api->multi_info_read(m, &rest))
                    if (nachricht->msg == CURLMSG_DONE && nachricht->easy_handle == c)
                        ok = nachricht->data.result == CURLE_OK;
                break;
            }
            // Checked after perform, so a refused piece ends the loop before any further wait.
            if (lauf.gestoppt || !empfang.weiter()) break;
            // Waits at most 50 ms with no extra descriptors, so weiter() is asked at that pace
            // even while nothing arrives.
            if (api->multi_poll(m, nullptr, 0, 50, nullptr) != CURLM_OK) break;
        }
        api->multi_remove_handle(m, c);
    }
    // An empty body calls no write function: its answer is reported here.
    ok = ok && !lauf.gestoppt && meldeKopf(lauf);
    // The easy handle has already been removed from the multi handle above when it was added; both
    // are freed on every path.
    api->multi_cleanup(m);
    api->easy_cleanup(c);
    return ok;
}

} // namespace quabit::platform
