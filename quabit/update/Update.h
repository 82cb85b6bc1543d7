// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// The update check behind the settings window's buttons "prüfe neue Version",
// "Version speichern" and "Homepage", written against a small window interface
// so that it runs and is tested without the window.
//
// Data flow (the services are the program's Dienste):
//   Button_VpruefenClick -> VersionPruefen -> UpdateBasis -> netzwerkAktiv
//       -> UpdateFenster::uebertrage(urlLaden(version file -> "Version.txt"))
//       -> first line -> delete the copy -> leseGanzzahl -> vergleicheVersion
//       -> LabelE_Infotext (text, colour), Button_Vsave.
//   Button_VsaveClick -> VersionSpeichern -> UpdateBasis -> dateidialoge.speichereDatei -> netzwerkAktiv
//       -> UpdateFenster::uebertrage(urlLaden(archive -> chosen file)) -> LabelE_Infotext, Button_Vsave.
//   Button_HPClick -> HomepageOeffnen -> UpdateBasis -> netzwerkAktiv -> oeffner: the download page.
//   No address, failures -> meldungen.zeige, placed by boxNebenKnopf / boxUntenLinks.
//   A transfer stopped by closing the main window shows nothing; the window closes after it.
//   A first line that is not an integer throws QuabitFehler to the general error report.
#include "platform/Download.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QLabel;
class QPushButton;
class QWidget;

namespace quabit {

struct Dienste;

inline constexpr std::string_view PfadVersionsdatei = "/Tools/Versionen/QuabVersion.txt";
inline constexpr std::string_view PfadArchiv = "/Tools/Dateien/Quabit.zip";
inline constexpr std::string_view PfadHomepage = "/Download/Sinumerik/Quabit/quabit.html";
inline constexpr std::string_view NameVersionKopie = "Version.txt";

// The save dialog of "Version speichern".
inline constexpr std::string_view SaveDialogStart = "d:/Quabit"; // folder d:\, proposed name Quabit
inline constexpr std::string_view SaveDialogFilter = "ZIP-Dateien|*.zip|alle Dateien|*.*";
inline constexpr std::string_view SaveDialogEndung = "zip";

// What the three buttons say when no server is set.
inline constexpr std::string_view KeineUpdateAdresse =
    "Keine Update-Adresse eingestellt.\rBitte Update_URL im Abschnitt [Quabit] der Quabit.ini eintragen.";

// Scheme and host of the publisher's web server as built in (QUABIT_UPDATE_BASIS);
// empty unless the build names one.
std::string_view UpdateBasisStandard();
// Update_URL in section Quabit of the settings file when it is there and not
// empty, else the built-in address; without a trailing '/'. Empty: no server.
std::string UpdateBasis(const std::string& iniPfad);
// True for http:// and https:// addresses (letter case ignored).
bool istWebAdresse(std::string_view url);

// What a check shows for a published number.
struct Pruefergebnis {
    QString text;
    QColor farbe;
    bool vsaveAn;
};
Pruefergebnis vergleicheVersion(std::int32_t veroeffentlicht);

// The text up to the first CR or LF.
std::string_view ersteZeile(std::string_view text);

// A box beside a button of the settings window: its upper right corner, with
// the button's place taken in the left column under the top panel.
QPoint boxNebenKnopf(QPoint fensterEcke, int panelObenHoehe, const QRect& knopf);
// A box near the main window's lower left corner.
QPoint boxUntenLinks(const QRect& hauptfenster);

enum class UpdateKnopf { Vpruefen, Vsave, HP };

// What the check reads and writes in the windows.
class UpdateFenster {
public:
    virtual ~UpdateFenster() = default;
    virtual QWidget* eltern() = 0; // owner of boxes and the save dialog
    // LabelE_Infotext; no colour: the colour stays as it is.
    virtual void setzeInfotext(const QString& text, std::optional<QColor> farbe) = 0;
    virtual void setzeVsave(bool an) = 0;         // Button_Vsave enabled
    virtual QPoint fensterEcke() const = 0;       // settings window's left and top edge on the screen
    virtual int panelObenHoehe() const = 0;       // PanelE_oben
    virtual QRect knopf(UpdateKnopf k) const = 0; // place of the button in the left column
    virtual QRect hauptfenster() const = 0;       // main window's outer frame on the screen
    // Runs a transfer, handing it the callback it calls while it waits. Meanwhile
    // the windows stay painted with a busy cursor and take no input; closing
    // the main window stops the transfer (Abgebrochen) and closes it afterwards.
    virtual platform::DownloadErgebnis
    uebertrage(const std::function<platform::DownloadErgebnis(const platform::DownloadWeiter&)>& laden) = 0;
};

// The settings window's controls, for UpdateFensterQt.
struct UpdateWidgets {
    QWidget* formE;
    QWidget* panelOben;
    QLabel* infotext;
    QPushButton* vpruefen;
    QPushButton* vsave;
    QPushButton* hp;
    QWidget* hauptfenster;
};

// UpdateFenster on the real widgets.
class UpdateFensterQt final : public UpdateFenster {
public:
    explicit UpdateFensterQt(const UpdateWidgets& w) : w_(w) {}
    QWidget* eltern() override;
    void setzeInfotext(const QString& text, std::optional<QColor> farbe) override;
    void setzeVsave(bool an) override;
    QPoint fensterEcke() const override;
    int panelObenHoehe() const override;
    QRect knopf(UpdateKnopf k) const override;
    QRect hauptfenster() const override;
    platform::DownloadErgebnis
    uebertrage(const std::function<platform::DownloadErgebnis(const platform::DownloadWeiter&)>& laden) override;

private:
    UpdateWidgets w_;
};

// "prüfe neue Version". Throws QuabitFehler when the published first line is
// not an integer (the copy is gone by then) or the copy cannot be read.
// Without a server address the three buttons say so in their box and send nothing.
void VersionPruefen(UpdateFenster& f, Dienste& d);
// "Homepage"; the result of "open" is not examined.
void HomepageOeffnen(UpdateFenster& f, Dienste& d);
// "Version speichern".
void VersionSpeichern(UpdateFenster& f, Dienste& d);

} // namespace quabit
