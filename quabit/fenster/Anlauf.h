// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// TFormA, the splash window: no border, 470 x 320, centred on the desktop,
// the picture Image_Anlauf filling it. The main window shows it at its first
// activation and its timer hides it after ten ticks.
#include <QWidget>

class QLabel;

namespace quabit {

class AktivesFenster;

class TFormA : public QWidget {
    Q_OBJECT
public:
    explicit TFormA(AktivesFenster& aktiv);
    // Shows the window centred on the desktop, on top and active.
    void zeige();

protected:
    bool event(QEvent* e) override;

private:
    AktivesFenster& aktiv_;
    QLabel* Image_Anlauf = nullptr;
};

} // namespace quabit
