#pragma once
// The main window's frame: a fixed dialog border without system menu,
// title-bar buttons and caption text.
class QWidget;

namespace quabit {

// Sets the window flags that ask for it (on Windows a dialog frame with an
// empty caption bar). On X11 it also tells the window manager to draw a border
// only: openbox, for one, keeps its title-bar buttons whatever functions a
// window allows, and drops them only together with the title bar. Call in the
// constructor, before the window is shown.
void setzeDialograhmen(QWidget* fenster);

} // namespace quabit
