// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// Widget helpers the windows of both programs share: their colours, a text
// line that keeps its start, drop-down lists that open at their field.
#include <QLabel>
#include <QPalette>

class QColor;
class QComboBox;
class QWidget;

namespace quabit::gui {

// The window's palette: every role, every colour group (farbe::fensterPalette),
// independent of the desktop theme. Call before building the controls, which
// inherit it. Tooltips, drawn outside the windows, get the same colours.
void setzeFensterfarben(QWidget* fenster);

// One role, in all colour groups.
void faerbe(QWidget* w, QPalette::ColorRole rolle, const QColor& farbe);
// A ground and a text colour at once.
void faerbe(QWidget* w, QPalette::ColorRole grund, const QColor& hinten, QPalette::ColorRole schrift,
            const QColor& vorn);

// Shrinks the label's font from pixel down to at least minPixel until its text fits its width.
void passeBreiteAn(QLabel* l, int pixel, int minPixel = 12);

// A one-line label for texts of any length: a text too wide for it is first
// shown smaller (down to minPixel), then cut at its end with "…", so its start
// stays readable; the whole line is then its tooltip. Its accessible name is
// always the whole line.
class ZeilenLabel : public QLabel {
public:
    // schrift is the design's font; its pixel size is where shrinking starts.
    ZeilenLabel(const QString& zeile, const QFont& schrift, QWidget* eltern, int minPixel = 12);
    void setzeZeile(const QString& zeile);
    QString zeile() const { return zeile_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void passe();
    QString zeile_;
    int grundPixel_;
    int minPixel_;
};

// The list drops down at its field as a scrolling list of maxVisibleItems rows,
// in every style (Fusion would open a screen-high list over the field).
void klappeAmFeldAuf(QComboBox* liste);

// Dragging griff with the left button moves its window, as a title bar would.
void ziehtFenster(QWidget* griff);

} // namespace quabit::gui
