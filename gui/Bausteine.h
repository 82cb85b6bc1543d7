#pragma once
// The controls the windows build again and again, each named (objectName) so
// that tests and the manual's pictures find it.
#include "gui/Farben.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QCheckBox;
class QFrame;
class QLabel;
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

} // namespace quabit::gui
