// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QLabel>
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel w(QStringLiteral("Hallo Welt"));
    // Same 380 by 102 size as the empty-widget yardstick, so the two start-up runs compare.
    w.resize(380, 102);
    w.show();
    return QApplication::exec();
}
