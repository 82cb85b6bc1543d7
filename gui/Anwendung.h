#pragma once
// The application object of both programs. Its notify() is the general error
// report: an error that a handler does not catch ends that handler, its text
// is shown in a message box, and the program goes on.
#include <QApplication>
#include <QStringList>
#include <QTranslator>

namespace quabit::gui {

class Anwendung : public QApplication {
public:
    // Also loads Qt's German texts (file dialogs, standard buttons), whatever
    // the system's language.
    Anwendung(int& argc, char** argv);
    bool notify(QObject* empfaenger, QEvent* ereignis) override;

    // Where Qt's German texts are looked for, in this order: "translations"
    // beside the program file, then the folder of the Qt installation.
    static QStringList uebersetzungsOrdner();

private:
    QTranslator qtTexte_;
};

// Shows the text of the current exception (call only inside a catch block).
void zeigeFehler(const std::exception& fehler);

} // namespace quabit::gui
