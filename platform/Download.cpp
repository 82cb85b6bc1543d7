#include "platform/Download.h"

#include <curl/curl.h>

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <random>
#include <string_view>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <dlfcn.h>
#include <unistd.h>
#endif

namespace quabit::platform {
namespace {

DownloadGrenzen g_grenzen;

std::filesystem::path alsPfad(std::string_view utf8) {
    return std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

std::FILE* oeffneNeu(const std::filesystem::path& pfad) {
    // "x": never open a file that is already there.
#ifdef _WIN32
    return _wfopen(pfad.c_str(), L"wbx");
#else
    return std::fopen(pfad.c_str(), "wbx");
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

bool ersetze(const std::filesystem::path& von, const std::filesystem::path& nach) {
#ifdef _WIN32
    return MoveFileExW(von.c_str(), nach.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
    std::error_code fehler;
    std::filesystem::rename(von, nach, fehler);
    return !fehler;
#endif
}

// A fresh, not yet existing name in the target's folder, so the rename stays
// within one file system.
std::FILE* temporaereDatei(const std::filesystem::path& ziel, std::filesystem::path& temp) {
    std::random_device zufall;
    for (int versuch = 0; versuch < 8; ++versuch) {
        char endung[32];
        std::snprintf(endung, sizeof endung, ".%08x.part", static_cast<unsigned>(zufall()));
        temp = ziel;
        temp += endung;
        if (std::FILE* f = oeffneNeu(temp)) return f;
    }
    return nullptr;
}

size_t schreibe(char* daten, size_t groesse, size_t anzahl, void* datei) {
    return std::fwrite(daten, groesse, anzahl, static_cast<std::FILE*>(datei)) * groesse;
}

// libcurl is loaded at the first download, not with the program: it brings a
// dozen further libraries whose loading every start would pay for.
struct Curl {
    CURLcode (*global_init)(long);
    CURL* (*easy_init)();
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    CURLcode (*easy_perform)(CURL*);
    void (*easy_cleanup)(CURL*);
};

const Curl* curl() {
#ifdef _WIN32
    static const Curl api{&::curl_global_init, &::curl_easy_init, &::curl_easy_setopt, &::curl_easy_perform,
                          &::curl_easy_cleanup};
    static std::once_flag einmal;
    std::call_once(einmal, [] { api.global_init(CURL_GLOBAL_DEFAULT); });
    return &api;
#else
    static const Curl* const api = []() -> const Curl* {
        void* h = ::dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (h == nullptr) return nullptr;
        static Curl t;
        t.global_init = reinterpret_cast<decltype(t.global_init)>(::dlsym(h, "curl_global_init"));
        t.easy_init = reinterpret_cast<decltype(t.easy_init)>(::dlsym(h, "curl_easy_init"));
        t.easy_setopt = reinterpret_cast<decltype(t.easy_setopt)>(::dlsym(h, "curl_easy_setopt"));
        t.easy_perform = reinterpret_cast<decltype(t.easy_perform)>(::dlsym(h, "curl_easy_perform"));
        t.easy_cleanup = reinterpret_cast<decltype(t.easy_cleanup)>(::dlsym(h, "curl_easy_cleanup"));
        if (!t.global_init || !t.easy_init || !t.easy_setopt || !t.easy_perform || !t.easy_cleanup) return nullptr;
        t.global_init(CURL_GLOBAL_DEFAULT);
        return &t;
    }();
    return api;
#endif
}

bool lade(const std::string& url, std::FILE* datei) {
    const Curl* const api = curl();
    if (api == nullptr) return false;
    CURL* c = api->easy_init();
    if (c == nullptr) return false;
    api->easy_setopt(c, CURLOPT_URL, url.c_str());
#if LIBCURL_VERSION_NUM >= 0x075500
    api->easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    api->easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
    api->easy_setopt(c, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
    api->easy_setopt(c, CURLOPT_REDIR_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
    api->easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    api->easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    api->easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    api->easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
#ifdef _WIN32
    // Trust what Windows trusts, whichever TLS back end curl was built with.
    api->easy_setopt(c, CURLOPT_SSL_OPTIONS, static_cast<long>(CURLSSLOPT_NATIVE_CA));
#endif
    api->easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    api->easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    api->easy_setopt(c, CURLOPT_CONNECTTIMEOUT, g_grenzen.verbindenSekunden);
    api->easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, g_grenzen.mindestBytesProSekunde);
    api->easy_setopt(c, CURLOPT_LOW_SPEED_TIME, g_grenzen.langsamSekunden);
    api->easy_setopt(c, CURLOPT_USERAGENT, "Quabit");
    api->easy_setopt(c, CURLOPT_WRITEFUNCTION, &schreibe);
    api->easy_setopt(c, CURLOPT_WRITEDATA, datei);
    const CURLcode ergebnis = api->easy_perform(c);
    api->easy_cleanup(c);
    return ergebnis == CURLE_OK;
}

} // namespace

DownloadGrenzen downloadGrenzen() {
    return g_grenzen;
}
void setzeDownloadGrenzen(const DownloadGrenzen& grenzen) {
    g_grenzen = grenzen;
}

bool UrlLaden(const std::string& url, const std::string& zielPfad) {
    try {
        const std::filesystem::path ziel = alsPfad(zielPfad);
        std::filesystem::path temp;
        std::FILE* datei = temporaereDatei(ziel, temp);
        if (datei == nullptr) return false;
        bool ok = lade(url, datei);
        ok = aufPlatte(datei) && ok;
        ok = std::fclose(datei) == 0 && ok;
        ok = ok && ersetze(temp, ziel);
        if (!ok) {
            std::error_code egal;
            std::filesystem::remove(temp, egal);
        }
        return ok;
    } catch (...) {
        return false;
    }
}

} // namespace quabit::platform
