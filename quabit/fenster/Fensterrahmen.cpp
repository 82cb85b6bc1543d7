// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "quabit/fenster/Fensterrahmen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <memory>

#if defined(QUABIT_XCB)
#if !QT_CONFIG(xcb)
#error "QUABIT_XCB needs a Qt with the xcb platform"
#endif
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#endif

namespace quabit {

namespace {

#if defined(QUABIT_XCB)
// _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
enum : std::uint32_t {
    // The Hint values mark which of the following fields count; the Funktion values are bits of
    // the functions field, RahmenRand a bit of the decorations field.
    HintFunktionen = 1,
    HintRahmen = 2,
    FunktionVerschieben = 4,
    FunktionMinimieren = 8,
    FunktionSchliessen = 32,
    RahmenRand = 2,
};

void nurRand(QWidget* fenster) {
    // No X11 connection (another platform plugin) leaves the window with its flags only.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return;
    xcb_connection_t* c = x11->connection();
    static const char name[] = "_MOTIF_WM_HINTS";
    // only_if_exists is 0, so the atom is created where the server lacks it; the reply is
    // allocated by xcb.
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    if (!atom) return;
    // Moved, minimised by its button and closed with Alt+F4, never resized or maximised.
    const std::uint32_t hinweise[5] = {HintFunktionen | HintRahmen,
                                       FunktionVerschieben | FunktionMinimieren | FunktionSchliessen, RahmenRand, 0, 0};
    // winId() creates the X window now, so the hints are there before it is first mapped.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(fenster->winId()), atom->atom, atom->atom,
                        32, 5, hinweise);
    // xcb replies are freed with free.
    std::free(atom);
}
#endif

} // namespace

void setzeDialograhmen(QWidget* fenster) {
    fenster->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::MSWindowsFixedSizeDialogHint);
    // An empty title would be replaced by the program's name.
    fenster->setWindowTitle(QStringLiteral(" "));
#if defined(QUABIT_XCB)
    // Checked at run time as well: a build with xcb support may still run on another platform
    // plugin.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) nurRand(fenster);
#endif
}

namespace {
Rechteck flaeche(const QScreen* schirm) {
    // Without a screen a 1024 x 768 area at the origin stands in.
    const QRect r = schirm ? schirm->availableGeometry() : QRect(0, 0, 1024, 768);
    return {r.x(), r.y(), r.width(), r.height()};
}
} // namespace

Rechteck freieFlaeche(const QWidget& bezug) {
    return flaeche(bezug.screen());
}

Rechteck freieFlaecheBei(QPoint punkt) {
    const QScreen* schirm = QGuiApplication::screenAt(punkt);
    // screenAt gives null for a point off every screen; a missing primary screen too falls back in
    // flaeche.
    return flaeche(schirm ? schirm : QGuiApplication::primaryScreen());
}

QMargins rahmen(const QWidget& w, const QMargins& schaetzung) {
    const QRect aussen = w.frameGeometry(), innen = w.geometry();
    // A hidden window, or one whose frame still equals its client area, is taken as not yet
    // framed.
    if (!w.isVisible() || aussen == innen) return schaetzung;
    return {innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
            aussen.bottom() - innen.bottom()};
}

void nachDemRahmen(QWidget* w, std::function<void()> schritt) {
    // Parented to w, so the timer goes with the window; it polls every 20 ms.
    auto* uhr = new QTimer(w);
    uhr->setInterval(20);
    auto runden = std::make_shared<int>(0);
    QObject::connect(uhr, &QTimer::timeout, w, [w, uhr, runden, schritt = std::move(schritt)] {
        // The count rises only while unframed; after 50 ticks, about a second, schritt runs
        // anyway. Stopping first makes it run once.
        if (w->frameGeometry() == w->geometry() && ++*runden < 50) return;
        uhr->stop();
        uhr->deleteLater();
        schritt();
    });
    uhr->start();
}

} // namespace quabit
