// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "gui/Dialoge.h"

#include "gui/Farben.h"
#include "platform/Shell.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace quabit::gui {
namespace {

QString fensterTitel(Meldungen::Art art) {
    switch (art) {
    case Meldungen::Art::Fehler: return QStringLiteral("Fehler");
    case Meldungen::Art::Warnung: return QStringLiteral("Warnung");
    case Meldungen::Art::Bestaetigung: return QStringLiteral("Best\u00e4tigung");
    default: return QStringLiteral("Quabit");
    }
}

// The Qt filters on the dialog, filter filterIndex (from 1) chosen; its list
// of file types shows the texts as given.
void setzeFilter(QFileDialog& dialog, const QString& vclFilter, int filterIndex) {
    const QStringList filter = Dateidialoge::qtFilter(vclFilter);
    dialog.setNameFilters(filter);
    // Chosen by the Qt text, while the list still shows it.
    if (filterIndex >= 1 && filterIndex <= filter.size()) dialog.selectNameFilter(filter[filterIndex - 1]);
    const QStringList texte = Dateidialoge::filterTexte(vclFilter);
    if (auto* typen = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
        for (int i = 0; i < typen->count() && i < texte.size(); ++i)
            typen->setItemText(i, texte[i]);
}

// A box's top-left corner at a computed place, moved in where the box would
// leave the free area of the screen there. Its frame is not told before it is
// shown: a title bar and borders as large as the usual desktops draw them.
QPoint imFreien(QPoint ecke, QSize groesse) {
    const QScreen* schirm = QGuiApplication::screenAt(ecke);
    if (!schirm) schirm = QGuiApplication::primaryScreen();
    if (!schirm) return ecke;
    const QRect frei = schirm->availableGeometry();
    const QMargins rahmen(8, 32, 8, 8);
    const int breite = groesse.width() + rahmen.left() + rahmen.right();
    const int hoehe = groesse.height() + rahmen.top() + rahmen.bottom();
    return {std::clamp(ecke.x(), frei.left(), std::max(frei.left(), frei.left() + frei.width() - breite)),
            std::clamp(ecke.y(), frei.top(), std::max(frei.top(), frei.top() + frei.height() - hoehe))};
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

void Meldungen::zeige(QWidget* eltern, Art art, const QString& text, std::optional<QPoint> position) {
    protokoll_.append({art, text, position});
    if (vorab_) return;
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
        box.move(imFreien(*position, box.size()));
    }
    fuehreAus(box, eltern);
}

QStringList Dateidialoge::filterTexte(const QString& vclFilter) {
    const QStringList teile = vclFilter.split(QLatin1Char('|'));
    QStringList filter;
    for (int i = 0; i + 1 < teile.size(); i += 2)
        filter << teile[i] + QStringLiteral(" (") + QString(teile[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')) +
                      QLatin1Char(')');
    return filter;
}

QStringList Dateidialoge::qtFilter(const QString& vclFilter) {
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

QString Dateidialoge::startOrdner(const QString& startPfad) {
    const QString ordner = QFileInfo(startPfad).absolutePath();
    if (!startPfad.isEmpty() && QFileInfo(startPfad).isAbsolute() && QDir(ordner).exists()) return ordner;
    return QDir::homePath();
}

bool Dateidialoge::merke(const QString& titel, const QString& startPfad, const QString& filter, int filterIndex) {
    startOrdner_ = startOrdner(startPfad);
    titel_ = titel;
    filter_ = filter;
    filterIndex_ = filterIndex;
    return vorab_;
}

QString Dateidialoge::naechsteDatei() {
    return dateien_.isEmpty() ? QString() : dateien_.takeFirst();
}

QString Dateidialoge::oeffneDatei(QWidget* eltern, const QString& titel, const QString& startPfad,
                                  const QString& filter, int filterIndex) {
    if (merke(titel, startPfad, filter, filterIndex)) return naechsteDatei();
    QFileDialog dialog(eltern, titel, startOrdner_);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    setzeFilter(dialog, filter, filterIndex);
    if (fuehreAus(dialog, eltern) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return QDir::toNativeSeparators(dialog.selectedFiles().first());
}

QString Dateidialoge::speichereDatei(QWidget* eltern, const QString& titel, const QString& startPfad,
                                     const QString& filter, const QString& defaultSuffix) {
    if (merke(titel, startPfad, filter, 1)) return naechsteDatei();
    QFileDialog dialog(eltern, titel, startOrdner_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    setzeFilter(dialog, filter, 1);
    dialog.setDefaultSuffix(defaultSuffix);
    const QString name = QFileInfo(startPfad).fileName();
    if (!name.isEmpty() && !name.contains(QLatin1Char('*'))) dialog.selectFile(name);
    if (fuehreAus(dialog, eltern) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return QDir::toNativeSeparators(dialog.selectedFiles().first());
}

bool Oeffner::oeffne(const QUrl& url) {
    protokoll_.append(url);
    if (vorab_) return antworten_.isEmpty() || antworten_.takeFirst();
    return QDesktopServices::openUrl(url);
}

int Oeffner::oeffneDokument(const std::string& pfadUtf8, QWidget* fenster) {
#ifdef _WIN32
    if (!vorab_) {
        protokoll_.append(QUrl::fromLocalFile(QString::fromStdString(pfadUtf8)));
        // The owner only when it is a window of the system (the tests'
        // offscreen platform has none).
        const bool echt = fenster && QGuiApplication::platformName() == QLatin1String("windows");
        return platform::oeffneDokument(pfadUtf8, echt ? reinterpret_cast<void*>(fenster->winId()) : nullptr);
    }
#else
    (void)fenster;
#endif
    if (vorab_ && !codes_.isEmpty()) {
        protokoll_.append(QUrl::fromLocalFile(QString::fromStdString(pfadUtf8)));
        return codes_.takeFirst();
    }
    return platform::shellCode(
        pfadUtf8, [this](const std::string& p) { return oeffne(QUrl::fromLocalFile(QString::fromStdString(p))); });
}

} // namespace quabit::gui
