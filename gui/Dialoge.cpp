#include "gui/Dialoge.h"

#include "gui/Farben.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace quabit::gui {
namespace {
bool g_test = false;
QList<QString> g_dateien;
QList<Dialoge::Meldung> g_protokoll;
QString g_startOrdner;
QString g_titel;
QString g_filter;
int g_filterIndex = 0;

QString fensterTitel(Dialoge::Art art) {
    switch (art) {
    case Dialoge::Art::Fehler:
        return QStringLiteral("Fehler");
    case Dialoge::Art::Warnung:
        return QStringLiteral("Warnung");
    case Dialoge::Art::Bestaetigung:
        return QStringLiteral("Best\u00e4tigung");
    default:
        return QStringLiteral("Quabit");
    }
}

// The Qt filters on the dialog, filter filterIndex (from 1) chosen; its list
// of file types shows the texts as given.
void setzeFilter(QFileDialog& dialog, const QString& vclFilter, int filterIndex) {
    const QStringList filter = Dialoge::qtFilter(vclFilter);
    dialog.setNameFilters(filter);
    // Chosen by the Qt text, while the list still shows it.
    if (filterIndex >= 1 && filterIndex <= filter.size()) dialog.selectNameFilter(filter[filterIndex - 1]);
    const QStringList texte = Dialoge::filterTexte(vclFilter);
    if (auto* typen = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
        for (int i = 0; i < typen->count() && i < texte.size(); ++i)
            typen->setItemText(i, texte[i]);
}

// Runs a modal window. Afterwards the window it was shown over is the active
// one again, as on Windows: a bare X server without a window manager would
// leave no window active, and typed keys would go nowhere.
int fuehreAus(QDialog& dialog, QWidget* eltern) {
    const int ergebnis = dialog.exec();
    QWidget* fenster = eltern ? eltern->window() : nullptr;
    if (fenster && fenster->isVisible() && !fenster->isActiveWindow()) fenster->activateWindow();
    return ergebnis;
}
} // namespace

void Dialoge::zeige(QWidget* eltern, Art art, const QString& text, std::optional<QPoint> position) {
    g_protokoll.append({art, text, position});
    if (g_test) return;
    QMessageBox box(eltern);
    // The colours of the program's windows, not the desktop theme's: Windows'
    // style paints the text area light whatever the palette, and a dark theme's
    // light text would vanish on it.
    box.setPalette(farbe::fensterPalette());
    box.setWindowTitle(fensterTitel(art));
    // A lone CR breaks the line on Windows; Qt needs an LF.
    QString anzeige = text;
    anzeige.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    anzeige.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // A NUL read from a file would end the text on the screen: show it as a sign.
    anzeige.replace(QChar(0), QChar(0x2400));
    box.setText(anzeige);
    switch (art) {
    case Art::Info:
        box.setIcon(QMessageBox::NoIcon);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Art::Fehler:
        box.setIcon(QMessageBox::Critical);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Art::Warnung:
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Yes);
        break;
    case Art::Bestaetigung:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes);
        break;
    }
    if (QAbstractButton* ja = box.button(QMessageBox::Yes)) ja->setText(QStringLiteral("&Ja"));
    if (position) {
        box.adjustSize();
        box.move(*position);
    }
    fuehreAus(box, eltern);
}

QStringList Dialoge::filterTexte(const QString& vclFilter) {
    const QStringList teile = vclFilter.split(QLatin1Char('|'));
    QStringList filter;
    for (int i = 0; i + 1 < teile.size(); i += 2)
        filter << teile[i] + QStringLiteral(" (") + QString(teile[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')) +
                      QLatin1Char(')');
    return filter;
}

QStringList Dialoge::qtFilter(const QString& vclFilter) {
    const QStringList teile = vclFilter.split(QLatin1Char('|'));
    QStringList filter;
    for (int i = 0; i + 1 < teile.size(); i += 2) {
        // On Windows *.* means every file; Qt takes it literally and hides the names without a dot.
        QStringList muster = teile[i + 1].split(QLatin1Char(';'));
        for (QString& m : muster)
            if (m == QStringLiteral("*.*")) m = QStringLiteral("*");
        filter << teile[i] + QStringLiteral(" (") + muster.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filter;
}

QString Dialoge::startOrdner(const QString& startPfad) {
    const QString ordner = QFileInfo(startPfad).absolutePath();
    if (!startPfad.isEmpty() && QFileInfo(startPfad).isAbsolute() && QDir(ordner).exists()) return ordner;
    return QDir::homePath();
}

QString Dialoge::oeffneDatei(QWidget* eltern, const QString& titel, const QString& startPfad, const QString& filter,
                             int filterIndex) {
    g_startOrdner = startOrdner(startPfad);
    g_titel = titel;
    g_filter = filter;
    g_filterIndex = filterIndex;
    if (g_test) return g_dateien.isEmpty() ? QString() : g_dateien.takeFirst();
    QFileDialog dialog(eltern, titel, g_startOrdner);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    setzeFilter(dialog, filter, filterIndex);
    if (fuehreAus(dialog, eltern) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return QDir::toNativeSeparators(dialog.selectedFiles().first());
}

QString Dialoge::speichereDatei(QWidget* eltern, const QString& titel, const QString& startPfad, const QString& filter,
                                const QString& defaultSuffix) {
    g_startOrdner = startOrdner(startPfad);
    g_titel = titel;
    g_filter = filter;
    g_filterIndex = 1;
    if (g_test) return g_dateien.isEmpty() ? QString() : g_dateien.takeFirst();
    QFileDialog dialog(eltern, titel, g_startOrdner);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    setzeFilter(dialog, filter, 1);
    dialog.setDefaultSuffix(defaultSuffix);
    const QString name = QFileInfo(startPfad).fileName();
    if (!name.isEmpty() && !name.contains(QLatin1Char('*'))) dialog.selectFile(name);
    if (fuehreAus(dialog, eltern) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return QDir::toNativeSeparators(dialog.selectedFiles().first());
}

void Dialoge::setzeTestmodus(bool an) {
    g_test = an;
}
bool Dialoge::testmodus() {
    return g_test;
}
void Dialoge::setzeNaechsteDatei(const QString& pfad) {
    g_dateien.append(pfad);
}
QList<Dialoge::Meldung>& Dialoge::protokoll() {
    return g_protokoll;
}
QString Dialoge::letzterStartOrdner() {
    return g_startOrdner;
}
QString Dialoge::letzterTitel() {
    return g_titel;
}
QString Dialoge::letzterFilter() {
    return g_filter;
}
int Dialoge::letzterFilterIndex() {
    return g_filterIndex;
}

} // namespace quabit::gui
