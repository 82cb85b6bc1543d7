// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// The application object of both programs. Its notify() is the general error
// report: an error that a handler does not catch ends that handler, its text
// is shown in a message box, and the program goes on.
#include "gui/Dialoge.h"

#include <QApplication>
#include <QStringList>
#include <QTranslator>

#include <functional>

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

    // The boxes of the error report: the application's own, until the program
    // hands it those of its services (nullptr: the own ones again).
    void setzeMeldungen(Meldungen* meldungen) { meldungen_ = meldungen ? meldungen : &eigene_; }
    Meldungen& meldungen() { return *meldungen_; }

    // A step that runs once the error now on its way to the report has been
    // shown (its box closed), e.g. to put the focus back where the user goes
    // on. Given while the error passes; it does not run when kontext is gone.
    static void nachDemBericht(QObject* kontext, std::function<void()> schritt);

private:
    QTranslator qtTexte_;
    Meldungen eigene_;
    Meldungen* meldungen_ = &eigene_;
};

// Shows the error's text in the error report's box.
void zeigeFehler(Meldungen& meldungen, const std::exception& fehler);

} // namespace quabit::gui
