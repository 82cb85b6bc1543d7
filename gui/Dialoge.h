#pragma once
// The one seam for modal boxes and file dialogs. Handlers never call
// QMessageBox or QFileDialog themselves, so tests can answer in advance and
// read what would have been shown.
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace quabit::gui {

class Dialoge {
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
    static void zeige(QWidget* eltern, Art art, const QString& text, std::optional<QPoint> position = {});

    // Open dialog: filter in the "Name|*.X|Name|*.Y" form, filterIndex counting
    // from 1. It starts in the folder of startPfad, or the home folder where
    // that folder does not exist. Returns the chosen path, empty when cancelled.
    static QString oeffneDatei(QWidget* eltern, const QString& titel, const QString& startPfad, const QString& filter,
                               int filterIndex);

    // Save dialog; an existing file is taken without a question. defaultSuffix without dot.
    static QString speichereDatei(QWidget* eltern, const QString& titel, const QString& startPfad,
                                  const QString& filter, const QString& defaultSuffix);

    // --- test seam ---
    // In test mode nothing is shown: boxes are recorded, dialogs answer with the queued names.
    static void setzeTestmodus(bool an);
    static bool testmodus();
    // Next answer of a file dialog; an empty name means "cancelled".
    static void setzeNaechsteDatei(const QString& pfad);
    static QList<Meldung>& protokoll();
    // What the last file dialog was given (start folder it would open in).
    static QString letzterStartOrdner();
    // Title, filter (as given) and filter index of the last file dialog.
    static QString letzterTitel();
    static QString letzterFilter();
    static int letzterFilterIndex();

    // "A|*.a|B|*.b" -> {"A (*.a)", "B (*.b)"}: the list of file types as shown.
    static QStringList filterTexte(const QString& vclFilter);
    // The same for Qt's matching, with *.* as * (every file, also without a dot).
    static QStringList qtFilter(const QString& vclFilter);
    // The folder a dialog starts in for a given path.
    static QString startOrdner(const QString& startPfad);
};

} // namespace quabit::gui
