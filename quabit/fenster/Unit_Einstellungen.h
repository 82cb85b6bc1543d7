// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// TFormE, the settings window: created hidden, shown over the main window by
// its button "Einstellungen", hidden by "schliessen".
//
// Data flow:
//   CheckBox_* (ticked by the user or by the start-up read)  -> Pos_save / DB2_save / DB18_save.
//   SpeedButton4/5 -> dateidialoge.oeffneDatei -> speicherbarerPfad -> Pfad_Fe / Pfad_Sf -> PfadKuerzen
//     -> Label_Pfad_*; a path Quabit.ini cannot hold gets a box when its keep-flag is on (or ticked later).
//     SpeedButton4 also -> textDateiGewaehlt (a list on screen reads the new file).
//   A file dropped on Label_Pfad_Fe / Label_Pfad_Sf (or on the main window: nimmAblage) ->
//     entscheideAblage -> waehleTextDatei / waehleSymbolDatei, the same steps as the buttons
//     after their dialog; a file refused -> a box, nothing changes.
//   SpeedButton3/6 -> placeholder path; SpeedButton6 also -> symbolDateiFreigegeben (the main
//     window hides its copy button).
//   SpeedButton_FRG -> GroupBoxE_Symb enabled and visible together.
//   SpeedButton_ONEladen -> SymbolikLaden -> edit boxes.  SpeedButton_ONEsave -> SymbolikSpeichern.
//   The start-up read (EinstellungenLesen) fills the controls through anzeige().
// Boxes, dialogs and Quabit.ini's folder: the Dienste handed over at creation.
// The controls are built by the first of anzeige(), sperreBeimStart(),
// oeffneUeber(), PanelZeigen(), an update button or the first show: at the
// latest at the main window's first activation. The slots are reached only
// through the controls.
#include "quabit/ablauf/Ablage.h"
#include "settings/Einstellungen.h"

#include <QWidget>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMimeData;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;

namespace quabit {

struct Dienste;
struct ProgrammZustand;
struct UpdateWidgets;

class TFormE : public QWidget {
    Q_OBJECT
public:
    // OpenDialog_Text of the main window, which this window's "Datei laden" buttons use.
    static const QString OpenDialogTitel;
    static const QString OpenDialogFilter;

    TFormE(ProgrammZustand& zustand, Dienste& dienste, QWidget& hauptfenster);
    ~TFormE() override;

    // The window steps of the settings operations.
    EinstellungenAnzeige& anzeige();
    // Main window's first activation: symbol group off and hidden, "Version speichern" off.
    void sperreBeimStart();
    // "Einstellungen" in the main window: placed over it (moved into the screen's
    // free area where it would leave it), settings panel, shown.
    void oeffneUeber(int links, int oben, int breite);
    void PanelZeigen(int nummer);

    // The update check's buttons (quabit/update/Update.h); the first is "Button_Vprüfen".
    void Button_VpruefenClick();
    void Button_VsaveClick();
    void Button_HPClick();

    void setVisible(bool sichtbar) override;

    // "Datei laden" after its dialog: the path becomes the alarm-text file or
    // the safety program; a box goes over eltern (this window when none).
    void waehleTextDatei(const QString& pfad, QWidget* eltern = nullptr);
    void waehleSymbolDatei(const QString& pfad, QWidget* eltern = nullptr);

    // While files are dragged over a window: whether a drop can be taken at all.
    static bool ablageDenkbar(const QMimeData& daten);
    // A drop at ort, decided at once (true: the file is taken), done once the
    // drop has returned to the window system (a box inside it would hold the
    // drag source): the file chosen as by "Datei laden", then danach with its
    // kind; or a box over eltern, and nothing changes.
    bool nimmAblage(const QMimeData& daten, AblageOrt ort, QWidget* eltern, std::function<void(DateiArt)> danach = {});

public Q_SLOTS:
    void FormActivate();
    void ButtonE_InfoClick();
    void ButtonE_EinstellungenClick();
    void ButtonE_EndeClick();
    void RadioGroup1Click();
    void PanelE_EinstellungenClick() {}
    void CheckBox_Pfad_FeClick();
    void CheckBox_Pfad_SfClick();
    void CheckBox_savePClick();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton3Click();
    void SpeedButton6Click();
    void SpeedButton_FRGClick();
    void SpeedButton_ONEladenClick();
    void SpeedButton_ONEsaveClick();

Q_SIGNALS:
    // SpeedButton6 released the safety program.
    void symbolDateiFreigegeben();
    // SpeedButton4 took another alarm-text file (Pfad_Fe).
    void textDateiGewaehlt();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    class Anzeige;
    void baue();
    void baueFenster();
    void baueEinstellungen();
    void baueInfo();
    void ordne();
    void zeigeSymbolik(const SymbolikONE& s);
    SymbolikONE symbolikAusBoxen() const;
    UpdateWidgets updateWidgets();

    ProgrammZustand& z_;
    Dienste& dienste_;
    QWidget& hauptfenster_;
    Anzeige* anzeige_ = nullptr;

    QFrame* PanelE_oben = nullptr;
    QLabel* Label_Name = nullptr;
    QFrame* PanelE_links = nullptr;
    QFrame* PanelE_unten = nullptr;
    QLabel* LabelE_Infotext = nullptr;
    QPushButton* ButtonE_Info = nullptr;
    QPushButton* ButtonE_Einstellungen = nullptr;
    QPushButton* Button_Vpruefen = nullptr;
    QPushButton* Button_Vsave = nullptr;
    QPushButton* Button_HP = nullptr;
    QPushButton* ButtonE_Ende = nullptr;

    QFrame* PanelE_Einstellungen = nullptr;
    QFrame* PanelEE_oben = nullptr;
    QLabel* LabelEE_oben = nullptr;
    QCheckBox* CheckBox_Pfad_Fe = nullptr;
    QCheckBox* CheckBox_Pfad_Sf = nullptr;
    QCheckBox* CheckBox_saveP = nullptr;
    QLabel* Label_Pfad_Fe = nullptr;
    QLabel* Label_Pfad_Sf = nullptr;
    QGroupBox* GroupBoxE_Symb = nullptr;
    QLineEdit* symbolBoxen_[13] = {};

    QFrame* PanelE_Info = nullptr;
    QFrame* PanelEI_oben = nullptr;
    QLabel* LabelEI_oben = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QButtonGroup* infoKnoepfe_ = nullptr;
    QGroupBox* GroupBox_EVersionsuebersicht = nullptr;
    QGroupBox* GroupBoxE_Allgemeines = nullptr;
    QPlainTextEdit* Memo_Version = nullptr;
    QTextEdit* Memo_Allgemeines = nullptr;
};

} // namespace quabit
