// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// The start stays free of Qt's image-format plugins: the programs' own
// pictures go through their own PNG reader and the mode selector draws no
// frame picture. Whoever adds a picture file read by Qt's reader (a QIcon
// from a file, a style element drawn from one) brings the plugins and libjpeg
// back into every start; this test says so. It runs in a process of its own,
// before anything else could have loaded them.
#include "Testumgebung.h"

#include <QFile>

using namespace quabit;
using namespace quabit::test;

namespace {
// Image-format plugins mapped into this process (Linux: /proc/self/maps).
QStringList bildPlugins() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return {QStringLiteral("/proc/self/maps nicht lesbar")};
    QStringList treffer;
    for (const QByteArray& zeile : maps.readAll().split('\n'))
        if (zeile.contains("/imageformats/") &&
            !treffer.contains(QString::fromUtf8(zeile.mid(zeile.lastIndexOf(' ') + 1))))
            treffer << QString::fromUtf8(zeile.mid(zeile.lastIndexOf(' ') + 1));
    return treffer;
}
} // namespace

class SchnellstartTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startUndErsteAktivierungOhneBildPlugins() {
#ifndef __linux__
        QSKIP("reads /proc/self/maps");
#endif
        Lauf l;
        l.erzeuge();
        QVERIFY(l.zeigeHauptfenster()); // first activation: settings read, splash shown
        QVERIFY(l.anlaufbild().isVisible());
        // Every control of the main window and the splash painted once.
        QVERIFY(!l.haupt().grab().isNull());
        QVERIFY(!l.anlaufbild().grab().isNull());
        QCOMPARE(bildPlugins(), QStringList());
    }
};

QUABIT_QT_TEST_MAIN(SchnellstartTest)
#include "SchnellstartTest.moc"
