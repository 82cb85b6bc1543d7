// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// The settings window's three update buttons on the real windows; the network
// and the download are replaced (the loopback server tests are in tests/update).
#include "Testumgebung.h"

#include "quabit/update/Update.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>

using namespace quabit;
using namespace quabit::test;

// Each test runs against freshly built windows: init starts a run, replaces the update services'
// network check and download with lambdas, and opens the settings window, while cleanup deletes
// the run.
class UpdateKnoepfeTest : public QObject {
    Q_OBJECT

    Lauf* l_ = nullptr;
    // Text the replaced download writes into its target file; each test sets it before the click
    // that downloads.
    QString veroeffentlicht_;
    // URL of the most recent replaced download, compared to see which file was fetched.
    std::string letzteUrl_;

    template <class T = QWidget> T* w(const QString& name) { return l_->w<T>(name); }

private Q_SLOTS:
    void init() {
        l_ = new Lauf;
        QVERIFY(l_->starte());
        // The version, zip and homepage URLs the tests expect are built by appending paths to this
        // base.
        l_->schreibeIni({QStringLiteral("[Quabit]"), QStringLiteral("Update_URL=https://quabit.example")});
        UpdateDienste& d = l_->dienste.update;
        d.netzwerkAktiv = [] { return true; };
        // Writes veroeffentlicht_ as Latin-1 to the target path and reports Geladen; a failed open
        // or write reports Fehlgeschlagen.
        d.urlLaden = [this](const std::string& url, const std::string& ziel, platform::DownloadArt,
                            const platform::DownloadGrenzen&, const platform::DownloadWeiter&) {
            letzteUrl_ = url;
            QFile f(QString::fromStdString(ziel));
            return f.open(QIODevice::WriteOnly) && f.write(veroeffentlicht_.toLatin1()) >= 0
                       ? platform::DownloadErgebnis::Geladen
                       : platform::DownloadErgebnis::Fehlgeschlagen;
        };
        klick(w<QPushButton>(QStringLiteral("Button_Einst")));
        QVERIFY(QTest::qWaitForWindowActive(&l_->einst()));
        // Drains the messages recorded so far, so later checks see only what the test itself
        // caused.
        l_->meldungen();
    }
    void cleanup() {
        delete l_;
        l_ = nullptr;
    }

    void pruefenSpeichernHomepage() {
        auto* vsave = w<QPushButton>(QStringLiteral("Button_Vsave"));
        // A number with CRLF: the label reports a new version and the save button becomes enabled.
        veroeffentlicht_ = QStringLiteral("4010045\r\n");
        klick(w<QPushButton>(QStringLiteral("Button_Vprüfen")));
        QCOMPARE(letzteUrl_, std::string("https://quabit.example/Tools/Versionen/QuabVersion.txt"));
        QCOMPARE(l_->text(QStringLiteral("LabelE_Infotext")), QStringLiteral(" Es ist eine neue Version vorhanden "));
        QVERIFY(vsave->isEnabled());
        // Checking the version writes no Version.txt into the folder.
        QVERIFY(!QFile::exists(l_->ordner() + QStringLiteral("Version.txt")));

        const QString ziel = l_->ordner() + QStringLiteral("Neu.zip");
        // The next save dialog answers with this path instead of asking.
        l_->dienste.dateidialoge.setzeNaechsteDatei(ziel);
        veroeffentlicht_ = QStringLiteral("PK");
        klick(vsave);
        QCOMPARE(letzteUrl_, std::string("https://quabit.example/Tools/Dateien/Quabit.zip"));
        QCOMPARE(l_->text(QStringLiteral("LabelE_Infotext")),
                 QStringLiteral(" Datei \"") + ziel + QStringLiteral("\" wurde gespeichert "));
        // After a successful save the button is disabled again.
        QVERIFY(!vsave->isEnabled());

        klick(w<QPushButton>(QStringLiteral("Button_HP")));
        QCOMPARE(l_->dienste.oeffner.protokoll().value(0),
                 QUrl(QStringLiteral("https://quabit.example/Download/Sinumerik/Quabit/quabit.html")));
        QVERIFY(l_->meldungen().isEmpty());
    }

    void fehlerGehenDurchDieFehlermeldung() {
        // Text that is not an integer: the failure goes through the error message, and still no
        // Version.txt appears.
        veroeffentlicht_ = QStringLiteral("neu\n");
        klick(w<QPushButton>(QStringLiteral("Button_Vprüfen")));
        QCOMPARE(l_->meldungen(), QStringList{QStringLiteral("'neu' ist kein gültiger Integerwert")});
        QVERIFY(!QFile::exists(l_->ordner() + QStringLiteral("Version.txt")));

        // With the network reported as down, the homepage button shows a box instead of opening a
        // URL.
        l_->dienste.update.netzwerkAktiv = [] { return false; };
        klick(w<QPushButton>(QStringLiteral("Button_HP")));
        const auto& box = l_->dienste.meldungen.protokoll().last();
        QCOMPARE(box.text, QStringLiteral("    -- keine Netzwerksverbindung aktiv --    "));
        // Expected box corner: the settings window's position plus 134 across and the top panel's
        // height plus 286 down.
        const QPoint ecke = l_->einst().pos() + QPoint(14 + 120, w(QStringLiteral("PanelE_oben"))->height() + 286);
        QCOMPARE(box.position.value(), ecke);
    }
};

QUABIT_QT_TEST_MAIN(UpdateKnoepfeTest)
#include "UpdateKnoepfeTest.moc"
