// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// The services for modal boxes, file dialogs and the desktop's "open". The
// program makes one of each and hands them to its windows; handlers never call
// QMessageBox, QFileDialog or QDesktopServices themselves. Each does the real
// thing unless a test has it answer in advance, and each records what it was
// asked, so a test can read the exact German text and the box's position.
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

class QWidget;

namespace quabit::gui {

// Modal boxes. Each has a single button, so answering one is pressing that button.
class Meldungen {
public:
    enum class Art {
        Info,         // plain box, OK button
        Fehler,       // the general error report, OK button
        Warnung,      // warning, a single Yes button
        Bestaetigung, // confirmation, a single Yes button
    };
    struct Meldung {
        Art art;
        QString text;
        std::optional<QPoint> position; // top-left corner on the screen, when placed
    };

    // Modal box. Texts are shown as given (a lone CR counts as a line break,
    // a NUL shows as "␀"); the record keeps them unchanged.
    void zeige(QWidget* eltern, Art art, const QString& text, std::optional<QPoint> position = {});

    // --- test side ---
    // Boxes are recorded and answered at once instead of being shown.
    void beantworteVorab(bool an = true) { vorab_ = an; }
    // Every box asked for, shown or answered in advance.
    QList<Meldung>& protokoll() { return protokoll_; }
    const QList<Meldung>& protokoll() const { return protokoll_; }

private:
    bool vorab_ = false;
    QList<Meldung> protokoll_;
};

// Open and save dialogs. Filters are given in the "Name|*.X|Name|*.Y" form.
class Dateidialoge {
public:
    // Open dialog, filterIndex counting from 1. It starts in the folder of
    // startPfad, or the home folder where that folder does not exist. Returns
    // the chosen path, empty when cancelled.
    QString oeffneDatei(QWidget* eltern, const QString& titel, const QString& startPfad, const QString& filter,
                        int filterIndex);

    // Save dialog; an existing file is taken without a question. defaultSuffix without dot.
    QString speichereDatei(QWidget* eltern, const QString& titel, const QString& startPfad, const QString& filter,
                           const QString& defaultSuffix);

    // --- test side ---
    // Dialogs are not shown: each answers with the next name set in advance,
    // and "cancelled" when none is left.
    void beantworteVorab(bool an = true) { vorab_ = an; }
    // The next answer; an empty name means "cancelled".
    void setzeNaechsteDatei(const QString& pfad) { dateien_.append(pfad); }
    // What the last dialog was given: the folder it starts in, title, filter (as given) and filter index.
    QString letzterStartOrdner() const { return startOrdner_; }
    QString letzterTitel() const { return titel_; }
    QString letzterFilter() const { return filter_; }
    int letzterFilterIndex() const { return filterIndex_; }

    // "A|*.a|B|*.b" -> {"A (*.a)", "B (*.b)"}: the list of file types as shown.
    static QStringList filterTexte(const QString& vclFilter);
    // The same for Qt's matching, with *.* as * (every file, also without a dot).
    static QStringList qtFilter(const QString& vclFilter);
    // The folder a dialog starts in for a given path.
    static QString startOrdner(const QString& startPfad);

private:
    // Notes what a dialog is given; true when a test answers it.
    bool merke(const QString& titel, const QString& startPfad, const QString& filter, int filterIndex);
    QString naechsteDatei();

    bool vorab_ = false;
    QList<QString> dateien_;
    QString startOrdner_;
    QString titel_;
    QString filter_;
    int filterIndex_ = 0;
};

// The desktop's "open" for a document or a web page.
class Oeffner {
public:
    // True when a program took it.
    bool oeffne(const QUrl& url);
    // A document (UTF-8 path) through the system's shell, with the shell's
    // code (platform/Shell.h); fenster owns what the shell shows.
    int oeffneDokument(const std::string& pfadUtf8, QWidget* fenster);

    // --- test side ---
    // Nothing is opened: each call answers with the next answer set in
    // advance, and "opened" when none is left.
    void beantworteVorab(bool an = true) { vorab_ = an; }
    void setzeNaechsteAntwort(bool geoeffnet) { antworten_.append(geoeffnet); }
    // The shell's code for the next document; without one, a document gets
    // the code of the next yes or no.
    void setzeNaechstenCode(int code) { codes_.append(code); }
    // Every address asked for.
    const QList<QUrl>& protokoll() const { return protokoll_; }

private:
    bool vorab_ = false;
    QList<bool> antworten_;
    QList<int> codes_;
    QList<QUrl> protokoll_;
};

} // namespace quabit::gui
