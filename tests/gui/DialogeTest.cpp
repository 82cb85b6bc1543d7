// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// The filter lists of the file dialogs: what the list of file types shows and
// what Qt matches with (*.* means every file, also one without a dot). Then
// the services' test side: answered in advance, nothing shown, all recorded.
#include "gui/Dialoge.h"
#include "DunklePalette.h"
#include "gui/Farben.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryFile>
#include <QTimer>

#include <QDir>

#include <gtest/gtest.h>

using quabit::gui::Dateidialoge;
using quabit::gui::Meldungen;
using quabit::gui::Oeffner;

namespace {

struct FilterFall {
    const char* name;
    const char* vcl;
    QStringList texte;
    QStringList qt;
};
class Filter : public ::testing::TestWithParam<FilterFall> {};
TEST_P(Filter, TexteUndMuster) {
    EXPECT_EQ(Dateidialoge::filterTexte(QString::fromUtf8(GetParam().vcl)), GetParam().texte);
    EXPECT_EQ(Dateidialoge::qtFilter(QString::fromUtf8(GetParam().vcl)), GetParam().qt);
}
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Filter,
    ::testing::Values(
        FilterFall{"Oeffnen",
                   "SIN COM-Dateien|*.COM|SIN SPF-Unterprogramme|*.SPF|Textdateien|*.TXT|TS-Alarmtexte|*.ts|"
                   "Alle Dateien|*.*",
                   {QStringLiteral("SIN COM-Dateien (*.COM)"), QStringLiteral("SIN SPF-Unterprogramme (*.SPF)"),
                    QStringLiteral("Textdateien (*.TXT)"), QStringLiteral("TS-Alarmtexte (*.ts)"),
                    QStringLiteral("Alle Dateien (*.*)")},
                   {QStringLiteral("SIN COM-Dateien (*.COM)"), QStringLiteral("SIN SPF-Unterprogramme (*.SPF)"),
                    QStringLiteral("Textdateien (*.TXT)"), QStringLiteral("TS-Alarmtexte (*.ts)"),
                    QStringLiteral("Alle Dateien (*)")}},
        FilterFall{"Speichern",
                   "ZIP-Dateien|*.zip|alle Dateien|*.*",
                   {QStringLiteral("ZIP-Dateien (*.zip)"), QStringLiteral("alle Dateien (*.*)")},
                   {QStringLiteral("ZIP-Dateien (*.zip)"), QStringLiteral("alle Dateien (*)")}},
        FilterFall{"MehrereMuster",
                   "Programme|*.SPF;*.*;*.MPF",
                   {QStringLiteral("Programme (*.SPF *.* *.MPF)")},
                   {QStringLiteral("Programme (*.SPF * *.MPF)")}},
        FilterFall{"NurNamenMitPunkt",
                   "Alles mit Endung|*.*x",
                   {QStringLiteral("Alles mit Endung (*.*x)")},
                   {QStringLiteral("Alles mit Endung (*.*x)")}},
        FilterFall{"OhneMuster", "Name ohne Muster", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A box answered in advance is not shown (a modal box would wait here for
// ever); the record keeps its text unchanged, line breaks and NUL included.
TEST(Vorab, MeldungenAufgezeichnetNichtGezeigt) {
    Meldungen m;
    m.beantworteVorab();
    const QString text = QStringLiteral("Die Datei \n\rC:\\A.COM\n\rist nicht mehr erreichbar") + QChar(0);
    m.zeige(nullptr, Meldungen::Art::Info, text);
    m.zeige(nullptr, Meldungen::Art::Warnung, QStringLiteral("weg"), QPoint(134, 299));
    ASSERT_EQ(m.protokoll().size(), 2);
    EXPECT_EQ(m.protokoll()[0].art, Meldungen::Art::Info);
    EXPECT_EQ(m.protokoll()[0].text, text);
    EXPECT_FALSE(m.protokoll()[0].position.has_value());
    EXPECT_EQ(m.protokoll()[1].art, Meldungen::Art::Warnung);
    EXPECT_EQ(m.protokoll()[1].position, QPoint(134, 299));
}

// The names set in advance answer in order, then the dialog is "cancelled";
// each dialog notes what it was given.
TEST(Vorab, DateidialogeDerReiheNachDannAbgebrochen) {
    Dateidialoge d;
    d.beantworteVorab();
    d.setzeNaechsteDatei(QStringLiteral("/Maschine/ALARM.COM"));
    d.setzeNaechsteDatei(QString());
    d.setzeNaechsteDatei(QStringLiteral("/Maschine/SAVE.SPF"));
    const QString filter = QStringLiteral("A|*.a|B|*.b");
    EXPECT_EQ(d.oeffneDatei(nullptr, QStringLiteral("Titel"), QStringLiteral("/gibt/es/nicht/A.COM"), filter, 2),
              QStringLiteral("/Maschine/ALARM.COM"));
    EXPECT_EQ(d.letzterTitel(), QStringLiteral("Titel"));
    EXPECT_EQ(d.letzterFilter(), filter);
    EXPECT_EQ(d.letzterFilterIndex(), 2);
    EXPECT_EQ(d.letzterStartOrdner(), QDir::homePath()); // the folder does not exist
    EXPECT_EQ(d.oeffneDatei(nullptr, QString(), QString(), filter, 1), QString());
    const QString ordner = QDir::tempPath();
    EXPECT_EQ(d.speichereDatei(nullptr, QString(), ordner + QStringLiteral("/Quabit"), filter, QStringLiteral("zip")),
              QStringLiteral("/Maschine/SAVE.SPF"));
    EXPECT_EQ(d.letzterFilterIndex(), 1);
    EXPECT_EQ(d.letzterStartOrdner(), ordner);
    EXPECT_EQ(d.speichereDatei(nullptr, QString(), ordner, filter, QStringLiteral("zip")), QString());
}

TEST(Vorab, OeffnerDerReiheNachDannGeoeffnet) {
    Oeffner o;
    o.beantworteVorab();
    o.setzeNaechsteAntwort(false);
    const QUrl handbuch = QUrl::fromLocalFile(QStringLiteral("/opt/Quabit/Quabit.pdf"));
    const QUrl seite(QStringLiteral("https://quabit.example/Download/Sinumerik/Quabit/quabit.html"));
    EXPECT_FALSE(o.oeffne(handbuch));
    EXPECT_TRUE(o.oeffne(seite));
    EXPECT_EQ(o.protokoll(), (QList<QUrl>{handbuch, seite}));
}

// A document gets the shell's code: one set in advance, else that of the next
// yes or no; a file that is not there is 2 without asking.
TEST(Vorab, OeffnerDokumentMitCodeDerShell) {
    QTemporaryFile datei;
    ASSERT_TRUE(datei.open());
    const std::string da = datei.fileName().toStdString();
    Oeffner o;
    o.beantworteVorab();
    o.setzeNaechstenCode(5);
    EXPECT_EQ(o.oeffneDokument(da, nullptr), 5);
    o.setzeNaechsteAntwort(false);
    EXPECT_EQ(o.oeffneDokument(da, nullptr), 31);
    EXPECT_EQ(o.oeffneDokument(da, nullptr), 42);
    EXPECT_EQ(o.oeffneDokument("/gibt/es/nicht/Quabit.pdf", nullptr), 2);
    EXPECT_EQ(o.protokoll().size(), 3);
}

// Under a dark desktop theme a message box keeps black text on the light grey
// of the program's windows: Windows' own style paints the text area of a box
// light whatever the palette says, so light text from the theme was unreadable.
TEST(Meldungsbox, FarbenDesProgrammsUnterDunklemThema) {
    const QPalette vorher = QApplication::palette();
    QApplication::setPalette(quabit::test::dunklePalette());
    QColor text, grund, knopftext;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) return;
        if (auto* l = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            text = l->palette().color(l->foregroundRole());
        grund = box->palette().color(QPalette::Window);
        if (auto* k = box->findChild<QPushButton*>()) knopftext = k->palette().color(QPalette::ButtonText);
        box->close();
    });
    Meldungen m;
    m.zeige(nullptr, Meldungen::Art::Info, QStringLiteral("Datei wurde nicht gefunden."));
    QApplication::setPalette(vorher);
    EXPECT_EQ(text, quabit::farbe::Schwarz);
    EXPECT_EQ(knopftext, quabit::farbe::Schwarz);
    EXPECT_EQ(grund, quabit::farbe::Knopfflaeche);
}

} // namespace
