#include "gui/Anwendung.h"
#include "quabit_lite/Quabit_Unit.h"

int main(int argc, char** argv) {
    quabit::gui::Anwendung anwendung(argc, argv);
    quabit::lite::TForm1 Form1;
    Form1.show();
    // The one window is the active one from the start; its activation runs UE.
    Form1.activateWindow();
    return quabit::gui::Anwendung::exec();
}
