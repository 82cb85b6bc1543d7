// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "quabit_lite/Quabit_Unit.h"

#include "gui/Aussehen.h"
#include "gui/Schriften.h"
#include "gui/Text.h"

#include <QApplication>
#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace quabit::lite {

using gui::faerbe;

LiteAnzeige zeigeLite(std::string_view nummer, const DB2Struktur& s) {
    const DB2Ergebnis e = rechneDB2(nummer, s, SymbolikONE{});
    LiteAnzeige a;
    a.Fe = e.Fe;
    // An empty field is no typing mistake, so it keeps its colour.
    a.rot = e.Fe && !nummer.empty();
    a.DB2 = e.Fe ? std::string() : e.t_SymTxT;
    a.Zwischenablage = e.Fe ? std::string("Fehler") : a.DB2;
    return a;
}

bool nurZiffern(const QString& text) {
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

namespace {

// The controls' sizes are made for Tahoma (else its substitute of nearly the same width).
QFont tahoma(int pixel, bool fett) {
    QFont f = schrift::tahoma(pixel);
    f.setBold(fett);
    return f;
}

// Typed keys and input-method text that would put a non-digit into the field.
bool keineZifferGetippt(QEvent* ereignis) {
    if (ereignis->type() == QEvent::KeyPress) {
        auto* taste = static_cast<QKeyEvent*>(ereignis);
        // Pasting is allowed and may bring anything; the conversion then reports it.
        for (auto kuerzel : {QKeySequence::Paste, QKeySequence::Copy, QKeySequence::Cut, QKeySequence::SelectAll,
                             QKeySequence::Undo, QKeySequence::Redo})
            if (taste->matches(kuerzel)) return false;
        const QString text = taste->text();
        for (const QChar c : text)
            if (c.isPrint() && !nurZiffern(QString(c))) return true;
        return false;
    }
    if (ereignis->type() == QEvent::InputMethod)
        return !nurZiffern(static_cast<QInputMethodEvent*>(ereignis)->commitString());
    return false;
}

// A 12 px radio circle right beside its text, as on Windows: the buttons' widths
// leave no more room, a wider style cuts off "DB2 alte Struktur".
class SchmaleRadioButtons : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metrik, const QStyleOption* option, const QWidget* widget) const override {
        switch (metrik) {
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight: return 12;
        case PM_RadioButtonLabelSpacing: return 1;
        default: return QProxyStyle::pixelMetric(metrik, option, widget);
        }
    }
};

} // namespace

TForm1::TForm1(QWidget* eltern)
    : QWidget(eltern, Qt::Window | Qt::FramelessWindowHint), Edit_Nr(new QLineEdit(this)),
      RadioButton1(new QRadioButton(QStringLiteral("DB2 alte Struktur"), this)),
      RadioButton2(new QRadioButton(QStringLiteral("DB2 neue Struktur"), this)),
      RadioButton3(new QRadioButton(QStringLiteral("SIN ONE"), this)),
      Button1(new QPushButton(QStringLiteral("Exit"), this)), Edit_ZSP(new QLineEdit(QStringLiteral("Zw"), this)),
      SpeedButton1(new QToolButton(this)), Label_DB2(new QLabel(QStringLiteral("DB2.DBX 555.5"), this)),
      // UE puts layout 1 in force again; this covers a desktop that never activates the window.
      m_struktur(GST_DB2(1)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quabit Lite"));
    setFont(tahoma(11, false));
    // The whole palette, then the design's silver: a dark desktop theme must not
    // reach the button and the flat "Bit" button's caption.
    gui::setzeFensterfarben(this);
    setAutoFillBackground(true);
    faerbe(this, QPalette::Window, farbe::Silber, QPalette::WindowText, farbe::Schwarz);
    resize(380, 102);

    Edit_Nr->setObjectName(QStringLiteral("Edit_Nr"));
    Edit_Nr->setGeometry(120, 8, 89, 26);
    Edit_Nr->setAlignment(Qt::AlignCenter);
    Edit_Nr->setFont(tahoma(15, true));
    Edit_Nr->installEventFilter(this);

    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setGeometry(8, 8, 100, 17);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton2->setGeometry(8, 28, 110, 17);
    RadioButton2->setChecked(true);
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    RadioButton3->setGeometry(8, 48, 113, 17);
    auto* radioStil = new SchmaleRadioButtons;
    radioStil->setParent(this);
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3})
        r->setStyle(radioStil);

    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(254, 8, 75, 57);

    Edit_ZSP->setObjectName(QStringLiteral("Edit_ZSP"));
    Edit_ZSP->setGeometry(233, 65, 121, 21);
    Edit_ZSP->hide();

    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("Bit"));
    SpeedButton1->setGeometry(215, 8, 33, 26);
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setFocusPolicy(Qt::NoFocus);

    Label_DB2->setObjectName(QStringLiteral("Label_DB2"));
    Label_DB2->setGeometry(127, 51, 121, 17);
    Label_DB2->setFont(tahoma(14, true));
    Label_DB2->setToolTip(QStringLiteral("wird auch in die Zwischenablage kopiert"));
    faerbe(Label_DB2, QPalette::Window, farbe::Silber, QPalette::WindowText, farbe::Navy);

    Fehler(false);

    setTabOrder(Edit_Nr, RadioButton1);
    setTabOrder(RadioButton1, RadioButton2);
    setTabOrder(RadioButton2, RadioButton3);
    setTabOrder(RadioButton3, Button1);
    setTabOrder(Button1, Edit_ZSP);

    // toggled, not clicked: a button runs its handler only when it becomes
    // selected, by the user or by UE, never when the selected one is clicked again.
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool an) {
        if (an) RadioButton1Click();
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool an) {
        if (an) RadioButton2Click();
    });
    connect(RadioButton3, &QRadioButton::toggled, this, [this](bool an) {
        if (an) RadioButton3Click();
    });
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm1::SpeedButton1Click);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
}

bool TForm1::event(QEvent* ereignis) {
    const bool ergebnis = QWidget::event(ereignis);
    // UE belongs to the window becoming the program's active form. Coming back
    // from another program or from a message box is no such change, and this
    // program has no other form: so it runs once, at start.
    if (ereignis->type() == QEvent::WindowActivate && !m_aktiveForm) {
        m_aktiveForm = true;
        UE();
    }
    return ergebnis;
}

bool TForm1::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == Edit_Nr && keineZifferGetippt(ereignis)) return true;
    return QWidget::eventFilter(objekt, ereignis);
}

void TForm1::UE() {
    move(10, 10);
    resize(340, 80);
    // The group unselects RadioButton1 and RadioButton3; RadioButton2Click runs
    // here only if RadioButton2 was not selected before.
    RadioButton2->setChecked(true);
    Label_DB2->setText(QString());
    m_struktur = GST_DB2(1);
}

void TForm1::RadioButton1Click() {
    m_struktur = GST_DB2(0);
    leseNr();
}

void TForm1::RadioButton2Click() {
    m_struktur = GST_DB2(1);
    leseNr();
}

void TForm1::RadioButton3Click() {
    m_struktur = GST_DB2(2);
    leseNr();
}

void TForm1::SpeedButton1Click() {
    leseNr();
}

void TForm1::Button1Click() {
    QCoreApplication::exit(0);
}

void TForm1::leseNr() {
    Label_DB2->setText(QStringLiteral("DB2.DBX ???.?"));
    Fehler(false);
    // Throws on a pasted non-digit: the label keeps the question marks, the clipboard its text.
    const LiteAnzeige a = zeigeLite(gui::zuCp1252(Edit_Nr->text()), m_struktur);
    if (a.rot)
        Fehler(true);
    else if (a.Fe)
        m_Fe = true;
    Label_DB2->setText(gui::ausCp1252(a.DB2));
    Edit_ZSP->setText(gui::ausCp1252(a.Zwischenablage));
    Edit_ZSP->selectAll();
    Edit_ZSP->copy();
}

void TForm1::Fehler(bool flag) {
    m_Fe = flag;
    if (flag)
        faerbe(Edit_Nr, QPalette::Base, farbe::Rot, QPalette::Text, farbe::Gelb);
    else
        faerbe(Edit_Nr, QPalette::Base, farbe::Himmelblau, QPalette::Text, farbe::Schwarz);
}

} // namespace quabit::lite
