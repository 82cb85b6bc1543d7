// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// The real dialogs, not the test seam: a real QMessageBox (and a real file
// dialog) runs its own event loop, and what it shows is what the user reads.
// A timer answers them: it notes the box's text and presses its button.
#include "Testumgebung.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

using namespace quabit;
using namespace quabit::test;

namespace {

// Answers every real dialog that comes up: a message box is read and closed
// with its button, a file dialog takes the file given.
class Beantworter {
public:
    explicit Beantworter(QString datei = {}) : datei_(std::move(datei)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { antworte(); });
        timer_.start(20);
    }
    QStringList texte;
    QList<QRect> plaetze; // each box's frame on the screen

private:
    void antworte() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible()) continue;
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                texte << box->text();
                plaetze << box->frameGeometry();
                box->buttons().first()->click();
                return;
            }
            if (auto* dialog = qobject_cast<QFileDialog*>(w)) {
                gibDateiEin(*dialog, datei_);
                return;
            }
        }
    }
    QString datei_;
    QTimer timer_;
};

} // namespace

class EchteBoxTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The general error report shows the whole text: a NUL read from the file
    // appears as a visible sign (and does not end the text), a huge value is
    // quoted with its first 40 characters.
    void fehlerberichtZeigtDenGanzenText_data() {
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QString>("angezeigt");
        QTest::newRow("NUL") << QStringLiteral("12") + QChar(0) + QStringLiteral("34")
                             << QStringLiteral("'12\u240034' ist kein g\u00fcltiger Integerwert");
        QTest::newRow("1 MB") << QString(1 << 20, QLatin1Char('9')) + QLatin1Char('x')
                              << QStringLiteral("'") + QString(40, QLatin1Char('9')) +
                                     QStringLiteral("\u2026' ist kein g\u00fcltiger Integerwert");
    }
    void fehlerberichtZeigtDenGanzenText() {
        QFETCH(QString, wert);
        QFETCH(QString, angezeigt);
        Lauf l;
        l.schreibeIni({QStringLiteral("[Fenster]"), QStringLiteral("Pos_x=") + wert});
        l.zeigeEchteDialoge();
        Beantworter b;
        QElapsedTimer uhr;
        uhr.start();
        l.erzeuge();
        l.haupt().show();
        l.haupt().activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(!b.texte.isEmpty(), 10000);
        QVERIFY2(uhr.elapsed() < 5000, "the box took seconds to come up");
        QCOMPARE(b.texte.first(), angezeigt);
    }

    // The number-format failure in the real error box: after its OK the
    // number is selected and has the focus, so the corrected one replaces it.
    void nummerNachDemFehlerberichtMarkiert() {
        Lauf l;
        l.schreibeIni({QStringLiteral("[Fenster]"), QStringLiteral("SIN_Art=1")});
        QVERIFY(l.starte());
        l.zeigeEchteDialoge();
        Beantworter b;
        auto* nr = l.w<QLineEdit>(QStringLiteral("Edit_Nr"));
        nr->setFocus();
        nr->selectAll();
        QTest::keyClicks(nr, QStringLiteral("7a0000"));
        QTest::keyClick(nr, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(b.texte, QStringList{QStringLiteral("'a' ist kein g\u00fcltiger Integerwert")},
                                  10000);
        QTRY_VERIFY(l.haupt().isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), nr);
        QCOMPARE(nr->selectedText(), QStringLiteral("7a0000"));
        QTest::keyClicks(nr, QStringLiteral("510102"));
        QTest::keyClick(nr, Qt::Key_Return);
        QCOMPARE(l.text(QStringLiteral("Label_DB2")), QStringLiteral("DB2.DBX 312.2"));
    }

    // A box at a computed place (beside a button, at the main window's lower
    // edge) stays inside the screen's free area, also where the place is near
    // or past its edge; inside, it stands where it was asked to.
    void boxAmSchirmrand_data() {
        QTest::addColumn<QPoint>("ecke");
        QTest::addColumn<bool>("unveraendert");
        QTest::newRow("mitten") << QPoint(300, 200) << true;
        QTest::newRow("unten rechts") << QPoint(1200, 990) << false;
        QTest::newRow("weit draussen") << QPoint(5000, 4000) << false;
    }
    void boxAmSchirmrand() {
        QFETCH(QPoint, ecke);
        QFETCH(bool, unveraendert);
        Lauf l;
        QVERIFY(l.starte());
        l.zeigeEchteDialoge();
        Beantworter b;
        l.dienste.meldungen.zeige(&l.haupt(), gui::Meldungen::Art::Bestaetigung,
                                  QStringLiteral("Eine neue Version ist verf\u00fcgbar.\nJetzt herunterladen?"), ecke);
        QCOMPARE(b.plaetze.size(), 1);
        const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(frei.contains(b.plaetze.first()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                  .arg(b.plaetze.first().x())
                                                                  .arg(b.plaetze.first().y())
                                                                  .arg(b.plaetze.first().width())
                                                                  .arg(b.plaetze.first().height())));
        if (unveraendert) QCOMPARE(b.plaetze.first().topLeft(), ecke);
    }

    // The main window's own boxes, shown for real: the manual missing, and a
    // chosen file gone (the alarm texts, the safety program). After the box the
    // path is the placeholder, and the next step stays silent.
    void hauptfensterBoxen_data() {
        QTest::addColumn<QString>("datei"); // copied into the folder, removed after the start
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("text"); // with %1 for the file's path
        QTest::newRow("Handbuch fehlt") << QString() << QString() << 1 << QStringLiteral("Button_Hilfe")
                                        << QStringLiteral("Datei wurde nicht gefunden.");
        QTest::newRow("Fehlertextdatei weg")
            << QStringLiteral("ALARM.COM") << QStringLiteral("DB2") << 1 << QStringLiteral("BitBtn_Bit")
            << QStringLiteral("Die Datei \n%1\nist nicht mehr erreichbar");
        QTest::newRow("Sicherheitsprogramm weg")
            << QStringLiteral("SAVE.SPF") << QStringLiteral("DB18") << 4 << QStringLiteral("ComboBox_S_Bit")
            << QStringLiteral("Die Datei \n%1\nist nicht mehr erreichbar");
    }
    void hauptfensterBoxen() {
        QFETCH(QString, datei);
        QFETCH(QString, schluessel);
        QFETCH(int, art);
        QFETCH(QString, knopf);
        QFETCH(QString, text);
        Lauf l;
        const QString pfad = l.ordner() + datei;
        QStringList ini{QStringLiteral("[Fenster]"), QStringLiteral("SIN_Art=%1").arg(art), QStringLiteral("[Quabit]")};
        if (!datei.isEmpty()) {
            QVERIFY(QFile::copy(daten() + datei, pfad));
            ini << schluessel + QStringLiteral("_save=1") << schluessel + QStringLiteral("_Pfad=") + pfad;
        }
        l.schreibeIni(ini);
        QVERIFY(l.starte());
        QVERIFY(l.meldungen().isEmpty());
        if (!datei.isEmpty()) QVERIFY(QFile::remove(pfad));
        l.zeigeEchteDialoge();
        Beantworter b;
        const auto druecke = [&] {
            if (auto* liste = l.w<QComboBox>(knopf)) {
                liste->setCurrentIndex(1);
                Q_EMIT liste->activated(1);
            } else {
                klick(l.w<QPushButton>(knopf));
            }
        };
        druecke();
        QTRY_COMPARE_WITH_TIMEOUT(b.texte, QStringList{QString(text).replace(QStringLiteral("%1"), pfad)}, 10000);
        if (datei.isEmpty()) return;
        const std::string& gemerkt = schluessel == QStringLiteral("DB2") ? l.zustand.e.Pfad_Fe : l.zustand.e.Pfad_Sf;
        QCOMPARE(gemerkt, std::string(schluessel == QStringLiteral("DB2") ? "C:\\*.COM" : "C:\\*.SPF"));
        druecke();
        QTest::qWait(200);
        QCOMPARE(b.texte.size(), 1);
    }

    // A read error of a lookup that ends after its conversion: the error
    // report's real box, from the event loop; the line keeps the number.
    void spaeterLesefehler() {
        Lauf l;
        l.schreibeIni({QStringLiteral("[Fenster]"), QStringLiteral("Pos_x=100")});
        QVERIFY(l.starte());
        const QString ordner = l.ordner() + QStringLiteral("Ordner");
        QVERIFY(QDir().mkpath(ordner));
        l.dienste.textWartezeit = std::chrono::milliseconds(0);
        l.zustand.e.Pfad_Fe = ordner.toStdString();
        l.zeigeEchteDialoge();
        Beantworter b;
        klick(l.w<QPushButton>(QStringLiteral("BitBtn_Bit")));
        QCOMPARE(l.text(QStringLiteral("Label_Text")), QStringLiteral("700000   "));
        QTRY_COMPARE_WITH_TIMEOUT(
            b.texte,
            QStringList{QStringLiteral("Die Datei ") + ordner +
                        QStringLiteral(" kann nicht gelesen werden (Der Pfad ist ein Verzeichnis)")},
            10000);
        QCOMPARE(l.text(QStringLiteral("Label_Text")), QStringLiteral("700000   "));
    }

    // "Hilfe" with the system's own "open" (Windows: the shell) and the real
    // box: the manual is not in the program folder.
    void hilfeOhneHandbuchMitDerShellDesSystems() {
        Lauf l;
        l.schreibeIni({QStringLiteral("[Fenster]"), QStringLiteral("Pos_x=100")});
        QVERIFY(l.starte());
        QVERIFY(l.meldungen().isEmpty());
        l.zeigeEchteDialoge();
        l.dienste.oeffner.beantworteVorab(false);
        Beantworter b;
        klick(l.w<QPushButton>(QStringLiteral("Button_Hilfe")));
        QTRY_COMPARE_WITH_TIMEOUT(b.texte, QStringList{QStringLiteral("Datei wurde nicht gefunden.")}, 10000);
    }

    // Choosing a file whose path Quabit.ini cannot hold, with the real file
    // dialog and the real box.
    void unspeicherbarerPfadMitEchtemDialog() {
#ifdef _WIN32
        QSKIP("Windows keeps such a path in its short form (settings test); no drive here lacks short names");
#endif
        Lauf l;
        l.schreibeIni({QStringLiteral("[Fenster]"), QStringLiteral("Pos_x=100"), QStringLiteral("[Quabit]"),
                       QStringLiteral("DB2_save=1"), QStringLiteral("DB2_Pfad=/alt/ALARM.COM")});
        QVERIFY(l.starte());
        l.meldungen();
        const QString ordner = l.ordner() + QStringLiteral("\u0141\u00f3d\u017a");
        QVERIFY(QDir().mkpath(ordner));
        const QString datei = ordner + QStringLiteral("/ALARM.COM");
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("700000 0 0 \"Beispieltext\"\r\n");
        f.close();

        klick(l.w<QPushButton>(QStringLiteral("Button_Einst")));
        QVERIFY(QTest::qWaitForWindowActive(&l.einst()));
        l.zeigeEchteDialoge();
        Beantworter b(datei);
        klick(l.w<QPushButton>(QStringLiteral("SpeedButton4")));
        QTRY_COMPARE_WITH_TIMEOUT(
            b.texte,
            QStringList{QStringLiteral("Der Pfad\n") + datei +
                        QStringLiteral("\nenth\u00e4lt Zeichen, die Quabit.ini nicht "
                                       "speichern kann.\nDie Datei gilt nur bis zum Programmende.")},
            10000);
        QCOMPARE(QString::fromStdString(l.zustand.e.Pfad_Fe), datei);
        QVERIFY(l.haupt().close());
        QCOMPARE(l.iniWert(QStringLiteral("DB2_Pfad")), QStringLiteral("/alt/ALARM.COM"));
    }
};

QUABIT_QT_TEST_MAIN(EchteBoxTest)
#include "EchteBoxTest.moc"
