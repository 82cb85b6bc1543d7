// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "quabit/update/Update.h"

#include "core/Ganzzahl.h"
#include "core/Text1252.h"
#include "core/Version.h"
#include "gui/Dialoge.h"
#include "gui/Farben.h"
#include "gui/Text.h"
#include "platform/Datei.h"
#include "quabit/Dienste.h"
#include "settings/Einstellungen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

// No server unless the build names one: a guessed host would get every check.
#ifndef QUABIT_UPDATE_BASIS
#define QUABIT_UPDATE_BASIS ""
#endif

namespace quabit {
namespace {

// This padded text is warnungNeben's default, shown in a box beside a settings button;
// KeinNetzHaupt is used by VersionSpeichern for its box near the main window.
const QString KeinNetzKnopf = QStringLiteral("    -- keine Netzwerksverbindung aktiv --    ");
const QString KeinNetzHaupt = QStringLiteral("keine Netzwerksverbindung aktiv ");

std::string ohneSchraegstrich(std::string basis) {
    while (!basis.empty() && basis.back() == '/')
        basis.pop_back();
    return basis;
}

// Only the first line of the copy is wanted; the rest is never read.
std::string leseErsteZeile(const std::string& pfad) {
    // The file is read in 256-byte chunks, and reading stops at the first chunk that holds a CR or
    // LF. A line of 300 characters followed by LF takes all 256 bytes of the first chunk, then 44
    // bytes of the second, and then stops.
    platform::LeseDatei datei(pfad);
    std::string zeile;
    char puffer[256];
    while (const std::size_t n = datei.lies(puffer, sizeof puffer)) {
        const std::string_view stueck(puffer, n);
        const std::string_view vorn = ersteZeile(stueck);
        zeile += vorn;
        // A line break that starts the next chunk gives an empty front part that is shorter than
        // the chunk, so reading still ends there.
        if (vorn.size() < stueck.size()) break;
    }
    return zeile;
}

// The box's upper right corner is set beside button k by boxNebenKnopf, and the box is owned by
// the settings window.
void warnungNeben(UpdateFenster& f, Dienste& d, UpdateKnopf k, const QString& text = KeinNetzKnopf) {
    d.meldungen.zeige(f.eltern(), gui::Meldungen::Art::Warnung, text,
                      boxNebenKnopf(f.fensterEcke(), f.panelObenHoehe(), f.knopf(k)));
}

void bestaetigungUntenLinks(UpdateFenster& f, Dienste& d, const QString& text) {
    d.meldungen.zeige(f.eltern(), gui::Meldungen::Art::Bestaetigung, text, boxUntenLinks(f.hauptfenster()));
}

QString keineAdresse() {
    return gui::ausUtf8(KeineUpdateAdresse);
}

// The download's wait callback comes from the window's transfer, so painting and close handling
// run during urlLaden; the limits are the program's downloadGrenzen.
platform::DownloadErgebnis lade(UpdateFenster& f, const Dienste& d, const std::string& url, const std::string& ziel,
                                platform::DownloadArt art) {
    return f.uebertrage([&](const platform::DownloadWeiter& weiter) {
        return d.update.urlLaden(url, ziel, art, d.downloadGrenzen, weiter);
    });
}

// While a transfer runs: the windows paint and their timers tick, but user
// input is dropped, as a blocking download would have kept it away. A close
// of the main window is held back, stops the transfer and is done after it.
class Uebertragung final : public QObject {
public:
    // The busy cursor and the application-wide filter hold until the destructor, which removes
    // them in reverse order; the timer starts the first 20 ms interval.
    explicit Uebertragung(QWidget* hauptfenster) : haupt_(hauptfenster) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        qApp->installEventFilter(this);
        uhr_.start();
    }
    ~Uebertragung() override {
        qApp->removeEventFilter(this);
        QApplication::restoreOverrideCursor();
        // Queued: the button's handler ends first, then the window closes as always.
        if (schliessen_ && haupt_) QMetaObject::invokeMethod(haupt_, &QWidget::close, Qt::QueuedConnection);
    }
    Uebertragung(const Uebertragung&) = delete;
    Uebertragung& operator=(const Uebertragung&) = delete;

    // Events are processed at most once per 20 ms: a call at 5 ms does nothing, and a call at 21
    // ms processes them and restarts the clock. The return value turns false once the main window
    // was asked to close.
    bool weiter() {
        // Often enough to paint smoothly, seldom enough not to slow a fast transfer.
        if (uhr_.elapsed() >= 20) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            uhr_.restart();
        }
        return !schliessen_;
    }

protected:
    // Only widget events are stopped, and those in the current modal box go through. Any other
    // close is ignored and eaten, and a close of the main window is only noted for the destructor.
    bool eventFilter(QObject* ziel, QEvent* e) override {
        switch (e->type()) {
        case QEvent::Close:
            if (!ziel->isWidgetType() || inBoxVonJetzt(ziel)) return false;
            if (ziel == haupt_) schliessen_ = true;
            e->ignore();
            return true;
        case QEvent::ShortcutOverride:
            if (inBoxVonJetzt(ziel)) return false;
            e->accept(); // no shortcut either
            return true;
        case QEvent::Shortcut: return !inBoxVonJetzt(ziel);
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ContextMenu:
        case QEvent::InputMethod:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            // The window-system window passes them on to the widgets; they are stopped there.
            return ziel->isWidgetType() && !inBoxVonJetzt(ziel);
        default: return false;
        }
    }

private:
    // A box opened during the transfer (an error report of an activation, say) must be answerable.
    static bool inBoxVonJetzt(QObject* ziel) {
        // window() is compared, so every child of the modal box counts; with no modal box, nothing
        // is exempt.
        QWidget* const box = QApplication::activeModalWidget();
        return box != nullptr && ziel->isWidgetType() && static_cast<QWidget*>(ziel)->window() == box;
    }

    // If the main window is destroyed during the transfer, the QPointer becomes null and the
    // destructor queues no close.
    QPointer<QWidget> haupt_;
    QElapsedTimer uhr_;
    bool schliessen_ = false;
};

} // namespace

// This is the build's QUABIT_UPDATE_BASIS macro, which is empty when the build does not define it.
std::string_view UpdateBasisStandard() {
    return QUABIT_UPDATE_BASIS;
}

std::string UpdateBasis(const std::string& iniPfad) {
    std::string inhalt;
    // A result of 0 from leseDateiGanz is taken as a successful read; otherwise, or with an empty
    // Update_URL, the built-in address is used. The ini value is converted from CP1252 to UTF-8
    // before the slashes are stripped.
    if (platform::leseDateiGanz(iniPfad, inhalt) == 0) {
        if (const std::string wert = WertAusInhalt(std::move(inhalt), Schluessel::Update_URL); !wert.empty())
            return ohneSchraegstrich(cp1252ZuUtf8(wert));
    }
    return ohneSchraegstrich(std::string(UpdateBasisStandard()));
}

bool istWebAdresse(std::string_view url) {
    return platform::istWebAdresse(url);
}

// A newer published number gives navy and an older one red, and both enable Button_Vsave; an equal
// number gives green and disables it.
Pruefergebnis vergleicheVersion(std::int32_t veroeffentlicht) {
    if (veroeffentlicht > VersionNr) return {QStringLiteral(" Es ist eine neue Version vorhanden "), farbe::Navy, true};
    if (veroeffentlicht < VersionNr)
        return {QStringLiteral(" Unbekannten Version! Bitte originale Version runterladen"), farbe::Rot, true};
    return {QStringLiteral(" Das Tool ist auf dem neuesten Stand "), farbe::Gruen, false};
}

// Without CR or LF, find_first_of returns npos and substr keeps the whole text; "12\r\n" gives
// "12".
std::string_view ersteZeile(std::string_view text) {
    return text.substr(0, text.find_first_of("\r\n"));
}

// With corner (100,50), a top panel 40 high and a button at left 10, width 80 and top 20, the
// result is (190,110).
QPoint boxNebenKnopf(QPoint fensterEcke, int panelObenHoehe, const QRect& knopf) {
    return {fensterEcke.x() + knopf.left() + knopf.width(), fensterEcke.y() + panelObenHoehe + knopf.top()};
}

// A frame with left 300, top 200 and height 600 gives (322,578).
QPoint boxUntenLinks(const QRect& hauptfenster) {
    return {hauptfenster.left() + 22, hauptfenster.top() + hauptfenster.height() - 222};
}

QWidget* UpdateFensterQt::eltern() {
    return w_.formE;
}

void UpdateFensterQt::setzeInfotext(const QString& text, std::optional<QColor> farbe) {
    // Without a colour the palette is left alone, so the label keeps the colour of an earlier
    // check.
    if (farbe) {
        QPalette p = w_.infotext->palette();
        p.setColor(QPalette::WindowText, *farbe);
        w_.infotext->setPalette(p);
    }
    w_.infotext->setText(text);
}

void UpdateFensterQt::setzeVsave(bool an) {
    w_.vsave->setEnabled(an);
}
QPoint UpdateFensterQt::fensterEcke() const {
    return w_.formE->frameGeometry().topLeft();
}
int UpdateFensterQt::panelObenHoehe() const {
    return w_.panelOben->height();
}

// A value outside the three enumerators falls through to an empty rectangle.
QRect UpdateFensterQt::knopf(UpdateKnopf k) const {
    switch (k) {
    case UpdateKnopf::Vpruefen: return w_.vpruefen->geometry();
    case UpdateKnopf::Vsave: return w_.vsave->geometry();
    case UpdateKnopf::HP: return w_.hp->geometry();
    }
    return {};
}

QRect UpdateFensterQt::hauptfenster() const {
    return w_.hauptfenster->frameGeometry();
}

platform::DownloadErgebnis
UpdateFensterQt::uebertrage(const std::function<platform::DownloadErgebnis(const platform::DownloadWeiter&)>& laden) {
    // The Uebertragung lives exactly as long as laden runs; its destructor queues the held-back
    // close after the result is returned.
    Uebertragung u(w_.hauptfenster);
    return laden([&u] { return u.weiter(); });
}

// The base is checked before the network, so a missing address warns even offline; an inactive
// network returns without any message.
void VersionPruefen(UpdateFenster& f, Dienste& d) {
    const std::string basis = UpdateBasis(d.iniPfad());
    if (basis.empty()) {
        warnungNeben(f, d, UpdateKnopf::Vpruefen, keineAdresse());
        return;
    }
    if (!d.update.netzwerkAktiv()) return;
    const std::string kopie = d.programmOrdner + std::string(NameVersionKopie);
    switch (lade(f, d, basis + std::string(PfadVersionsdatei), kopie, platform::DownloadArt::Versionsdatei)) {
    case platform::DownloadErgebnis::Geladen: break;
    case platform::DownloadErgebnis::Abgebrochen: return;
    case platform::DownloadErgebnis::Fehlgeschlagen: warnungNeben(f, d, UpdateKnopf::Vpruefen); return;
    }
    // The copy is deleted before the number is parsed, so a throw from leseGanzzahl leaves no file
    // behind.
    const std::string zeile = leseErsteZeile(kopie);
    platform::loescheDatei(kopie);
    const Pruefergebnis e = vergleicheVersion(leseGanzzahl(zeile));
    f.setzeInfotext(e.text, e.farbe);
    f.setzeVsave(e.vsaveAn);
}

// An inactive network and a base that does not form an http or https address both end in the
// warning beside the HP button.
void HomepageOeffnen(UpdateFenster& f, Dienste& d) {
    const std::string basis = UpdateBasis(d.iniPfad());
    if (basis.empty()) {
        warnungNeben(f, d, UpdateKnopf::HP, keineAdresse());
        return;
    }
    if (d.update.netzwerkAktiv()) {
        const std::string url = basis + std::string(PfadHomepage);
        // The shell would open any scheme; a changed base must not point it at a local program.
        if (istWebAdresse(url)) {
            d.oeffner.oeffne(QUrl(gui::ausUtf8(url)));
            return;
        }
    }
    warnungNeben(f, d, UpdateKnopf::HP);
}

void VersionSpeichern(UpdateFenster& f, Dienste& d) {
    // Asked before the save dialog: choosing a file for nothing would only annoy.
    const std::string basis = UpdateBasis(d.iniPfad());
    if (basis.empty()) {
        bestaetigungUntenLinks(f, d, keineAdresse());
        return;
    }
    const QString datei = d.dateidialoge.speichereDatei(f.eltern(), QString(), gui::ausUtf8(SaveDialogStart),
                                                        gui::ausUtf8(SaveDialogFilter), gui::ausUtf8(SaveDialogEndung));
    // An empty name means the dialog was cancelled; the text keeps its current colour.
    if (datei.isEmpty()) {
        f.setzeInfotext(QStringLiteral("Laden der neuen Version abgebrochen"), std::nullopt);
        return;
    }
    // With no network or a failed download, the box appears near the main window; an aborted
    // transfer shows nothing.
    if (d.update.netzwerkAktiv()) {
        switch (lade(f, d, basis + std::string(PfadArchiv), datei.toStdString(), platform::DownloadArt::Archiv)) {
        case platform::DownloadErgebnis::Geladen:
            f.setzeInfotext(QStringLiteral(" Datei \"") + datei + QStringLiteral("\" wurde gespeichert "),
                            std::nullopt);
            f.setzeVsave(false);
            return;
        case platform::DownloadErgebnis::Abgebrochen: return;
        case platform::DownloadErgebnis::Fehlgeschlagen: break;
        }
    }
    bestaetigungUntenLinks(f, d, KeinNetzHaupt);
}

} // namespace quabit
