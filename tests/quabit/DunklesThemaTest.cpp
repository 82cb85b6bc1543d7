// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// A dark desktop theme: the windows keep the colour pairs of their design,
// light grey faces with black text, wherever the design names no colour.
#include "Testumgebung.h"

#include "../gui/DunklePalette.h"
#include "gui/Farben.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>

using namespace quabit;
using namespace quabit::test;

namespace {
// The system colours of a standard Windows desktop, which the design takes for granted.
const QColor knopf(240, 240, 240), grautext(109, 109, 109);

// What is painted behind a widget: the Window colour of the first widget up the
// chain that fills its background.
QColor grundHinter(const QWidget* w, QPalette::ColorGroup gruppe) {
    // Walks up from the widget until it reaches a window or a widget that fills its own
    // background. A widget that does neither is transparent, so what shows behind it is painted by
    // that ancestor. A widget without a parent is itself a window, so the loop stops before
    // parentWidget() could return null.
    while (!w->isWindow() && !w->autoFillBackground())
        w = w->parentWidget();
    // The Window role is read in the requested group, so Active and Inactive are each checked
    // against the colour used for that group.
    return w->palette().color(gruppe, QPalette::Window);
}
} // namespace

// Checks, under the Fusion style and the dark application palette, that the controls of the main
// and settings windows, the history popup and tooltips keep their light colour pairs. One Lauf is
// shared by all test functions: initTestCase creates it and cleanupTestCase deletes it.
class DunklesThemaTest : public QObject {
    Q_OBJECT
    Lauf* l_ = nullptr;

    QWidget* suche(const QString& fenster, const QString& name) {
        // Only the name "FormE" selects the settings window; any other name, "Form1" included,
        // searches the main window.
        QWidget* f = fenster == QLatin1String("FormE") ? static_cast<QWidget*>(&l_->einst())
                                                       : static_cast<QWidget*>(&l_->haupt());
        // findChild returns null when no widget has that name; farbpaare reports this with the
        // name.
        return f->findChild<QWidget*>(name);
    }

private Q_SLOTS:
    void initTestCase() {
        // Style and palette are set before the Lauf is created, so its windows are built under the
        // dark theme that the expected pairs must hold against.
        QApplication::setStyle(QStringLiteral("Fusion"));
        QApplication::setPalette(dunklePalette());
        l_ = new Lauf;
        QVERIFY(l_->starte());
        // Opening the settings window first makes the FormE rows findable. The symbol group is
        // switched on after it, so its rows (GroupBoxE_Symb, LabelE_Kanal, Edit_DB, Label24) are
        // checked in the enabled groups.
        klick(l_->w(QStringLiteral("Button_Einst")));
        klick(l_->w(QStringLiteral("SpeedButton_FRG"))); // the symbol group, shown and enabled
        l_->meldungen();
    }
    // The shared Lauf is deleted once, after the last test function.
    void cleanupTestCase() { delete l_; }

    // Text colour and the colour behind it, in every colour group the control can be drawn in.
    void farbpaare_data() {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("name");
        // Roles are stored as int and cast back to QPalette::ColorRole in farbpaare.
        QTest::addColumn<int>("vornRolle");
        QTest::addColumn<QColor>("vorn");
        QTest::addColumn<int>("grundRolle");
        QTest::addColumn<QColor>("grund");
        QTest::addColumn<bool>("bild"); // also look for the text colour in the drawn control
        using namespace farbe;
        // Three role pairs a row can use: window text on window, button text on button, and text
        // on base for fields and lists.
        const int fenstertext = QPalette::WindowText, fenstergrund = QPalette::Window;
        const int knopftext = QPalette::ButtonText, knopfgrund = QPalette::Button;
        const int text = QPalette::Text, feld = QPalette::Base;
        // The row name joins window, widget name and an optional suffix, so a widget checked twice
        // gets distinct rows, e.g. "Form1 ComboBox_S_Bit" and "Form1 ComboBox_S_Bit Liste".
        auto zeile = [&](const char* f, const char* name, int vr, const QColor& v, int gr, const QColor& g, bool bild,
                         const char* zusatz = "") {
            QTest::addRow("%s %s%s", f, name, zusatz)
                << QString::fromLatin1(f) << QString::fromLatin1(name) << vr << v << gr << g << bild;
        };
        // Main window.
        zeile("Form1", "Label_Name", fenstertext, Teal, fenstergrund, Silber, true);
        zeile("Form1", "RadioGroup_1", fenstertext, Weiss, fenstergrund, Grau, true);
        zeile("Form1", "Button_Einst", knopftext, Schwarz, knopfgrund, knopf, true);
        zeile("Form1", "BitBtn_Exit", knopftext, Schwarz, knopfgrund, knopf, false);
        zeile("Form1", "Panel_links", fenstertext, Schwarz, fenstergrund, knopf, false);
        zeile("Form1", "Edit_Nr", text, Weiss, feld, Limette, true);
        zeile("Form1", "BitBtn_Bit", knopftext, Schwarz, knopfgrund, knopf, false);
        // The button is expected disabled here, so farbpaare checks only the Disabled group, where
        // the text must be grautext.
        zeile("Form1", "Button_Verlauf", knopftext, grautext, knopfgrund, knopf, false, " gesperrt"); // no history yet
        zeile("Form1", "Label_SIN", fenstertext, Teal, fenstergrund, Silber, true);
        zeile("Form1", "Label_DB2", fenstertext, Navy, fenstergrund, Silber, true);
        zeile("Form1", "Label_Text", fenstertext, Navy, fenstergrund, Silber, false);
        zeile("Form1", "Label_Art", fenstertext, Schwarz, fenstergrund, Silber, true);
        zeile("Form1", "Label_Fehler", fenstertext, Maroon, fenstergrund, Silber, false);
        zeile("Form1", "Label_SBitTitel", fenstertext, Schwarz, fenstergrund, Silber, true);
        // The closed combo box is checked with the button roles, its drop-down list with text on
        // base; only the closed box is also checked in the drawn control.
        zeile("Form1", "ComboBox_S_Bit", knopftext, Schwarz, knopfgrund, knopf, true);
        zeile("Form1", "ComboBox_S_Bit", text, Schwarz, feld, Weiss, false, " Liste");
        zeile("Form1", "Label_DB18", fenstertext, Navy, fenstergrund, Silber, true);
        zeile("Form1", "Label_SText", fenstertext, Navy, fenstergrund, Silber, true);
        zeile("Form1", "StatusBar1_Panel2", fenstertext, Schwarz, fenstergrund, knopf, true);
        // Settings window.
        zeile("FormE", "Label_Name", fenstertext, Teal, fenstergrund, Silber, true);
        zeile("FormE", "LabelE_Infotext", fenstertext, Schwarz, fenstergrund, Silber, true);
        zeile("FormE", "ButtonE_Info", knopftext, Schwarz, knopfgrund, knopf, true);
        zeile("FormE", "Button_Vsave", knopftext, grautext, knopfgrund, knopf, true, " gesperrt");
        zeile("FormE", "LabelEE_oben", fenstertext, Teal, fenstergrund, Himmelblau, true);
        zeile("FormE", "CheckBox_Pfad_Fe", fenstertext, Schwarz, fenstergrund, knopf, true);
        zeile("FormE", "SpeedButton4", knopftext, Navy, knopfgrund, knopf, true);
        zeile("FormE", "SpeedButton3", knopftext, Maroon, knopfgrund, knopf, true);
        zeile("FormE", "Label2", fenstertext, Schwarz, fenstergrund, knopf, true);
        zeile("FormE", "Label_Pfad_Fe", fenstertext, Schwarz, fenstergrund, Creme, true);
        zeile("FormE", "SpeedButton_FRG", knopftext, Navy, knopfgrund, knopf, true);
        zeile("FormE", "GroupBoxE_Symb", fenstertext, Schwarz, fenstergrund, Silber, true);
        zeile("FormE", "LabelE_Kanal", fenstertext, Schwarz, fenstergrund, Silber, true);
        zeile("FormE", "Edit_DB", text, Schwarz, feld, Weiss, true);
        zeile("FormE", "Label24", fenstertext, Navy, fenstergrund, Silber, true);
        zeile("FormE", "SpeedButton_ONEladen", knopftext, Schwarz, knopfgrund, knopf, true);
        zeile("FormE", "CheckBox_saveP", fenstertext, Schwarz, fenstergrund, knopf, true);
        zeile("FormE", "RadioGroup1_0", fenstertext, Schwarz, fenstergrund, knopf, true);
        // The memo fields expect the grey knopf colour in Base, not white.
        zeile("FormE", "Memo_Version", text, Schwarz, feld, knopf, true);
        zeile("FormE", "Memo_Allgemeines", text, Schwarz, feld, knopf, true);
    }
    void farbpaare() {
        QFETCH(QString, fenster);
        QFETCH(QString, name);
        QFETCH(int, vornRolle);
        QFETCH(QColor, vorn);
        QFETCH(int, grundRolle);
        QFETCH(QColor, grund);
        QFETCH(bool, bild);
        QWidget* w = suche(fenster, name);
        QVERIFY2(w, qPrintable(name));
        // A disabled control is drawn from the Disabled group, an enabled one from
        // Active or, while another window is active, Inactive.
        const QList<QPalette::ColorGroup> gruppen =
            w->isEnabled() ? QList<QPalette::ColorGroup>{QPalette::Active, QPalette::Inactive}
                           : QList<QPalette::ColorGroup>{QPalette::Disabled};
        for (QPalette::ColorGroup g : gruppen) {
            // QColor comparison is exact, so the role must hold precisely the listed RGB value.
            QCOMPARE(w->palette().color(g, QPalette::ColorRole(vornRolle)), vorn);
            // A Window background comes from grundHinter, because a control that does not fill its
            // background shows an ancestor's colour. Button and Base roles are read from the
            // control's own palette.
            const QColor hinten = grundRolle == QPalette::Window
                                      ? grundHinter(w, g)
                                      : w->palette().color(g, QPalette::ColorRole(grundRolle));
            QCOMPARE(hinten, grund);
        }
        // Palette values alone do not show what the style paints. Rows with bild therefore also
        // require the text colour in the rendered widget.
        if (bild) QVERIFY2(zeichnetFarbe(w, vorn), "Textfarbe nicht gezeichnet");
    }

    // The history's list under the number field is a window of its own: the light pair too.
    void verlaufsliste() {
        auto* nr = l_->w<QLineEdit>(QStringLiteral("Edit_Nr"));
        // One lookup of 510102 gives the history an entry, so Button_Verlauf can open its list.
        nr->setText(QStringLiteral("510102"));
        klick(l_->w(QStringLiteral("BitBtn_Bit")));
        klick(l_->w(QStringLiteral("Button_Verlauf")));
        // The popup may only appear once the event loop runs, so the check retries until it does.
        QTRY_VERIFY(QApplication::activePopupWidget());
        QWidget* liste = QApplication::activePopupWidget();
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
            QCOMPARE(liste->palette().color(g, QPalette::Text), farbe::Schwarz);
            QCOMPARE(liste->palette().color(g, QPalette::Base), farbe::Weiss);
        }
        // The popup is closed so it is not left as the active popup for the following test
        // functions.
        liste->close();
    }

    // Tooltips are windows of the window library's own; they keep the light pair too.
    void hinweise() {
        QWidget* knopf = l_->w(QStringLiteral("Button_Einst"));
        // The tip is shown 20,10 inside the button, mapped to screen coordinates, with the button
        // as its owning widget.
        QToolTip::showText(knopf->mapToGlobal(QPoint(20, 10)), knopf->toolTip(), knopf);
        QTRY_VERIFY(QToolTip::isVisible());
        QWidget* tip = nullptr;
        // The tip label's class is internal to Qt, so it is found among the top-level widgets by
        // class name; the last visible match is kept.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("QTipLabel") && w->isVisible()) tip = w;
        QVERIFY(tip);
        // No colour group is given, so the palette's current group is compared.
        QCOMPARE(tip->palette().color(QPalette::ToolTipText), farbe::Schwarz);
        QCOMPARE(tip->palette().color(QPalette::ToolTipBase), QColor(255, 255, 225));
        QVERIFY(zeichnetFarbe(tip, farbe::Schwarz));
        // The tip is hidden so later tests start without it.
        QToolTip::hideText();
    }
};

// The Q_OBJECT class is defined in this source file, so its moc output is included at the end,
// after the main entry.
QUABIT_QT_TEST_MAIN(DunklesThemaTest)
#include "DunklesThemaTest.moc"
