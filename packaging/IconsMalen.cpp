// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// Draws the program icon in the freedesktop hicolor sizes into
// ZIELORDNER/hicolor/NxN/apps/quabit.png: the design of quabit/fenster/bilder/Quabit.png
// (a teal square with a white "Q" over a byte with one lit bit), drawn for each
// size instead of scaled, so the small ones stay sharp. Below 32 pixels the byte
// would be a smear and is left out.
//   ninja quabit_icons_malen && QT_QPA_PLATFORM=offscreen packaging/quabit_icons_malen packaging/icons
// Needs the font Comfortaa; commit the PNG files afterwards.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor teal(0, 128, 128), tuerkis(0, 190, 190), limette(0, 255, 0), dunkel(30, 30, 30);

void maleIcon(int groesse, const QString& datei) {
    QImage bild(groesse, groesse, QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(groesse / 64.0, groesse / 64.0); // drawn on the 64 x 64 grid of the window icon
    QPainterPath rahmen;
    rahmen.addRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    p.fillPath(rahmen, teal);
    QFont f(QStringLiteral("Comfortaa"));
    f.setWeight(QFont::Bold);
    p.setPen(Qt::white);
    const bool mitByte = groesse >= 32;
    f.setPixelSize(mitByte ? 44 : 52);
    p.setFont(f);
    p.drawText(mitByte ? QRectF(2, -2, 60, 54) : QRectF(2, 0, 60, 62), Qt::AlignCenter, QStringLiteral("Q"));
    if (mitByte) {
        const QRectF r(8, 48, 48, 9);
        const qreal zelle = r.width() / 8.0;
        for (int i = 0; i < 8; ++i) {
            p.setPen(QPen(tuerkis, 1.5));
            p.setBrush(i == 5 ? limette : dunkel);
            p.drawRoundedRect(QRectF(r.x() + i * zelle + 1.5, r.y(), zelle - 3, r.height()), 3, 3);
        }
    }
    p.end();
    bild.save(datei);
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString ziel = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("icons");
    for (int n : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const QString ordner = QStringLiteral("%1/hicolor/%2x%2/apps").arg(ziel).arg(n);
        QDir().mkpath(ordner);
        maleIcon(n, ordner + QStringLiteral("/quabit.png"));
    }
    return 0;
}
