// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "quabit/fenster/Anlauf.h"

#include "gui/Aussehen.h"
#include "gui/PngBild.h"
#include "quabit/ablauf/Ablauf.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

namespace quabit {

TFormA::TFormA(AktivesFenster& aktiv) : QWidget(nullptr), aktiv_(aktiv) {
    setObjectName(QStringLiteral("FormA"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(470, 320);
    gui::setzeFensterfarben(this);
    Image_Anlauf = new QLabel(this);
    Image_Anlauf->setObjectName(QStringLiteral("Image_Anlauf"));
    Image_Anlauf->setGeometry(0, 0, 470, 320);
    Image_Anlauf->setScaledContents(true);
}

void TFormA::zeige() {
    // Decoded here, not at creation: the main window shows before the splash does.
    if (Image_Anlauf->pixmap().isNull()) Image_Anlauf->setPixmap(gui::pngBild(QStringLiteral(":/bilder/Anlauf.png")));
    if (const QScreen* schirm = QGuiApplication::primaryScreen()) {
        const QRect r = schirm->availableGeometry();
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }
    show();
    raise();
    activateWindow();
}

bool TFormA::event(QEvent* e) {
    // The splash has no handlers; it only takes part in telling activations apart.
    if (e->type() == QEvent::WindowActivate) aktiv_.wechsel(this);
    return QWidget::event(e);
}

} // namespace quabit
