// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// The three buttons' logic against the loopback server, with a recording
// window and the services' boxes and dialogs answered in advance. Update_URL
// in a temporary Quabit.ini points the check at the server.
#include "quabit/update/Update.h"
#include "Testserver.h"
#include "core/Fehler.h"
#include "quabit/Dienste.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace quabit {
namespace {

using Art = gui::Meldungen::Art;
using test::inhaltsliste;
using test::leseDatei;
using test::schreibeDatei;

// Reference archive that SetUpTestSuite copies into the server's Tools/Dateien folder; the save
// tests compare the stored file with it byte for byte.
const std::filesystem::path Archiv = std::filesystem::path(QUABIT_UPDATE_DATEN) / "Quabit.zip";

// The settings window as the check sees it: settings window at 100, 60, the
// main window's frame at 300, 200 with an outer height of 379.
class Fenster : public UpdateFenster {
public:
    // Starts as "InfoText", which fensterUnveraendert takes as the label of a fresh window.
    QString infotext = QStringLiteral("InfoText");
    std::optional<QColor> farbe; // unset: never coloured
    bool vsave = false;

    QWidget* eltern() override { return nullptr; }
    // Records every text, but overwrites the colour only when one is given, so a call with
    // std::nullopt keeps the previous colour; SpeichernAbgebrochen relies on this when it expects
    // Navy to survive, and the Qt adapter test checks the same on a real QLabel.
    void setzeInfotext(const QString& text, std::optional<QColor> f) override {
        infotext = text;
        if (f) farbe = f;
    }
    void setzeVsave(bool an) override { vsave = an; }
    QPoint fensterEcke() const override { return {100, 60}; }
    int panelObenHoehe() const override { return 41; }
    // Button rectangles in the settings window; only left, width and top feed the expected box
    // positions below.
    QRect knopf(UpdateKnopf k) const override {
        switch (k) {
        case UpdateKnopf::Vpruefen: return {14, 198, 120, 30};
        case UpdateKnopf::Vsave: return {14, 234, 120, 30};
        case UpdateKnopf::HP: return {14, 286, 120, 30};
        }
        return {};
    }
    // Only the left edge (300) and the bottom (200 + 379 = 579) of this frame enter UntenLinks.
    QRect hauptfenster() const override { return {300, 200, 836, 379}; }

    // Counts calls to uebertrage, so the cancel tests can prove that a stopped transfer is not
    // tried again.
    int uebertragungen = 0;
    std::optional<int> abbrechenNach; // the waiting transfer is told to stop at this call
    // Hands the loader a "go on?" callback; with abbrechenNach unset it always answers true. With
    // abbrechenNach = 3 the counter gives 1 < 3 and 2 < 3, so the first two calls answer true and
    // the third answers false. The counter is local, so every transfer starts counting afresh.
    platform::DownloadErgebnis
    uebertrage(const std::function<platform::DownloadErgebnis(const platform::DownloadWeiter&)>& laden) override {
        ++uebertragungen;
        int aufrufe = 0;
        return laden([&] { return !abbrechenNach || ++aufrufe < *abbrechenNach; });
    }
};

// Box beside the check button: x = 100 + 14 + 120 = 234 (window corner, button left, button
// width), y = 60 + 41 + 198 = 299 (window corner, top panel, button top).
const QPoint NebenVpruefen{100 + 14 + 120, 60 + 41 + 198};
// Same rule for the homepage button, whose top is 286: (234, 387).
const QPoint NebenHP{100 + 14 + 120, 60 + 41 + 286};
// 22 pixels in from the main window's left edge and 222 up from its bottom: x = 322, y = 579 - 222
// = 357.
const QPoint UntenLinks{300 + 22, 200 + 379 - 222};
// The blank padding is part of the expected text, because eineBox compares the texts exactly.
const QString KeinNetzKnopf = QStringLiteral("    -- keine Netzwerksverbindung aktiv --    ");
const QString KeinNetzHaupt = QStringLiteral("keine Netzwerksverbindung aktiv ");
// The \r inside the message separates its two lines.
const QString KeineAdresse = QStringLiteral(
    "Keine Update-Adresse eingestellt.\rBitte Update_URL im Abschnitt [Quabit] der Quabit.ini eintragen.");

// Short limits: a stall or the version file's time is up after a second.
const platform::DownloadGrenzen TestGrenzen{.verbindenSekunden = 5,
                                            .mindestBytesProSekunde = 1,
                                            .langsamSekunden = 1,
                                            .versionsdateiSekunden = 1,
                                            .versionsdateiBytes = 1000,
                                            .archivBytes = 100000};

// Tests compare std::string rather than QString, so a failing EXPECT_EQ prints readable text.
std::string s(const QString& q) {
    return q.toStdString();
}

class Update : public ::testing::Test {
protected:
    // A single server serves the whole suite. The check's version file is published under
    // Tools/Versionen and the archive lies under Tools/Dateien of the server's folder.
    static void SetUpTestSuite() {
        test::ohneProxy();
        server_ = std::make_unique<test::Testserver>();
        std::filesystem::create_directories(server_->ordner() / "Tools" / "Versionen");
        std::filesystem::create_directories(server_->ordner() / "Tools" / "Dateien");
        std::filesystem::copy_file(Archiv, server_->ordner() / "Tools" / "Dateien" / "Quabit.zip");
    }
    static void TearDownTestSuite() { server_.reset(); }

    // Each test gets a fresh program folder and the short TestGrenzen. Boxes, file dialogs and the
    // URL opener answer in advance and record what they were asked. The base address points at the
    // server, and 4010044 is published.
    void SetUp() override {
        d_.programmOrdner = ordner();
        d_.downloadGrenzen = TestGrenzen;
        d_.meldungen.beantworteVorab();
        d_.dateidialoge.beantworteVorab();
        d_.oeffner.beantworteVorab();
        // The lambda reads netz_ through this, so a test may set netz_ = false after SetUp and the
        // button logic still sees the change.
        d_.update.netzwerkAktiv = [this] { return netz_; };
        setzeBasis(server_->http());
        // 4010044 is the number the check treats as current ("gleich" case), so a test that
        // publishes nothing else sees "Aktuell".
        veroeffentliche("4010044\r\n");
    }

    // The trailing slash matters: iniPfad() appends "Quabit.ini" directly to programmOrdner, as
    // the EchteDienste test shows.
    std::string ordner() const { return programm_.text() + "/"; }
    void setzeBasis(const std::string& basis) {
        // Rewrites the whole settings file each time; an empty basis leaves "Update_URL=" with no
        // value.
        schreibeDatei(programm_.pfad() / "Quabit.ini", "[Quabit]\r\nSIN_Art=0\r\nUpdate_URL=" + basis + "\r\n");
    }
    // The server's folder is shared by all tests, so this overwrites the one version file; SetUp
    // republishes 4010044, which stops a test's content reaching the next one.
    static void veroeffentliche(const std::string& inhalt) {
        schreibeDatei(server_->ordner() / "Tools" / "Versionen" / "QuabVersion.txt", inhalt);
    }
    // Nothing but the settings file in the program folder: no "Version.txt", no partial file.
    void programmOrdnerSauber() const { EXPECT_EQ(inhaltsliste(programm_.pfad()), "Quabit.ini"); }
    void keineBox() const { EXPECT_TRUE(d_.meldungen.protokoll().isEmpty()); }
    // The ASSERT stops the helper before front() when the count is not exactly one; the box must
    // also carry an explicit position.
    void eineBox(Art art, const QString& text, QPoint wo) const {
        ASSERT_EQ(d_.meldungen.protokoll().size(), 1);
        const gui::Meldungen::Meldung& m = d_.meldungen.protokoll().front();
        EXPECT_EQ(m.art, art);
        EXPECT_EQ(s(m.text), s(text));
        ASSERT_TRUE(m.position.has_value());
        EXPECT_EQ(m.position->x(), wo.x());
        EXPECT_EQ(m.position->y(), wo.y());
    }
    // Label, colour and button as a fresh window has them.
    void fensterUnveraendert(bool vsave) const {
        EXPECT_EQ(s(f_.infotext), "InfoText");
        EXPECT_FALSE(f_.farbe.has_value());
        EXPECT_EQ(f_.vsave, vsave);
    }

    // Static, so every fixture derived from Update shares the one server that SetUpTestSuite
    // starts.
    static inline std::unique_ptr<test::Testserver> server_;
    test::TempOrdner programm_;
    test::TempOrdner ablage_; // where the archive is saved
    Fenster f_;
    Dienste d_;
    bool netz_ = true;
    // The URLs handed to the opener, as strings for direct comparison with a QStringList.
    QStringList geoeffnet() const {
        QStringList u;
        for (const QUrl& url : d_.oeffner.protokoll())
            u << url.toString();
        return u;
    }
};

// --- prüfe neue Version: published numbers ---

struct Veroeffentlicht {
    // Used as the test-name suffix and by PrintTo.
    const char* name;
    // Exact bytes of the published version file.
    std::string inhalt;
    // Expected label; farbe and vsave are the expected colour and button state.
    const char* text;
    QColor farbe;
    bool vsave;
};

// gtest prints only the case name instead of dumping the struct's bytes.
void PrintTo(const Veroeffentlicht& f, std::ostream* os) {
    *os << f.name;
}

class VersionPruefenFaelle : public Update, public ::testing::WithParamInterface<Veroeffentlicht> {};

TEST_P(VersionPruefenFaelle, LabelFarbeKnopf) {
    const Veroeffentlicht& v = GetParam();
    veroeffentliche(v.inhalt);
    f_.vsave = !v.vsave; // so that the check has to change it
    VersionPruefen(f_, d_);
    EXPECT_EQ(s(f_.infotext), v.text);
    ASSERT_TRUE(f_.farbe.has_value());
    // Compares rgb() only, so colours built in different ways still match when their red, green
    // and blue agree.
    EXPECT_EQ(f_.farbe->rgb(), v.farbe.rgb());
    EXPECT_EQ(f_.vsave, v.vsave);
    keineBox();
    programmOrdnerSauber();
}

const QColor Navy(0, 0, 128), Rot(255, 0, 0), Gruen(0, 128, 0);
const char* const Neu = " Es ist eine neue Version vorhanden ";
const char* const Unbekannt = " Unbekannten Version! Bitte originale Version runterladen";
const char* const Aktuell = " Das Tool ist auf dem neuesten Stand ";

// Only the first line counts, whatever follows and however lines end. "04010044" reads as 4010044,
// which is current. -4010045 is below the current number and counts as unknown. 600 zeros before
// 4010045 give a first line of 607 characters, which must still be read whole as 4010045.
const Veroeffentlicht VeroeffentlichtFaelle[] = {
    {"groesser", "4010045\r\n", Neu, Navy, true},
    {"gleich", "4010044\r\n", Aktuell, Gruen, false},
    {"kleiner", "4010043\r\n", Unbekannt, Rot, true},
    {"fuehrende_Nullen_gleich", "04010044\r\n", Aktuell, Gruen, false},
    {"weitere_Zeilen", "4010045\r\nV04.01.00.45\r\nneue Version\r\n", Neu, Navy, true},
    {"weitere_Zeilen_nur_LF", "4010043\nKommentar\n", Unbekannt, Rot, true},
    {"ohne_Zeilenende", "4010044", Aktuell, Gruen, false},
    {"negativ", "-4010045", Unbekannt, Rot, true},
    {"erste_Zeile_laenger_als_ein_Lesestueck", std::string(600, '0') + "4010045\r\n0\r\n", Neu, Navy, true},
};
// The empty prefix and the name lambda give each case a name such as
// VersionPruefenFaelle.LabelFarbeKnopf/groesser.
INSTANTIATE_TEST_SUITE_P(, VersionPruefenFaelle, ::testing::ValuesIn(VeroeffentlichtFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// --- prüfe neue Version: a first line that is not an integer ---

struct KeineZahl {
    const char* name;
    const char* inhalt;
    const char* meldung;
};

void PrintTo(const KeineZahl& f, std::ostream* os) {
    *os << f.name;
}

class KeineZahlFaelle : public Update, public ::testing::WithParamInterface<KeineZahl> {};

// A first line that is not an integer throws QuabitFehler carrying the shown text. Window, boxes
// and program folder stay as they were, so no "Version.txt" copy is left behind.
TEST_P(KeineZahlFaelle, FehlerFuerDieFehlermeldungKopieGeloescht) {
    veroeffentliche(GetParam().inhalt);
    // Set to true so fensterUnveraendert(true) proves that the failed check did not switch the
    // button off.
    f_.vsave = true;
    try {
        VersionPruefen(f_, d_);
        ADD_FAILURE() << "no error";
    } catch (const QuabitFehler& e) {
        EXPECT_STREQ(e.what(), GetParam().meldung);
    }
    fensterUnveraendert(true);
    keineBox();
    programmOrdnerSauber();
}

// An empty first line fails even when the second line holds a number. A trailing blank is not
// trimmed. 4294967296 is 2^32 and out of range. The byte 0xE4 comes back in the message as
// Windows-1252 "ä".
const KeineZahl KeineZahlFaelle_[] = {
    {"leere_erste_Zeile", "\r\n4010045\r\n", "'' ist kein g\u00fcltiger Integerwert"},
    {"Text", "neue Version\r\n", "'neue Version' ist kein g\u00fcltiger Integerwert"},
    {"Blank_danach", "4010045 \r\n", "'4010045 ' ist kein g\u00fcltiger Integerwert"},
    {"zu_gross", "4294967296\r\n", "'4294967296' ist kein g\u00fcltiger Integerwert"},
    {"Umlaut_Windows_1252", "4010045\xe4\r\n", "'4010045\u00e4' ist kein g\u00fcltiger Integerwert"},
};
INSTANTIATE_TEST_SUITE_P(, KeineZahlFaelle, ::testing::ValuesIn(KeineZahlFaelle_),
                         [](const auto& info) { return std::string(info.param.name); });

// --- prüfe neue Version: the version file does not arrive ---

enum class Basis {
    Http404,
    Aus,
    Https,
    Datei,
    Ftp,
    UmleitungZuDatei,
    Leer,
    Endlos,
    KuerzerAlsAngekuendigt,
    Stau,
    AbgeschnittenOhneLaenge,
    Html,
    OhneZiel
};

struct Ausfall {
    const char* name;
    Basis basis;
};

void PrintTo(const Ausfall& f, std::ostream* os) {
    *os << f.name;
}

class AusfallFaelle : public Update, public ::testing::WithParamInterface<Ausfall> {
protected:
    // Maps each case to the base address the check is given; the paths are routes of the test
    // server named after the case.
    std::string basis() const {
        switch (GetParam().basis) {
        case Basis::Http404: return server_->http() + "/404";
        case Basis::Aus: return server_->tot();
        case Basis::Https: return server_->https(); // certificate not trusted
        case Basis::Datei: return test::dateiUrl(server_->ordner());
        case Basis::Ftp: return "ftp://127.0.0.1:" + server_->http().substr(17);
        case Basis::UmleitungZuDatei: return server_->http() + "/zudatei";
        case Basis::Leer: return server_->http() + "/leer";
        case Basis::Endlos: return server_->http() + "/endlos";
        case Basis::KuerzerAlsAngekuendigt: return server_->http() + "/kaputt";
        case Basis::Stau: return server_->http() + "/stau";
        case Basis::AbgeschnittenOhneLaenge: return server_->http() + "/halb";
        case Basis::Html: return server_->http() + "/html";
        case Basis::OhneZiel: return server_->http() + "/ohneziel";
        }
        // Reached only for a value outside the named enumerators.
        return {};
    }
};

// The archive's failures for "Version speichern" alone (a version file has no signature to check).
class ArchivAusfallFaelle : public AusfallFaelle {};

// Every failure of the version file ends the same way: the no-network warning beside the check
// button, the window untouched with the button still off, and nothing written to the program
// folder.
TEST_P(AusfallFaelle, WarnungNebenPruefknopf) {
    // If the refused address were read after all, this would show "neue Version".
    veroeffentliche("4010045\r\n");
    setzeBasis(basis());
    VersionPruefen(f_, d_);
    eineBox(Art::Warnung, KeinNetzKnopf, NebenVpruefen);
    fensterUnveraendert(false);
    programmOrdnerSauber();
}

// The same failing addresses for the archive. The confirmation box appears at the bottom left of
// the main window, and the old file keeps its content. The listing shows that no other file, such
// as a partial download, is left beside it.
TEST_P(AusfallFaelle, ArchivNichtGeladenAlteDateiBleibt) {
    setzeBasis(basis());
    const auto ziel = ablage_.pfad() / "Quabit.zip";
    schreibeDatei(ziel, "die alte, gute Datei");
    // The save dialog's next answer is this path, so the archive is aimed at the existing file.
    d_.dateidialoge.setzeNaechsteDatei(QString::fromStdString(ziel.string()));
    f_.vsave = true;
    VersionSpeichern(f_, d_);
    eineBox(Art::Bestaetigung, KeinNetzHaupt, UntenLinks);
    EXPECT_EQ(s(f_.infotext), "InfoText");
    EXPECT_TRUE(f_.vsave);
    EXPECT_EQ(leseDatei(ziel), "die alte, gute Datei");
    EXPECT_EQ(inhaltsliste(ablage_.pfad()), "Quabit.zip");
}

// Same checks as ArchivNichtGeladenAlteDateiBleibt, for the cases that only matter for the
// archive.
TEST_P(ArchivAusfallFaelle, AlteDateiBleibt) {
    setzeBasis(basis());
    const auto ziel = ablage_.pfad() / "Quabit.zip";
    schreibeDatei(ziel, "die alte, gute Datei");
    d_.dateidialoge.setzeNaechsteDatei(QString::fromStdString(ziel.string()));
    f_.vsave = true;
    VersionSpeichern(f_, d_);
    eineBox(Art::Bestaetigung, KeinNetzHaupt, UntenLinks);
    EXPECT_EQ(s(f_.infotext), "InfoText");
    EXPECT_TRUE(f_.vsave);
    EXPECT_EQ(leseDatei(ziel), "die alte, gute Datei");
    EXPECT_EQ(inhaltsliste(ablage_.pfad()), "Quabit.zip");
}

// Shared by both AusfallFaelle tests: each address fails for the version file and for the archive.
const Ausfall AusfallFaelle_[] = {
    {"Status_404", Basis::Http404},
    {"Server_aus", Basis::Aus},
    {"Zertifikat_nicht_vertraut", Basis::Https},
    {"Schema_file", Basis::Datei},
    {"Schema_ftp", Basis::Ftp},
    {"Umleitung_zu_file", Basis::UmleitungZuDatei},
    {"leere_Antwort", Basis::Leer},
    {"endlos", Basis::Endlos},
    {"kuerzer_als_angekuendigt", Basis::KuerzerAlsAngekuendigt},
    {"Stau", Basis::Stau},
};
INSTANTIATE_TEST_SUITE_P(, AusfallFaelle, ::testing::ValuesIn(AusfallFaelle_),
                         [](const auto& info) { return std::string(info.param.name); });

const Ausfall ArchivAusfallFaelle_[] = {
    {"abgeschnitten_ohne_Laenge", Basis::AbgeschnittenOhneLaenge},
    {"HTML_statt_Archiv", Basis::Html},
    {"Status_302_ohne_Ziel", Basis::OhneZiel},
};
INSTANTIATE_TEST_SUITE_P(, ArchivAusfallFaelle, ::testing::ValuesIn(ArchivAusfallFaelle_),
                         [](const auto& info) { return std::string(info.param.name); });

// The name ties this case to the total time allowed for the version file, which TestGrenzen sets
// to one second.
TEST_F(Update, TropfendeVersionsdateiEndetMitDerGesamtzeit) {
    setzeBasis(server_->http() + "/tropf");
    VersionPruefen(f_, d_);
    eineBox(Art::Warnung, KeinNetzKnopf, NebenVpruefen);
    fensterUnveraendert(false);
    programmOrdnerSauber();
}

// --- closing the main window during a transfer stops it: no box, nothing changed ---

TEST_F(Update, AbgebrochenePruefungZeigtNichts) {
    setzeBasis(server_->http() + "/stau");
    // The third "go on?" answers false. The test expects one transfer, no box, an untouched window
    // and no file, so a stop shows nothing and is not retried.
    f_.abbrechenNach = 3;
    f_.vsave = true;
    VersionPruefen(f_, d_);
    EXPECT_EQ(f_.uebertragungen, 1);
    fensterUnveraendert(true);
    keineBox();
    programmOrdnerSauber();
}

// With the same stop during the archive transfer, the existing file keeps its content and no other
// file appears.
TEST_F(Update, AbgebrochenesSpeichernZeigtNichtsAlteDateiBleibt) {
    setzeBasis(server_->http() + "/stau");
    const auto ziel = ablage_.pfad() / "Quabit.zip";
    schreibeDatei(ziel, "die alte, gute Datei");
    d_.dateidialoge.setzeNaechsteDatei(QString::fromStdString(ziel.string()));
    f_.abbrechenNach = 3;
    f_.vsave = true;
    VersionSpeichern(f_, d_);
    EXPECT_EQ(f_.uebertragungen, 1);
    fensterUnveraendert(true);
    keineBox();
    EXPECT_EQ(leseDatei(ziel), "die alte, gute Datei");
    EXPECT_EQ(inhaltsliste(ablage_.pfad()), "Quabit.zip");
}

// --- no server address: each button says so in its box and sends nothing ---

struct OhneAdresse {
    const char* name;
    // One of the three button functions, called with the window and the services.
    void (*knopf)(UpdateFenster&, Dienste&);
    Art art;
    QPoint wo;
};

void PrintTo(const OhneAdresse& f, std::ostream* os) {
    *os << f.name;
}

class OhneAdresseFaelle : public Update, public ::testing::WithParamInterface<OhneAdresse> {};

TEST_P(OhneAdresseFaelle, BoxNenntDieEinstellungNichtsGesendet) {
    // When the build carries a default address, an empty or absent Update_URL falls back to it
    // (see BasisAusDerEinstellungsdatei), so these cases cannot arise.
    if (!std::string_view(QUABIT_UPDATE_BASIS_GEBAUT).empty()) GTEST_SKIP() << "built with a server address";
    // Three forms of the setting are each expected to count as no address: no line at all, an
    // empty value, and a lone slash.
    for (const char* zeile : {"", "Update_URL=\r\n", "Update_URL=/\r\n"}) {
        SCOPED_TRACE(zeile);
        schreibeDatei(programm_.pfad() / "Quabit.ini", std::string("[Quabit]\r\nSIN_Art=0\r\n") + zeile);
        // Cleared on each round so that eineBox sees only this round's box.
        d_.meldungen.protokoll().clear();
        int gesendet = 0;
        // Replaces the loader with a counter; gesendet must stay 0, proving that no request was
        // even attempted.
        d_.update.urlLaden = [&](auto&&...) {
            ++gesendet;
            return platform::DownloadErgebnis::Fehlgeschlagen;
        };
        f_.vsave = true;
        GetParam().knopf(f_, d_);
        eineBox(GetParam().art, KeineAdresse, GetParam().wo);
        EXPECT_EQ(gesendet, 0);
        EXPECT_TRUE(geoeffnet().isEmpty());
        // No save dialog either: in test mode it would have answered "cancelled".
        fensterUnveraendert(true);
        programmOrdnerSauber();
    }
}

// The kind and place of the box for each button: warnings beside their own buttons, and a
// confirmation at the bottom left of the main window for saving.
const OhneAdresse OhneAdresseFaelle_[] = {
    {"pruefen", &VersionPruefen, Art::Warnung, NebenVpruefen},
    {"speichern", &VersionSpeichern, Art::Bestaetigung, UntenLinks},
    {"Homepage", &HomepageOeffnen, Art::Warnung, NebenHP},
};
INSTANTIATE_TEST_SUITE_P(, OhneAdresseFaelle, ::testing::ValuesIn(OhneAdresseFaelle_),
                         [](const auto& info) { return std::string(info.param.name); });

// The missing address is reported even without a network, although no network alone makes the
// check show nothing (OhneNetzPruefenAendertNichts).
TEST_F(Update, OhneAdresseUndOhneNetzSagtPruefenDochWasFehlt) {
    if (!std::string_view(QUABIT_UPDATE_BASIS_GEBAUT).empty()) GTEST_SKIP() << "built with a server address";
    setzeBasis("");
    netz_ = false;
    VersionPruefen(f_, d_);
    eineBox(Art::Warnung, KeineAdresse, NebenVpruefen);
}

// A redirect that stays on http is followed and yields "neue Version", unlike the redirect to a
// file: address in the failure cases.
TEST_F(Update, UmleitungInnerhalbHttpWirdGefolgt) {
    veroeffentliche("4010045\r\n");
    setzeBasis(server_->http() + "/umleitung/");
    VersionPruefen(f_, d_);
    EXPECT_EQ(s(f_.infotext), Neu);
    keineBox();
    programmOrdnerSauber();
}

// The second press must see the newly published 4010044 and switch the button off again, so no
// earlier result is reused.
TEST_F(Update, JederDruckLaedtNeu) {
    veroeffentliche("4010045\r\n");
    VersionPruefen(f_, d_);
    EXPECT_TRUE(f_.vsave);
    veroeffentliche("4010044\r\n");
    VersionPruefen(f_, d_);
    EXPECT_EQ(s(f_.infotext), Aktuell);
    EXPECT_FALSE(f_.vsave);
}

// An archive shorter than its announced length leaves the old file as it was and no other file
// beside it.
TEST_F(Update, AbgeschnittenesArchivErsetztNichts) {
    setzeBasis(server_->http() + "/kaputt");
    const auto ziel = ablage_.pfad() / "Quabit.zip";
    schreibeDatei(ziel, "die alte, gute Datei");
    d_.dateidialoge.setzeNaechsteDatei(QString::fromStdString(ziel.string()));
    f_.vsave = true;
    VersionSpeichern(f_, d_);
    eineBox(Art::Bestaetigung, KeinNetzHaupt, UntenLinks);
    EXPECT_TRUE(f_.vsave);
    EXPECT_EQ(leseDatei(ziel), "die alte, gute Datei");
    EXPECT_EQ(inhaltsliste(ablage_.pfad()), "Quabit.zip");
}

// --- no network reported ---

TEST_F(Update, OhneNetzPruefenAendertNichts) {
    // Without a network the check changes nothing and shows no box, whereas the homepage and save
    // buttons do show one.
    netz_ = false;
    f_.vsave = true;
    VersionPruefen(f_, d_);
    fensterUnveraendert(true);
    keineBox();
    programmOrdnerSauber();
}

TEST_F(Update, OhneNetzHomepageWarnungNebenHP) {
    netz_ = false;
    HomepageOeffnen(f_, d_);
    EXPECT_TRUE(geoeffnet().isEmpty());
    eineBox(Art::Warnung, KeinNetzKnopf, NebenHP);
}

TEST_F(Update, OhneNetzSpeichernBestaetigungUntenLinks) {
    netz_ = false;
    const auto ziel = ablage_.pfad() / "Quabit.zip";
    d_.dateidialoge.setzeNaechsteDatei(QString::fromStdString(ziel.string()));
    f_.vsave = true;
    VersionSpeichern(f_, d_);
    eineBox(Art::Bestaetigung, KeinNetzHaupt, UntenLinks);
    EXPECT_TRUE(f_.vsave);
    // The dialog was given a path, yet nothing was created in the folder.
    EXPECT_EQ(inhaltsliste(ablage_.pfad()), "");
}

// --- Homepage ---

TEST_F(Update, HomepageOeffnetDieDownloadseite) {
    // The page path is appended after the base's trailing slash without doubling it.
    setzeBasis("https://mirror.example.org/");
    HomepageOeffnen(f_, d_);
    EXPECT_EQ(geoeffnet(),
              QStringList{QStringLiteral("https://mirror.example.org/Download/Sinumerik/Quabit/quabit.html")});
    keineBox();
}

TEST_F(Update, HomepageOeffnetKeinAnderesSchema) {
    // A base with a scheme other than the web's is not opened; the homepage button then shows the
    // no-network warning.
    setzeBasis("file:///usr/bin/xterm#");
    HomepageOeffnen(f_, d_);
    EXPECT_TRUE(geoeffnet().isEmpty());
    eineBox(Art::Warnung, KeinNetzKnopf, NebenHP);
}

// --- Version speichern ---

struct Speichern {
    const char* name;
    bool vorhanden; // a file of that name is there already
};

void PrintTo(const Speichern& f, std::ostream* os) {
    *os << f.name;
}

class SpeichernFaelle : public Update, public ::testing::WithParamInterface<Speichern> {};

// The stored file must equal the reference archive. The label names the path, the colour stays
// unset and the button turns off.
TEST_P(SpeichernFaelle, ArchivGespeichertMeldungKnopfAus) {
    const auto ziel = ablage_.pfad() / "Neue Version.zip";
    // The old content is longer than the new, so any leftover tail from writing over the file in
    // place would make the byte comparison fail.
    if (GetParam().vorhanden) schreibeDatei(ziel, "altes Archiv, deutlich laenger als das neue ...........");
    const QString pfad = QString::fromStdString(ziel.string());
    d_.dateidialoge.setzeNaechsteDatei(pfad);
    f_.vsave = true;
    VersionSpeichern(f_, d_);
    EXPECT_EQ(leseDatei(ziel), leseDatei(Archiv));
    EXPECT_EQ(inhaltsliste(ablage_.pfad()), "Neue Version.zip");
    EXPECT_EQ(s(f_.infotext), " Datei \"" + ziel.string() + "\" wurde gespeichert ");
    EXPECT_FALSE(f_.farbe.has_value());
    EXPECT_FALSE(f_.vsave);
    keineBox();
    // "d:\" does not exist here: the dialog starts in the home folder.
    EXPECT_EQ(s(d_.dateidialoge.letzterStartOrdner()), s(QDir::homePath()));
    // The filter lists description and pattern pairs separated by '|'.
    EXPECT_EQ(s(d_.dateidialoge.letzterFilter()), "ZIP-Dateien|*.zip|alle Dateien|*.*");
}

const Speichern SpeichernFaelle_[] = {{"neue_Datei", false}, {"ersetzt_vorhandene_Datei", true}};
INSTANTIATE_TEST_SUITE_P(, SpeichernFaelle, ::testing::ValuesIn(SpeichernFaelle_),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Update, SpeichernAbgebrochen) {
    f_.vsave = true;
    f_.farbe = Navy;
    // An empty answer from the dialog means "cancelled": the label says so, the Navy set above
    // stays, the button stays on, and nothing is saved.
    d_.dateidialoge.setzeNaechsteDatei(QString());
    VersionSpeichern(f_, d_);
    EXPECT_EQ(s(f_.infotext), "Laden der neuen Version abgebrochen");
    EXPECT_EQ(f_.farbe->rgb(), Navy.rgb());
    EXPECT_TRUE(f_.vsave);
    keineBox();
    EXPECT_EQ(inhaltsliste(ablage_.pfad()), "");
}

// --- the server's address ---

TEST_F(Update, BasisAusDerEinstellungsdatei) {
    setzeBasis("http://127.0.0.1:8080//");
    EXPECT_EQ(UpdateBasis(d_.iniPfad()), "http://127.0.0.1:8080");
    // An empty value, a missing file and the default file written by BasiswerteSchreiben all fall
    // back to UpdateBasisStandard().
    setzeBasis("");
    EXPECT_EQ(UpdateBasis(d_.iniPfad()), UpdateBasisStandard());
    std::filesystem::remove(programm_.pfad() / "Quabit.ini");
    EXPECT_EQ(UpdateBasis(d_.iniPfad()), UpdateBasisStandard());
    // The default file has no Update_URL.
    EinstellungenAnzeige stumm;
    BasiswerteSchreiben(d_.iniPfad(), stumm);
    EXPECT_EQ(UpdateBasis(d_.iniPfad()), UpdateBasisStandard());
    // No server unless the build names one.
    EXPECT_EQ(UpdateBasisStandard(), QUABIT_UPDATE_BASIS_GEBAUT);
    // The built-in default is either empty or a web address.
    EXPECT_TRUE(UpdateBasisStandard().empty() || istWebAdresse(UpdateBasisStandard()));
}

// --- the services as the program makes them ---

TEST(EchteDienste, QuabitIniImProgrammordnerUndDieGrenzenDesSystems) {
    const Dienste d;
    EXPECT_EQ(d.programmOrdner, platform::programmOrdner());
    EXPECT_EQ(d.iniPfad(), platform::programmOrdner() + "Quabit.ini");
    // Default-constructed limits stand for the system's own; the archive limit is expected to be
    // platform::ArchivHoechstBytes.
    const platform::DownloadGrenzen system;
    EXPECT_EQ(d.downloadGrenzen.verbindenSekunden, system.verbindenSekunden);
    EXPECT_EQ(d.downloadGrenzen.archivBytes, platform::ArchivHoechstBytes);
}

// --- the adapter on real widgets ---

TEST(UpdateFensterQtTest, SchreibtLabelUndKnopfUndLiestPlaetze) {
    // Qt widgets need a QApplication. The static one is built on the first run of this test and
    // kept, and argc and argv are static because Qt requires them to outlive it.
    static int argc = 1;
    static char name[] = "test_update";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    QWidget formE, haupt;
    QWidget panelOben(&formE);
    // 41 pixels high, matching the Fenster double's panelObenHoehe.
    panelOben.setGeometry(0, 0, 500, 41);
    QLabel info(QStringLiteral("InfoText"), &formE);
    QPushButton vpruefen(&formE), vsave(&formE), hp(&formE);
    vpruefen.setGeometry(14, 198, 120, 30);
    hp.setGeometry(14, 286, 120, 30);
    // Starts disabled so that setzeVsave(true) has a visible effect.
    vsave.setEnabled(false);
    UpdateFensterQt f({&formE, &panelOben, &info, &vpruefen, &vsave, &hp, &haupt});

    f.setzeInfotext(QStringLiteral(" Es ist eine neue Version vorhanden "), QColor(0, 0, 128));
    f.setzeVsave(true);
    EXPECT_EQ(s(info.text()), " Es ist eine neue Version vorhanden ");
    EXPECT_EQ(info.palette().color(QPalette::WindowText), QColor(0, 0, 128));
    EXPECT_TRUE(vsave.isEnabled());
    // With std::nullopt the label keeps the Navy set before, as the next line checks.
    f.setzeInfotext(QStringLiteral("Laden der neuen Version abgebrochen"), std::nullopt);
    EXPECT_EQ(info.palette().color(QPalette::WindowText), QColor(0, 0, 128));
    EXPECT_EQ(f.panelObenHoehe(), 41);
    EXPECT_EQ(f.knopf(UpdateKnopf::HP), QRect(14, 286, 120, 30));
    EXPECT_EQ(f.knopf(UpdateKnopf::Vpruefen), QRect(14, 198, 120, 30));
    EXPECT_EQ(f.eltern(), &formE);
}

} // namespace
} // namespace quabit
