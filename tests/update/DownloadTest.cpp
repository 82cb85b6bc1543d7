// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// UrlLaden against the loopback server: whole files arrive, everything else
// leaves the target folder exactly as it was.
#include "platform/Download.h"
#include "Testserver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <regex>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace quabit {
namespace {

using platform::DownloadArt;
using platform::DownloadErgebnis;
using test::inhaltsliste;
using test::leseDatei;
using test::schreibeDatei;
using Uhr = std::chrono::steady_clock;

const std::filesystem::path Fixture = std::filesystem::path(QUABIT_UPDATE_DATEN) / "Quabit.zip";
const std::string Versionsdatei = "4010045\r\nV04.01.00.45\r\n";
// An archive without entries: nothing but its end record.
const std::string LeeresArchiv = std::string("PK\x05\x06", 4) + std::string(18, '\0');

// The fixture with a comment in its end record (the last two bytes give its length).
std::string mitKommentar() {
    std::string zip = leseDatei(Fixture);
    const std::string kommentar = "Quabit 04.01.00.45 PK\x05\x06 im Kommentar";
    zip[zip.size() - 2] = static_cast<char>(kommentar.size());
    return zip + kommentar;
}

// Short limits: a stall or the version file's time is up after a second; the
// endless body hits its cap after a few packets.
const platform::DownloadGrenzen TestGrenzen{.verbindenSekunden = 5,
                                            .mindestBytesProSekunde = 1,
                                            .langsamSekunden = 1,
                                            .versionsdateiSekunden = 1,
                                            .versionsdateiBytes = 1000,
                                            .archivBytes = 100000};

class Download : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        test::ohneProxy();
        server_ = std::make_unique<test::Testserver>();
        const auto& www = server_->ordner();
        std::filesystem::copy_file(Fixture, www / "Quabit.zip");
        schreibeDatei(www / "Leer.zip", LeeresArchiv);
        schreibeDatei(www / "Kommentar.zip", mitKommentar());
        schreibeDatei(www / "QuabVersion.txt", Versionsdatei);
    }
    static void TearDownTestSuite() { server_.reset(); }

    static inline std::unique_ptr<test::Testserver> server_;
    test::TempOrdner ziel_;
};

enum class Basis { Http, Https, Tot, Datei, Ftp };

struct Fall {
    const char* name;
    Basis basis;
    const char* pfad;
    const char* quelle; // the file on the server that arrives; nullptr: the download fails
    DownloadArt art = DownloadArt::Archiv;
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

class DownloadFaelle : public Download, public ::testing::WithParamInterface<Fall> {
protected:
    std::string url() const {
        const Fall& f = GetParam();
        switch (f.basis) {
        case Basis::Http: return server_->http() + f.pfad;
        case Basis::Https: return server_->https() + f.pfad;
        case Basis::Tot: return server_->tot() + f.pfad;
        case Basis::Datei: return test::dateiUrl(server_->ordner()) + f.pfad;
        case Basis::Ftp: return "ftp://127.0.0.1:" + server_->http().substr(17) + f.pfad;
        }
        return {};
    }
    bool erfolg() const { return GetParam().quelle != nullptr; }
    std::string erwartet() const { return leseDatei(server_->ordner() / GetParam().quelle); }
    std::string name() const { return GetParam().art == DownloadArt::Archiv ? "Quabit.zip" : "Version.txt"; }
    // Every case ends on its own, the endless and trickling ones included.
    DownloadErgebnis lade(const std::filesystem::path& ziel) const {
        const auto beginn = Uhr::now();
        const DownloadErgebnis e = platform::UrlLaden(url(), ziel.string(), GetParam().art, TestGrenzen);
        EXPECT_LT(Uhr::now() - beginn, std::chrono::seconds(20));
        return e;
    }
};

TEST_P(DownloadFaelle, NeueDatei) {
    const auto ziel = ziel_.pfad() / name();
    const DownloadErgebnis e = lade(ziel);
    ASSERT_EQ(e, erfolg() ? DownloadErgebnis::Geladen : DownloadErgebnis::Fehlgeschlagen) << url();
    if (erfolg()) {
        EXPECT_EQ(leseDatei(ziel), erwartet());
        EXPECT_EQ(inhaltsliste(ziel_.pfad()), name());
    } else {
        EXPECT_EQ(inhaltsliste(ziel_.pfad()), "") << "a failed download leaves nothing behind";
    }
}

TEST_P(DownloadFaelle, VorhandeneDatei) {
    const auto ziel = ziel_.pfad() / name();
    schreibeDatei(ziel, "die alte, gute Datei");
    const DownloadErgebnis e = lade(ziel);
    ASSERT_EQ(e, erfolg() ? DownloadErgebnis::Geladen : DownloadErgebnis::Fehlgeschlagen) << url();
    EXPECT_EQ(leseDatei(ziel), erfolg() ? erwartet() : "die alte, gute Datei");
    EXPECT_EQ(inhaltsliste(ziel_.pfad()), name());
}

constexpr auto Version = DownloadArt::Versionsdatei;

const Fall Faelle[] = {
    {"ganze_Datei", Basis::Http, "/Quabit.zip", "Quabit.zip"},
    {"leeres_Archiv", Basis::Http, "/Leer.zip", "Leer.zip"},
    {"Archiv_mit_Kommentar", Basis::Http, "/Kommentar.zip", "Kommentar.zip"},
    {"Umleitung_innerhalb_http", Basis::Http, "/umleitung/Quabit.zip", "Quabit.zip"},
    {"fuenf_Umleitungen", Basis::Http, "/kreis/4/Quabit.zip", "Quabit.zip"},
    {"sechs_Umleitungen", Basis::Http, "/kreis/5/Quabit.zip", nullptr},
    {"Archiv_langsam_ohne_Gesamtgrenze", Basis::Http, "/langsam/Quabit.zip", "Quabit.zip"},
    {"leere_Antwort", Basis::Http, "/leer/Quabit.zip", nullptr},
    {"Status_404", Basis::Http, "/404/Quabit.zip", nullptr},
    {"fehlt_auf_dem_Server", Basis::Http, "/Tools/Quabit.zip", nullptr},
    {"kuerzer_als_angekuendigt", Basis::Http, "/kaputt/Quabit.zip", nullptr},
    {"abgeschnitten_ohne_Laenge", Basis::Http, "/halb/Quabit.zip", nullptr},
    {"endlos", Basis::Http, "/endlos/Quabit.zip", nullptr},
    {"HTML_statt_Archiv", Basis::Http, "/html/Quabit.zip", nullptr},
    {"Text_statt_Archiv", Basis::Http, "/QuabVersion.txt", nullptr},
    {"Status_302_ohne_Ziel", Basis::Http, "/ohneziel/Quabit.zip", nullptr},
    // The whole file, but not with 200: a 206 to a request without a range,
    // a 203 from a proxy that changed it.
    {"Status_206", Basis::Http, "/status/206/Quabit.zip", nullptr},
    {"Status_203", Basis::Http, "/status/203/Quabit.zip", nullptr},
    {"Versionsdatei_Status_206", Basis::Http, "/status/206/QuabVersion.txt", nullptr, Version},
    {"Status_200_ueber_denselben_Weg", Basis::Http, "/status/200/Quabit.zip", "Quabit.zip"},
    {"Stau", Basis::Http, "/stau/Quabit.zip", nullptr},
    {"Server_aus", Basis::Tot, "/Quabit.zip", nullptr},
    {"Zertifikat_nicht_vertraut", Basis::Https, "/Quabit.zip", nullptr},
    {"Umleitung_zu_file", Basis::Http, "/zudatei/Quabit.zip", nullptr},
    {"zweite_Umleitung_zu_file", Basis::Http, "/umleitung/zudatei/Quabit.zip", nullptr},
    {"Umleitung_zu_ftp", Basis::Http, "/zuftp/Quabit.zip", nullptr},
    {"Umleitung_zu_https_nicht_vertraut", Basis::Http, "/zuhttps/Quabit.zip", nullptr},
    {"groesser_als_erlaubt_angekuendigt", Basis::Http, "/gross/Quabit.zip", nullptr},
    {"Versionsdatei_groesser_als_erlaubt", Basis::Http, "/gross/QuabVersion.txt", nullptr, Version},
    {"Schema_file", Basis::Datei, "/Quabit.zip", nullptr},
    {"Schema_ftp", Basis::Ftp, "/Quabit.zip", nullptr},
    {"Versionsdatei", Basis::Http, "/QuabVersion.txt", "QuabVersion.txt", Version},
    {"Versionsdatei_leer", Basis::Http, "/leer/QuabVersion.txt", nullptr, Version},
    {"Versionsdatei_kuerzer_als_angekuendigt", Basis::Http, "/kaputt/QuabVersion.txt", nullptr, Version},
    {"Versionsdatei_endlos", Basis::Http, "/endlos/QuabVersion.txt", nullptr, Version},
    {"Versionsdatei_tropft_Gesamtzeit", Basis::Http, "/tropf/QuabVersion.txt", nullptr, Version},
    {"Versionsdatei_langsam_Gesamtzeit", Basis::Http, "/langsam/Quabit.zip", nullptr, Version},
    {"Versionsdatei_Stau", Basis::Http, "/stau/QuabVersion.txt", nullptr, Version},
};
INSTANTIATE_TEST_SUITE_P(, DownloadFaelle, ::testing::ValuesIn(Faelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Download, ZielordnerFehlt) {
    const auto ziel = ziel_.pfad() / "gibt_es_nicht" / "Quabit.zip";
    EXPECT_EQ(platform::UrlLaden(server_->http() + "/Quabit.zip", ziel.string(), DownloadArt::Archiv, TestGrenzen),
              DownloadErgebnis::Fehlgeschlagen);
    EXPECT_EQ(inhaltsliste(ziel_.pfad()), "");
}

TEST_F(Download, ZielIstEinOrdner) {
    // The rename fails; the temporary file must not stay behind.
    std::filesystem::create_directory(ziel_.pfad() / "Quabit.zip");
    EXPECT_EQ(platform::UrlLaden(server_->http() + "/Quabit.zip", (ziel_.pfad() / "Quabit.zip").string(),
                                 DownloadArt::Archiv, TestGrenzen),
              DownloadErgebnis::Fehlgeschlagen);
    EXPECT_EQ(inhaltsliste(ziel_.pfad()), "Quabit.zip");
    EXPECT_TRUE(std::filesystem::is_directory(ziel_.pfad() / "Quabit.zip"));
}

#ifndef _WIN32
// The arrived file takes the old one's place as the settings file does: a
// link to it stays a link and the file it points at gets the data, in its own
// folder; the old file's permissions stay.
TEST_F(Download, ErsetztDurchVerweisMitAltenRechten) {
    const test::TempOrdner anderswo;
    const auto echt = anderswo.pfad() / "Quabit.zip";
    schreibeDatei(echt, "die alte, gute Datei");
    std::filesystem::permissions(echt, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read);
    const auto verweis = ziel_.pfad() / "Quabit.zip";
    std::filesystem::create_symlink(echt, verweis);

    ASSERT_EQ(platform::UrlLaden(server_->http() + "/Quabit.zip", verweis.string(), DownloadArt::Archiv, TestGrenzen),
              DownloadErgebnis::Geladen);
    EXPECT_TRUE(std::filesystem::is_symlink(verweis));
    EXPECT_EQ(leseDatei(echt), leseDatei(Fixture));
    EXPECT_EQ(std::filesystem::status(echt).permissions(), std::filesystem::perms::owner_read |
                                                               std::filesystem::perms::owner_write |
                                                               std::filesystem::perms::group_read);
    EXPECT_EQ(inhaltsliste(ziel_.pfad()), "Quabit.zip");
    EXPECT_EQ(inhaltsliste(anderswo.pfad()), "Quabit.zip");
}
#endif

// The caller gets control again and again while nothing arrives (the window
// paints meanwhile), and its "stop" ends the transfer at once.
TEST_F(Download, AbbruchWaehrendNichtsKommt) {
    const auto ziel = ziel_.pfad() / "Quabit.zip";
    schreibeDatei(ziel, "die alte, gute Datei");
    int aufrufe = 0;
    const auto beginn = Uhr::now();
    const auto weiter = [&] {
        ++aufrufe;
        return Uhr::now() - beginn < std::chrono::milliseconds(400);
    };
    // The stall limit would end it after a second; the stop comes first.
    EXPECT_EQ(platform::UrlLaden(server_->http() + "/stau/Quabit.zip", ziel.string(), DownloadArt::Archiv, TestGrenzen,
                                 weiter),
              DownloadErgebnis::Abgebrochen);
    EXPECT_GE(aufrufe, 3);
    EXPECT_LT(Uhr::now() - beginn, std::chrono::seconds(10));
    EXPECT_EQ(leseDatei(ziel), "die alte, gute Datei");
    EXPECT_EQ(inhaltsliste(ziel_.pfad()), "Quabit.zip");
}

TEST_F(Download, AbbruchWaehrendDatenKommen) {
    const auto ziel = ziel_.pfad() / "Quabit.zip";
    const auto beginn = Uhr::now();
    const auto weiter = [&] { return Uhr::now() - beginn < std::chrono::milliseconds(600); };
    EXPECT_EQ(platform::UrlLaden(server_->http() + "/tropf/Quabit.zip", ziel.string(), DownloadArt::Archiv, TestGrenzen,
                                 weiter),
              DownloadErgebnis::Abgebrochen);
    EXPECT_EQ(inhaltsliste(ziel_.pfad()), "");
}

bool ordnerKenntUnbenannteDateien(const std::filesystem::path& ordner) {
#ifdef _WIN32
    (void)ordner;
    return false;
#else
    const int fd = ::open(ordner.c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (fd < 0) return false;
    ::close(fd);
    return true;
#endif
}

// Downloads url into ziel in a process of its own and kills that process
// once data has been arriving for a while.
void ladeUndToete(const std::string& url, const std::filesystem::path& ziel) {
#ifdef _WIN32
    // No fork: a small program of this build does the download.
    wchar_t selbst[MAX_PATH] = {};
    ASSERT_GT(::GetModuleFileNameW(nullptr, selbst, MAX_PATH), 0u);
    const std::filesystem::path kind = std::filesystem::path(selbst).parent_path() / "download_kind.exe";
    const test::TempOrdner marke;
    const std::filesystem::path meldung = marke.pfad() / "Daten kommen";
    std::wstring befehl = L"\"" + kind.wstring() + L"\" \"" + std::wstring(url.begin(), url.end()) + L"\" \"" +
                          ziel.wstring() + L"\" \"" + meldung.wstring() + L"\"";
    STARTUPINFOW start{};
    start.cb = sizeof start;
    PROCESS_INFORMATION prozess{};
    ASSERT_TRUE(
        ::CreateProcessW(nullptr, befehl.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start, &prozess));
    const auto beginn = Uhr::now();
    while (!std::filesystem::exists(meldung) && Uhr::now() - beginn < std::chrono::seconds(15) &&
           ::WaitForSingleObject(prozess.hProcess, 20) == WAIT_TIMEOUT) {
    }
    const bool gemeldet = std::filesystem::exists(meldung);
    ::TerminateProcess(prozess.hProcess, 9);
    ::WaitForSingleObject(prozess.hProcess, INFINITE);
    ::CloseHandle(prozess.hThread);
    ::CloseHandle(prozess.hProcess);
    ASSERT_TRUE(gemeldet) << "the download did not get going";
#else
    int rohr[2];
    ASSERT_EQ(pipe(rohr), 0);
    const pid_t kind = fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        close(rohr[0]);
        const auto beginn = Uhr::now();
        bool gemeldet = false;
        platform::UrlLaden(url, ziel.string(), DownloadArt::Archiv, TestGrenzen, [&] {
            // Data has been arriving for a while: now the parent may kill.
            if (!gemeldet && Uhr::now() - beginn > std::chrono::milliseconds(300))
                gemeldet = write(rohr[1], "x", 1) == 1;
            return true;
        });
        _exit(0);
    }
    close(rohr[1]);
    char c;
    ASSERT_EQ(read(rohr[0], &c, 1), 1);
    close(rohr[0]);
    kill(kind, SIGKILL);
    waitpid(kind, nullptr, 0);
#endif
}

// A run killed in the middle of a transfer leaves the target as it was, and
// nothing else where the file system has unnamed files; a ".part" file of ours
// that a killed run left is removed by the next download into that folder,
// foreign files stay.
TEST_F(Download, GekillterLaufHinterlaesstNichts) {
    const auto ziel = ziel_.pfad() / "Quabit.zip";
    schreibeDatei(ziel, "die alte, gute Datei");
    ladeUndToete(server_->http() + "/tropf/Quabit.zip", ziel);
    EXPECT_EQ(leseDatei(ziel), "die alte, gute Datei");
    if (ordnerKenntUnbenannteDateien(ziel_.pfad())) {
        EXPECT_EQ(inhaltsliste(ziel_.pfad()), "Quabit.zip");
    } else {
        // The data waited beside the target under a name of ours.
        EXPECT_TRUE(
            std::regex_match(inhaltsliste(ziel_.pfad()), std::regex(R"(Quabit\.zip Quabit\.zip\.[0-9a-f]{8}\.part)")))
            << inhaltsliste(ziel_.pfad());
    }

    // What a killed run on a file system without unnamed files leaves, and names of others.
    for (const char* name :
         {"Quabit.zip.0badcafe.part", "Quabit.zip.12345678.part", "Quabit.zip.part", "Quabit.zip.0badcaf.part",
          "Quabit.zip.0badcafe.partx", "Anderes.zip.0badcafe.part", "Quabit.zip.0badcafe.zip"})
        schreibeDatei(ziel_.pfad() / name, "Rest");
#ifndef _WIN32
    // Windows knows it as the name above.
    schreibeDatei(ziel_.pfad() / "Quabit.zip.0BADCAFE.part", "Rest");
    const std::string gross = "Quabit.zip.0BADCAFE.part ";
#else
    const std::string gross;
#endif
    std::filesystem::create_directory(ziel_.pfad() / "Quabit.zip.abcdef01.part");
    schreibeDatei(ziel_.pfad() / "Version.txt.0badcafe.part", "Rest des anderen Ziels");

    ASSERT_EQ(platform::UrlLaden(server_->http() + "/Quabit.zip", ziel.string(), DownloadArt::Archiv, TestGrenzen),
              DownloadErgebnis::Geladen);
    EXPECT_EQ(leseDatei(ziel), leseDatei(Fixture));
    EXPECT_EQ(inhaltsliste(ziel_.pfad()),
              "Anderes.zip.0badcafe.part Quabit.zip " + gross +
                  "Quabit.zip.0badcaf.part Quabit.zip.0badcafe.partx Quabit.zip.0badcafe.zip "
                  "Quabit.zip.abcdef01.part Quabit.zip.part Version.txt.0badcafe.part");
}

} // namespace
} // namespace quabit
