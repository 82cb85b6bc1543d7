// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// The main window under a real window manager (openbox on its own X server,
// see mit_openbox.sh): its frame, the ways to move and close it that remain,
// and the Safety lists as the X server shows them.
#include "Testumgebung.h"

#include "quabit/fenster/Unit_Alarmliste.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>

using namespace quabit;
using namespace quabit::test;

namespace {
QStringList ini() {
    return {QStringLiteral("[Fenster]"), QStringLiteral("Pos_x=200"), QStringLiteral("Pos_y=150"),
            QStringLiteral("Pos_save=1"), QStringLiteral("SIN_Art=1")};
}

// What the window manager puts around the client area.
QMargins rahmen(const QWidget& w) {
    const QRect aussen = w.frameGeometry(), innen = w.geometry();
    return {innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
            aussen.bottom() - innen.bottom()};
}

// The program's start, up to the hidden splash. Under openbox the focus does
// not always come back to the main window when the splash goes; the tests
// then take it there, as a click on the window would.
bool starte(Lauf& l) {
    l.erzeuge();
    if (!l.zeigeHauptfenster()) return false;
    l.ticks(10);
    l.haupt().activateWindow();
    return QTest::qWaitForWindowActive(&l.haupt()) && !l.anlaufbild().isVisible();
}

// Keys and the mouse through the X server, as a user's hands would.
bool xdotool(const QStringList& argumente) {
    return QProcess::execute(QStringLiteral("xdotool"), argumente) == 0;
}
} // namespace

class FensterrahmenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) QSKIP("braucht einen X-Server (mit_openbox.sh)");
    }

    // A border all round and nothing above: no title bar, so neither buttons nor caption.
    void randOhneTitelleiste() {
        Lauf l;
        l.schreibeIni(ini());
        QVERIFY(starte(l));
        QTRY_VERIFY(rahmen(l.haupt()).left() > 0);
        const QMargins r = rahmen(l.haupt());
        QCOMPARE(r.top(), r.left());
        QCOMPARE(r.bottom(), r.left());
        QCOMPARE(r.right(), r.left());
        QTRY_COMPARE(l.haupt().frameGeometry().size(), QSize(820, 340));
        QCOMPARE(l.haupt().frameGeometry().topLeft(), QPoint(200, 150));
    }

    // Without a title bar the title panel is where the window is taken to move it.
    void ziehenAmTitel() {
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) QSKIP("xdotool fehlt");
        Lauf l;
        l.schreibeIni(ini());
        QVERIFY(starte(l));
        QTRY_COMPARE(l.haupt().frameGeometry().topLeft(), QPoint(200, 150));
        QWidget* titel = l.w(QStringLiteral("Label_Name"));
        const QPoint griff = titel->mapToGlobal(QPoint(40, 20));
        const auto zahl = [](int z) { return QString::number(z); };
        QVERIFY(xdotool({QStringLiteral("mousemove"), zahl(griff.x()), zahl(griff.y())}));
        struct Druck : QObject {
            bool da = false;
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::MouseButtonPress) da = true;
                return false;
            }
        } druck;
        titel->installEventFilter(&druck);
        QVERIFY(xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
        QTRY_VERIFY(druck.da);
        QTest::qWait(100);
        for (int schritt = 1; schritt <= 5; ++schritt) {
            QVERIFY(
                xdotool({QStringLiteral("mousemove"), zahl(griff.x() + 12 * schritt), zahl(griff.y() + 8 * schritt)}));
            QTest::qWait(50);
        }
        QVERIFY(xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
        titel->removeEventFilter(&druck);
        // The first step, beyond the drag distance, starts the move; the
        // window follows the four steps after it.
        QTRY_COMPARE(l.haupt().frameGeometry().topLeft(), QPoint(248, 182));
    }

    // A press and release at the same instant on the title (a touchpad's
    // tap) starts no move: the keys typed next reach the number field, and
    // the window stays where it was.
    void tippenAmTitelBehaeltDieTasten() {
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) QSKIP("xdotool fehlt");
        Lauf l;
        l.schreibeIni(ini());
        QVERIFY(starte(l));
        QTRY_COMPARE(l.haupt().frameGeometry().topLeft(), QPoint(200, 150));
        // Under load openbox can hand the focus to the splash late, after it
        // has gone: the keys below are to reach the main window.
        QTest::qWait(300);
        l.haupt().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&l.haupt()));
        const QPoint griff = l.w(QStringLiteral("Label_Name"))->mapToGlobal(QPoint(40, 20));
        QVERIFY(xdotool({QStringLiteral("mousemove"), QString::number(griff.x()), QString::number(griff.y())}));
        QVERIFY(xdotool(
            {QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("mouseup"), QStringLiteral("1")}));
        QTest::qWait(300);
        QTRY_VERIFY(l.haupt().isActiveWindow());
        auto* nr = l.w<QLineEdit>(QStringLiteral("Edit_Nr"));
        QTRY_VERIFY(nr->hasFocus());
        QCOMPARE(nr->selectedText(), QStringLiteral("700000"));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("0"),
                         QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("Return")}));
        QTRY_COMPARE(l.text(QStringLiteral("Label_DB2")), QStringLiteral("DB2.DBX 312.2"));
        QCOMPARE(l.haupt().frameGeometry().topLeft(), QPoint(200, 150));
    }

    // Every window opens inside the screen's free area, frame and all: the
    // main window at its stored place, the list at the main window by its own
    // title bar (its buttons whole), the settings window over the main window.
    // The same test runs at 1366 x 768 and at scale 2 on 2560 x 1600 (CMake).
    void fensterImSchirm_data() {
        QTest::addColumn<int>("x"); // stored place; negative: from the free area's right or bottom edge
        QTest::addColumn<int>("y");
        QTest::newRow("Vorgabe") << 100 << 100;
        QTest::newRow("80 px tiefer") << 100 << 180;
        QTest::newRow("unten am Rand") << 100 << -350;
        QTest::newRow("rechts am Rand") << -830 << 100;
        QTest::newRow("ausserhalb gespeichert") << 5000 << 4000;
    }
    void fensterImSchirm() {
        QFETCH(int, x);
        QFETCH(int, y);
        const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
        if (x < 0) x += frei.right() + 1;
        if (y < 0) y += frei.bottom() + 1;
        Lauf l;
        l.schreibeIni({QStringLiteral("[Fenster]"), QStringLiteral("Pos_x=%1").arg(x),
                       QStringLiteral("Pos_y=%1").arg(y), QStringLiteral("Pos_save=1"), QStringLiteral("SIN_Art=1")});
        QVERIFY(starte(l));
        const auto drin = [&](const QRect& r) {
            return frei.contains(r) ? QString()
                                    : QStringLiteral("%1,%2 %3x%4 nicht in %5,%6 %7x%8")
                                          .arg(r.x())
                                          .arg(r.y())
                                          .arg(r.width())
                                          .arg(r.height())
                                          .arg(frei.x())
                                          .arg(frei.y())
                                          .arg(frei.width())
                                          .arg(frei.height());
        };
        QTRY_COMPARE(drin(l.haupt().frameGeometry()), QString());
        if (frei.contains(QRect(x, y, 820, 340))) QCOMPARE(l.haupt().frameGeometry().topLeft(), QPoint(x, y));

        l.haupt().zeigeAlarmliste();
        QWidget* liste = l.haupt().alarmliste();
        QVERIFY(QTest::qWaitForWindowExposed(liste));
        QTRY_VERIFY(liste->frameGeometry() != liste->geometry()); // framed by the window manager
        QTRY_COMPARE(drin(liste->frameGeometry()), QString());
        for (const QString& name : {QStringLiteral("Button_Csv"), QStringLiteral("Button_Schliessen")}) {
            auto* knopf = liste->findChild<QWidget*>(name);
            QVERIFY(knopf);
            QCOMPARE(drin(QRect(knopf->mapToGlobal(QPoint(0, 0)), knopf->size())), QString());
        }
        liste->close();

        klick(l.w(QStringLiteral("Button_Einst")));
        QVERIFY(QTest::qWaitForWindowExposed(&l.einst()));
        QTRY_COMPARE(drin(l.einst().frameGeometry()), QString());
    }

    void indexListeAmFeld() {
        Lauf l;
        l.schreibeIni(ini());
        QVERIFY(starte(l));
        klick(l.w(QStringLiteral("RadioGroup_4")));
        for (const QString& name : {QStringLiteral("ComboBox_S_Bit"), QStringLiteral("ComboBox_S_Art")}) {
            const QString fehler = pruefeAufklappliste(l.w<QComboBox>(name), 10);
            QVERIFY2(fehler.isEmpty(), qPrintable(name + QStringLiteral(": ") + fehler));
        }
    }

    // Alt+F4, as the window manager offers it, closes the window the usual way.
    void altF4Schliesst() {
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) QSKIP("xdotool fehlt");
        Lauf l;
        l.schreibeIni(ini());
        QVERIFY(starte(l));
        bool geschlossen = false;
        connect(&l.haupt(), &TForm1::geschlossen, this, [&] { geschlossen = true; });
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("alt+F4")}));
        QTRY_VERIFY(geschlossen);
        QVERIFY(!l.haupt().isVisible());
        QCOMPARE(l.iniWert(QStringLiteral("Pos_x")), QStringLiteral("200"));
    }
};

QUABIT_QT_TEST_MAIN(FensterrahmenTest)
#include "FensterrahmenTest.moc"
