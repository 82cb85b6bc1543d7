// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "quabit/fenster/Unit_Alarmliste.h"

#include "core/Fehler.h"
#include "core/Text1252.h"
#include "gui/Aussehen.h"
#include "gui/Bausteine.h"
#include "gui/Farben.h"
#include "gui/Schriften.h"
#include "gui/Text.h"
#include "platform/Datei.h"
#include "quabit/Dienste.h"
#include "quabit/ablauf/Ablauf.h"
#include "quabit/fenster/Fensterrahmen.h"
#include "quabit/fenster/Symbole.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace quabit {

using gui::ausUtf8;
using gui::faerbe;

namespace {

constexpr int FilterPause = 150; // ms after the last key before the filter runs
// The first size of the client area. platziere adds the frame's margins to it before listenPlatz
// picks the outer place, and takes them off again afterwards.
constexpr int StartBreite = 1000;
constexpr int StartHoehe = 560;

// Maps a column to its field of the row. Every column past Art, Text included, falls to the
// default branch. The tooltip reuses this for Art, so Art's tooltip is the same one-line text.
QString spaltenText(const Listenzeile& z, int spalte) {
    switch (spalte) {
    case AlarmlistenModell::Nummer: return ausUtf8(z.nummer);
    case AlarmlistenModell::Adresse: return ausUtf8(z.adresse);
    case AlarmlistenModell::Art: return ausUtf8(z.art);
    default: return ausUtf8(einzeilig(z.text)); // a row is one line high
    }
}

} // namespace

// ---------------------------------------------------------------- model

void AlarmlistenModell::setzeListe(std::shared_ptr<const GeleseneListe> liste) {
    // A new list also empties the view, because sicht_.zeilen holds indices into the previous
    // list's rows. The empty view gives zero rows in both branches of rowCount until wendeFilterAn
    // sets one. Both changes sit inside one reset, so the table never reads a half-changed model.
    beginResetModel();
    liste_ = std::move(liste);
    sicht_ = {};
    endResetModel();
}

void AlarmlistenModell::setzeSicht(Filterergebnis sicht) {
    // A full reset rather than row inserts or removals: any filter may replace the whole set of
    // rows.
    beginResetModel();
    sicht_ = std::move(sicht);
    endResetModel();
}

// Two shapes of view. With Nummern, each table row is an entry of reihe that zeileAn resolves.
// Otherwise the table rows are indices into the list's rows, and the extra row comes directly
// after them. Example: three filtered rows plus a zusatz give file rows 0 to 2, the zusatz at row
// 3, and nullptr from row 4 on.
const Listenzeile* AlarmlistenModell::zeile(int row) const {
    if (!liste_ || row < 0) return nullptr;
    // The cast comes after the negative check, so -1 (no current index) can never wrap to a huge
    // index.
    const auto r = static_cast<std::size_t>(row);
    if (sicht_.art == Filterart::Nummern)
        return r < sicht_.reihe.size() ? &zeileAn(liste_->zeilen, sicht_, sicht_.reihe[r]) : nullptr;
    if (r < sicht_.zeilen.size()) return &liste_->zeilen[sicht_.zeilen[r]];
    if (r == sicht_.zeilen.size() && sicht_.zusatz) return &*sicht_.zusatz;
    return nullptr;
}

// With Nummern, an entry's own flag eigene marks it. Otherwise only the row just past the filtered
// rows counts, and only when a zusatz exists. Example: five filtered rows and a zusatz make row 5
// the extra row.
bool AlarmlistenModell::istZusatz(int row) const {
    if (sicht_.art == Filterart::Nummern)
        return row >= 0 && static_cast<std::size_t>(row) < sicht_.reihe.size() &&
               sicht_.reihe[static_cast<std::size_t>(row)].eigene;
    return sicht_.zusatz && row == static_cast<int>(sicht_.zeilen.size());
}

// Rows the view does not have are dropped without notice, so the result can be shorter than rows.
// The order of rows is kept.
std::vector<const Listenzeile*> AlarmlistenModell::zeilen(const QList<int>& rows) const {
    std::vector<const Listenzeile*> z;
    z.reserve(static_cast<std::size_t>(rows.size()));
    for (const int r : rows)
        if (const Listenzeile* p = zeile(r)) z.push_back(p);
    return z;
}

// Every index below rowCount resolves through zeile in both view shapes, so this vector holds no
// null pointers. Its order is the table's order, which the CSV of shown rows relies on.
std::vector<const Listenzeile*> AlarmlistenModell::alleZeilen() const {
    std::vector<const Listenzeile*> z;
    const int n = rowCount();
    z.reserve(static_cast<std::size_t>(n));
    for (int r = 0; r < n; ++r)
        z.push_back(zeile(r));
    return z;
}

// A flat table: only the invisible root has children. Without a list there are no rows, whatever
// the view holds. Example: five filtered rows plus a zusatz give 6.
int AlarmlistenModell::rowCount(const QModelIndex& eltern) const {
    if (eltern.isValid() || !liste_) return 0;
    if (sicht_.art == Filterart::Nummern) return static_cast<int>(sicht_.reihe.size());
    return static_cast<int>(sicht_.zeilen.size()) + (sicht_.zusatz ? 1 : 0);
}

int AlarmlistenModell::columnCount(const QModelIndex& eltern) const {
    // Spalten is the enum's last value, and so the count of the four columns before it.
    return eltern.isValid() ? 0 : Spalten;
}

QVariant AlarmlistenModell::data(const QModelIndex& index, int rolle) const {
    // A row the model does not have yields an empty variant for every role.
    const Listenzeile* z = zeile(index.row());
    if (!z) return {};
    switch (rolle) {
    case Qt::DisplayRole: return spaltenText(*z, index.column());
    case Qt::ToolTipRole:
        // A long text or reaction is cut in its column.
        if (index.column() == Art) return spaltenText(*z, index.column());
        if (index.column() == Text) return ausUtf8(z->text); // with its line breaks
        return {};
    case Qt::ForegroundRole:
        // Only the address column and the Art column of refused rows get their own colour. Every
        // other cell keeps the palette's text colour.
        if (index.column() == Adresse) return QColor(farbe::Navy);
        if (index.column() == Art && z->abgelehnt) return QColor(farbe::Maroon);
        return {};
    case Qt::FontRole:
        // Extra rows are set apart by italics in the same font and size that the window itself
        // uses.
        if (istZusatz(index.row())) {
            // Not in the file: found by its address or its number.
            QFont f = schrift::msSans(14);
            f.setItalic(true);
            return f;
        }
        return {};
    default: return {};
    }
}

QVariant AlarmlistenModell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const {
    // Only horizontal display text. The vertical header is hidden in baueFenster anyway.
    if (richtung != Qt::Horizontal || rolle != Qt::DisplayRole) return {};
    switch (abschnitt) {
    case Nummer: return QStringLiteral("Nummer");
    case Adresse: return QStringLiteral("Adresse");
    case Art: return QStringLiteral("Art / Reaktion");
    case Text: return QStringLiteral("Text");
    default: return {};
    }
}

// ---------------------------------------------------------------- window

TFormL::TFormL(ProgrammZustand& zustand, Dienste& dienste, QWidget& hauptfenster)
    : QWidget(&hauptfenster, Qt::Window), z_(zustand), dienste_(dienste), hauptfenster_(hauptfenster) {
    // With the main window as parent and the Qt::Window flag, this is a top-level window of its
    // own that Qt deletes together with the main window.
    setObjectName(QStringLiteral("FormL"));
    setWindowTitle(QStringLiteral("Alarmliste"));
    setWindowIcon(programmSymbol());
    gui::setzeFensterfarben(this);
    setFont(schrift::msSans(14));
    baueFenster();
    // This start size holds until the first oeffne, which may replace it by platziere.
    resize(StartBreite, StartHoehe);
}

TFormL::~TFormL() = default;

// Builds, from top to bottom, the filter band, the status row, the table and the button row, and
// wires their signals. The event filters on Edit_Filter, the table and its viewport feed
// eventFilter with Enter, Down, Ctrl+C and resizes.
void TFormL::baueFenster() {
    auto* spalte = new QVBoxLayout(this);
    // Only the bottom gets a margin: the band reaches the window's top and sides.
    spalte->setContentsMargins(0, 0, 0, 8);
    spalte->setSpacing(6);

    // The filter band, silver as the main window's panels.
    QFrame* band = gui::neuesPanel(this, QStringLiteral("Panel_Filter"), farbe::Silber);
    band->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* zeile = new QHBoxLayout(band);
    zeile->setContentsMargins(10, 8, 10, 8);
    Label_Filter = gui::neuesLabel(band, QStringLiteral("Label_Filter"), QStringLiteral("&Filter:"),
                                   schrift::berlin(16), farbe::Teal);
    Edit_Filter = new QLineEdit(band);
    Edit_Filter->setObjectName(QStringLiteral("Edit_Filter"));
    Edit_Filter->setFont(schrift::msSans(17));
    Edit_Filter->setPlaceholderText(QStringLiteral("Nummer, Text oder Adresse (DB2.DBX 312.2, DB18.DBX 38.0)"));
    Edit_Filter->setToolTip(QStringLiteral("Ziffern: Nummern, die so beginnen; Wörter: im Text, "
                                           "groß oder klein; eine Adresse: der Alarm oder das Signal dieses Bits"));
    Edit_Filter->setClearButtonEnabled(true);
    // Lets eventFilter catch Enter, Down and PageDown in the field before the line edit handles
    // them.
    Edit_Filter->installEventFilter(this);
    // With the label's "&F", Alt+F puts the focus into the filter field.
    Label_Filter->setBuddy(Edit_Filter);
    // Reached by its Alt key and the mouse: Tab keeps its round through the window.
    Button_Verlauf = gui::neuerKnopf(band, QStringLiteral("Button_Verlauf"), QStringLiteral("&Verlauf"),
                                     QStringLiteral("die zuletzt umgerechneten Nummern als Filter, die neueste zuerst"),
                                     {0, 0, 90, 30});
    Button_Verlauf->setFocusPolicy(Qt::ClickFocus);
    // Stays disabled until pruefeVerlauf finds at least one number in the history.
    Button_Verlauf->setEnabled(false);
    connect(Button_Verlauf, &QPushButton::clicked, this, &TFormL::Button_VerlaufClick);
    Label_Layout = gui::neuesLabel(band, QStringLiteral("Label_Layout"), QString(), schrift::msSans(14), farbe::Navy,
                                   Qt::AlignRight | Qt::AlignVCenter);
    zeile->addWidget(Label_Filter);
    zeile->addWidget(Edit_Filter, 1);
    zeile->addWidget(Button_Verlauf);
    zeile->addSpacing(12);
    zeile->addWidget(Label_Layout);
    spalte->addWidget(band);

    auto* status = new QHBoxLayout;
    status->setContentsMargins(10, 0, 10, 0);
    Label_Status =
        gui::neuesLabel(this, QStringLiteral("Label_Status"), QStringLiteral(" "), schrift::msSans(14), farbe::Navy);
    Label_Status->setTextFormat(Qt::PlainText); // a path or a typed text is no markup
    Label_Status->setWordWrap(true);
    Balken_Laden = new QProgressBar(this);
    Balken_Laden->setObjectName(QStringLiteral("Balken_Laden"));
    Balken_Laden->setRange(0, 0); // busy: no end known
    Balken_Laden->setTextVisible(false);
    Balken_Laden->setMaximumWidth(160);
    // Hidden until zeigeBeschaeftigt(true) shows it while a read runs.
    Balken_Laden->setVisible(false);
    status->addWidget(Label_Status, 1);
    status->addWidget(Balken_Laden);
    spalte->addLayout(status);

    Tabelle_Alarme = new QTableView(this);
    Tabelle_Alarme->setObjectName(QStringLiteral("Tabelle_Alarme"));
    Tabelle_Alarme->setModel(&modell_);
    Tabelle_Alarme->setSelectionBehavior(QAbstractItemView::SelectRows);
    Tabelle_Alarme->setSelectionMode(QAbstractItemView::ExtendedSelection); // several rows for Ctrl+C
    Tabelle_Alarme->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabelle_Alarme->setAlternatingRowColors(true);
    Tabelle_Alarme->setWordWrap(false);
    Tabelle_Alarme->setTabKeyNavigation(false); // Tab goes on to the buttons
    Tabelle_Alarme->verticalHeader()->setVisible(false);
    // One height for every row: a hundred thousand rows are laid out without measuring each.
    Tabelle_Alarme->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The row height is the window font's line height plus 6 pixels, the same for every row.
    Tabelle_Alarme->verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 6);
    Tabelle_Alarme->horizontalHeader()->setStretchLastSection(true);
    Tabelle_Alarme->horizontalHeader()->setHighlightSections(false);
    Tabelle_Alarme->installEventFilter(this);
    // Resizes of the viewport reach eventFilter, which fits the Art column again.
    Tabelle_Alarme->viewport()->installEventFilter(this);
    // passeArtAn brackets its own width change with setzeArt_. Any other resize of the Art column,
    // such as a drag by the user, sets artVonHand_. Nothing here ever clears that flag, so
    // automatic fitting stops for the rest of this window's life.
    connect(Tabelle_Alarme->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int spalte, int, int) {
        if (spalte == AlarmlistenModell::Art && !setzeArt_) artVonHand_ = true;
    });
    // A double click takes that row, just as Enter does in the table.
    connect(Tabelle_Alarme, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& i) { uebernimm(i.row()); });
    auto* tabelle = new QHBoxLayout;
    tabelle->setContentsMargins(8, 0, 8, 0);
    tabelle->addWidget(Tabelle_Alarme);
    spalte->addLayout(tabelle, 1);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->setContentsMargins(8, 0, 8, 0);
    Button_Csv = gui::neuerKnopf(this, QStringLiteral("Button_Csv"), QStringLiteral("Als &CSV speichern …"),
                                 QStringLiteral("die ganze Liste für die Tabellenkalkulation"), {0, 0, 180, 30});
    Button_Csv->setMinimumSize(180, 30);
    // Stays disabled until fertig has a list.
    Button_Csv->setEnabled(false);
    connect(Button_Csv, &QPushButton::clicked, this, &TFormL::Button_CsvClick);
    Button_Schliessen = gui::neuerKnopf(this, QStringLiteral("Button_Schliessen"), QStringLiteral("&Schließen"),
                                        QStringLiteral("Liste schließen (Esc)"), {0, 0, 120, 30});
    Button_Schliessen->setMinimumSize(120, 30);
    Button_Schliessen->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    connect(Button_Schliessen, &QPushButton::clicked, this, &QWidget::close);
    Button_CsvAngezeigt =
        gui::neuerKnopf(this, QStringLiteral("Button_CsvAngezeigt"), QStringLiteral("&Angezeigte als CSV …"),
                        QStringLiteral("nur die Zeilen, die der Filter zeigt, in ihrer Reihenfolge"), {0, 0, 180, 30});
    Button_CsvAngezeigt->setMinimumSize(180, 30);
    // Reached by click or Alt key only, so the Tab order below leaves it out, as it does
    // Button_Verlauf.
    Button_CsvAngezeigt->setFocusPolicy(Qt::ClickFocus);
    Button_CsvAngezeigt->setEnabled(false);
    connect(Button_CsvAngezeigt, &QPushButton::clicked, this, &TFormL::Button_CsvAngezeigtClick);
    knoepfe->addWidget(Button_Csv);
    knoepfe->addWidget(Button_CsvAngezeigt);
    knoepfe->addStretch(1);
    knoepfe->addWidget(Button_Schliessen);
    spalte->addLayout(knoepfe);

    // Tab goes round filter, table, CSV and close. The two buttons that only take click focus are
    // not on it.
    setTabOrder(Edit_Filter, Tabelle_Alarme);
    setTabOrder(Tabelle_Alarme, Button_Csv);
    setTabOrder(Button_Csv, Button_Schliessen);

    // Escape anywhere in the window goes through close and so through closeEvent.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    Timer_Filter = new QTimer(this);
    Timer_Filter->setObjectName(QStringLiteral("Timer_Filter"));
    // Each text change restarts the single-shot timer, so the filter runs once, 150 ms after the
    // last key. A direct call to wendeFilterAn stops the timer first, so it does not run a second
    // time.
    Timer_Filter->setSingleShot(true);
    Timer_Filter->setInterval(FilterPause);
    connect(Timer_Filter, &QTimer::timeout, this, &TFormL::wendeFilterAn);
    connect(Edit_Filter, &QLineEdit::textChanged, Timer_Filter, qOverload<>(&QTimer::start));
}

bool TFormL::event(QEvent* e) {
    // Each activation checks the history again, since the main window may have added a number
    // meanwhile.
    if (e->type() == QEvent::WindowActivate) pruefeVerlauf();
    if (e->type() == QEvent::WindowActivate && z_.aktiv.wechsel(this)) {
        // The base handling runs first. The list is checked for a change only when
        // z_.aktiv.wechsel(this) returns true.
        const bool ergebnis = QWidget::event(e);
        aktualisiere();
        return ergebnis;
    }
    return QWidget::event(e);
}

void TFormL::showEvent(QShowEvent* e) {
    // Showing the window also refreshes the history button.
    QWidget::showEvent(e);
    pruefeVerlauf();
}

void TFormL::closeEvent(QCloseEvent* e) {
    // Taken before the base handler, so the check reflects the state at the moment of the close
    // request.
    const bool warAktiv = isActiveWindow();
    QWidget::closeEvent(e);
    // A finished list is kept across hiding. An unfinished read is stopped and stand_ is cleared,
    // so nothing counts as listed any more and the next aktualisiere while shown reads again.
    if (!geladen()) {
        // Nobody waits for the read any more: it stops; the next opening reads again.
        leser_.stoppe();
        stand_.reset();
        zeigeBeschaeftigt(false);
    }
    // The main window takes the keys again, as on Windows when an owned
    // window closes; a bare X server would leave no window active.
    if (warAktiv && hauptfenster_.isVisible()) hauptfenster_.activateWindow();
}

bool TFormL::eventFilter(QObject* objekt, QEvent* e) {
    // passeArtAn dereferences liste_, so it runs only once a list exists. The resize is still
    // passed on.
    if (objekt == Tabelle_Alarme->viewport() && e->type() == QEvent::Resize && liste_) passeArtAn();
    if (e->type() != QEvent::KeyPress) return QWidget::eventFilter(objekt, e);
    const int taste = static_cast<QKeyEvent*>(e)->key();
    const bool enter = taste == Qt::Key_Return || taste == Qt::Key_Enter;
    // With no current index the row is -1, and uebernimm ignores it.
    if (objekt == Tabelle_Alarme && enter) {
        uebernimm(Tabelle_Alarme->currentIndex().row());
        return true;
    }
    // The view's own copy would take the current cell only.
    if (objekt == Tabelle_Alarme && static_cast<QKeyEvent*>(e)->matches(QKeySequence::Copy)) {
        kopiere();
        return true;
    }
    if (objekt == Edit_Filter) {
        // Enter in the filter applies a pending filter first, then takes the current row, or row
        // 0. On an empty table row 0 resolves to nothing and no signal is sent.
        if (enter) {
            // What was typed last counts, also within the pause.
            if (Timer_Filter->isActive()) wendeFilterAn();
            const int row = Tabelle_Alarme->currentIndex().isValid() ? Tabelle_Alarme->currentIndex().row() : 0;
            uebernimm(row);
            return true;
        }
        // Down or PageDown moves the focus into the table and makes the first row current if none
        // is. The key is consumed, so the line edit never sees it.
        if (taste == Qt::Key_Down || taste == Qt::Key_PageDown) {
            Tabelle_Alarme->setFocus(Qt::TabFocusReason);
            if (!Tabelle_Alarme->currentIndex().isValid() && modell_.rowCount() > 0)
                Tabelle_Alarme->setCurrentIndex(modell_.index(0, 0));
            return true;
        }
    }
    return QWidget::eventFilter(objekt, e);
}

// ---------------------------------------------------------------- reading

TFormL::Stand TFormL::standInKraft() const {
    // Holds the three things whose change makes the listed data stale: aktualisiere compares them
    // with stand_ through the defaulted ==. The names stay default-constructed under a
    // non-symbolic layout, so a change of names there causes no new read.
    Stand s;
    const ListenQuelle q = listenQuelle(z_.e.Pfad_Fe);
    s.pfad = q.pfad;
    s.layout = listenLayout(z_.e.SIN_Art, z_.struktur);
    // The names count only where the addresses are made of them.
    if (GST_DB2(s.layout).Symbolisch) s.namen = z_.e.SymbolikONE;
    return s;
}

// r holds the frame's margins; listenPlatz works with outer sizes. Example: margins 8, 32, 8, 8
// give rb 16 and rh 40, so 1016 by 600 is asked for. If that is granted, the client area becomes
// 1000 by 560.
void TFormL::platziere(const QMargins& r) {
    const QRect h = hauptfenster_.frameGeometry();
    // The frame the window manager adds (a title bar, borders) comes on top of the client area.
    const int rb = r.left() + r.right(), rh = r.top() + r.bottom();
    const Rechteck p = listenPlatz({h.x(), h.y(), h.width(), h.height()}, freieFlaeche(hauptfenster_), StartBreite + rb,
                                   StartHoehe + rh);
    resize(p.breite - rb, p.hoehe - rh);
    move(p.x, p.y);
}

void TFormL::oeffne(const QString& nummer) {
    // Copied before the flag is cleared, so the check after show still knows this was the first
    // time.
    const bool erstesMal = erstesMal_;
    // Before the first show the window manager has not told its frame: a
    // title bar and borders as large as the usual desktops draw them.
    const QMargins geschaetzt = rahmen(*this, QMargins(8, 32, 8, 8));
    if (erstesMal_) {
        erstesMal_ = false;
        platziere(geschaetzt);
    }
    show();
    raise();
    activateWindow();
    if (erstesMal) {
        const QSize gesetzt = size();
        nachDemRahmen(this, [this, geschaetzt, gesetzt] {
            // Placed again by the real frame, unless the user has taken the window meanwhile.
            const QMargins echt = rahmen(*this, geschaetzt);
            if (echt != geschaetzt && size() == gesetzt) platziere(echt);
        });
    }
    // The filter field gets the focus with its text selected: the old filter stays in force, yet
    // the first key replaces it.
    Edit_Filter->setFocus(Qt::ActiveWindowFocusReason);
    Edit_Filter->selectAll();
    // Consumed by waehleZiel once the read is done, and cleared by fertig if the read fails.
    ziel_ = nummer.trimmed();
    liesNeu();
}

void TFormL::aktualisiere() {
    // A hidden window never reads. An empty stand_, after a stopped read or before the first one,
    // always leads to a read.
    if (!isVisible() || (stand_ && *stand_ == standInKraft())) return;
    liesNeu();
}

void TFormL::liesNeu() {
    const Stand s = standInKraft();
    // stand_ is recorded before the read starts, so an aktualisiere during the read sees this
    // state as in force and does not restart it.
    stand_ = s;
    // The previous read stops before the list and the model are emptied, and both CSV buttons stay
    // disabled until fertig.
    leser_.stoppe();
    liste_.reset();
    modell_.setzeListe(nullptr);
    Button_Csv->setEnabled(false);
    Button_CsvAngezeigt->setEnabled(false);
    Label_Layout->setText(QStringLiteral("Adressen: ") + ausUtf8(layoutName(s.layout)));
    // No file: the hint appears in maroon and nothing is read. stand_ stays set, so activations
    // with the same state do not try again.
    if (s.pfad.empty()) {
        hinweis_ = listenQuelle(z_.e.Pfad_Fe).hinweis;
        faerbe(Label_Status, QPalette::WindowText, farbe::Maroon);
        Label_Status->setText(ausUtf8(hinweis_));
        zeigeBeschaeftigt(false);
        return;
    }
    hinweis_.clear();
    faerbe(Label_Status, QPalette::WindowText, farbe::Navy);
    Label_Status->setText(ausUtf8(ladeZeile(s.pfad)));
    zeigeBeschaeftigt(true);

    leser_.lies(s.pfad, s.layout, s.namen, [this](std::shared_ptr<GeleseneListe> l) { fertig(std::move(l)); });
}

// On an error, liste_ stays empty, so geladen stays false and the CSV buttons stay disabled. On
// success the order matters: passeSpaltenAn needs liste_, the filter is then applied with the
// field's current text, and waehleZiel comes last. It searches the filtered rows and overrides the
// first-row selection.
void TFormL::fertig(std::shared_ptr<GeleseneListe> liste) {
    zeigeBeschaeftigt(false);
    if (!liste->fehler.empty()) {
        ziel_.clear();
        faerbe(Label_Status, QPalette::WindowText, farbe::Maroon);
        Label_Status->setText(ausUtf8(liste->fehler));
        dienste_.meldungen.zeige(this, gui::Meldungen::Art::Fehler, ausUtf8(liste->fehler));
        return;
    }
    liste_ = std::move(liste);
    modell_.setzeListe(liste_);
    passeSpaltenAn();
    Button_Csv->setEnabled(true);
    wendeFilterAn();
    waehleZiel();
}

// The main window's number, where the table shows its row; else the table
// stays as the filter left it.
void TFormL::waehleZiel() {
    // exchange takes the number and clears it in one step, so a target is used at most once.
    const QString nummer = std::exchange(ziel_, QString());
    if (nummer.isEmpty()) return;
    const std::string n = nummer.toStdString();
    for (int r = 0; r < modell_.rowCount(); ++r) {
        const Listenzeile* z = modell_.zeile(r);
        // Only alarm rows match; signal rows are skipped. If no shown row matches, the first row
        // stays current, as wendeFilterAn set it.
        if (z && !z->signal && z->nummer == n) {
            Tabelle_Alarme->setCurrentIndex(modell_.index(r, 0));
            Tabelle_Alarme->scrollTo(modell_.index(r, 0), QAbstractItemView::PositionAtCenter);
            return;
        }
    }
}

// True only after a successful read: false while a read runs, after an error, and while no file is
// set.
bool TFormL::geladen() const {
    return liste_ != nullptr;
}

void TFormL::zeigeBeschaeftigt(bool an) {
    Balken_Laden->setVisible(an);
    if (an)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

// The wider of seven digits and the header, plus the focus margin on both sides and 16 pixels.
int TFormL::nummerBreite() const {
    const QFontMetrics m(Tabelle_Alarme->font());
    return std::max(m.horizontalAdvance(QStringLiteral("0000000")), m.horizontalAdvance(QStringLiteral("Nummer"))) +
           2 * Tabelle_Alarme->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 16;
}

void TFormL::passeSpaltenAn() {
    const QFontMetrics m(Tabelle_Alarme->font());
    const int rand = 2 * Tabelle_Alarme->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 16;
    // The address column fits the wider of a sample address and the longest address in the list.
    Tabelle_Alarme->setColumnWidth(AlarmlistenModell::Nummer, nummerBreite());
    Tabelle_Alarme->setColumnWidth(AlarmlistenModell::Adresse,
                                   std::max(m.horizontalAdvance(QStringLiteral("DB18.DBX 000.0")),
                                            m.horizontalAdvance(ausUtf8(liste_->laengsteAdresse))) +
                                       rand);
    passeArtAn();
}

// The reactions whole where the window has room for them, but at most half of
// what number and address leave: the text keeps the rest. Again with every
// change of the window's size, until the user sets the column's width.
void TFormL::passeArtAn() {
    // Once the user has set the width, it is never changed again.
    if (artVonHand_) return;
    const QFontMetrics m(Tabelle_Alarme->font());
    const int rand = 2 * Tabelle_Alarme->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 16;
    // Example: a viewport of 900 with number 80 and address 140 leaves rest 680, so the cap is
    // 340. A longest reaction needing 270 with rand gets 270; one needing 400 gets 340.
    const int rest = Tabelle_Alarme->viewport()->width() - Tabelle_Alarme->columnWidth(AlarmlistenModell::Nummer) -
                     Tabelle_Alarme->columnWidth(AlarmlistenModell::Adresse);
    // setColumnWidth emits sectionResized at once. The flag tells the handler in baueFenster that
    // this change is not the user's.
    setzeArt_ = true;
    Tabelle_Alarme->setColumnWidth(AlarmlistenModell::Art,
                                   std::min(m.horizontalAdvance(ausUtf8(liste_->laengsteArt)) + rand, rest / 2));
    setzeArt_ = false;
}

// ---------------------------------------------------------------- filter

void TFormL::wendeFilterAn() {
    // Stopped first, so a direct call from Enter, the history button or fertig is not followed by
    // a second run after the pause.
    Timer_Filter->stop();
    // Without a list, typing only records the text. fertig applies it once the read is done.
    if (!liste_) return;
    const std::string eingabe = Edit_Filter->text().toStdString();
    Filterergebnis f = liste_->filter->filtere(liste_->zeilen, eingabe);
    // The status line and the signal flag are both taken from f before it is moved into the model.
    const std::string zeile = listenZeile(liste_->pfad, liste_->zeilen, eingabe, f);
    const bool signal = f.zusatz && f.zusatz->signal;
    modell_.setzeSicht(std::move(f));
    faerbe(Label_Status, QPalette::WindowText, farbe::Navy);
    Label_Status->setText(ausUtf8(zeile));
    // A signal's name is longer than a number.
    if (signal)
        Tabelle_Alarme->resizeColumnToContents(AlarmlistenModell::Nummer);
    else
        Tabelle_Alarme->setColumnWidth(AlarmlistenModell::Nummer, nummerBreite());
    // After each filter the first row becomes current, so Enter in the field takes it.
    if (modell_.rowCount() > 0) Tabelle_Alarme->setCurrentIndex(modell_.index(0, 0));
    // The shown rows only differ from the whole list when a filter is active.
    Button_CsvAngezeigt->setEnabled(modell_.sichtArt() != Filterart::Alle);
}

// ---------------------------------------------------------------- Verlauf

void TFormL::pruefeVerlauf() {
    // Called on show, on activation, on a click and after each choice, because the main window
    // fills the history.
    Button_Verlauf->setEnabled(!z_.e.verlauf.empty());
}

void TFormL::Button_VerlaufClick() {
    // The button is refreshed first. setText below also starts the timer, but the direct call to
    // wendeFilterAn stops it again.
    pruefeVerlauf();
    if (z_.e.verlauf.empty()) return;
    QStringList nummern;
    for (const Verlaufseintrag& v : z_.e.verlauf)
        nummern << ausUtf8(v.nummer);
    Edit_Filter->setText(nummern.join(QLatin1Char(' ')));
    wendeFilterAn();
    Edit_Filter->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------- Ctrl+C

void TFormL::kopiere() {
    // With whole-row selection each selected row yields one index. With nothing selected, the
    // current row is used if there is one.
    const QItemSelectionModel* auswahl = Tabelle_Alarme->selectionModel();
    QList<int> rows;
    for (const QModelIndex& i : auswahl->selectedRows())
        rows << i.row();
    if (rows.isEmpty() && Tabelle_Alarme->currentIndex().isValid()) rows << Tabelle_Alarme->currentIndex().row();
    if (rows.isEmpty()) return;
    std::sort(rows.begin(), rows.end()); // in table order, however they were picked
    QGuiApplication::clipboard()->setText(ausUtf8(alsTabText(modell_.zeilen(rows))));
    faerbe(Label_Status, QPalette::WindowText, farbe::Gruen);
    // The status line counts the rows asked for. Rows outside the view would be left out of the
    // copied text but still counted.
    Label_Status->setText(rows.size() == 1 ? QStringLiteral("1 Zeile in der Zwischenablage")
                                           : QStringLiteral("%1 Zeilen in der Zwischenablage").arg(rows.size()));
}

// ---------------------------------------------------------------- Enter

void TFormL::uebernimm(int row) {
    // Rows the model does not have are ignored. Signal rows emit their kind and element, alarm
    // rows their number and address as listed.
    const Listenzeile* z = modell_.zeile(row);
    if (!z) return;
    const Listenzeile kopie = *z; // the main window's steps may run a box's event loop
    const bool safety = z_.e.SIN_Art == ArtSafety;
    if (kopie.signal)
        Q_EMIT signalGewaehlt(kopie.signal->art, kopie.signal->element);
    else
        Q_EMIT alarmGewaehlt(ausUtf8(kopie.nummer), ausUtf8(kopie.adresse));
    faerbe(Label_Status, QPalette::WindowText, farbe::Gruen);
    Label_Status->setText(ausUtf8(uebernahmeZeile(kopie, safety)));
    pruefeVerlauf(); // the main window has noted the number
}

// ---------------------------------------------------------------- CSV

void TFormL::Button_CsvClick() {
    // The whole file's list with its own layout and names, whatever the filter shows.
    if (!liste_) return;
    speichereCsv(QStringLiteral("Alarmliste als CSV speichern"), QStringLiteral("Alarmliste.csv"),
                 [this](const std::function<void(std::string_view)>& schreibe) {
                     schreibeCsv(liste_->liste, GST_DB2(liste_->layout), liste_->namen, schreibe);
                 });
}

void TFormL::Button_CsvAngezeigtClick() {
    if (!liste_) return;
    // Captured by reference: speichereCsv calls the content function before it returns, so the
    // vector is still alive.
    const std::vector<const Listenzeile*> zeilen = modell_.alleZeilen();
    speichereCsv(QStringLiteral("Angezeigte Alarme als CSV speichern"), QStringLiteral("Alarmliste Auswahl.csv"),
                 [&zeilen](const std::function<void(std::string_view)>& schreibe) { schreibeCsv(zeilen, schreibe); });
}

void TFormL::speichereCsv(const QString& titel, const QString& name,
                          const std::function<void(const std::function<void(std::string_view)>&)>& inhalt) {
    // The folder is that of the last saved CSV, else that of the alarm file, and the suggested
    // name is joined to it.
    const QString ordner =
        !letzteCsv_.isEmpty() ? QFileInfo(letzteCsv_).absolutePath() : QFileInfo(ausUtf8(liste_->pfad)).absolutePath();
    const QString pfad = dienste_.dateidialoge.speichereDatei(this, titel, QDir(ordner).filePath(name),
                                                              QStringLiteral("CSV-Dateien|*.csv|Alle Dateien|*.*"),
                                                              QStringLiteral("csv"));
    // A cancelled dialog gives an empty path: nothing is written, and the status line stays as it
    // was.
    if (pfad.isEmpty()) return;
    std::string csv;
    // The whole CSV is built in memory and then written in one atomic step. Any nonzero result
    // shows the error box, and only a successful write updates letzteCsv_ and the status line.
    inhalt([&csv](std::string_view s) { csv.append(s); });
    const std::string ziel = pfad.toStdString();
    if (platform::schreibeDateiAtomar(ziel, csv) != 0) {
        // The general error report's text for a file that cannot be written.
        dienste_.meldungen.zeige(this, gui::Meldungen::Art::Fehler,
                                 QStringLiteral("In ") + pfad + QStringLiteral(" kann nicht geschrieben werden"));
        return;
    }
    letzteCsv_ = pfad;
    faerbe(Label_Status, QPalette::WindowText, farbe::Gruen);
    Label_Status->setText(QStringLiteral("Gespeichert: ") + pfad);
}

} // namespace quabit
