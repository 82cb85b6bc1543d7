// The filter lists of the file dialogs: what the list of file types shows and
// what Qt matches with (*.* means every file, also one without a dot).
#include "gui/Dialoge.h"

#include <gtest/gtest.h>

using quabit::gui::Dateidialoge;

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
                   "SIN COM-Dateien|*.COM|SIN SPF-Unterprogramme|*.SPF|Textdateien|*.TXT|Alle Dateien|*.*",
                   {QStringLiteral("SIN COM-Dateien (*.COM)"), QStringLiteral("SIN SPF-Unterprogramme (*.SPF)"),
                    QStringLiteral("Textdateien (*.TXT)"), QStringLiteral("Alle Dateien (*.*)")},
                   {QStringLiteral("SIN COM-Dateien (*.COM)"), QStringLiteral("SIN SPF-Unterprogramme (*.SPF)"),
                    QStringLiteral("Textdateien (*.TXT)"), QStringLiteral("Alle Dateien (*)")}},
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

} // namespace
