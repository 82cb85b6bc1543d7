// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// The program's three windows, created in this order: TForm1, TFormE, TFormA.
// None of them runs a handler while being created.
#include "quabit/ablauf/Ablauf.h"

#include <memory>

namespace quabit {

class TForm1;
class TFormE;
class TFormA;

struct Dienste;

struct Fenster {
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TFormE> formE;
    std::unique_ptr<TFormA> formA;
    Fenster();
    Fenster(Fenster&&) noexcept;
    Fenster& operator=(Fenster&&) noexcept;
    ~Fenster(); // destroyed in reverse order
};

// The windows take the services by reference: they must outlive them.
Fenster erzeugeFenster(ProgrammZustand& zustand, Dienste& dienste);

// The program ends when the main window has closed (after FormClose and its reports).
void beendeMitHauptfenster(const Fenster& fenster);

} // namespace quabit
