#pragma once
// The application object of both programs. Its notify() is the general error
// report: an error that a handler does not catch ends that handler, its text
// is shown in a message box, and the program goes on.
#include <QApplication>

namespace quabit::gui {

class Anwendung : public QApplication {
public:
    Anwendung(int& argc, char** argv);
    bool notify(QObject* empfaenger, QEvent* ereignis) override;
};

// Shows the text of the current exception (call only inside a catch block).
void zeigeFehler(const std::exception& fehler);

} // namespace quabit::gui
