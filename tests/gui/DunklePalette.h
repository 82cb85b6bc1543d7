// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// A dark desktop theme as the application palette: light text on dark grey in
// every role and colour group, as a dark system theme hands it to Qt.
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace quabit::test {

inline QPalette dunklePalette() {
    const QColor grund(53, 53, 53), feld(35, 35, 35), text(230, 230, 230), grau(127, 127, 127);
    QPalette p(text, grund, QColor(80, 80, 80), QColor(20, 20, 20), QColor(40, 40, 40), text, QColor(255, 255, 255),
               feld, grund);
    p.setColor(QPalette::Button, grund);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::AlternateBase, grund);
    p.setColor(QPalette::ToolTipBase, QColor(25, 25, 25));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, grau);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::Link, QColor(42, 130, 218));
    for (auto rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, rolle, grau);
    return p;
}

// Whether the widget, drawn as on screen, shows this colour somewhere (summed
// distance of the three channels): the strokes of a text do.
inline bool zeichnetFarbe(QWidget* w, const QColor& farbe) {
    const QImage bild = w->grab().toImage();
    int naechste = 255 * 3;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            naechste = std::min(naechste, std::abs(c.red() - farbe.red()) + std::abs(c.green() - farbe.green()) +
                                              std::abs(c.blue() - farbe.blue()));
        }
    // Small smoothed strokes come within some 50 of their colour; a light text
    // drawn where a black one belongs stays hundreds away.
    return naechste <= 90;
}

} // namespace quabit::test
