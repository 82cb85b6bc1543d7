#include "gui/Bausteine.h"

#include "gui/Aussehen.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace quabit::gui {

QFrame* neuesPanel(QWidget* eltern, const QString& name, const QColor& grund) {
    auto* p = new QFrame(eltern);
    p->setObjectName(name);
    p->setAutoFillBackground(true);
    faerbe(p, QPalette::Window, grund);
    return p;
}

QLabel* neuesLabel(QWidget* eltern, const QString& name, const QString& text, const QFont& schrift, const QColor& farbe,
                   Qt::Alignment ausrichtung) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(name);
    l->setFont(schrift);
    l->setAlignment(ausrichtung);
    faerbe(l, QPalette::WindowText, farbe);
    return l;
}

QLabel* neuesLabel(QWidget* eltern, const QString& name, const QString& text, int x, int y) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(name);
    l->move(x, y);
    l->adjustSize();
    return l;
}

QPushButton* neuerKnopf(QWidget* eltern, const QString& name, const QString& text, const QString& hinweis,
                        const QRect& platz) {
    auto* b = new QPushButton(text, eltern);
    b->setObjectName(name);
    b->setToolTip(hinweis);
    b->setGeometry(platz);
    return b;
}

QPushButton* neuerSpeedButton(QWidget* eltern, const QString& name, const QString& text, const QString& hinweis,
                              const QRect& platz, const QColor& schrift) {
    QPushButton* b = neuerKnopf(eltern, name, text, hinweis, platz);
    b->setFocusPolicy(Qt::NoFocus);
    b->setCursor(Qt::PointingHandCursor);
    faerbe(b, QPalette::ButtonText, schrift);
    return b;
}

QCheckBox* neueCheckBox(QWidget* eltern, const QString& name, const QString& text, int x, int y) {
    auto* c = new QCheckBox(text, eltern);
    c->setObjectName(name);
    c->setFocusPolicy(Qt::ClickFocus);
    c->move(x, y);
    c->adjustSize();
    return c;
}

} // namespace quabit::gui
