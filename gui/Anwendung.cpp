#include "gui/Anwendung.h"

#include "gui/Dialoge.h"

#include <exception>

namespace quabit::gui {

Anwendung::Anwendung(int& argc, char** argv) : QApplication(argc, argv) {}

void zeigeFehler(const std::exception& fehler) {
    Dialoge::zeige(QApplication::activeWindow(), Dialoge::Art::Fehler, QString::fromUtf8(fehler.what()));
}

bool Anwendung::notify(QObject* empfaenger, QEvent* ereignis) {
    try {
        return QApplication::notify(empfaenger, ereignis);
    } catch (const std::exception& fehler) {
        zeigeFehler(fehler);
    }
    return false;
}

} // namespace quabit::gui
