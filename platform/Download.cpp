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

void curlStart() {
    static std::once_flag einmal;
    std::call_once(einmal, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool lade(const std::string& url, std::FILE* datei) {
    curlStart();
    CURL* c = curl_easy_init();
    if (c == nullptr) return false;
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
#if LIBCURL_VERSION_NUM >= 0x075500
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
    curl_easy_setopt(c, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
#ifdef _WIN32
    // Trust what Windows trusts, whichever TLS back end curl was built with.
    curl_easy_setopt(c, CURLOPT_SSL_OPTIONS, static_cast<long>(CURLSSLOPT_NATIVE_CA));
#endif
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, g_grenzen.verbindenSekunden);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, g_grenzen.mindestBytesProSekunde);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, g_grenzen.langsamSekunden);
    curl_easy_setopt(c, CURLOPT_USERAGENT, "Quabit");
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &schreibe);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, datei);
    const CURLcode ergebnis = curl_easy_perform(c);
    curl_easy_cleanup(c);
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
