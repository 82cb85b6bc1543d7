// Entry of Quabit: the three windows, then the event loop until the main window has closed.
#include "gui/Anwendung.h"
#include "quabit/Programm.h"
#include "quabit/Unit_Quabit.h"

int main(int argc, char** argv) {
    quabit::gui::Anwendung app(argc, argv);
    app.setQuitOnLastWindowClosed(false); // the program ends with the main window, not with its last one
    quabit::ProgrammZustand zustand;
    quabit::Fenster fenster = quabit::erzeugeFenster(zustand);
    quabit::beendeMitHauptfenster(fenster);
    fenster.form1->show();
    fenster.form1->activateWindow();
    return app.exec();
}
