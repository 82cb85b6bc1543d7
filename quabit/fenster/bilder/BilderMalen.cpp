// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// Draws the splash picture Anlauf.png (470 x 320) and the window icon
// Quabit.png (64 x 64) into the folder given as the first argument.
// Run with QT_QPA_PLATFORM=offscreen; needs the fonts Comfortaa and Quicksand.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

namespace {

const QColor teal(0, 128, 128), tuerkis(0, 190, 190), limette(0, 255, 0), dunkel(30, 30, 30);

QFont schrift(const QString& familie, int px, QFont::Weight gewicht) {
    QFont f(familie);
    f.setPixelSize(px);
    f.setWeight(gewicht);
    return f;
}

// The logo: a byte of eight cells, one of them lit: "the bit".
void maleByte(QPainter& p, QRectF r, int hell) {
    const qreal zelle = r.width() / 8.0;
    for (int i = 0; i < 8; ++i) {
        const QRectF z(r.x() + i * zelle + 1.5, r.y(), zelle - 3, r.height());
        p.setPen(QPen(tuerkis, 1.5));
        p.setBrush(i == hell ? limette : dunkel);
        p.drawRoundedRect(z, 3, 3);
    }
}

void maleAnlauf(const QString& ziel) {
    QImage bild(470, 320, QImage::Format_RGB32);
    bild.fill(Qt::black);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Maker's logo, top left: a rounded teal square with a "T" and a byte below it.
    QPainterPath rahmen;
    rahmen.addRoundedRect(QRectF(24, 22, 56, 56), 12, 12);
    p.fillPath(rahmen, teal);
    p.setPen(Qt::white);
    p.setFont(schrift(QStringLiteral("Comfortaa"), 40, QFont::Bold));
    p.drawText(QRectF(24, 22, 56, 56), Qt::AlignCenter, QStringLiteral("T"));
    p.setFont(schrift(QStringLiteral("Quicksand"), 13, QFont::Bold));
    p.setPen(QColor(200, 200, 200));
    p.drawText(QRectF(12, 82, 80, 18), Qt::AlignCenter, QStringLiteral("Tarvello"));

    // Product name and tagline.
    p.setPen(tuerkis);
    p.setFont(schrift(QStringLiteral("Comfortaa"), 72, QFont::Bold));
    p.drawText(QRectF(100, 20, 350, 90), Qt::AlignCenter, QStringLiteral("Quabit"));
    p.setPen(Qt::white);
    p.setFont(schrift(QStringLiteral("Quicksand"), 24, QFont::Bold));
    p.drawText(QRectF(0, 120, 470, 34), Qt::AlignCenter, QStringLiteral("vom Fehler zum Bit"));

    maleByte(p, QRectF(115, 168, 240, 26), 5);

    // Supported controls.
    p.setPen(QColor(210, 210, 210));
    p.setFont(schrift(QStringLiteral("Quicksand"), 18, QFont::Bold));
    p.drawText(QRectF(0, 212, 470, 26), Qt::AlignCenter, QStringLiteral("SINUMERIK 8x0D pl / sl"));
    p.drawText(QRectF(0, 240, 470, 26), Qt::AlignCenter, QStringLiteral("SINUMERIK ONE"));
    p.setPen(QColor(120, 120, 120));
    p.setFont(schrift(QStringLiteral("Quicksand"), 12, QFont::Bold));
    p.drawText(QRectF(0, 286, 470, 20), Qt::AlignCenter,
               QStringLiteral("DB2  \u00b7  DB18 Safety  \u00b7  Service-Tool"));
    p.end();
    bild.save(ziel + QStringLiteral("/Anlauf.png"));
}

void maleIcon(const QString& ziel) {
    QImage bild(64, 64, QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath rahmen;
    rahmen.addRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    p.fillPath(rahmen, teal);
    p.setPen(Qt::white);
    p.setFont(schrift(QStringLiteral("Comfortaa"), 44, QFont::Bold));
    p.drawText(QRectF(2, -2, 60, 54), Qt::AlignCenter, QStringLiteral("Q"));
    maleByte(p, QRectF(8, 48, 48, 9), 5);
    p.end();
    bild.save(ziel + QStringLiteral("/Quabit.png"));
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString ziel = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    maleAnlauf(ziel);
    maleIcon(ziel);
    return 0;
}
