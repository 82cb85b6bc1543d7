// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "quabit/fenster/Unit_Quabit.h"

#include "core/DB18.h"
#include "core/DB2.h"
#include "core/Fehler.h"
#include "gui/Anwendung.h"
#include "gui/Aussehen.h"
#include "gui/Bausteine.h"
#include "gui/Farben.h"
#include "gui/PngBild.h"
#include "gui/Schriften.h"
#include "gui/Text.h"
#include "platform/Datei.h"
#include "platform/Shell.h"
#include "quabit/Dienste.h"
#include "quabit/ablauf/Anzeige.h"
#include "quabit/fenster/Anlauf.h"
#include "quabit/fenster/Fensterrahmen.h"
#include "quabit/fenster/Symbole.h"
#include "quabit/fenster/Textsucher.h"
#include "quabit/fenster/Unit_Alarmliste.h"
#include "quabit/fenster/Unit_Einstellungen.h"
#include "reffiles/Textsuche.h"
#include "settings/Einstellungen.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <functional>
#include <utility>

namespace quabit {

using gui::ausCp1252;
using gui::ausUtf8;
using gui::faerbe;
using gui::neuerKnopf;
using gui::neuesLabel;
using gui::neuesPanel;

namespace {
// The flat mode selector: the grey band, no frame. The style would draw its
// group-box frame from a picture file, and Qt's first picture file loads every
// image-format plugin, in the middle of the window's first paint.
class FlacheGruppe : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override {}
};

// The history's popup under the number field. Up and Down move, Enter or a
// click chooses; Escape or a click elsewhere closes it with nothing chosen.
class VerlaufListe : public QListWidget {
public:
    VerlaufListe(QWidget* eltern, const QWidget* knopf, std::function<void(int)> gewaehlt)
        : QListWidget(eltern), knopf_(knopf), gewaehlt_(std::move(gewaehlt)) {
        setWindowFlags(Qt::Popup);
        setAttribute(Qt::WA_DeleteOnClose);
        setObjectName(QStringLiteral("Liste_Verlauf"));
        connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* e) { waehle(row(e)); });
    }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: waehle(currentRow()); return;
        case Qt::Key_Escape: close(); return;
        default: QListWidget::keyPressEvent(e);
        }
    }
    // A popup gets the clicks outside it too, but a scroll area passes mouse
    // events on to its viewport only: those outside close the list here. The
    // click goes on to what lies there, but not to the button that opened the
    // list: it would open it again.
    bool event(QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress) {
            const auto* maus = static_cast<QMouseEvent*>(e);
            if (!rect().contains(maus->position().toPoint())) {
                const QPoint aufKnopf = knopf_->mapFromGlobal(maus->globalPosition().toPoint());
                setAttribute(Qt::WA_NoMouseReplay, knopf_->rect().contains(aufKnopf));
                close();
                return true;
            }
        }
        return QListWidget::event(e);
    }

private:
    void waehle(int zeile) {
        const std::function<void(int)> gewaehlt = gewaehlt_; // this goes with close()
        close();
        if (zeile >= 0) gewaehlt(zeile);
    }
    const QWidget* knopf_;
    std::function<void(int)> gewaehlt_;
};
} // namespace

// ---------------------------------------------------------------- status bar

StatusLeiste::StatusLeiste(QWidget* eltern) : QFrame(eltern) {
    setObjectName(QStringLiteral("StatusBar1"));
    setAttribute(Qt::WA_Hover);
    static constexpr std::string_view texte[5] = {"Tarvello", "Nr to Bit", "version", Panel3Text, "Datum"};
    for (int i = 0; i < 5; ++i) {
        panels_[i] = new QLabel(ausUtf8(texte[i]), this);
        panels_[i]->setObjectName(QStringLiteral("StatusBar1_Panel%1").arg(i));
        panels_[i]->setAlignment(Qt::AlignCenter);
        // Panel 3 is the only one with a raised bevel.
        panels_[i]->setFrameStyle(i == 3 ? (QFrame::Panel | QFrame::Raised) : QFrame::NoFrame);
    }
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

void StatusLeiste::setzeBreite(int i, int breite) {
    breiten_[i] = breite;
    ordne();
}

void StatusLeiste::setzeText(int i, const QString& text) {
    panels_[i]->setText(text);
}

int StatusLeiste::textBreite(int i, const QString& text) const {
    const QLabel* p = panels_[i];
    // The bevel and a little air on each side.
    return p->fontMetrics().horizontalAdvance(text) + 2 * p->frameWidth() + 8;
}

int StatusLeiste::innenBreite() const {
    return width() - 4;
}

void StatusLeiste::resizeEvent(QResizeEvent*) {
    ordne();
}

void StatusLeiste::ordne() {
    int x = 2;
    for (int i = 0; i < 5; ++i) {
        const int b = i == 4 ? std::max(0, width() - x - 2) : std::max(0, breiten_[i]);
        panels_[i]->setGeometry(x, 3, b, height() - 6);
        x += b;
    }
}

// ---------------------------------------------------------------- window

TForm1::TForm1(ProgrammZustand& zustand, Dienste& dienste)
    : QWidget(nullptr), z_(zustand), dienste_(dienste), textsucher_(std::make_unique<Textsucher>()) {
    setObjectName(QStringLiteral("Form1"));
    setzeDialograhmen(this);
    setWindowIcon(programmSymbol());
    gui::setzeFensterfarben(this);
    setFont(schrift::msSans(14));
    setAcceptDrops(true); // an alarm-text file or a safety program, as "Datei laden" takes it
    baueFenster();
    resize(814, 311);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(TimerIntervall);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    Timer1->start();
}

TForm1::~TForm1() = default;

void TForm1::verbinde(TFormE* formE, TFormA* formA) {
    formE_ = formE;
    formA_ = formA;
}

void TForm1::baueFenster() {
    // Title panel with the hidden clipboard field.
    Panel_oben = neuesPanel(this, QStringLiteral("Panel_oben"), farbe::Silber);
    Panel_oben->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Label_Name = neuesLabel(Panel_oben, QStringLiteral("Label_Name"), QStringLiteral("Quabit - vom Fehler zum Bit"),
                            schrift::bauhaus(33), farbe::Teal, Qt::AlignCenter);
    gui::ziehtFenster(Label_Name); // where a title bar would be
    Edit_ZSP = new QLineEdit(QStringLiteral("Zwischenspeicher"), Panel_oben);
    Edit_ZSP->setObjectName(QStringLiteral("Edit_ZSP"));
    Edit_ZSP->setVisible(false);

    // Mode selector.
    RadioGroup = new FlacheGruppe(this);
    RadioGroup->setObjectName(QStringLiteral("RadioGroup"));
    RadioGroup->setFlat(true);
    RadioGroup->setAutoFillBackground(true);
    faerbe(RadioGroup, QPalette::Window, farbe::Grau);
    radioKnoepfe_ = new QButtonGroup(this);
    const QString eintraege[5] = {QStringLiteral("alte Struktur"), QStringLiteral("neue Struktur"),
                                  QStringLiteral("SIN ONE "), QStringLiteral("SIN ONE symbolisch"),
                                  QStringLiteral("Safety")};
    for (int i = 0; i < 5; ++i) {
        auto* r = new QRadioButton(eintraege[i], RadioGroup);
        r->setObjectName(QStringLiteral("RadioGroup_%1").arg(i));
        faerbe(r, QPalette::WindowText, farbe::Weiss);
        radioKnoepfe_->addButton(r, i);
    }
    radioKnoepfe_->button(1)->setChecked(true);
    connect(radioKnoepfe_, &QButtonGroup::idClicked, this, &TForm1::RadioGroupClick);

    // Left button column.
    Panel_links = neuesPanel(this, QStringLiteral("Panel_links"), palette().color(QPalette::Window));
    Button_Einst = neuerKnopf(Panel_links, QStringLiteral("Button_Einst"), QStringLiteral("Einstellungen"),
                              QStringLiteral("hier geht es zu den Einstellungen"), {5, 8, 100, 25});
    Button_Hilfe = neuerKnopf(Panel_links, QStringLiteral("Button_Hilfe"), QStringLiteral("Hilfe"),
                              QStringLiteral("Bedienungsanleitung"), {5, 39, 99, 25});
    Button1 = neuerKnopf(Panel_links, QStringLiteral("Button1"), QStringLiteral("minimieren"),
                         QStringLiteral("ab in die Taskleiste"), {5, 111, 99, 25});
    BitBtn_Exit = neuerKnopf(Panel_links, QStringLiteral("BitBtn_Exit"), QStringLiteral("&Schließen"),
                             QStringLiteral("dann bis zum nächsten Fehler"), {3, 151, 100, 30});
    BitBtn_Exit->setIcon(glyphe(QStringLiteral("close"), QStyle::SP_DialogCloseButton));
    connect(Button_Einst, &QPushButton::clicked, this, &TForm1::Button_EinstClick);
    connect(Button_Hilfe, &QPushButton::clicked, this, &TForm1::Button_HilfeClick);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(BitBtn_Exit, &QPushButton::clicked, this, &QWidget::close);

    // DB2 panel.
    Panel_mitteDB2 = neuesPanel(this, QStringLiteral("Panel_mitteDB2"), farbe::Silber);
    Edit_Nr = new gui::Nummernfeld(QStringLiteral("700000"), Panel_mitteDB2);
    Edit_Nr->setObjectName(QStringLiteral("Edit_Nr"));
    Edit_Nr->setGeometry(7, 7, 153, 38);
    Edit_Nr->setMaxLength(6);
    Edit_Nr->setAlignment(Qt::AlignCenter);
    Edit_Nr->setToolTip(QStringLiteral("Eingabe der Fehlernummer"));
    Edit_Nr->setFont(schrift::berlin(27));
    faerbe(Edit_Nr, QPalette::Text, farbe::Weiss);
    BitBtn_Bit = neuerKnopf(Panel_mitteDB2, QStringLiteral("BitBtn_Bit"), QStringLiteral("zeige Bit"),
                            QStringLiteral("Anzeige Bitnummer und NC-Reaktion"), {168, 7, 97, 38});
    BitBtn_Bit->setIcon(glyphe(QStringLiteral("ok"), QStyle::SP_DialogOkButton));
    BitBtn_Bit->setCursor(Qt::PointingHandCursor);
    BitBtn_Bit->setFocusPolicy(Qt::NoFocus); // not a tab stop; the focus stays in Edit_Nr
    BitBtn_Bit->setDefault(true);
    BitBtn_Bit->setFont(schrift::msSans(12));
    connect(BitBtn_Bit, &QPushButton::clicked, this, &TForm1::BitBtn_BitClick);
    // The default button: Enter in the number field presses it.
    connect(Edit_Nr, &QLineEdit::returnPressed, BitBtn_Bit, &QPushButton::click);
    // The history's button sits inside the field's right edge, so that the
    // controls around it keep their places; equal margins keep the number centred.
    Button_Verlauf = new QToolButton(Edit_Nr);
    Button_Verlauf->setObjectName(QStringLiteral("Button_Verlauf"));
    Button_Verlauf->setArrowType(Qt::DownArrow);
    Button_Verlauf->setToolTip(QStringLiteral("Verlauf (Alt+Pfeil nach unten)"));
    Button_Verlauf->setAccessibleName(QStringLiteral("Verlauf")); // the arrow is no text to read out
    Button_Verlauf->setFocusPolicy(Qt::NoFocus);
    Button_Verlauf->setCursor(Qt::ArrowCursor);
    const int rand = Edit_Nr->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, Edit_Nr);
    constexpr int knopfBreite = 18;
    Button_Verlauf->setGeometry(Edit_Nr->width() - rand - knopfBreite, rand, knopfBreite, Edit_Nr->height() - 2 * rand);
    Edit_Nr->setTextMargins(knopfBreite, 0, knopfBreite, 0);
    connect(Button_Verlauf, &QToolButton::clicked, this, &TForm1::zeigeVerlauf);
    aktionVerlauf_ = new QAction(this);
    aktionVerlauf_->setObjectName(QStringLiteral("Aktion_Verlauf"));
    aktionVerlauf_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Down));
    aktionVerlauf_->setShortcutContext(Qt::WidgetShortcut);
    Edit_Nr->addAction(aktionVerlauf_);
    connect(aktionVerlauf_, &QAction::triggered, this, &TForm1::zeigeVerlauf);
    zeigeVerlaufKnopf();
    Edit_Nr->installEventFilter(this); // a file dropped there is the window's, not text to insert
    Label_SIN = neuesLabel(Panel_mitteDB2, QStringLiteral("Label_SIN"), QStringLiteral("SIN 8x0D pl / sl"),
                           schrift::msSans(18), farbe::Teal);
    const QString ergebnisHinweis = QStringLiteral("Das Ergebniss wird auch in die Zwischenablage kopiert");
    Label_DB2 = neuesLabel(Panel_mitteDB2, QStringLiteral("Label_DB2"), QStringLiteral("DB2. DBX 180.0"),
                           schrift::berlin(27), farbe::Navy);
    Label_DB2->setToolTip(ergebnisHinweis);
    // An alarm text can be far longer than the panel is wide; its number must stay in sight.
    Label_Text = new gui::ZeilenLabel(QStringLiteral(" "), schrift::msSans(17), Panel_mitteDB2);
    Label_Text->setObjectName(QStringLiteral("Label_Text"));
    Label_Text->setAlignment(Qt::AlignCenter);
    faerbe(Label_Text, QPalette::WindowText, farbe::Navy);
    Label_Art = neuesLabel(Panel_mitteDB2, QStringLiteral("Label_Art"),
                           QStringLiteral("Kanal 8 : Vorschub- und Einlesesperre (Meldung nach Standard DB5)"),
                           schrift::berlin(16), Qt::black, Qt::AlignCenter);
    QFont kursiv = schrift::berlin(16);
    kursiv.setItalic(true);
    Label_Fehler = neuesLabel(Panel_mitteDB2, QStringLiteral("Label_Fehler"), QStringLiteral("Fehler"), kursiv,
                              farbe::Maroon, Qt::AlignCenter);

    // Safety panel.
    Panel_mitteDB18 = neuesPanel(this, QStringLiteral("Panel_mitteDB18"), farbe::Silber);
    Panel_mitteDB18->setVisible(false);
    neuesLabel(Panel_mitteDB18, QStringLiteral("Label_SArtTitel"), QStringLiteral("Art"), font())
        ->setGeometry(7, 3, 200, 16);
    neuesLabel(Panel_mitteDB18, QStringLiteral("Label_SBitTitel"), QStringLiteral("Index"), font())
        ->setGeometry(217, 3, 70, 16);
    ComboBox_S_Art = new QComboBox(Panel_mitteDB18);
    ComboBox_S_Art->setObjectName(QStringLiteral("ComboBox_S_Art"));
    for (std::string_view item : SArt_Liste)
        ComboBox_S_Art->addItem(ausCp1252(item));
    ComboBox_S_Art->setMaxVisibleItems(10);
    ComboBox_S_Art->setGeometry(7, 20, 200, 26);
    ComboBox_S_Bit = new QComboBox(Panel_mitteDB18);
    ComboBox_S_Bit->setObjectName(QStringLiteral("ComboBox_S_Bit"));
    for (int i = 1; i <= SElementMax; ++i)
        ComboBox_S_Bit->addItem(QStringLiteral("[%1]").arg(i));
    ComboBox_S_Bit->setGeometry(217, 20, 70, 26);
    for (QComboBox* liste : {ComboBox_S_Art, ComboBox_S_Bit})
        gui::klappeAmFeldAuf(liste);
    connect(ComboBox_S_Art, &QComboBox::activated, this, &TForm1::ComboBox_S_ArtSelect);
    connect(ComboBox_S_Bit, &QComboBox::activated, this, &TForm1::ComboBox_S_BitSelect);
    Label_DB18Sym = neuesLabel(Panel_mitteDB18, QStringLiteral("Label_DB18Sym"),
                               QStringLiteral("  in den Zwischenspeicher"), font());
    Label_DB18Sym->setVisible(false);
    Button_DB18Sym = neuerKnopf(Panel_mitteDB18, QStringLiteral("Button_DB18Sym"), QStringLiteral("DB18 Bit für Step7"),
                                QStringLiteral(" DB18 Bit in den Zwischenspeicher"), {0, 0, 160, 26});
    Button_DB18Sym->setVisible(false);
    connect(Button_DB18Sym, &QPushButton::clicked, this, &TForm1::Button_DB18SymClick);
    Label_DB18 = neuesLabel(Panel_mitteDB18, QStringLiteral("Label_DB18"), QStringLiteral("DB18.DBX"),
                            schrift::berlin(27), farbe::Navy);
    Label_DB18->setToolTip(ergebnisHinweis);
    Label_SText =
        neuesLabel(Panel_mitteDB18, QStringLiteral("Label_SText"), QStringLiteral("keine Textdatei angewählt"),
                   schrift::msSans(17), farbe::Navy, Qt::AlignCenter);
    Label_SArt = neuesLabel(Panel_mitteDB18, QStringLiteral("Label_SArt"), QStringLiteral(" "), schrift::berlin(16),
                            Qt::black, Qt::AlignCenter);
    Label_SFehler = neuesLabel(Panel_mitteDB18, QStringLiteral("Label_SFehler"), QStringLiteral(" "), kursiv,
                               farbe::Maroon, Qt::AlignCenter);

    StatusBar1 = new StatusLeiste(this);
    StatusBar1->installEventFilter(this);

    // The alarm list: F3 wherever the focus is in this window, and the context
    // menu of a right click anywhere in it. The number field keeps its own
    // menu (cut, copy, paste) and gets the entry below it; the Safety lists
    // would swallow the click.
    aktionListe_ = new QAction(QStringLiteral("Alarmliste \u2026"), this);
    aktionListe_->setObjectName(QStringLiteral("Aktion_Alarmliste"));
    aktionListe_->setShortcut(QKeySequence(Qt::Key_F3));
    aktionListe_->setShortcutContext(Qt::WindowShortcut);
    addAction(aktionListe_);
    connect(aktionListe_, &QAction::triggered, this, &TForm1::zeigeAlarmliste);
    Edit_Nr->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Edit_Nr, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu* menue = Edit_Nr->kontextmenue();
        menue->setObjectName(QStringLiteral("Menue_Alarmliste"));
        menue->addSeparator();
        menue->addAction(aktionListe_);
        menue->exec(Edit_Nr->mapToGlobal(p));
        delete menue;
    });
    for (QComboBox* liste : {ComboBox_S_Art, ComboBox_S_Bit}) {
        liste->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(liste, &QWidget::customContextMenuRequested, this,
                [this, liste](const QPoint& p) { zeigeKontextmenue(liste->mapToGlobal(p)); });
    }
}

void TForm1::contextMenuEvent(QContextMenuEvent* e) {
    zeigeKontextmenue(e->globalPos());
}

void TForm1::zeigeKontextmenue(const QPoint& wo) {
    QMenu menue(this);
    menue.setObjectName(QStringLiteral("Menue_Alarmliste"));
    menue.addAction(aktionListe_);
    menue.exec(wo);
}

void TForm1::dragEnterEvent(QDragEnterEvent* e) {
    dragMoveEvent(e);
}

void TForm1::dragMoveEvent(QDragMoveEvent* e) {
    // None or several files, or one on another machine: "not here" already while dragging.
    if (formE_ && TFormE::ablageDenkbar(*e->mimeData())) {
        e->setDropAction(Qt::CopyAction);
        e->accept();
    } else {
        e->ignore();
    }
}

void TForm1::dropEvent(QDropEvent* e) {
    if (formE_ &&
        formE_->nimmAblage(*e->mimeData(), AblageOrt::Hauptfenster, this, [this](DateiArt art) { nachAblage(art); })) {
        e->setDropAction(Qt::CopyAction);
        e->accept();
    } else {
        e->ignore();
    }
}

void TForm1::nachAblage(DateiArt art) {
    // The other file waits for its layout: switching there reads it.
    if (art == DateiArt::Alarmtexte && Panel_mitteDB2->isVisibleTo(this)) leseNr();
    if (art == DateiArt::Sicherheitsprogramm && Panel_mitteDB18->isVisibleTo(this)) zeigeDB18();
}

void TForm1::zeigeAlarmliste() {
    if (!liste_) {
        liste_ = new TFormL(z_, dienste_, *this);
        connect(liste_, &TFormL::alarmGewaehlt, this, &TForm1::uebernimmAlarm);
        connect(liste_, &TFormL::signalGewaehlt, this, &TForm1::uebernimmSignal);
    }
    liste_->oeffne(Edit_Nr->text()); // the list opens at the number shown
}

void TForm1::textDateiGewechselt() {
    if (liste_) liste_->aktualisiere();
}

// Places the controls for the current client size (820 x 340 outside, or the design's 814 x 311).
void TForm1::ordne() {
    const int w = width(), h = height();
    Panel_oben->setGeometry(0, 0, w, 49);
    Label_Name->setGeometry(2, 2, w - 4, 45);
    RadioGroup->setGeometry(0, 49, w, 40);
    // Five columns of equal width.
    const int spalte = (w - 16) / 5;
    for (int i = 0; i < 5; ++i)
        radioKnoepfe_->button(i)->setGeometry(8 + i * spalte, 8, spalte - 4, 24);
    const int oben = 89, statusHoehe = 29;
    const int mitteHoehe = h - oben - statusHoehe;
    Panel_links->setGeometry(0, oben, 110, mitteHoehe);
    for (QFrame* p : {Panel_mitteDB2, Panel_mitteDB18})
        p->setGeometry(110, oben, w - 110, mitteHoehe);
    const int pw = w - 110, ph = mitteHoehe;
    Label_SIN->setGeometry(275, 14, pw - 280, 24);
    Label_DB2->setGeometry(7, 53, pw - 14, 36);
    Label_Fehler->setGeometry(0, ph - 25, pw, 25);
    Label_Art->setGeometry(0, ph - 50, pw, 25);
    Label_Text->setGeometry(0, ph - 80, pw, 30);
    Label_DB18Sym->setGeometry(pw - 190, 3, 180, 16);
    Button_DB18Sym->setGeometry(pw - 190, 20, 170, 26);
    Label_DB18->setGeometry(7, 53, pw - 14, 36);
    Label_SFehler->setGeometry(0, ph - 25, pw, 25);
    Label_SArt->setGeometry(0, ph - 50, pw, 25);
    Label_SText->setGeometry(0, ph - 80, pw, 30);
    StatusBar1->setGeometry(0, h - statusHoehe, w, statusHoehe);
}

void TForm1::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    ordne();
}

bool TForm1::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && z_.aktiv.wechsel(this)) {
        const bool ergebnis = QWidget::event(e);
        Anlauf();
        return ergebnis;
    }
    return QWidget::event(e);
}

bool TForm1::eventFilter(QObject* objekt, QEvent* e) {
    if (objekt == StatusBar1) {
        if (e->type() == QEvent::Enter) StatusBar1MouseEnter();
        if (e->type() == QEvent::Leave) StatusBar1MouseLeave();
    }
    // A file dragged over the number field is the window's; a dragged number goes into the field.
    const bool ziehen = e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove || e->type() == QEvent::Drop;
    if (objekt == Edit_Nr && ziehen && !static_cast<QDropEvent*>(e)->mimeData()->urls().isEmpty()) {
        if (e->type() == QEvent::Drop)
            dropEvent(static_cast<QDropEvent*>(e));
        else
            dragMoveEvent(static_cast<QDragMoveEvent*>(e));
        return true;
    }
    return QWidget::eventFilter(objekt, e);
}

void TForm1::closeEvent(QCloseEvent* e) {
    e->accept();
    textsucher_->stoppe(); // the program ends without waiting for a big file
    // The program ends with this window, also when a write was refused; but
    // only after the report: once the program is ending, a box would close unseen.
    try {
        FormClose();
    } catch (const std::exception& fehler) {
        gui::zeigeFehler(dienste_.meldungen, fehler);
    }
    Q_EMIT geschlossen();
}

void TForm1::FormClose() {
    // Until the settings were read, the record holds start values, not the
    // user's: writing them would overwrite the file the user has to mend.
    if (!z_.shell.StartErledigt) return;
    // All values in one write: a kill or a refusal leaves none of them half done.
    WerteSchreiben(dienste_.iniPfad(), schliessWerte(z_.e, x(), y()), z_.e.verlauf);
}

// ---------------------------------------------------------------- shell

void TForm1::Anlauf() {
    // A box shown during the first start runs its own event loop; an activation
    // arriving meanwhile must not run the steps a second time.
    if (imAnlauf_) return;
    imAnlauf_ = true;
    struct Zurueck {
        bool& b;
        ~Zurueck() { b = false; }
    } zurueck{imAnlauf_};
    anlaufSchritte(z_.shell, z_.e, *this);
}

void TForm1::Timer1Timer() {
    takt(platform::datumZeitText());
}

void TForm1::takt(const std::string& datumZeit) {
    timerSchritte(z_.shell, *this, datumZeit);
}

void TForm1::StatusBar1MouseEnter() {
    StatusBar1->setzeText(2, ausUtf8(versionLangText()));
}
void TForm1::StatusBar1MouseLeave() {
    StatusBar1->setzeText(2, ausUtf8(versionKurzText()));
}

void TForm1::faerbeNummer(const QColor& farbe) {
    faerbe(Edit_Nr, QPalette::Base, farbe);
}
void TForm1::faerbeNummerLimette() {
    faerbeNummer(farbe::Limette);
}
void TForm1::sperreEinstellungsfenster() {
    if (formE_) formE_->sperreBeimStart();
}
void TForm1::zeigeAnlaufbild() {
    if (formA_) formA_->zeige();
}
void TForm1::leseEinstellungen() {
    if (formE_)
        EinstellungenLesen(dienste_.iniPfad(), z_.e, formE_->anzeige());
    else {
        EinstellungenAnzeige ohneFenster;
        EinstellungenLesen(dienste_.iniPfad(), z_.e, ohneFenster);
    }
    zeigeVerlaufKnopf(); // the file brought its history
}
void TForm1::setzePosition(int x, int y) {
    // A stored place can lie off the screens of today (another resolution, a
    // second screen taken away): the window comes up inside the free area.
    const Rechteck r = imSchirm({x, y, FensterBreite, FensterHoehe},
                                freieFlaecheBei(QPoint(x + FensterBreite / 2, y + FensterHoehe / 2)));
    move(r.x, r.y);
}
void TForm1::waehleArt(int index) {
    if (QAbstractButton* b = radioKnoepfe_->button(index)) b->setChecked(true);
    wechsleArt(index);
}
void TForm1::setzeAussengroesse(int breite, int hoehe) {
    // Outer size: take off what the window manager adds around the client area.
    const QSize rahmen = isVisible() ? frameGeometry().size() - size() : QSize(0, 0);
    setFixedSize(breite - rahmen.width(), hoehe - rahmen.height());
}
void TForm1::setzeVersionPanel(const std::string& text) {
    StatusBar1->setzeText(2, ausUtf8(text));
}
void TForm1::fokusAufEingabe() {
    // Typed digits replace the number; Space switches no layout.
    if (Panel_mitteDB18->isVisibleTo(this)) {
        ComboBox_S_Art->setFocus(Qt::ActiveWindowFocusReason);
        return;
    }
    markiereNummer();
}
void TForm1::markiereNummer() {
    Edit_Nr->setFocus(Qt::ActiveWindowFocusReason);
    Edit_Nr->selectAll();
}
void TForm1::meldeFehler(const std::exception& fehler) {
    gui::zeigeFehler(dienste_.meldungen, fehler);
    // Closing the box hands the activation back to this window; that is no
    // new activation by the user, and reading again would bring the same box
    // at once, for ever (the splash was the program's active window before).
    z_.aktiv.wechsel(this);
}
void TForm1::zeigeHauptfenster() {
    if (!isVisible()) show();
}
void TForm1::versteckeAnlaufbild() {
    if (!formA_ || !formA_->isVisible()) return;
    // Hiding the active window hands the activation back to the main window.
    const bool warAktiv = formA_->isActiveWindow();
    formA_->hide();
    if (warAktiv) activateWindow();
}
int TForm1::aussenBreite() const {
    return frameGeometry().width();
}
int TForm1::panelBreite(int panel) const {
    return StatusBar1->breite(panel);
}
void TForm1::setzePanelBreite(int panel, int breite) {
    StatusBar1->setzeBreite(panel, breite);
}
void TForm1::setzeDatumZeit(const std::string& text) {
    StatusBar1->setzeText(4, ausUtf8(text));
}
int TForm1::textBreite(int panel, std::string_view text) const {
    return StatusBar1->textBreite(panel, ausUtf8(text));
}
int TForm1::leistenBreite() const {
    return StatusBar1->innenBreite();
}

// ---------------------------------------------------------------- buttons

void TForm1::Button_EinstClick() {
    z_.e.SIN_Art = radioKnoepfe_->checkedId();
    if (formE_) formE_->oeffneUeber(frameGeometry().x(), frameGeometry().y(), frameGeometry().width());
}

void TForm1::Button_HilfeClick() {
    const int code = oeffneHandbuch(dienste_.programmOrdner, [this](const std::string& pfad) {
        return dienste_.oeffner.oeffneDokument(pfad, this);
    });
    if (const auto meldung = hilfeMeldung(code))
        dienste_.meldungen.zeige(this, gui::Meldungen::Art::Info, ausUtf8(*meldung));
}

void TForm1::Button1Click() {
    // The whole application: every one of its windows that is shown.
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(formE_), static_cast<QWidget*>(formA_),
                       static_cast<QWidget*>(liste_)})
        if (w && w->isVisible()) w->showMinimized();
}

// ---------------------------------------------------------------- DB2

void TForm1::kopiere(const QString& text) {
    Edit_ZSP->setText(text);
    Edit_ZSP->selectAll();
    Edit_ZSP->copy(); // an empty selection copies nothing
}

void TForm1::leseNr() {
    gewandelt_.reset();
    Label_DB2->setText(QStringLiteral("DB2.DBX ???.?"));
    Label_Fehler->setText(QStringLiteral(" "));
    Label_Art->setText(QStringLiteral(" "));
    NrAnzeige a;
    try {
        a = nrAnzeige(gui::zuCp1252(Edit_Nr->text()), z_.struktur, z_.e.SymbolikONE);
    } catch (const QuabitFehler&) {
        // The failure ends this step and its callers. Once its box is read,
        // the number is selected again: the corrected one replaces it.
        gui::Anwendung::nachDemBericht(this, [this] { markiereNummer(); });
        throw;
    }
    Label_Fehler->setText(ausCp1252(a.fehlerZeile));
    Label_Art->setText(ausCp1252(a.artZeile));
    faerbeNummer(a.rot ? farbe::Rot : farbe::Limette);
    Label_DB2->setText(ausCp1252(a.adresse));
    // The symbolic address can reach 60 characters: rather a smaller font than a cut address.
    gui::passeBreiteAn(Label_DB2, 27);
    kopiere(Label_DB2->text());
    gewandelt_ = a;
    zeigeText(a.nummer);
}

void TForm1::BitBtn_BitClick() {
    leseNr();
    Edit_Nr->selectAll();
    merkeLetzteNummer();
}

void TForm1::merkeLetzteNummer() {
    if (!gewandelt_) return;
    merkeGewandelt(z_.e.verlauf, *gewandelt_, z_.struktur);
    zeigeVerlaufKnopf();
}

void TForm1::zeigeVerlaufKnopf() {
    const bool da = !z_.e.verlauf.empty();
    Button_Verlauf->setEnabled(da);
    aktionVerlauf_->setEnabled(da);
}

void TForm1::zeigeVerlauf() {
    if (z_.e.verlauf.empty() || !Panel_mitteDB2->isVisibleTo(this)) return;
    auto* liste = new VerlaufListe(this, Button_Verlauf, [this](int zeile) { waehleAusVerlauf(zeile); });
    liste->setPalette(farbe::fensterPalette());
    liste->setFont(schrift::msSans(17));
    for (const Verlaufseintrag& e : z_.e.verlauf)
        liste->addItem(ausCp1252(verlaufZeile(e)));
    liste->setCurrentRow(0);
    // Under the field, as wide as the widest entry; above it where the screen ends.
    const int rahmen = 2 * liste->frameWidth();
    const int zeilen = std::min(liste->count(), 10);
    const int breite = std::max(Edit_Nr->width(), liste->sizeHintForColumn(0) + rahmen + 24);
    const int hoehe = zeilen * liste->sizeHintForRow(0) + rahmen;
    liste->resize(breite, hoehe);
    QPoint wo = Edit_Nr->mapToGlobal(QPoint(0, Edit_Nr->height()));
    if (const QScreen* schirm = Edit_Nr->screen()) {
        const QRect frei = schirm->availableGeometry();
        if (wo.y() + hoehe > frei.bottom()) wo.setY(Edit_Nr->mapToGlobal(QPoint(0, 0)).y() - hoehe);
        wo.setX(std::clamp(wo.x(), frei.left(), std::max(frei.left(), frei.right() - breite)));
    }
    liste->move(wo);
    liste->show();
    liste->setFocus(Qt::PopupFocusReason);
}

void TForm1::waehleAusVerlauf(int zeile) {
    if (zeile < 0 || zeile >= static_cast<int>(z_.e.verlauf.size())) return;
    const Verlaufseintrag e = z_.e.verlauf[static_cast<std::size_t>(zeile)];
    Edit_Nr->setText(ausCp1252(e.nummer));
    // The entry's layout through the selector, whose switch converts; else as "zeige Bit".
    if (e.layout != strukturIndex(z_.struktur) || !Panel_mitteDB2->isVisibleTo(this))
        waehleArt(e.layout);
    else
        leseNr();
    markiereNummer();
    merkeLetzteNummer();
}

void TForm1::uebernimmAlarm(const QString& nummer, const QString& adresse) {
    Edit_Nr->setText(nummer);
    if (Panel_mitteDB18->isVisibleTo(this))
        kopiere(adresse); // the number waits for a DB2 layout
    else
        BitBtn_BitClick();
}

void TForm1::wechsleArt(int index) {
    if (index < 0 || index > ArtSafety) return;
    if (index < ArtSafety) {
        Panel_mitteDB2->setVisible(true);
        Panel_mitteDB18->setVisible(false);
        z_.struktur = GST_DB2(index);
        leseNr();
    } else {
        Panel_mitteDB2->setVisible(false);
        Panel_mitteDB18->setVisible(true);
        zeigeDB18();
    }
    Label_SIN->setText(ausCp1252(SINTexte[static_cast<std::size_t>(index)]));
    z_.e.SIN_Art = index;
    if (liste_) liste_->aktualisiere(); // its addresses are in the layout in force
}

void TForm1::RadioGroupClick() {
    const int index = radioKnoepfe_->checkedId();
    if (index >= 0 && index <= ArtSafety) wechsleArt(index);
}

void TForm1::zeigeText(const std::string& nummer) {
    // A lookup still running is for the number before: its text must not follow.
    textsucher_->stoppe();
    std::string& pfad = z_.e.Pfad_Fe;
    const TextAnzeige a = textAnzeige(pfad, nummer);
    if (a.meldung) dienste_.meldungen.zeige(this, gui::Meldungen::Art::Info, ausUtf8(*a.meldung));
    if (a.platzhalter) pfad = std::string(PlatzhalterFe);
    if (a.zeile) Label_Text->setzeZeile(ausCp1252(*a.zeile));
    if (!a.suchen) return;
    // A read error leaves the line as it is: the number and three blanks.
    const auto zeige = [this, nummer](const Textfund& f) {
        if (f.fehler) std::rethrow_exception(f.fehler);
        Label_Text->setzeZeile(ausUtf8(textZeile(nummer, f.ergebnis)));
    };
    const std::optional<Textfund> fund =
        textsucher_->suche(pfad, nummer, dienste_.textWartezeit, [this, zeige](const Textfund& f) {
            // Late, outside the handler that started it: the error report's box from here.
            try {
                zeige(f);
            } catch (const std::exception& fehler) {
                gui::zeigeFehler(dienste_.meldungen, fehler);
            }
        });
    if (fund) zeige(*fund);
}

bool TForm1::textSucheLaeuft() const {
    return textsucher_->laeuft();
}

// ---------------------------------------------------------------- Safety

void TForm1::zeigeDB18() {
    const int art = ComboBox_S_Art->currentIndex();
    const int element = ComboBox_S_Bit->currentIndex() + 1;
    const DB18Bit b = rechneDB18(art, element);
    Label_SText->setText(QStringLiteral("Symbolik aus SPF : "));
    Label_SFehler->setText(QString());
    Label_SArt->setText(ausCp1252(DB18Beschreibung(art, element)));
    Label_DB18->setText(ausCp1252(DB18Adresse(b)));
    kopiere(Label_DB18->text());
    zeigeSymbol();
}

void TForm1::uebernimmSignal(int art, int element) {
    ComboBox_S_Art->setCurrentIndex(art);
    ComboBox_S_Bit->setCurrentIndex(element - 1);
    if (Panel_mitteDB18->isVisibleTo(this))
        zeigeDB18();
    else
        kopiere(ausCp1252(DB18Adresse(rechneDB18(art, element)))); // the lists wait for "Safety"
}

void TForm1::ComboBox_S_ArtSelect() {
    zeigeDB18();
}
void TForm1::ComboBox_S_BitSelect() {
    zeigeDB18();
}

void TForm1::zeigeSymbol() {
    std::string& pfad = z_.e.Pfad_Sf;
    const SymbolAnzeige a = symbolAnzeige(pfad, ComboBox_S_Art->currentIndex(), ComboBox_S_Bit->currentIndex() + 1);
    if (a.meldung) dienste_.meldungen.zeige(this, gui::Meldungen::Art::Info, ausUtf8(*a.meldung));
    if (a.platzhalter) pfad = std::string(PlatzhalterSf);
    if (a.zeile) Label_SText->setText(ausCp1252(*a.zeile));
    if (a.knopf) {
        Button_DB18Sym->setVisible(*a.knopf);
        Label_DB18Sym->setVisible(*a.knopf);
    }
}

void TForm1::versteckeSymbolKnopf() {
    Button_DB18Sym->setVisible(false);
    Label_DB18Sym->setVisible(false);
}

void TForm1::Button_DB18SymClick() {
    const QString symbolik = QStringLiteral("Symbolik aus SPF");
    if (Button_DB18Sym->text() != symbolik) {
        Button_DB18Sym->setText(symbolik);
        Button_DB18Sym->setToolTip(QStringLiteral(" Symbolik aus dem Saveprogramm in den Zwischenspeicher"));
        Edit_ZSP->setText(Label_DB18->text());
    } else {
        Button_DB18Sym->setText(QStringLiteral("DB18 Bit für Step7"));
        Button_DB18Sym->setToolTip(QStringLiteral(" DB18 Bit in den Zwischenspeicher"));
        Edit_ZSP->setText(Label_SText->text());
    }
    Edit_ZSP->selectAll();
    Edit_ZSP->copy();
}

} // namespace quabit
