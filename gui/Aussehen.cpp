// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "gui/Aussehen.h"

#include "gui/Farben.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QToolTip>
#include <QWidget>
#include <QWindow>

namespace quabit::gui {

void setzeFensterfarben(QWidget* fenster) {
    const QPalette p = farbe::fensterPalette();
    fenster->setPalette(p);
    QToolTip::setPalette(p);
}

void faerbe(QWidget* w, QPalette::ColorRole rolle, const QColor& farbe) {
    QPalette p = w->palette();
    p.setColor(rolle, farbe);
    w->setPalette(p);
}

void faerbe(QWidget* w, QPalette::ColorRole grund, const QColor& hinten, QPalette::ColorRole schrift,
            const QColor& vorn) {
    QPalette p = w->palette();
    p.setColor(grund, hinten);
    p.setColor(schrift, vorn);
    w->setPalette(p);
}

void passeBreiteAn(QLabel* l, int pixel, int minPixel) {
    QFont f = l->font();
    f.setPixelSize(pixel);
    while (pixel > minPixel && QFontMetrics(f).horizontalAdvance(l->text()) > l->contentsRect().width())
        f.setPixelSize(--pixel);
    l->setFont(f);
}

ZeilenLabel::ZeilenLabel(const QString& zeile, const QFont& schrift, QWidget* eltern, int minPixel)
    : QLabel(zeile, eltern), zeile_(zeile), grundPixel_(schrift.pixelSize()), minPixel_(minPixel) {
    setTextFormat(Qt::PlainText); // an alarm text is no markup
    setFont(schrift);
    setContentsMargins(4, 0, 4, 0); // a cut line would touch the panel's edges
}

void ZeilenLabel::setzeZeile(const QString& zeile) {
    zeile_ = zeile;
    passe();
}

void ZeilenLabel::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    passe();
}

void ZeilenLabel::passe() {
    setText(zeile_);
    // A screen reader reads the whole line, also where the display cuts it.
    setAccessibleName(zeile_);
    passeBreiteAn(this, grundPixel_, minPixel_);
    const QFontMetrics m(font());
    const int breite = contentsRect().width();
    if (m.horizontalAdvance(zeile_) <= breite) {
        setToolTip(QString());
        return;
    }
    setText(m.elidedText(zeile_, Qt::ElideRight, breite));
    setToolTip(zeile_);
}

namespace {

// A style that opens the list of a drop-down below its field.
class ListeAmFeld : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hinweis, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* rueckgabe) const override {
        if (hinweis == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hinweis, option, widget, rueckgabe);
    }
};

// The move starts only once the pointer has moved with the button held: a
// press and release at the same instant (a touchpad's tap) would leave the
// window manager in its move mode, taking the next keys, until the pointer moves.
class Ziehgriff : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override {
        switch (e->type()) {
        case QEvent::MouseButtonPress: {
            auto* m = static_cast<QMouseEvent*>(e);
            if (m->button() != Qt::LeftButton) return false;
            gedrueckt_ = true;
            druck_ = m->globalPosition().toPoint();
            return true;
        }
        case QEvent::MouseMove: {
            auto* m = static_cast<QMouseEvent*>(e);
            if (!gedrueckt_ || !(m->buttons() & Qt::LeftButton)) return false;
            if ((m->globalPosition().toPoint() - druck_).manhattanLength() < QApplication::startDragDistance())
                return true;
            gedrueckt_ = false;
            // From here the window follows the pointer.
            QWindow* fenster = static_cast<QWidget*>(objekt)->window()->windowHandle();
            return fenster && fenster->startSystemMove();
        }
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) gedrueckt_ = false;
            return false;
        default: return false;
        }
    }

private:
    bool gedrueckt_ = false;
    QPoint druck_;
};

} // namespace

void klappeAmFeldAuf(QComboBox* liste) {
    // On the style in force: a proxy left to itself would take the desktop's.
    auto* stil = new ListeAmFeld(QStyleFactory::create(liste->style()->name()));
    stil->setParent(liste);
    liste->setStyle(stil);
}

void ziehtFenster(QWidget* griff) {
    griff->installEventFilter(new Ziehgriff(griff));
}

} // namespace quabit::gui
