// Entry of Quabit: the services, the three windows, then the event loop until the main window has closed.
#include "gui/Anwendung.h"
#include "quabit/Dienste.h"
#include "quabit/Programm.h"
#include "quabit/Unit_Quabit.h"

int main(int argc, char** argv) {
    quabit::Dienste dienste; // outlives the application object, whose error report uses its boxes
    quabit::gui::Anwendung app(argc, argv);
    app.setQuitOnLastWindowClosed(false); // the program ends with the main window, not with its last one
    app.setzeMeldungen(&dienste.meldungen);
    quabit::ProgrammZustand zustand;
    quabit::Fenster fenster = quabit::erzeugeFenster(zustand, dienste);
    quabit::beendeMitHauptfenster(fenster);
    fenster.form1->show();
    fenster.form1->activateWindow();
    return app.exec();
}
