// The filter lists of the file dialogs: what the list of file types shows and
// what Qt matches with (*.* means every file, also one without a dot).
#include "gui/Dialoge.h"
#include "gui/Farben.h"
#include "DunklePalette.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using quabit::gui::Dialoge;

namespace {

struct FilterFall {
    const char* name;
    const char* vcl;
    QStringList texte;
    QStringList qt;
};
class Filter : public ::testing::TestWithParam<FilterFall> {};
TEST_P(Filter, TexteUndMuster) {
    EXPECT_EQ(Dialoge::filterTexte(QString::fromUtf8(GetParam().vcl)), GetParam().texte);
    EXPECT_EQ(Dialoge::qtFilter(QString::fromUtf8(GetParam().vcl)), GetParam().qt);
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
    Dialoge::zeige(nullptr, Dialoge::Art::Info, QStringLiteral("Datei wurde nicht gefunden."));
    QApplication::setPalette(vorher);
    EXPECT_EQ(text, quabit::farbe::Schwarz);
    EXPECT_EQ(knopftext, quabit::farbe::Schwarz);
    EXPECT_EQ(grund, quabit::farbe::Knopfflaeche);
}

} // namespace
