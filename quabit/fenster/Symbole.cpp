// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "quabit/fenster/Symbole.h"

#include "gui/PngBild.h"

#include <QApplication>
#include <QPixmap>

namespace quabit {

const QIcon& programmSymbol() {
    static const QIcon symbol(gui::pngBild(QStringLiteral(":/bilder/Quabit.png")));
    return symbol;
}

// Straight from Qt's own pictures: asking the icon theme first searches
// hundreds of files at every start. Only the sizes a button shows (16 px,
// 32 px on a doubled screen).
QIcon glyphe(const QString& name, QStyle::StandardPixmap ersatz) {
    const QString basis = QStringLiteral(":/qt-project.org/styles/commonstyle/images/standardbutton-") + name;
    QIcon icon;
    for (const char* groesse : {"-16.png", "-32.png"})
        if (const QPixmap bild = gui::pngBild(basis + QLatin1String(groesse)); !bild.isNull()) icon.addPixmap(bild);
    return icon.isNull() ? QApplication::style()->standardIcon(ersatz) : icon;
}

} // namespace quabit
