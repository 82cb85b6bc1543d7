// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// The update buttons on the real windows with the real download against the
// loopback server and the real message boxes and save dialog, answered by a
// timer: the windows keep working while a transfer waits, take no input, and
// a close of the main window stops the transfer and then closes it.
#include "Testserver.h"
#include "Testumgebung.h"

#include "platform/Download.h"
#include "quabit/update/Update.h"

#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <functional>
#include <memory>

using namespace quabit;
using namespace quabit::test;

namespace {

// Runs a step every 20 ms for as long as it lives, also inside nested event loops.
class Takt {
public:
    explicit Takt(std::function<void()> schritt) {
        QObject::connect(&timer_, &QTimer::timeout, std::move(schritt));
        timer_.start(20);
    }

private:
    QTimer timer_;
};

// The message box or dialog that is open now, if it is of type T.
template <class T> T* offen() {
    return qobject_cast<T*>(QApplication::activeModalWidget());
}

const platform::DownloadGrenzen Kurz{.verbindenSekunden = 5,
                                     .mindestBytesProSekunde = 1,
                                     .langsamSekunden = 1,
                                     .versionsdateiSekunden = 1,
                                     .versionsdateiBytes = 1000,
                                     .archivBytes = 100000};

} // namespace

class UpdateFensterTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Testserver> server_;
    Lauf* l_ = nullptr;

    template <class T = QWidget> T* w(const QString& name) { return l_->w<T>(name); }

    void starte(const QString& basis) {
        l_ = new Lauf;
        l_->dienste.downloadGrenzen = Kurz;
        if (!basis.isNull()) l_->schreibeIni({QStringLiteral("[Quabit]"), QStringLiteral("Update_URL=") + basis});
        QVERIFY(l_->starte());
        klick(w<QPushButton>(QStringLiteral("Button_Einst")));
        QVERIFY(QTest::qWaitForWindowActive(&l_->einst()));
        l_->meldungen();
        l_->zeigeEchteDialoge(); // the real boxes and dialogs from here on
    }
    bool nichtsGeoeffnet() const { return l_->dienste.oeffner.protokoll().isEmpty(); }
    QString server(const char* praefix = "") const { return QString::fromStdString(server_->http() + praefix); }
    QString ordnerInhalt() const {
        return QString::fromStdString(inhaltsliste(std::filesystem::path(l_->ordner().toStdString())));
    }

private Q_SLOTS:
    void initTestCase() {
        ohneProxy();
        server_ = std::make_unique<Testserver>();
        const auto& www = server_->ordner();
        std::filesystem::create_directories(www / "Tools" / "Versionen");
        std::filesystem::create_directories(www / "Tools" / "Dateien");
        std::filesystem::copy_file(std::filesystem::path(QUABIT_UPDATE_DATEN) / "Quabit.zip",
                                   www / "Tools" / "Dateien" / "Quabit.zip");
        schreibeDatei(www / "Tools" / "Versionen" / "QuabVersion.txt", "4010045\r\n");
    }
    void cleanup() {
        delete l_;
        l_ = nullptr;
    }
    void cleanupTestCase() { server_.reset(); }

    // A stalled server: while the check waits, the windows' timers run and
    // they paint, the cursor is busy, clicks and keys go nowhere; then the
    // real warning box beside the button, answered with "Ja".
    void stauWarteZeitUndWarnung() {
        starte(server("/stau"));
        QLineEdit* nummer = w<QLineEdit>(QStringLiteral("Edit_Nr"));
        const QString nummerVorher = nummer->text();
        auto* vsave = w<QPushButton>(QStringLiteral("Button_Vsave"));
        int takteImLauf = 0, gemalt = 0;
        bool beschaeftigt = false;
        QString boxText;
        QPoint boxOrt;
        struct Maler : QObject {
            QWidget& fenster;
            int& n;
            Maler(QWidget& f, int& zaehler) : fenster(f), n(zaehler) {}
            bool eventFilter(QObject* o, QEvent* e) override {
                if (e->type() == QEvent::Paint && o->isWidgetType() && static_cast<QWidget*>(o)->window() == &fenster)
                    ++n;
                return false;
            }
        } maler(l_->einst(), gemalt);
        qApp->installEventFilter(&maler);
        Takt takt([&] {
            if (auto* box = offen<QMessageBox>()) {
                boxText = box->text();
                boxOrt = box->pos();
                QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
                return;
            }
            ++takteImLauf;
            const QCursor* c = QApplication::overrideCursor();
            beschaeftigt = beschaeftigt || (c != nullptr && c->shape() == Qt::WaitCursor);
            l_->einst().update();
            // None of this may act while the transfer runs.
            QTest::mouseClick(w<QPushButton>(QStringLiteral("Button_HP")), Qt::LeftButton);
            QTest::keyClicks(nummer, QStringLiteral("123"));
        });
        QElapsedTimer uhr;
        uhr.start();
        klick(w<QPushButton>(QStringLiteral("Button_Vprüfen")));
        QVERIFY(uhr.elapsed() < 20000);
        QCOMPARE(boxText, QStringLiteral("    -- keine Netzwerksverbindung aktiv --    "));
        QVERIFY2(takteImLauf >= 5, qPrintable(QString::number(takteImLauf)));
        QVERIFY(gemalt >= 1);
        QVERIFY(beschaeftigt);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QVERIFY(nichtsGeoeffnet());
        QCOMPARE(nummer->text(), nummerVorher);
        QVERIFY(l_->einst().isVisible());
        QVERIFY(!vsave->isEnabled());
        QCOMPARE(l_->text(QStringLiteral("LabelE_Infotext")), QStringLiteral("Allgemeine Infomationen zum Tool"));
        QCOMPARE(ordnerInhalt(), QStringLiteral("Quabit.ini"));
        // The box beside the button, as the recording shows.
        const QPoint ecke = l_->einst().pos() + QPoint(14 + 120, w(QStringLiteral("PanelE_oben"))->height() + 198);
        QCOMPARE(l_->dienste.meldungen.protokoll().last().position.value(), ecke);
    }

    // The whole way through the real windows: check, save dialog, download.
    void pruefenUndSpeichern() {
        starte(server());
        auto* vsave = w<QPushButton>(QStringLiteral("Button_Vsave"));
        klick(w<QPushButton>(QStringLiteral("Button_Vprüfen")));
        QCOMPARE(l_->text(QStringLiteral("LabelE_Infotext")), QStringLiteral(" Es ist eine neue Version vorhanden "));
        QVERIFY(vsave->isEnabled());

        const QString ziel = l_->ordner() + QStringLiteral("Neu.zip");
        Takt takt([&] {
            if (auto* dialog = offen<QFileDialog>()) {
                gibDateiEin(*dialog, ziel);
            }
        });
        klick(vsave);
        // The path as the system writes it (Windows: backslashes).
        QCOMPARE(l_->text(QStringLiteral("LabelE_Infotext")), QStringLiteral(" Datei \"") +
                                                                  QDir::toNativeSeparators(ziel) +
                                                                  QStringLiteral("\" wurde gespeichert "));
        QVERIFY(!vsave->isEnabled());
        QCOMPARE(leseDatei(ziel.toStdString()), leseDatei(std::filesystem::path(QUABIT_UPDATE_DATEN) / "Quabit.zip"));
        QVERIFY(l_->meldungen().isEmpty());
    }

    void schliessenWaehrendDerUebertragung_data() {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("praefix");
        // The version file over a stalled line; the archive trickles without end (it has no overall limit).
        QTest::newRow("pruefen") << QStringLiteral("Button_Vprüfen") << QStringLiteral("/stau");
        QTest::newRow("speichern") << QStringLiteral("Button_Vsave") << QStringLiteral("/tropf");
    }
    void schliessenWaehrendDerUebertragung() {
        QFETCH(QString, knopf);
        QFETCH(QString, praefix);
        auto lang = Kurz;
        lang.langsamSekunden = 60;
        lang.versionsdateiSekunden = 60;
        starte(server() + praefix);
        l_->dienste.downloadGrenzen = lang;
        w<QPushButton>(QStringLiteral("Button_Vsave"))->setEnabled(true);
        const QString alt = l_->ordner() + QStringLiteral("Alt.zip");
        schreibeDatei(alt.toStdString(), "die alte, gute Datei");
        QSignalSpy geschlossen(&l_->haupt(), &TForm1::geschlossen);
        QElapsedTimer uhr;
        uhr.start();
        bool geschlossenVerlangt = false;
        Takt takt([&] {
            if (auto* dialog = offen<QFileDialog>()) {
                gibDateiEin(*dialog, alt);
            } else if (!geschlossenVerlangt && uhr.elapsed() > 300) {
                geschlossenVerlangt = true;
                l_->haupt().close();
            }
        });
        klick(w<QPushButton>(knopf));
        QVERIFY(geschlossenVerlangt);
        QVERIFY(uhr.elapsed() < 20000);
        QVERIFY(l_->dienste.meldungen.protokoll().isEmpty());
        // The close is done after the handler, the ordinary way.
        QTRY_COMPARE(geschlossen.count(), 1);
        QVERIFY(!l_->haupt().isVisible());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QCOMPARE(leseDatei(alt.toStdString()), std::string("die alte, gute Datei"));
        QCOMPARE(ordnerInhalt(), QStringLiteral("Alt.zip Quabit.ini"));
    }

    void ohneAdresse_data() {
        QTest::addColumn<QString>("knopf");
        QTest::newRow("pruefen") << QStringLiteral("Button_Vprüfen");
        QTest::newRow("speichern") << QStringLiteral("Button_Vsave");
        QTest::newRow("Homepage") << QStringLiteral("Button_HP");
    }
    void ohneAdresse() {
        QFETCH(QString, knopf);
        if (!UpdateBasisStandard().empty()) QSKIP("built with a server address");
        starte(QString());
        w<QPushButton>(QStringLiteral("Button_Vsave"))->setEnabled(true);
        QString boxText;
        bool dialog = false;
        Takt takt([&] {
            if (auto* box = offen<QMessageBox>()) {
                boxText = box->text();
                QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
            } else if (auto* d = offen<QFileDialog>()) {
                dialog = true;
                d->reject();
            }
        });
        klick(w<QPushButton>(knopf));
        QCOMPARE(boxText, QStringLiteral("Keine Update-Adresse eingestellt.\n"
                                         "Bitte Update_URL im Abschnitt [Quabit] der Quabit.ini eintragen."));
        QVERIFY(!dialog);
        QVERIFY(nichtsGeoeffnet());
        QCOMPARE(ordnerInhalt(), QStringLiteral("Quabit.ini"));
    }
};

QUABIT_QT_TEST_MAIN(UpdateFensterTest)
#include "UpdateFensterTest.moc"
