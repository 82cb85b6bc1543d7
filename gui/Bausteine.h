// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// The controls the windows build again and again, each named (objectName) so
// that tests and the manual's pictures find it.
#include "gui/Farben.h"

#include <QClipboard>
#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <QRect>
#include <QString>

class QCheckBox;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QWidget;

namespace quabit::gui {

// A panel filled with its own ground colour.
QFrame* neuesPanel(QWidget* eltern, const QString& name, const QColor& grund);

// A label in the given font, text colour and alignment.
QLabel* neuesLabel(QWidget* eltern, const QString& name, const QString& text, const QFont& schrift,
                   const QColor& farbe = farbe::Schwarz, Qt::Alignment ausrichtung = Qt::AlignLeft | Qt::AlignVCenter);
// A label at x, y in its window's font, as wide as its text.
QLabel* neuesLabel(QWidget* eltern, const QString& name, const QString& text, int x, int y);

// A push button in its place; an empty hint gives it no tooltip.
QPushButton* neuerKnopf(QWidget* eltern, const QString& name, const QString& text, const QString& hinweis,
                        const QRect& platz);
// A speed button: no keyboard focus, a hand cursor, a coloured caption.
QPushButton* neuerSpeedButton(QWidget* eltern, const QString& name, const QString& text, const QString& hinweis,
                              const QRect& platz, const QColor& schrift);

// A check box at x, y, as wide as its text; reached by clicking, not by tabbing.
QCheckBox* neueCheckBox(QWidget* eltern, const QString& name, const QString& text, int x, int y);

// A field for a number copied from elsewhere (a PDF, a mail, a spreadsheet):
// a paste loses the white space around the pasted text (blanks, tabs, no-break
// spaces, line breaks), whichever way it comes: Ctrl+V, Shift+Insert, the
// context menu, the middle button's selection on X11. Typed characters stay
// as typed.
class Nummernfeld : public QLineEdit {
public:
    Nummernfeld(const QString& text, QWidget* eltern);
    // The standard context menu (the caller owns it), its "paste" trimming too.
    QMenu* kontextmenue();
    // Inserts the clipboard's text without the white space around it.
    void fuegeEin(QClipboard::Mode quelle = QClipboard::Clipboard);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

} // namespace quabit::gui
