// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// TForm1, the main window.
//
// Data flow:
//   WindowActivate (a change within the program) -> Anlauf -> anlaufSchritte:
//       until done: TFormE locked, splash shown, EinstellungenLesen, move to Pos_x/Pos_y (imSchirm)
//       (a read error: box, then on without the move);
//       every time: waehleArt(SIN_Art) -> wechsleArt -> leseNr or zeigeDB18; focus to Edit_Nr.
//   BitBtn_Bit / Enter in Edit_Nr -> leseNr -> nrAnzeige (rechneDB2) -> Label_DB2, Label_Art,
//       Label_Fehler, Edit_Nr colour, clipboard (Edit_ZSP) -> zeigeText -> textAnzeige -> Label_Text
//       (a vanished file: box, Pfad_Fe to the placeholder) -> Textsucher (sucheText on a thread;
//       waited for up to Dienste::textWartezeit, else later) -> textZeile -> Label_Text;
//       then merkeGewandelt -> z_.e.verlauf (a layout switch's conversion is not recorded).
//   Button_Verlauf / Alt+Down in Edit_Nr -> zeigeVerlauf -> the popup list -> waehleAusVerlauf
//       (the entry's layout through waehleArt if it differs, else leseNr; recorded again).
//   RadioGroup -> wechsleArt -> GST_DB2 + leseNr | zeigeDB18.
//   ComboBox_S_Art / ComboBox_S_Bit -> zeigeDB18 -> rechneDB18 -> Label_DB18, Label_SArt,
//       clipboard -> zeigeSymbol -> symbolAnzeige (sucheSymbol) -> Label_SText, Button_DB18Sym visibility.
//   Timer1 -> timerSchritte: splash countdown, status panel 3 width, clock in panel 4.
//   Button_Hilfe -> oeffneHandbuch (the shell's "open" of the Oeffner service: ShellExecuteW on
//       Windows, the desktop's elsewhere) -> hilfeMeldung -> box.
//   settings window: a released safety program -> versteckeSymbolKnopf; another alarm-text file
//       -> textDateiGewechselt -> TFormL::aktualisiere.
//   right click anywhere, F3 -> "Alarmliste …" -> zeigeAlarmliste -> TFormL::oeffne; the layout
//       switch -> TFormL::aktualisiere. Enter on a row of the list (alarmGewaehlt, signalGewaehlt) -> uebernimmAlarm
//       (Edit_Nr, then leseNr as "zeige Bit" does; in Safety the address through Edit_ZSP) or uebernimmSignal (the two
//       lists, then zeigeDB18; outside Safety the address through Edit_ZSP).
//   a file dropped on the window -> TFormE::nimmAblage (as "Datei laden") -> nachAblage: the
//       number shown converted again (leseNr, or zeigeDB18 in Safety).
//   close -> FormClose -> schliessWerte + z_.e.verlauf -> WerteSchreiben (one write; a refused write: box)
//       -> geschlossen -> program ends.
// What the steps show is decided in quabit/ablauf/Anzeige.h; this window applies it.
// Boxes, "open" and the program folder are the Dienste handed over at creation.
// Errors that a handler does not catch (QuabitFehler) go on to gui::Anwendung::notify.
#include "quabit/ablauf/Ablage.h"
#include "quabit/ablauf/Ablauf.h"
#include "quabit/ablauf/Anzeige.h"

#include <QFrame>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>
#include <string>

class QAction;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QToolButton;

namespace quabit::gui {
class Nummernfeld;
class ZeilenLabel;
} // namespace quabit::gui

namespace quabit {

struct Dienste;
class Textsucher;
class TFormE;
class TFormA;
class TFormL;

// The status bar: five panels side by side, the last one running to the right end.
class StatusLeiste : public QFrame {
    Q_OBJECT
public:
    explicit StatusLeiste(QWidget* eltern);
    QLabel* panel(int i) const { return panels_[i]; }
    int breite(int i) const { return breiten_[i]; }
    // What panel i needs to show text whole, and the width the panels share.
    int textBreite(int i, const QString& text) const;
    int innenBreite() const;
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
    TForm1(ProgrammZustand& zustand, Dienste& dienste);
    ~TForm1() override;

    // The settings window and the splash exist after this window (creation order).
    void verbinde(TFormE* formE, TFormA* formA);

    // Window steps (also used by tests).
    void leseNr();
    void wechsleArt(int index);
    void zeigeText(const std::string& nummerCp1252);
    // A lookup's thread still runs (also one that was stopped).
    bool textSucheLaeuft() const;
    void zeigeDB18();
    void zeigeSymbol();
    void kopiere(const QString& text); // clipboard through Edit_ZSP

    // The safety program was released: Button_DB18Sym and Label_DB18Sym go.
    void versteckeSymbolKnopf();

    // The window "Alarmliste", made at its first opening.
    void zeigeAlarmliste();
    TFormL* alarmliste() const { return liste_; }
    // The settings window took another alarm-text file: a list on screen reads it.
    void textDateiGewechselt();
    // A row of the list taken: an alarm (its number and address), a safety signal.
    void uebernimmAlarm(const QString& nummer, const QString& adresse);
    void uebernimmSignal(int art, int element);
    // The history of numbers: the popup list under the number field (nothing
    // while it is empty), and an entry of it chosen (newest first).
    void zeigeVerlauf();
    void waehleAusVerlauf(int zeile);

public Q_SLOTS:
    void Anlauf();
    void Timer1Timer();
    // One tick of Timer1 with the given date and time (also used by tests).
    void takt(const std::string& datumZeit);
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
    void contextMenuEvent(QContextMenuEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void FormClose();
    void baueFenster();
    void zeigeKontextmenue(const QPoint& wo);
    // A dropped file was taken: the number shown, converted with it.
    void nachAblage(DateiArt art);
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
    int textBreite(int panel, std::string_view text) const override;
    int leistenBreite() const override;

    void faerbeNummer(const QColor& farbe);
    // Records what the last leseNr showed, then the button follows the history.
    void merkeLetzteNummer();
    void zeigeVerlaufKnopf();
    // Focus on the number field, its text selected.
    void markiereNummer();

    ProgrammZustand& z_;
    Dienste& dienste_;
    TFormE* formE_ = nullptr;
    TFormA* formA_ = nullptr;
    TFormL* liste_ = nullptr; // a child window: it goes with this one
    std::unique_ptr<Textsucher> textsucher_;
    QAction* aktionListe_ = nullptr;
    QAction* aktionVerlauf_ = nullptr;
    bool imAnlauf_ = false;
    std::optional<NrAnzeige> gewandelt_; // the last leseNr's result, none after a format failure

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
    gui::Nummernfeld* Edit_Nr = nullptr;
    QToolButton* Button_Verlauf = nullptr;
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
    QPushButton* Button_DB18Sym = nullptr;
    QLabel* Label_DB18Sym = nullptr;
    StatusLeiste* StatusBar1 = nullptr;
    QTimer* Timer1 = nullptr;
};

} // namespace quabit
