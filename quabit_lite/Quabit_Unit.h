// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// Quabit_lite's one window: alarm number -> absolute DB2 address, layouts 0 to 2.
//
// Data flow:
//   first activation -> UE: window to 10,10 and 340 x 80; RadioButton2 selected
//       (when it was not, RadioButton2Click runs right there); Label_DB2 empty;
//       GST_DB2(1) in force
//   RadioButton1..3 becoming selected -> RadioButton1Click..3Click:
//       GST_DB2(0 | 1 | 2) -> leseNr
//   SpeedButton1 "Bit" -> SpeedButton1Click -> leseNr
//   leseNr: Label_DB2 "DB2.DBX ???.?", Fehler(false), Edit_Nr -> zeigeLite (rechneDB2)
//       -> Fehler(true) unless the text was empty -> Label_DB2 -> Edit_ZSP -> clipboard
//       (the address, or "Fehler")
//   Button1 "Exit" -> Button1Click: the event loop ends with 0
// A pasted non-digit makes rechneDB2 throw; the error leaves leseNr and its handler,
// and Anwendung::notify shows it.
#include "core/DB2.h"
#include "gui/Farben.h"

#include <QColor>
#include <QWidget>

#include <string>
#include <string_view>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace quabit::lite {

// What leseNr shows for a number text (Windows-1252 texts).
struct LiteAnzeige {
    bool Fe = false;            // refused
    bool rot = false;           // red field: every refusal except the empty text
    std::string DB2;            // for Label_DB2: the address, empty when refused
    std::string Zwischenablage; // the address, or "Fehler"
};

// Converts with the given layout (0 to 2: no symbol names needed). Throws
// QuabitFehler when a non-digit is among the first six of six or more characters.
LiteAnzeige zeigeLite(std::string_view nummer, const DB2Struktur& s);

// True when the text may be typed into Edit_Nr: digits 0 to 9 only.
bool nurZiffern(const QString& text);

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* eltern = nullptr);

    void UE();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void SpeedButton1Click();
    void Button1Click();
    void leseNr();
    void Fehler(bool flag);

    bool Fe() const { return m_Fe; }
    const DB2Struktur& Struktur() const { return m_struktur; }

protected:
    bool event(QEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QLineEdit* Edit_Nr;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QPushButton* Button1;
    QLineEdit* Edit_ZSP;
    QToolButton* SpeedButton1;
    QLabel* Label_DB2;

    DB2Struktur m_struktur;
    bool m_Fe = false;
    bool m_aktiveForm = false; // UE has run
};

} // namespace quabit::lite
