// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// The main window's frame: a fixed dialog border without system menu,
// title-bar buttons and caption text. And what every window's frame takes
// on the screen, so that it opens inside the screen's free area.
#include "quabit/ablauf/ListenAnzeige.h"

#include <QMargins>
#include <QPoint>

#include <functional>

class QWidget;

namespace quabit {

// Sets the window flags that ask for it (on Windows a dialog frame with an
// empty caption bar). On X11 it also tells the window manager to draw a border
// only: openbox, for one, keeps its title-bar buttons whatever functions a
// window allows, and drops them only together with the title bar. Call in the
// constructor, before the window is shown.
void setzeDialograhmen(QWidget* fenster);

// The free area (without task bars and docks) of the screen bezug is on; of
// the screen at punkt (a stored place) or, where no screen is there, of the
// primary screen.
Rechteck freieFlaeche(const QWidget& bezug);
Rechteck freieFlaecheBei(QPoint punkt);

// What the window manager puts around w's client area. Known once w has been
// shown and the window manager has framed it; until then the estimate.
QMargins rahmen(const QWidget& w, const QMargins& schaetzung);

// Runs schritt once the window manager has framed the shown window w (on X11
// it says so a moment after the show), after a second at the latest.
void nachDemRahmen(QWidget* w, std::function<void()> schritt);

} // namespace quabit
