// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "gui/Bausteine.h"

#include "gui/Aussehen.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

namespace quabit::gui {

// The frame paints its own ground only with autoFillBackground set; without it the Window colour
// given by faerbe would not be drawn and the parent's ground would show through.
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

// adjustSize sizes the label once, to the text given here.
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

// Built on neuerKnopf, so it has the same name, hint and place. NoFocus keeps it out of the tab
// order, and a click leaves the keyboard focus where it was.
QPushButton* neuerSpeedButton(QWidget* eltern, const QString& name, const QString& text, const QString& hinweis,
                              const QRect& platz, const QColor& schrift) {
    QPushButton* b = neuerKnopf(eltern, name, text, hinweis, platz);
    b->setFocusPolicy(Qt::NoFocus);
    b->setCursor(Qt::PointingHandCursor);
    faerbe(b, QPalette::ButtonText, schrift);
    return b;
}

// ClickFocus lets a click focus the box while Tab passes it by.
QCheckBox* neueCheckBox(QWidget* eltern, const QString& name, const QString& text, int x, int y) {
    auto* c = new QCheckBox(text, eltern);
    c->setObjectName(name);
    c->setFocusPolicy(Qt::ClickFocus);
    c->move(x, y);
    c->adjustSize();
    return c;
}

Nummernfeld::Nummernfeld(const QString& text, QWidget* eltern) : QLineEdit(text, eltern) {}

QMenu* Nummernfeld::kontextmenue() {
    // disconnect returns true only where a connection to paste() existed. Both the
    // function-pointer and the string form are tried, so only the paste entry is rewired to
    // fuegeEin and every other entry keeps its slot.
    QMenu* menue = createStandardContextMenu();
    // The entry that pastes is the one tied to paste() (Qt ties it by name).
    for (QAction* a : menue->actions())
        if (disconnect(a, &QAction::triggered, this, &QLineEdit::paste) ||
            disconnect(a, SIGNAL(triggered()), this, SLOT(paste())))
            connect(a, &QAction::triggered, this, [this] { fuegeEin(); });
    return menue;
}

void Nummernfeld::fuegeEin(QClipboard::Mode quelle) {
    // The context-menu path reaches here without its own read-only check, so this check keeps a
    // read-only field unchanged.
    if (isReadOnly()) return;
    // trimmed() takes every kind of white space Unicode knows, the no-break space too.
    const QString text = QGuiApplication::clipboard()->text(quelle).trimmed();
    // A clipboard holding " 4711\n" inserts "4711". Trimmed to nothing, the text still replaces a
    // selection, as a plain paste would; with no selection nothing happens.
    if (!text.isEmpty() || hasSelectedText()) insert(text);
}

void Nummernfeld::keyPressEvent(QKeyEvent* e) {
    // QKeySequence::Paste covers every paste key the platform binds, for example Ctrl+V and
    // Shift+Insert. In a read-only field the key goes on to QLineEdit.
    if (e->matches(QKeySequence::Paste) && !isReadOnly()) {
        fuegeEin();
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void Nummernfeld::mouseReleaseEvent(QMouseEvent* e) {
    // deselect comes first because insert would otherwise replace the field's selected text, which
    // on X11 is often the very selection being pasted.
    if (e->button() == Qt::MiddleButton && !isReadOnly() && QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        fuegeEin(QClipboard::Selection);
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

} // namespace quabit::gui
