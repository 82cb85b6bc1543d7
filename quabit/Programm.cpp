// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "quabit/Programm.h"

#include "quabit/fenster/Anlauf.h"
#include "quabit/fenster/Unit_Einstellungen.h"
#include "quabit/fenster/Unit_Quabit.h"

#include <QCoreApplication>

namespace quabit {

// Its own windows are released first, the splash and the settings window before the main window,
// and then the other's windows are taken over.
Fenster::Fenster() = default;
Fenster::Fenster(Fenster&&) noexcept = default;
Fenster& Fenster::operator=(Fenster&& andere) noexcept {
    if (this == &andere) return *this;
    formA.reset();
    formE.reset();
    form1.reset();
    form1 = std::move(andere.form1);
    formE = std::move(andere.formE);
    formA = std::move(andere.formA);
    return *this;
}
Fenster::~Fenster() {
    formA.reset();
    formE.reset();
    form1.reset();
}

Fenster erzeugeFenster(ProgrammZustand& zustand, Dienste& dienste) {
    Fenster f;
    // The main window comes first because the settings window takes it by reference; verbinde then
    // hands it the two windows made after it.
    f.form1 = std::make_unique<TForm1>(zustand, dienste);
    f.formE = std::make_unique<TFormE>(zustand, dienste, *f.form1);
    f.formA = std::make_unique<TFormA>(zustand.aktiv);
    f.form1->verbinde(f.formE.get(), f.formA.get());
    // The settings window's signals reach the main window: a released symbol file hides its symbol
    // button, and a chosen text file is passed on.
    QObject::connect(f.formE.get(), &TFormE::symbolDateiFreigegeben, f.form1.get(), &TForm1::versteckeSymbolKnopf);
    QObject::connect(f.formE.get(), &TFormE::textDateiGewaehlt, f.form1.get(), &TForm1::textDateiGewechselt);
    return f;
}

void beendeMitHauptfenster(const Fenster& fenster) {
    QObject::connect(fenster.form1.get(), &TForm1::geschlossen, qApp, &QCoreApplication::quit);
}

} // namespace quabit
