#pragma once
// TForm1, the main window.
//
// Data flow:
//   WindowActivate (a change within the program) -> Anlauf -> anlaufSchritte:
//       until done: TFormE locked, splash shown, EinstellungenLesen, move to Pos_x/Pos_y
//       (a read error: box, then on without the move);
//       every time: waehleArt(SIN_Art) -> wechsleArt -> leseNr or zeigeDB18; focus to Edit_Nr.
//   BitBtn_Bit / Enter in Edit_Nr -> leseNr -> rechneDB2 -> Label_DB2, Label_Art, Label_Fehler,
//       Edit_Nr colour, clipboard (Edit_ZSP) -> zeigeText -> sucheText -> Label_Text.
//   RadioGroup -> wechsleArt -> GST_DB2 + leseNr | zeigeDB18.
//   ComboBox_S_Art / ComboBox_S_Bit -> zeigeDB18 -> rechneDB18 -> Label_DB18, Label_SArt,
//       clipboard -> zeigeSymbol -> sucheSymbol -> Label_SText, Button_DB18Sym visibility.
//   Timer1 -> timerSchritte: splash countdown, status panel 3 width, clock in panel 4.
//   Button_Hilfe -> oeffneHandbuch (Windows: ShellExecuteW; elsewhere the desktop's "open" through
//       shellCode) -> hilfeMeldung -> box.
//   close -> FormClose -> schliessWerte -> WerteSchreiben (one write; a refused write: box) -> geschlossen
//       -> program ends.
// Errors that a handler does not catch (QuabitFehler) go on to gui::Anwendung::notify.
#include "quabit/Ablauf.h"

#include <QFrame>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <string>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace quabit::gui {
class ZeilenLabel;
}

namespace quabit {

class TFormE;
class TFormA;

// The status bar: five panels side by side, the last one running to the right end.
class StatusLeiste : public QFrame {
    Q_OBJECT
public:
    explicit StatusLeiste(QWidget* eltern);
    QLabel* panel(int i) const { return panels_[i]; }
    int breite(int i) const { return breiten_[i]; }
    void setzeBreite(int i, int breite);
    void setzeText(int i, const QString& text);

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    void ordne();
    QLabel* panels_[5] = {};
    int breiten_[5] = {60, 60, 100, 400, 50};
};

class TForm1 : public QWidget, private ShellSchritte {
    Q_OBJECT
public:
    explicit TForm1(ProgrammZustand& zustand);
    ~TForm1() override;

    // The settings window and the splash exist after this window (creation order).
    void verbinde(TFormE* formE, TFormA* formA);

    // OpenDialog_Text, used by the settings window.
    static const QString OpenDialogTitel;
    static const QString OpenDialogFilter;

    // Seams for the help button: the program folder, and the shell's "open"
    // with its code (an empty function: the system's own again) ...
    static void setzeProgrammOrdner(std::function<std::string()> ordner);
    static void setzeShellOeffner(ShellOeffner oeffner);
    // ... or an "open" that only says yes or no, as the desktop's on Linux.
    static void setzeOeffner(std::function<bool(const QUrl&)> oeffner);

    // Window steps (also used by the settings window and tests).
    void leseNr();
    void wechsleArt(int index);
    void zeigeText(const std::string& nummerCp1252);
    void zeigeDB18();
    void zeigeSymbol();
    void kopiere(const QString& text); // clipboard through Edit_ZSP

    QPushButton* Button_DB18Sym = nullptr;
    QLabel* Label_DB18Sym = nullptr;

public Q_SLOTS:
    void Anlauf();
    void Timer1Timer();
    void StatusBar1MouseEnter();
    void StatusBar1MouseLeave();
    void Button_EinstClick();
    void Button_HilfeClick();
    void Button1Click();
    void BitBtn_BitClick();
    void RadioGroupClick();
    void ComboBox_S_ArtSelect();
    void ComboBox_S_BitSelect();
    void Button_DB18SymClick();
    void Label_STextClick() {}

Q_SIGNALS:
    void geschlossen();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void FormClose();
    void baueFenster();
    void ordne();

    // ShellSchritte
    void faerbeNummerLimette() override;
    void sperreEinstellungsfenster() override;
    void zeigeAnlaufbild() override;
    void leseEinstellungen() override;
    void setzePosition(int x, int y) override;
    void waehleArt(int index) override;
    void setzeAussengroesse(int breite, int hoehe) override;
    void setzeVersionPanel(const std::string& text) override;
    void fokusAufEingabe() override;
    void meldeFehler(const std::exception& fehler) override;
    void zeigeHauptfenster() override;
    void versteckeAnlaufbild() override;
    int aussenBreite() const override;
    int panelBreite(int panel) const override;
    void setzePanelBreite(int panel, int breite) override;
    void setzeDatumZeit(const std::string& text) override;

    void faerbeNummer(const QColor& farbe);

    ProgrammZustand& z_;
    TFormE* formE_ = nullptr;
    TFormA* formA_ = nullptr;
    bool imAnlauf_ = false;

    QFrame* Panel_oben = nullptr;
    QLabel* Label_Name = nullptr;
    QLineEdit* Edit_ZSP = nullptr;
    QGroupBox* RadioGroup = nullptr;
    QButtonGroup* radioKnoepfe_ = nullptr;
    QFrame* Panel_links = nullptr;
    QPushButton* Button_Einst = nullptr;
    QPushButton* Button_Hilfe = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* BitBtn_Exit = nullptr;
    QFrame* Panel_mitteDB2 = nullptr;
    QLineEdit* Edit_Nr = nullptr;
    QPushButton* BitBtn_Bit = nullptr;
    QLabel* Label_SIN = nullptr;
    QLabel* Label_DB2 = nullptr;
    gui::ZeilenLabel* Label_Text = nullptr;
    QLabel* Label_Art = nullptr;
    QLabel* Label_Fehler = nullptr;
    QFrame* Panel_mitteDB18 = nullptr;
    QComboBox* ComboBox_S_Art = nullptr;
    QComboBox* ComboBox_S_Bit = nullptr;
    QLabel* Label_DB18 = nullptr;
    QLabel* Label_SText = nullptr;
    QLabel* Label_SArt = nullptr;
    QLabel* Label_SFehler = nullptr;
    StatusLeiste* StatusBar1 = nullptr;
    QTimer* Timer1 = nullptr;
};

} // namespace quabit
