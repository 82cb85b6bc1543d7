// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// A real drop through the X server (see mit_openbox.sh): a drag source in a
// process of its own (quabit_ziehquelle, as a file manager would be one), the
// pointer moved by xdotool from it onto the main window or the settings
// window's path field; the windows get the drop as the drag protocol brings it.
#include "Testumgebung.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

#include <functional>

using namespace quabit;
using namespace quabit::test;

namespace {
QStringList ini() {
    return {QStringLiteral("[Fenster]"), QStringLiteral("Pos_x=300"), QStringLiteral("Pos_y=100"),
            QStringLiteral("Pos_save=0"), QStringLiteral("SIN_Art=1")};
}

// The pointer through the X server; the loop keeps running meanwhile, as the
// drag protocol's messages to the windows of this process arrive.
bool xdotool(const QStringList& argumente) {
    QProcess p;
    p.start(QStringLiteral("xdotool"), argumente);
    return QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning; }, 10000) && p.exitCode() == 0;
}
bool zeiger(const QPoint& p) {
    return xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())});
}

// A hand's drag: press on the source, move there in steps, release. The goal
// is asked anew at each step: a window manager slow under load may still move
// the window after it was shown.
bool ziehe(const QPoint& von, const std::function<QPoint()>& nach) {
    if (!zeiger(von) || !xdotool({QStringLiteral("mousedown"), QStringLiteral("1")})) return false;
    constexpr int Schritte = 20;
    for (int i = 1; i <= Schritte; ++i) {
        if (!zeiger(von + (nach() - von) * i / Schritte)) return false;
        QTest::qWait(20);
    }
    QTest::qWait(200);
    if (!zeiger(nach())) return false;
    QTest::qWait(200);
    return xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
}

// Until the window stands still: the same place twice, 200 ms apart.
bool stehtStill(const QWidget& w) {
    QRect vorher;
    return QTest::qWaitFor(
        [&] {
            const QRect jetzt = w.frameGeometry();
            const bool still = jetzt == vorher;
            vorher = jetzt;
            if (!still) QTest::qWait(200);
            return still;
        },
        10000);
}

// The source's next line on standard output.
QString zeile(QProcess& p) {
    if (!QTest::qWaitFor([&] { return p.canReadLine() || p.state() == QProcess::NotRunning; }, 10000)) return {};
    return QString::fromUtf8(p.readLine()).trimmed();
}
} // namespace

class XAblageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) QSKIP("braucht einen X-Server (mit_openbox.sh)");
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) QSKIP("xdotool fehlt");
    }

    // ort: where the pointer lets go. feld: the file chosen ("Fe", "Sf"), or
    // "" when the drop is refused (two files: the cursor says so, no box).
    void echterDrop_data() {
        QTest::addColumn<QString>("ort");
        QTest::addColumn<QStringList>("dateien");
        QTest::addColumn<QString>("feld");
        QTest::newRow("COM aufs Hauptfenster")
            << "Label_Text" << QStringList{daten() + QStringLiteral("ALARM.COM")} << QStringLiteral("Fe");
        QTest::newRow("SPF aufs Symbolfeld")
            << "Label_Pfad_Sf" << QStringList{daten() + QStringLiteral("SAVE.SPF")} << QStringLiteral("Sf");
        QTest::newRow("zwei Dateien") << "Label_Text"
                                      << QStringList{daten() + QStringLiteral("ALARM.COM"),
                                                     daten() + QStringLiteral("SAVE.SPF")}
                                      << QString();
    }
    void echterDrop() {
        QFETCH(QString, ort);
        QFETCH(QStringList, dateien);
        QFETCH(QString, feld);
        Lauf l;
        l.schreibeIni(ini());
        l.erzeuge();
        QVERIFY(l.zeigeHauptfenster());
        l.ticks(10);
        l.haupt().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&l.haupt()));
        if (ort.startsWith(QStringLiteral("Label_Pfad"))) {
            klick(l.w<QPushButton>(QStringLiteral("Button_Einst")));
            QVERIFY(QTest::qWaitForWindowExposed(&l.einst()));
        }
        l.meldungen();

        // Left of the windows, below the main window.
        const QPoint quelleOben(20, 600);
        QProcess quelle;
        quelle.start(QStringLiteral(QUABIT_ZIEHQUELLE),
                     QStringList{QString::number(quelleOben.x()), QString::number(quelleOben.y())} << dateien);
        QVERIFY(quelle.waitForStarted());
        QCOMPARE(zeile(quelle), QStringLiteral("bereit"));

        QWidget* ziel = l.w(ort);
        QVERIFY(ziel);
        QTRY_VERIFY(ziel->isVisible());
        QVERIFY(stehtStill(*ziel->window()));
        QVERIFY(ziehe(quelleOben + QPoint(50, 30), [ziel] { return ziel->mapToGlobal(ziel->rect().center()); }));
        QCOMPARE(zeile(quelle), feld.isEmpty() ? QStringLiteral("abgelehnt") : QStringLiteral("kopiert"));
        quelle.kill();
        quelle.waitForFinished();

        const QString fe = feld == QStringLiteral("Fe") ? dateien[0] : QStringLiteral("C:\\*.COM");
        const QString sf = feld == QStringLiteral("Sf") ? dateien[0] : QStringLiteral("C:\\*.SPF");
        QTRY_COMPARE(QString::fromStdString(l.zustand.e.Pfad_Fe), fe);
        QTRY_COMPARE(QString::fromStdString(l.zustand.e.Pfad_Sf), sf);
        if (feld == QStringLiteral("Fe"))
            QTRY_COMPARE(l.text(QStringLiteral("Label_Text")),
                         QStringLiteral("700000   Not-Halt betätigt - Schutztür offen"));
        QCOMPARE(l.meldungen(), QStringList());
    }
};

QUABIT_QT_TEST_MAIN(XAblageTest)
#include "XAblageTest.moc"
