// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "quabit/fenster/Unit_Einstellungen.h"

#include "quabit/update/Update.h"

#include "gui/Aussehen.h"
#include "gui/Bausteine.h"
#include "gui/Farben.h"
#include "gui/Schriften.h"
#include "gui/Text.h"
#include "quabit/Dienste.h"
#include "quabit/ablauf/Ablauf.h"
#include "quabit/ablauf/InfoTexte.h"
#include "quabit/fenster/Fensterrahmen.h"
#include "quabit/fenster/Symbole.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace quabit {

using gui::ausCp1252;
using gui::ausUtf8;
using gui::faerbe;
using gui::neueCheckBox;
using gui::neuerKnopf;
using gui::neuerSpeedButton;
using gui::neuesLabel;
using gui::neuesPanel;

namespace {

// Tells the user that a path would be stored but Quabit.ini cannot hold it.
void meldeUnspeicherbar(gui::Meldungen& meldungen, QWidget* eltern, const std::string& pfad) {
    // Shows an info box over eltern with the text PfadNichtSpeicherbarText builds for pfad,
    // converted from UTF-8.
    meldungen.zeige(eltern, gui::Meldungen::Art::Info, ausUtf8(PfadNichtSpeicherbarText(pfad)));
}

// The chosen path in the form Quabit.ini can hold (on Windows perhaps its
// short form), else as chosen: the file serves this run either way.
std::string gewaehlterPfad(const QString& pfad, bool& speicherbar) {
    const std::string gewaehlt = pfad.toStdString();
    // speicherbarerPfad gives no value when no storable form exists; then speicherbar turns false
    // and the chosen path itself is returned, so the caller always gets a usable path.
    const std::optional<std::string> form = speicherbarerPfad(gewaehlt);
    speicherbar = form.has_value();
    return form.value_or(gewaehlt);
}

// The URLs of a drag, local ones as paths in the form the open dialog gives.
std::vector<Abgelegt> abgelegt(const QMimeData& daten) {
    std::vector<Abgelegt> v;
    // A drag without URLs yields an empty vector, which ablageDenkbar and entscheideAblage receive
    // as it is.
    if (!daten.hasUrls()) return v;
    for (const QUrl& url : daten.urls()) {
        Abgelegt a;
        // Local files get native separators (backslashes on Windows) and a folder flag from
        // QFileInfo; any other URL keeps its text form, and its ordner field stays at its default.
        a.lokal = url.isLocalFile();
        if (a.lokal) {
            const QString pfad = url.toLocalFile();
            a.pfad = QDir::toNativeSeparators(pfad).toStdString();
            a.ordner = QFileInfo(pfad).isDir();
        } else {
            // RemovePassword keeps a password given in the URL (user:pw@host) out of the text that
            // may later appear in a box.
            a.pfad = url.toString(QUrl::RemovePassword).toStdString();
        }
        v.push_back(std::move(a));
    }
    return v;
}

// The boxes of the thirteen symbol names, in the order of SymbolNamen.
struct SymbolBox {
    const char* name;
    const char* hinweis;
    int x, y, breite;
};
// Entry i pairs with SymbolNamen[i], whose field pointer zeigeSymbolik and symbolikAusBoxen use
// for box i; reordering one table without the other writes the values into the wrong fields.
const SymbolBox kSymbolBoxen[SymbolNamen.size()] = {
    {"Edit_DB", "Symbolik DB", 40, 22, 110},
    {"Edit_Kanal", "Symbolik für Kanal", 100, 50, 100},
    {"Edit_Achse", "Symbolik für Achse", 100, 75, 100},
    {"Edit_User", "Symbolik für Userbereich", 100, 102, 100},
    {"Edit_VS", "Symbolik für Kanal Vorschub-Halt", 240, 50, 110},
    {"Edit_VSES", "Symbolik für Kanal Vorschub-Halt und Einlesesperre", 240, 75, 110},
    {"Edit_ES", "Symbolik für Kanal Einlesesperre", 240, 100, 110},
    {"Edit_ST", "Symbolik für Kanal NC-Start Sperre", 240, 125, 110},
    {"Edit_GEO1", "Symbolik für Vorschub-Halt GEO-Achse 1", 400, 50, 110},
    {"Edit_GEO2", "Symbolik für Vorschub-Halt GEO-Achse 2", 400, 75, 110},
    {"Edit_GEO3", "Symbolik für Vorschub-Halt GEO-Achse 3", 400, 100, 110},
    {"Edit_AchsVS", "Symbolik für Vorschub-Halt Achse ", 400, 125, 110},
    {"Edit_UserFe", "Symbolik für Userfehler-/Meldungen", 530, 100, 110},
};

} // namespace

// The settings operations' window steps, bound to this window's controls.
class TFormE::Anzeige : public EinstellungenAnzeige {
public:
    // Holds the window by reference; it is created in TFormE's constructor and deleted in its
    // destructor.
    explicit Anzeige(TFormE& f) : f_(f) {}
    void zeigePositionSpeichern(bool an) override { f_.CheckBox_saveP->setChecked(an); }
    void zeigePfade(const Einstellungen& e) override {
        // In full: only a chosen path is shortened. A hand-edited value longer
        // than any path the system opens is cut, as its whole would freeze the window.
        constexpr std::size_t PfadMax = 4096;
        // A nonzero flag counts as ticked. setChecked fires the toggled handlers, which write the
        // flag back as exactly 0 or 1 and may show the box about an unstorable path.
        f_.CheckBox_Pfad_Fe->setChecked(e.DB2_save != 0);
        f_.Label_Pfad_Fe->setText(ausUtf8(kuerzeZitat(e.Pfad_Fe, PfadMax)));
        f_.CheckBox_Pfad_Sf->setChecked(e.DB18_save != 0);
        f_.Label_Pfad_Sf->setText(ausUtf8(kuerzeZitat(e.Pfad_Sf, PfadMax)));
    }
    // Hands the values to TFormE::zeigeSymbolik, which fills the thirteen edit boxes.
    void zeigeSymbolik(const SymbolikONE& s) override { f_.zeigeSymbolik(s); }
    void meldung(const std::string& text) override {
        // Boxes go over the main window, since this window can still be hidden while the start-up
        // read runs.
        f_.dienste_.meldungen.zeige(&f_.hauptfenster_, gui::Meldungen::Art::Info, ausUtf8(text));
    }

private:
    TFormE& f_;
};

// Title and filter are passed unchanged to dateidialoge.oeffneDatei; the filter lists description
// and pattern pairs, each separated by '|'.
const QString TFormE::OpenDialogTitel = QStringLiteral("Quabit to Bit Fehlertextdatei laden");
const QString TFormE::OpenDialogFilter =
    QStringLiteral("SIN COM-Dateien|*.COM|SIN SPF-Unterprogramme|*.SPF|Textdateien|*.TXT|TS-Alarmtexte|*.ts|"
                   "Alle Dateien|*.*");

// Builds no controls: it only makes a frameless top-level window without a Qt parent, keeping the
// main window by reference. anzeige_ exists from here on, but its steps reach controls only after
// baue.
TFormE::TFormE(ProgrammZustand& zustand, Dienste& dienste, QWidget& hauptfenster)
    : QWidget(nullptr), z_(zustand), dienste_(dienste), hauptfenster_(hauptfenster), anzeige_(new Anzeige(*this)) {
    setObjectName(QStringLiteral("FormE"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowIcon(programmSymbol());
    gui::setzeFensterfarben(this); // the button face behind it, whatever the desktop's theme
    setAutoFillBackground(true);
    setFont(schrift::tahoma(11));
    // The starting size that ordne lays out from until oeffneUeber or the user resizes the window.
    resize(800, 500);
}

// The controls are built at their first use (the main window's first
// activation at the latest), not at creation: the main window then appears
// without waiting for a window nobody sees yet.
void TFormE::baue() {
    // PanelE_oben is the first control baueFenster creates, so a non-null value means everything
    // is built; every later call returns at once.
    if (PanelE_oben) return;
    baueFenster();
    // Needed here because a resizeEvent that arrives before the build leaves ordne with nothing to
    // place.
    ordne();
}

TFormE::~TFormE() {
    // anzeige_ has no Qt parent, so it is deleted by hand; the controls are children of this
    // window and are destroyed with it.
    delete anzeige_;
}

EinstellungenAnzeige& TFormE::anzeige() {
    // Built first so that the Anzeige steps find the checkboxes, labels and edit boxes they write
    // to.
    baue();
    return *anzeige_;
}

void TFormE::baueFenster() {
    // The frame: a title strip at the top, a button column on the left and an info line at the
    // bottom. ordne sizes the panels, while the buttons keep fixed positions inside the left
    // panel.
    PanelE_oben = neuesPanel(this, QStringLiteral("PanelE_oben"), farbe::Silber);
    Label_Name = neuesLabel(PanelE_oben, QStringLiteral("Label_Name"), QStringLiteral("Quabit - Einstellungen"),
                            schrift::bauhaus(33), farbe::Teal, Qt::AlignCenter);

    PanelE_links = neuesPanel(this, QStringLiteral("PanelE_links"), farbe::Silber);
    ButtonE_Info =
        neuerKnopf(PanelE_links, QStringLiteral("ButtonE_Info"), QStringLiteral("Info"), {}, {14, 48, 120, 30});
    ButtonE_Einstellungen = neuerKnopf(PanelE_links, QStringLiteral("ButtonE_Einstellungen"),
                                       QStringLiteral("Einstellungen"), {}, {14, 84, 120, 30});
    Button_Vpruefen = neuerKnopf(PanelE_links, QStringLiteral("Button_Vprüfen"), QStringLiteral("prüfe neue Version"),
                                 {}, {14, 198, 120, 30});
    Button_Vsave = neuerKnopf(PanelE_links, QStringLiteral("Button_Vsave"), QStringLiteral("Version speichern"), {},
                              {14, 234, 120, 30});
    // Starts disabled; the update code reaches this button through updateWidgets.
    Button_Vsave->setEnabled(false);
    Button_HP =
        neuerKnopf(PanelE_links, QStringLiteral("Button_HP"), QStringLiteral("Homepage"), {}, {14, 286, 120, 30});
    ButtonE_Ende =
        neuerKnopf(PanelE_links, QStringLiteral("ButtonE_Ende"), QStringLiteral("schliessen"), {}, {14, 354, 120, 30});
    connect(ButtonE_Info, &QPushButton::clicked, this, &TFormE::ButtonE_InfoClick);
    connect(ButtonE_Einstellungen, &QPushButton::clicked, this, &TFormE::ButtonE_EinstellungenClick);
    connect(ButtonE_Ende, &QPushButton::clicked, this, &TFormE::ButtonE_EndeClick);
    connect(Button_Vpruefen, &QPushButton::clicked, this, &TFormE::Button_VpruefenClick);
    connect(Button_Vsave, &QPushButton::clicked, this, &TFormE::Button_VsaveClick);
    connect(Button_HP, &QPushButton::clicked, this, &TFormE::Button_HPClick);

    PanelE_unten = neuesPanel(this, QStringLiteral("PanelE_unten"), farbe::Silber);
    LabelE_Infotext = new QLabel(QStringLiteral("InfoText"), PanelE_unten);
    LabelE_Infotext->setObjectName(QStringLiteral("LabelE_Infotext"));
    LabelE_Infotext->setFont(schrift::tahoma(14));
    LabelE_Infotext->setAlignment(Qt::AlignCenter);

    // Both content panels sit in the same area; baueInfo hides its own panel at the end, so the
    // settings panel is the one left showing.
    baueEinstellungen();
    baueInfo();
}

void TFormE::baueEinstellungen() {
    // The button colour of the palette set in the constructor, so this panel matches the window
    // face.
    PanelE_Einstellungen = neuesPanel(this, QStringLiteral("PanelE_Einstellungen"), palette().color(QPalette::Button));
    QWidget* p = PanelE_Einstellungen;
    PanelEE_oben = neuesPanel(p, QStringLiteral("PanelEE_oben"), farbe::Himmelblau);
    LabelEE_oben = neuesLabel(PanelEE_oben, QStringLiteral("LabelEE_oben"), QStringLiteral("Einstellungen"),
                              schrift::bauhaus(24), farbe::Teal, Qt::AlignCenter);

    const QString dateiLaden = QStringLiteral("Datei laden");
    const QString zeigerLoeschen = QStringLiteral("Datenzeiger löschen");
    const QString zeigerHinweis = QStringLiteral("Dateizeiger löschen");
    CheckBox_Pfad_Fe = neueCheckBox(p, QStringLiteral("CheckBox_Pfad_Fe"),
                                    QStringLiteral("  Laden der letzten Datei  *.COM beim Start "), 21, 71);
    auto* sb4 = neuerSpeedButton(p, QStringLiteral("SpeedButton4"), dateiLaden,
                                 QStringLiteral("Fehler und Meldungsdatei laden"), {300, 71, 113, 22}, farbe::Navy);
    auto* sb3 = neuerSpeedButton(p, QStringLiteral("SpeedButton3"), zeigerLoeschen, zeigerHinweis, {450, 71, 113, 22},
                                 farbe::Maroon);
    neuesLabel(p, QStringLiteral("Label2"), QStringLiteral("Pfad *.COM-Datei"), 21, 100);
    // "C:\" stays shown until zeigePfade or a chosen file replaces it.
    Label_Pfad_Fe = new QLabel(QStringLiteral("C:\\"), p);
    Label_Pfad_Fe->setObjectName(QStringLiteral("Label_Pfad_Fe"));
    Label_Pfad_Fe->setGeometry(130, 100, 500, 16);
    CheckBox_Pfad_Sf = neueCheckBox(p, QStringLiteral("CheckBox_Pfad_Sf"),
                                    QStringLiteral("  Laden der letzten Safe.spf beim Start "), 21, 124);
    auto* sb5 = neuerSpeedButton(p, QStringLiteral("SpeedButton5"), dateiLaden, QStringLiteral("Safe.spf Datei laden"),
                                 {300, 118, 113, 22}, farbe::Navy);
    auto* sb6 = neuerSpeedButton(p, QStringLiteral("SpeedButton6"), zeigerLoeschen, zeigerHinweis, {450, 118, 113, 22},
                                 farbe::Maroon);
    neuesLabel(p, QStringLiteral("Label3"), QStringLiteral("Pfad SAVE.SPF-Datei"), 21, 153);
    Label_Pfad_Sf = new QLabel(QStringLiteral("C:\\"), p);
    Label_Pfad_Sf->setObjectName(QStringLiteral("Label_Pfad_Sf"));
    Label_Pfad_Sf->setGeometry(130, 153, 500, 16);
    // Both path labels get a cream background and accept drops; their drag events come to this
    // window's eventFilter, not to the labels.
    for (QLabel* l : {Label_Pfad_Fe, Label_Pfad_Sf}) {
        l->setAutoFillBackground(true);
        faerbe(l, QPalette::Window, farbe::Creme);
        // A file dropped on the field is chosen as "Datei laden" chooses it.
        l->setAcceptDrops(true);
        l->installEventFilter(this);
    }
    auto* frg = neuerSpeedButton(p, QStringLiteral("SpeedButton_FRG"), QStringLiteral("Symbolik SIN ONE ändern"),
                                 QStringLiteral("Freigabe Symbolik ändern"), {8, 173, 148, 22}, farbe::Navy);

    // Holds the labels and the thirteen edit boxes. It starts enabled and visible; sperreBeimStart
    // and SpeedButton_FRG later switch it.
    GroupBoxE_Symb = new QGroupBox(QStringLiteral(" SIN ONE Symbolik"), p);
    GroupBoxE_Symb->setObjectName(QStringLiteral("GroupBoxE_Symb"));
    GroupBoxE_Symb->setGeometry(6, 198, 651, 159);
    GroupBoxE_Symb->setFlat(true);
    GroupBoxE_Symb->setAutoFillBackground(true);
    faerbe(GroupBoxE_Symb, QPalette::Window, farbe::Silber);
    QWidget* g = GroupBoxE_Symb;
    struct Beschriftung {
        const char* name;
        const char* text;
        int x, y;
    };
    // Each label is placed 2 px below the y given here; "Bereich Kanal", for example, lands at
    // 15,52 beside its edit box at 100,50.
    static const Beschriftung beschriftungen[] = {
        {"LabelE_DB", "DB", 15, 20},
        {"LabelE_Kanal", "Bereich Kanal", 15, 50},
        {"LabelE_Achse", "Bereich Achse", 15, 75},
        {"LabelE_User", "Bereich User", 15, 100},
        {"LabelE_Kanalreaktion", "Kanalreaktion", 265, 22},
        {"LabelE_VS", "VS", 210, 50},
        {"LabelE_VSES", "VSES", 210, 75},
        {"LabelE_ES", "ES", 210, 100},
        {"LabelE_ST", "ST", 210, 125},
        {"LabelE_Achsreaktion", "Achsreaktion", 413, 23},
        {"LabelE_GEO1", "GEO1", 355, 50},
        {"LabelE_GEO2", "GEO2", 355, 75},
        {"LabelE_GEO3", "GEO3", 355, 100},
        {"LabelE_AchsVS", "Achse", 355, 125},
        {"LabelE_UserFe", "User", 533, 23},
    };
    for (const Beschriftung& b : beschriftungen)
        neuesLabel(g, QString::fromUtf8(b.name), QString::fromUtf8(b.text), b.x, b.y + 2);
    // Box i is built from kSymbolBoxen[i] and stored in symbolBoxen_[i]. zeigeSymbolik and
    // symbolikAusBoxen use the same index.
    for (int i = 0; i < 13; ++i) {
        const SymbolBox& s = kSymbolBoxen[i];
        auto* e = new QLineEdit(g);
        e->setObjectName(QString::fromUtf8(s.name));
        e->setToolTip(QString::fromUtf8(s.hinweis));
        e->setGeometry(s.x, s.y, s.breite, 19);
        symbolBoxen_[i] = e;
    }
    auto* laden = neuerSpeedButton(g, QStringLiteral("SpeedButton_ONEladen"), QStringLiteral("laden"),
                                   QStringLiteral("Symbolik neu laden"), {15, 130, 60, 22}, Qt::black);
    auto* label24 = new QLabel(QStringLiteral("Symbolik"), g);
    label24->setObjectName(QStringLiteral("Label24"));
    label24->setGeometry(75, 131, 65, 20);
    label24->setAlignment(Qt::AlignCenter);
    faerbe(label24, QPalette::WindowText, farbe::Navy);
    auto* speichern = neuerSpeedButton(g, QStringLiteral("SpeedButton_ONEsave"), QStringLiteral("speichern"),
                                       QStringLiteral("Symbolik speichern"), {140, 130, 60, 22}, Qt::black);

    // Sits on the settings panel below the symbol group, not inside it, so hiding the group leaves
    // this box in place.
    CheckBox_saveP = neueCheckBox(p, QStringLiteral("CheckBox_saveP"),
                                  QStringLiteral(" Fensterposition nach beenden speichern"), 21, 380);

    // The boxes' handlers also run when a program step ticks them, as the start-up read relies on.
    connect(CheckBox_Pfad_Fe, &QCheckBox::toggled, this, &TFormE::CheckBox_Pfad_FeClick);
    connect(CheckBox_Pfad_Sf, &QCheckBox::toggled, this, &TFormE::CheckBox_Pfad_SfClick);
    connect(CheckBox_saveP, &QCheckBox::toggled, this, &TFormE::CheckBox_savePClick);
    connect(sb4, &QPushButton::clicked, this, &TFormE::SpeedButton4Click);
    connect(sb5, &QPushButton::clicked, this, &TFormE::SpeedButton5Click);
    connect(sb3, &QPushButton::clicked, this, &TFormE::SpeedButton3Click);
    connect(sb6, &QPushButton::clicked, this, &TFormE::SpeedButton6Click);
    connect(frg, &QPushButton::clicked, this, &TFormE::SpeedButton_FRGClick);
    connect(laden, &QPushButton::clicked, this, &TFormE::SpeedButton_ONEladenClick);
    connect(speichern, &QPushButton::clicked, this, &TFormE::SpeedButton_ONEsaveClick);
}

void TFormE::baueInfo() {
    PanelE_Info = neuesPanel(this, QStringLiteral("PanelE_Info"), palette().color(QPalette::Button));
    QWidget* p = PanelE_Info;
    PanelEI_oben = neuesPanel(p, QStringLiteral("PanelEI_oben"), farbe::Himmelblau);
    LabelEI_oben = neuesLabel(PanelEI_oben, QStringLiteral("LabelEI_oben"), QStringLiteral("Info"),
                              schrift::bauhaus(24), farbe::Teal, Qt::AlignCenter);

    RadioGroup1 = new QGroupBox(QStringLiteral("  Info "), p);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto* reihe = new QHBoxLayout(RadioGroup1);
    reihe->setContentsMargins(12, 0, 4, 0);
    // Ids 0 and 1 follow the entries. idClicked fires only for clicks, so FormActivate calls
    // RadioGroup1Click itself after setChecked.
    infoKnoepfe_ = new QButtonGroup(this);
    const QString eintraege[2] = {QStringLiteral("Versionsübersicht"), QStringLiteral("Allgemeine Info's")};
    for (int i = 0; i < 2; ++i) {
        auto* r = new QRadioButton(eintraege[i], RadioGroup1);
        r->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
        r->setFocusPolicy(Qt::ClickFocus);
        infoKnoepfe_->addButton(r, i);
        reihe->addWidget(r, 1);
    }
    reihe->addStretch(1); // three columns, two entries
    // Id 0 checked at build matches the visibility set below: the version group shows and the
    // general group is hidden.
    infoKnoepfe_->button(0)->setChecked(true);
    connect(infoKnoepfe_, &QButtonGroup::idClicked, this, &TFormE::RadioGroup1Click);

    const QColor knopfFarbe = palette().color(QPalette::Button);
    GroupBox_EVersionsuebersicht = new QGroupBox(QStringLiteral(" Übersicht "), p);
    GroupBox_EVersionsuebersicht->setObjectName(QStringLiteral("GroupBox_EVersionsübersicht"));
    Memo_Version = new QPlainTextEdit(GroupBox_EVersionsuebersicht);
    Memo_Version->setObjectName(QStringLiteral("Memo_Version"));
    Memo_Version->setFont(schrift::msSans(12));
    Memo_Version->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo_Version->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo_Version->setPlainText(QString::fromUtf8(VersionsUebersicht));

    GroupBoxE_Allgemeines = new QGroupBox(QStringLiteral(" Info "), p);
    GroupBoxE_Allgemeines->setObjectName(QStringLiteral("GroupBoxE_Allgemeines"));
    Memo_Allgemeines = new QTextEdit(GroupBoxE_Allgemeines);
    Memo_Allgemeines->setObjectName(QStringLiteral("Memo_Allgemeines"));
    Memo_Allgemeines->setPlainText(QString::fromUtf8(AllgemeineInfo));
    // Selecting everything makes the centring apply to every paragraph; moving the cursor to the
    // start then drops the selection and scrolls back to the top.
    Memo_Allgemeines->selectAll();
    Memo_Allgemeines->setAlignment(Qt::AlignCenter);
    Memo_Allgemeines->moveCursor(QTextCursor::Start);
    for (QGroupBox* gb : {GroupBox_EVersionsuebersicht, GroupBoxE_Allgemeines}) {
        auto* spalte = new QVBoxLayout(gb);
        spalte->setContentsMargins(6, 4, 6, 6);
        // Each group holds its text in a vertical layout, so the text follows the size that ordne
        // gives the group.
        spalte->addWidget(gb == GroupBoxE_Allgemeines ? static_cast<QWidget*>(Memo_Allgemeines) : Memo_Version);
    }
    // Both texts have no frame, take focus only on a click, and use the button colour as
    // background so they blend into the panel.
    for (QFrame* memo : {static_cast<QFrame*>(Memo_Version), static_cast<QFrame*>(Memo_Allgemeines)}) {
        memo->setFrameStyle(QFrame::NoFrame);
        memo->setFocusPolicy(Qt::ClickFocus);
        faerbe(memo, QPalette::Base, knopfFarbe);
    }
    GroupBoxE_Allgemeines->setVisible(false);
    PanelE_Info->setVisible(false);
}

void TFormE::ordne() {
    // Guards the resize events that arrive before baue, the first one coming from the
    // constructor's resize.
    if (!PanelE_oben) return;
    const int w = width(), h = height();
    PanelE_oben->setGeometry(0, 0, w, 41);
    Label_Name->setGeometry(0, 0, w, 41);
    PanelE_links->setGeometry(0, 41, 140, h - 81);
    PanelE_unten->setGeometry(0, h - 40, w, 40);
    LabelE_Infotext->setGeometry(0, 0, w, 40);
    const int cw = w - 140, ch = h - 81;
    for (QFrame* p : {PanelE_Einstellungen, PanelE_Info})
        p->setGeometry(140, 41, cw, ch);
    for (QFrame* p : {PanelEE_oben, PanelEI_oben})
        p->setGeometry(0, 0, cw, 41);
    LabelEE_oben->setGeometry(0, 0, cw, 41);
    LabelEI_oben->setGeometry(0, 0, cw, 41);
    RadioGroup1->setGeometry(0, 41, cw, 35);
    for (QGroupBox* gb : {GroupBox_EVersionsuebersicht, GroupBoxE_Allgemeines})
        gb->setGeometry(4, 78, cw - 8, ch - 82);
}

void TFormE::setVisible(bool sichtbar) {
    // Showing builds the controls first; hiding never builds them.
    if (sichtbar) baue();
    QWidget::setVisible(sichtbar);
}

void TFormE::resizeEvent(QResizeEvent* e) {
    // The base handles the event first; ordne then fits the panels to the new width and height.
    QWidget::resizeEvent(e);
    ordne();
}

bool TFormE::event(QEvent* e) {
    // Only when aktiv.wechsel(this) returns true on a WindowActivate: the base handles the event,
    // then FormActivate runs, and the base's result is still returned.
    if (e->type() == QEvent::WindowActivate && z_.aktiv.wechsel(this)) {
        const bool ergebnis = QWidget::event(e);
        FormActivate();
        return ergebnis;
    }
    return QWidget::event(e);
}

void TFormE::sperreBeimStart() {
    baue();
    // Off and hidden together; SpeedButton_FRG later flips both at once.
    GroupBoxE_Symb->setEnabled(false);
    GroupBoxE_Symb->setVisible(false);
    Button_Vsave->setEnabled(false);
}

void TFormE::oeffneUeber(int links, int oben, int breite) {
    baue();
    // Over the main window, moved into the screen's free area where it would leave it.
    const Rechteck r = imSchirm({links, oben, breite, height()}, freieFlaeche(hauptfenster_));
    // The rectangle comes back from imSchirm and can differ from the request; the requested height
    // is the window's current height.
    move(r.x, r.y);
    resize(r.breite, r.hoehe);
    // Always opens on the settings panel, whatever panel was shown last.
    PanelE_Einstellungen->setVisible(true);
    PanelE_Info->setVisible(false);
    LabelE_Infotext->setText(QStringLiteral("Allgemeine Infomationen zum Tool"));
    show();
    raise();
    activateWindow();
}

// 1 shows the info panel and 2 the settings panel; any other number leaves both hidden.
void TFormE::PanelZeigen(int nummer) {
    baue();
    PanelE_Info->setVisible(false);
    PanelE_Einstellungen->setVisible(false);
    if (nummer == 1) PanelE_Info->setVisible(true);
    if (nummer == 2) PanelE_Einstellungen->setVisible(true);
}

void TFormE::FormActivate() {
    // With id 1 already checked nothing happens; otherwise id 1 is checked and the groups are
    // switched by hand, since setChecked does not emit idClicked. So an activation with id 0
    // checked moves the view to "Allgemeine Info's".
    if (infoKnoepfe_->checkedId() == 1) return;
    infoKnoepfe_->button(1)->setChecked(true);
    RadioGroup1Click();
}

void TFormE::ButtonE_InfoClick() {
    PanelZeigen(1);
    LabelE_Infotext->setPalette(palette()); // default window text colour
    LabelE_Infotext->setText(QStringLiteral("Allgemeine Infomationen zum Tool"));
}

void TFormE::ButtonE_EinstellungenClick() {
    PanelZeigen(2);
    // Resets the info line to the window's palette, as the Info button does.
    LabelE_Infotext->setPalette(palette());
    LabelE_Infotext->setText(QStringLiteral(" Allgemeine Einstellungen"));
}

void TFormE::ButtonE_EndeClick() {
    // Hiding the active window hands the activation back to the main window.
    const bool warAktiv = isActiveWindow();
    hide();
    if (warAktiv) hauptfenster_.activateWindow();
}

void TFormE::RadioGroup1Click() {
    GroupBox_EVersionsuebersicht->setVisible(false);
    GroupBoxE_Allgemeines->setVisible(false);
    // checkedId is -1 when no button is checked; then both groups stay hidden.
    const int index = infoKnoepfe_->checkedId();
    if (index == 0) GroupBox_EVersionsuebersicht->setVisible(true);
    if (index == 1) GroupBoxE_Allgemeines->setVisible(true);
}

void TFormE::CheckBox_Pfad_FeClick() {
    // Also runs when zeigePfade ticks the box, with the flag stored as exactly 0 or 1. The box
    // appears only when ticking on and the current path cannot be stored.
    z_.e.DB2_save = CheckBox_Pfad_Fe->isChecked() ? 1 : 0;
    if (z_.e.DB2_save == 1 && !pfadSpeicherbar(z_.e.Pfad_Fe))
        meldeUnspeicherbar(dienste_.meldungen, this, z_.e.Pfad_Fe);
}
void TFormE::CheckBox_Pfad_SfClick() {
    z_.e.DB18_save = CheckBox_Pfad_Sf->isChecked() ? 1 : 0;
    if (z_.e.DB18_save == 1 && !pfadSpeicherbar(z_.e.Pfad_Sf))
        meldeUnspeicherbar(dienste_.meldungen, this, z_.e.Pfad_Sf);
}
void TFormE::CheckBox_savePClick() {
    // Only the flag is set; nothing else here depends on it.
    z_.e.Pos_save = CheckBox_saveP->isChecked() ? 1 : 0;
}

void TFormE::SpeedButton4Click() {
    // The dialog starts at the current Pfad_Fe; an empty result changes nothing.
    const QString pfad =
        dienste_.dateidialoge.oeffneDatei(this, OpenDialogTitel, ausUtf8(z_.e.Pfad_Fe), OpenDialogFilter, 1);
    if (!pfad.isEmpty()) waehleTextDatei(pfad);
}

void TFormE::SpeedButton5Click() {
    const QString pfad =
        dienste_.dateidialoge.oeffneDatei(this, OpenDialogTitel, ausUtf8(z_.e.Pfad_Sf), OpenDialogFilter, 2);
    if (!pfad.isEmpty()) waehleSymbolDatei(pfad);
}

void TFormE::waehleTextDatei(const QString& pfad, QWidget* eltern) {
    // Built first, as a drop on the main window can call this before the window was ever shown.
    baue();
    bool speicherbar = true;
    // Stored even when Quabit.ini cannot hold it, so the file still serves this run.
    z_.e.Pfad_Fe = gewaehlterPfad(pfad, speicherbar);
    Label_Pfad_Fe->setText(ausUtf8(PfadKuerzen(z_.e.Pfad_Fe)));
    // The box appears only while the keep-flag is on; with the flag off, ticking it later shows
    // the box through CheckBox_Pfad_FeClick.
    if (!speicherbar && z_.e.DB2_save == 1)
        meldeUnspeicherbar(dienste_.meldungen, eltern ? eltern : this, z_.e.Pfad_Fe);
    // Only the alarm-text path emits a signal here; waehleSymbolDatei emits none.
    Q_EMIT textDateiGewaehlt();
}

void TFormE::waehleSymbolDatei(const QString& pfad, QWidget* eltern) {
    baue();
    bool speicherbar = true;
    z_.e.Pfad_Sf = gewaehlterPfad(pfad, speicherbar);
    Label_Pfad_Sf->setText(ausUtf8(PfadKuerzen(z_.e.Pfad_Sf)));
    if (!speicherbar && z_.e.DB18_save == 1)
        meldeUnspeicherbar(dienste_.meldungen, eltern ? eltern : this, z_.e.Pfad_Sf);
}

bool TFormE::ablageDenkbar(const QMimeData& daten) {
    // A static check that turns the drag's URLs into Abgelegt entries and asks the shared rule.
    return quabit::ablageDenkbar(abgelegt(daten));
}

bool TFormE::nimmAblage(const QMimeData& daten, AblageOrt ort, QWidget* eltern, std::function<void(DateiArt)> danach) {
    const std::vector<Abgelegt> dateien = abgelegt(daten);
    // Decided at once, so the drop event gets its answer before the window system returns.
    const AblageEntscheid e = entscheideAblage(dateien, ort);
    // An accepted drop carries only the first file's path; a refused one carries the message text
    // instead.
    const QString text = ausUtf8(e.art ? dateien.front().pfad : e.meldung);
    // The work runs in a zero-delay call bound to eltern, so Qt drops it if eltern is destroyed
    // before it runs.
    QTimer::singleShot(0, eltern, [this, e, text, eltern, danach = std::move(danach)] {
        if (!e.art) {
            dienste_.meldungen.zeige(eltern, gui::Meldungen::Art::Info, text);
            return;
        }
        if (*e.art == DateiArt::Alarmtexte)
            waehleTextDatei(text, eltern);
        else
            waehleSymbolDatei(text, eltern);
        // Runs after the file is chosen, with the kind decided, and only when a callback was
        // given.
        if (danach) danach(*e.art);
    });
    return e.art.has_value();
}

bool TFormE::eventFilter(QObject* objekt, QEvent* e) {
    // Only the two path labels are filtered; any other object goes to the base.
    const bool textFeld = objekt == Label_Pfad_Fe;
    if (!textFeld && objekt != Label_Pfad_Sf) return QWidget::eventFilter(objekt, e);
    switch (e->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* d = static_cast<QDropEvent*>(e);
        // Enter and move are both answered so that the cursor shows the result the whole time it
        // is over the label. Returning true keeps the event from reaching the label.
        if (ablageDenkbar(*d->mimeData())) {
            d->setDropAction(Qt::CopyAction);
            d->accept();
        } else {
            d->ignore(); // the cursor says "not here"
        }
        return true;
    }
    case QEvent::Drop: {
        auto* d = static_cast<QDropEvent*>(e);
        // The label decides the place: Label_Pfad_Fe gives TextFeld and Label_Pfad_Sf gives
        // SymbolFeld; any box goes over this window.
        if (nimmAblage(*d->mimeData(), textFeld ? AblageOrt::TextFeld : AblageOrt::SymbolFeld, this)) {
            d->setDropAction(Qt::CopyAction);
            d->accept();
        } else {
            d->ignore();
        }
        return true;
    }
    default: return QWidget::eventFilter(objekt, e);
    }
}

void TFormE::SpeedButton3Click() {
    // The placeholder is stored and shown as it is; no signal follows, unlike for the safety
    // program.
    z_.e.Pfad_Fe = std::string(PlatzhalterFe);
    Label_Pfad_Fe->setText(ausUtf8(PlatzhalterFe));
}

void TFormE::SpeedButton6Click() {
    z_.e.Pfad_Sf = std::string(PlatzhalterSf);
    Label_Pfad_Sf->setText(ausUtf8(PlatzhalterSf));
    // Lets the main window react to the released safety program.
    Q_EMIT symbolDateiFreigegeben();
}

void TFormE::SpeedButton_FRGClick() {
    // The enabled state flips and visibility follows it, so the group is either usable and shown
    // or off and hidden.
    GroupBoxE_Symb->setEnabled(!GroupBoxE_Symb->isEnabled());
    GroupBoxE_Symb->setVisible(GroupBoxE_Symb->isEnabled());
}

void TFormE::SpeedButton_ONEladenClick() {
    // Passes Quabit.ini's folder, the settings and the window steps, so loaded values can reach
    // the edit boxes.
    SymbolikLaden(dienste_.iniPfad(), z_.e, *anzeige_);
}

void TFormE::SpeedButton_ONEsaveClick() {
    // Saves what the boxes hold now, edited or not, not a stored copy.
    SymbolikSpeichern(dienste_.iniPfad(), symbolikAusBoxen());
}

void TFormE::zeigeSymbolik(const SymbolikONE& s) {
    // Each box shows its field converted from Windows-1252; symbolikAusBoxen converts back the
    // same way, field by field.
    for (int i = 0; i < 13; ++i)
        symbolBoxen_[i]->setText(ausCp1252(s.*(SymbolNamen[i].feld)));
}

SymbolikONE TFormE::symbolikAusBoxen() const {
    SymbolikONE s;
    for (int i = 0; i < 13; ++i)
        s.*(SymbolNamen[i].feld) = gui::zuCp1252(symbolBoxen_[i]->text());
    return s;
}

// The update check runs without the window; it sees it through UpdateFensterQt.
UpdateWidgets TFormE::updateWidgets() {
    // Built first so that none of the pointers handed out is null: the window, the top panel, the
    // info line, the three update buttons and the main window.
    baue();
    return {this, PanelE_oben, LabelE_Infotext, Button_Vpruefen, Button_Vsave, Button_HP, &hauptfenster_};
}

void TFormE::Button_VpruefenClick() {
    // Each click wraps the same widgets in a new UpdateFensterQt that lasts only for this call.
    UpdateFensterQt f(updateWidgets());
    VersionPruefen(f, dienste_);
}

void TFormE::Button_VsaveClick() {
    UpdateFensterQt f(updateWidgets());
    VersionSpeichern(f, dienste_);
}

void TFormE::Button_HPClick() {
    UpdateFensterQt f(updateWidgets());
    HomepageOeffnen(f, dienste_);
}

} // namespace quabit
