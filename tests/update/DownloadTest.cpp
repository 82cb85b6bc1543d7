// UrlLaden against the loopback server: whole files arrive, everything else
// leaves the target folder exactly as it was.
#include "platform/Download.h"
#include "Testserver.h"

#include <gtest/gtest.h>

#include <memory>

namespace quabit {
namespace {

using test::inhaltsliste;
using test::leseDatei;
using test::schreibeDatei;

const std::filesystem::path Fixture = std::filesystem::path(QUABIT_UPDATE_DATEN) / "Quabit.zip";

class Download : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        test::ohneProxy();
        www_ = std::make_unique<test::TempOrdner>();
        std::filesystem::copy_file(Fixture, www_->pfad() / "Quabit.zip");
        server_ = std::make_unique<test::Testserver>(www_->pfad());
        // A stall is given up after one second.
        platform::setzeDownloadGrenzen({5, 1, 1});
    }
    static void TearDownTestSuite() {
        server_.reset();
        www_.reset();
        platform::setzeDownloadGrenzen({});
    }

    static inline std::unique_ptr<test::TempOrdner> www_;
    static inline std::unique_ptr<test::Testserver> server_;
    test::TempOrdner ziel_;
};

enum class Basis { Http, Https, Tot, Datei, Ftp };

struct Fall {
    const char* name;
    Basis basis;
    const char* pfad;
    bool erfolg;
    bool leer = false; // a whole but empty resource
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

class DownloadFaelle : public Download, public ::testing::WithParamInterface<Fall> {
protected:
    std::string url() const {
        const Fall& f = GetParam();
        switch (f.basis) {
        case Basis::Http:
            return server_->http() + f.pfad;
        case Basis::Https:
            return server_->https() + f.pfad;
        case Basis::Tot:
            return server_->tot() + f.pfad;
        case Basis::Datei:
            return "file://" + www_->text() + f.pfad;
        case Basis::Ftp:
            return "ftp://127.0.0.1:" + server_->http().substr(17) + f.pfad;
        }
        return {};
    }
    std::string erwartet() const { return GetParam().leer ? std::string() : leseDatei(Fixture); }
};

TEST_P(DownloadFaelle, NeueDatei) {
    const auto ziel = ziel_.pfad() / "Quabit.zip";
    const bool ok = platform::UrlLaden(url(), ziel.string());
    ASSERT_EQ(ok, GetParam().erfolg) << url();
    if (ok) {
        EXPECT_EQ(leseDatei(ziel), erwartet());
        EXPECT_EQ(inhaltsliste(ziel_.pfad()), "Quabit.zip");
    } else {
        EXPECT_EQ(inhaltsliste(ziel_.pfad()), "") << "a failed download leaves nothing behind";
    }
}

TEST_P(DownloadFaelle, VorhandeneDatei) {
    const auto ziel = ziel_.pfad() / "Quabit.zip";
    schreibeDatei(ziel, "die alte, gute Datei");
    const bool ok = platform::UrlLaden(url(), ziel.string());
    ASSERT_EQ(ok, GetParam().erfolg) << url();
    EXPECT_EQ(leseDatei(ziel), ok ? erwartet() : "die alte, gute Datei");
    EXPECT_EQ(inhaltsliste(ziel_.pfad()), "Quabit.zip");
}

const Fall Faelle[] = {
    {"ganze_Datei", Basis::Http, "/Quabit.zip", true},
    {"leere_Datei", Basis::Http, "/leer/Quabit.zip", true, true},
    {"Umleitung_innerhalb_http", Basis::Http, "/umleitung/Quabit.zip", true},
    {"Status_404", Basis::Http, "/404/Quabit.zip", false},
    {"fehlt_auf_dem_Server", Basis::Http, "/Tools/Quabit.zip", false},
    {"abgeschnitten", Basis::Http, "/kaputt/Quabit.zip", false},
    {"Stau", Basis::Http, "/stau/Quabit.zip", false},
    {"Server_aus", Basis::Tot, "/Quabit.zip", false},
    {"Zertifikat_nicht_vertraut", Basis::Https, "/Quabit.zip", false},
    {"Umleitung_zu_file", Basis::Http, "/zudatei/Quabit.zip", false},
    {"Schema_file", Basis::Datei, "/Quabit.zip", false},
    {"Schema_ftp", Basis::Ftp, "/Quabit.zip", false},
};
INSTANTIATE_TEST_SUITE_P(, DownloadFaelle, ::testing::ValuesIn(Faelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Download, ZielordnerFehlt) {
    const auto ziel = ziel_.pfad() / "gibt_es_nicht" / "Quabit.zip";
    EXPECT_FALSE(platform::UrlLaden(server_->http() + "/Quabit.zip", ziel.string()));
    EXPECT_EQ(inhaltsliste(ziel_.pfad()), "");
}

TEST_F(Download, ZielIstEinOrdner) {
    // The rename fails; the temporary file must not stay behind.
    std::filesystem::create_directory(ziel_.pfad() / "Quabit.zip");
    EXPECT_FALSE(platform::UrlLaden(server_->http() + "/Quabit.zip", (ziel_.pfad() / "Quabit.zip").string()));
    EXPECT_EQ(inhaltsliste(ziel_.pfad()), "Quabit.zip");
    EXPECT_TRUE(std::filesystem::is_directory(ziel_.pfad() / "Quabit.zip"));
}

} // namespace
} // namespace quabit
