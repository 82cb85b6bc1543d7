// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// TFormL, the window "Alarmliste": every alarm of the chosen alarm-text file
// (*.COM or TS) in a table, one filter field above it. Opened from the main
// window (its context menu "Alarmliste …", F3), hidden by Escape or "Schließen".
//
// Data flow:
//   oeffne (F3, context menu; the number shown in the main window) -> liesNeu; aktualisiere
//       (the main window's layout switch, this window's activation) -> liesNeu when the file,
//       the layout or the names differ from those listed -> listenQuelle, listenLayout -> no
//       file: Label_Status (the hint), empty table; else Listenleser (a worker thread:
//       leseAlarmliste, each text at most TextMax, baueZeilen, Listenfilter::bereiteVor) ->
//       fertig -> modell_ (all rows) -> wendeFilterAn -> after oeffne the main window's number
//       selected, where the table shows its row. A newer read, hiding the window or its end
//       stops the one running inside the reader.
//   Edit_Filter (after a short pause) -> wendeFilterAn -> Listenfilter::filtere -> modell_,
//       Label_Status (listenZeile). Button_Verlauf (z_.e.verlauf, enabled while it holds a number)
//       -> the numbers into Edit_Filter -> wendeFilterAn.
//   Enter or double click on a row (Enter in Edit_Filter: the current or first row) -> uebernimm
//       -> alarmGewaehlt / signalGewaehlt (the main window takes it: its own copy and conversion)
//       -> Label_Status (uebernahmeZeile). Ctrl+C in the table -> the selected rows (alsTabText)
//       on the clipboard.
//   Button_Csv (the whole list), Button_CsvAngezeigt (the rows shown, while a filter is active)
//       -> dateidialoge.speichereDatei -> schreibeCsv -> schreibeDateiAtomar; a refused write:
//       the error box.
//   Escape, Button_Schliessen -> hidden (a read still running stops).
// The list holds what it read until another file, layout or names are in force, or it is opened
// again. Boxes and dialogs are the Dienste handed over at creation.
#include "liste/Filter.h"
#include "quabit/fenster/Listenleser.h"

#include <QAbstractTableModel>
#include <QList>
#include <QMargins>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class QTimer;

namespace quabit {

struct Dienste;
struct ProgrammZustand;

// The table's rows: what the filter let through, and its extra row (the alarm
// or signal of an address without a row of its own) last; for several numbers
// their rows in the order given, a number without an entry in its own row.
class AlarmlistenModell : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Spalte { Nummer, Adresse, Art, Text, Spalten };

    using QAbstractTableModel::QAbstractTableModel;
    void setzeListe(std::shared_ptr<const GeleseneListe> liste);
    void setzeSicht(Filterergebnis sicht);
    // The row behind a table row; nullptr outside.
    const Listenzeile* zeile(int row) const;
    // A row not from the file: the extra row, or a number's own row.
    bool istZusatz(int row) const;
    Filterart sichtArt() const { return sicht_.art; }
    // The rows behind the table rows given, in that order; every row shown.
    std::vector<const Listenzeile*> zeilen(const QList<int>& rows) const;
    std::vector<const Listenzeile*> alleZeilen() const;

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;

private:
    std::shared_ptr<const GeleseneListe> liste_;
    Filterergebnis sicht_;
};

class TFormL : public QWidget {
    Q_OBJECT
public:
    TFormL(ProgrammZustand& zustand, Dienste& dienste, QWidget& hauptfenster);
    ~TFormL() override;

    // F3 or the context menu: shown (the first time beside the main window),
    // activated, the file read again; the filter keeps its text. The row of
    // nummer (the main window's) is selected once the file is read.
    void oeffne(const QString& nummer = {});
    // Another file, layout or names in force: read again (only while shown).
    void aktualisiere();

    // Window steps (also used by tests).
    void wendeFilterAn();
    void uebernimm(int row);
    void Button_CsvClick();
    void Button_CsvAngezeigtClick();
    void Button_VerlaufClick();
    // Ctrl+C: the selected rows, in table order.
    void kopiere();

    // The table holds every row of the file, the read is done.
    bool geladen() const;
    // A read's thread still runs (also one that was stopped).
    bool liestNoch() const { return leser_.liestNoch(); }
    AlarmlistenModell& modell() { return modell_; }

Q_SIGNALS:
    // Enter on a row: the main window takes the alarm (number and address as
    // listed) or the safety signal.
    void alarmGewaehlt(const QString& nummer, const QString& adresse);
    void signalGewaehlt(int art, int element);

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    struct Stand {
        std::string pfad;
        int layout = 1;
        SymbolikONE namen;
        bool operator==(const Stand&) const = default;
    };

    void baueFenster();
    Stand standInKraft() const;
    void liesNeu();
    // The first place: at the main window (listenPlatz) by this window's own frame.
    void platziere(const QMargins& rahmen);
    void fertig(std::shared_ptr<GeleseneListe> liste);
    void zeigeBeschaeftigt(bool an);
    void passeSpaltenAn();
    void passeArtAn();
    void waehleZiel();
    void pruefeVerlauf();
    void speichereCsv(const QString& titel, const QString& name,
                      const std::function<void(const std::function<void(std::string_view)>&)>& inhalt);
    int nummerBreite() const;

    ProgrammZustand& z_;
    Dienste& dienste_;
    QWidget& hauptfenster_;

    AlarmlistenModell modell_;
    std::shared_ptr<const GeleseneListe> liste_;
    std::optional<Stand> stand_; // what is listed or being read
    std::string hinweis_;        // no file: why
    Listenleser leser_;
    bool erstesMal_ = true;
    bool artVonHand_ = false; // the user's width of "Art / Reaktion" stays
    bool setzeArt_ = false;
    QString letzteCsv_;
    QString ziel_; // the number to select once the read is done

    QLabel* Label_Filter = nullptr;
    QLineEdit* Edit_Filter = nullptr;
    QLabel* Label_Layout = nullptr;
    QLabel* Label_Status = nullptr;
    QProgressBar* Balken_Laden = nullptr;
    QTableView* Tabelle_Alarme = nullptr;
    QPushButton* Button_Verlauf = nullptr;
    QPushButton* Button_Csv = nullptr;
    QPushButton* Button_CsvAngezeigt = nullptr;
    QPushButton* Button_Schliessen = nullptr;
    QTimer* Timer_Filter = nullptr;
};

} // namespace quabit
