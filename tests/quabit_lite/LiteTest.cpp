// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// Drives the real Quabit_lite window by its controls' names, as a user would.
#include "gui/Anwendung.h"
#include "quabit_lite/Quabit_Unit.h"

#include "../gui/DunklePalette.h"

#include <QClipboard>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;
using Meldungen = quabit::gui::Meldungen;
using quabit::lite::TForm1;
namespace farbe = quabit::farbe;

namespace {

// What the clipboard held before the window started.
const QString Vorher = u"vorher"_s;

// The boxes of the application's error report.
QList<Meldungen::Meldung>& protokoll() {
    // dynamic_cast on a reference throws std::bad_cast if qApp is not an Anwendung. main builds
    // one before any test runs, so the cast holds. The list is returned by reference so that
    // init() can clear it and tests can count the boxes raised since then.
    return dynamic_cast<quabit::gui::Anwendung&>(*qApp).meldungen().protokoll();
}

// Each test compares this text with the expected address, with "Fehler", or with Vorher when
// nothing may have been written.
QString ablage() {
    return QGuiApplication::clipboard()->text();
}

// The colour a person sees inside the field, clear of frame and text.
QColor hintergrund(QWidget* w) {
    // x = 5 lies inside the frame but left of the centred text. For the 89×26 Edit_Nr the sample
    // is pixel (5, 13).
    const QImage bild = w->grab().toImage();
    return bild.pixelColor(5, bild.height() / 2);
}

// True when some pixel inside the frame has exactly this colour (the full
// strokes of a bold text do, its smoothed edges do not).
bool zeigtFarbe(QWidget* w, const QColor& farbe) {
    // The 4-pixel margin on every side skips the frame. rgb() drops alpha, so only the red, green
    // and blue values must match.
    const QImage bild = w->grab().toImage();
    for (int y = 4; y < bild.height() - 4; ++y)
        for (int x = 4; x < bild.width() - 4; ++x)
            if (bild.pixelColor(x, y).rgb() == farbe.rgb()) return true;
    return false;
}

} // namespace

// init() builds a fresh TForm1 before each test and cleanup() deletes it, so no layout choice or
// field text carries over between tests.
class LiteTest : public QObject {
    Q_OBJECT

    TForm1* m_form = nullptr;

    // qFatal aborts the whole run, not just one test, so a renamed or missing control stops every
    // later test as well.
    template <class T> T* kind(const QString& name) {
        T* w = m_form->findChild<T*>(name);
        if (!w) qFatal("control %s missing", qPrintable(name));
        return w;
    }
    QLineEdit* nr() { return kind<QLineEdit>(u"Edit_Nr"_s); }
    QLabel* db2() { return kind<QLabel>(u"Label_DB2"_s); }
    // i is expected to be 1, 2 or 3, giving RadioButton1 to RadioButton3.
    QRadioButton* radio(int i) { return kind<QRadioButton>(u"RadioButton"_s + QString::number(i)); }

    // "Bit" and "Enter" are the only special words. Any other step is taken as a radio button's
    // object name, and a name that matches none reaches kind() and ends the run.
    void klicke(const QString& schritt) {
        if (schritt == u"Bit")
            QTest::mouseClick(kind<QToolButton>(u"SpeedButton1"_s), Qt::LeftButton);
        else if (schritt == u"Enter")
            QTest::keyClick(nr(), Qt::Key_Return);
        else
            QTest::mouseClick(kind<QRadioButton>(schritt), Qt::LeftButton);
    }
    // Ctrl+A first, so the paste replaces the whole field. The formatFehler tests show that pasted
    // text keeps characters that typing would filter out.
    void fuegeEin(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(nr(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(nr(), Qt::Key_V, Qt::ControlModifier);
    }

private Q_SLOTS:
    // Setting the clipboard to Vorher lets a test tell whether a step wrote to it. Waiting for the
    // window to become active makes the key events reach the form.
    void init() {
        protokoll().clear();
        QGuiApplication::clipboard()->setText(Vorher);
        m_form = new TForm1;
        m_form->show();
        QVERIFY(QTest::qWaitForWindowActive(m_form));
    }
    // Also deletes a form that dunklesThema() built in place of init()'s.
    void cleanup() {
        delete m_form;
        m_form = nullptr;
    }

    void startZustand() {
        // Besides the geometry, the start state is: the new layout (RadioButton2) chosen, an empty
        // label, an untouched clipboard and no error flag.
        QCOMPARE(m_form->geometry(), QRect(10, 10, 340, 80));
        QCOMPARE(nr()->text(), QString());
        QVERIFY(!radio(1)->isChecked());
        QVERIFY(radio(2)->isChecked());
        QVERIFY(!radio(3)->isChecked());
        QCOMPARE(db2()->text(), QString());
        QCOMPARE(ablage(), Vorher); // nothing converted
        QVERIFY(!m_form->Fe());
        QVERIFY(m_form->Struktur().AlMsg);
        QVERIFY(!m_form->Struktur().SIN_ONE);
        QCOMPARE(hintergrund(nr()), farbe::Himmelblau);
    }

    // Typed text, then clicks; after each click the label, the clipboard and the
    // field's colours ('b' sky blue/black, 'r' red/yellow).
    void ablauf_data() {
        // labels and ablagen hold one entry per step. farben holds one character per step ('r' or
        // 'b'), so its length must equal the number of steps.
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QStringList>("schritte");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("ablagen");
        QTest::addColumn<QString>("farben");

        QTest::newRow("leeres Feld: Fehler, bleibt blau")
            << u""_s << u""_s << QStringList{u"Bit"_s} << QStringList{u""_s} << QStringList{u"Fehler"_s} << u"b"_s;
        // The same number gives different addresses per layout: 700000 becomes DB2.DBX 554.0 in
        // the new layout and SIN ONE, and DB2.DBX 180.0 in the old one.
        QTest::newRow("700000, dann alte Struktur, dann SIN ONE")
            << u"700000"_s << u"700000"_s << QStringList{u"Bit"_s, u"RadioButton1"_s, u"RadioButton3"_s}
            << QStringList{u"DB2.DBX 554.0"_s, u"DB2.DBX 180.0"_s, u"DB2.DBX 554.0"_s}
            << QStringList{u"DB2.DBX 554.0"_s, u"DB2.DBX 180.0"_s, u"DB2.DBX 554.0"_s} << u"bbb"_s;
        // Bit uses the current layout, here the new one. 703200 fails there, turning the field
        // red, and converts once SIN ONE is clicked.
        QTest::newRow("703200 nur bei SIN ONE")
            << u"703200"_s << u"703200"_s << QStringList{u"Bit"_s, u"RadioButton3"_s}
            << QStringList{u""_s, u"DB2.DBX 810.0"_s} << QStringList{u"Fehler"_s, u"DB2.DBX 810.0"_s} << u"rb"_s;
        QTest::newRow("591315 nicht in alter Struktur")
            << u"591315"_s << u"591315"_s << QStringList{u"RadioButton1"_s, u"RadioButton2"_s}
            << QStringList{u""_s, u"DB2.DBX 471.7"_s} << QStringList{u"Fehler"_s, u"DB2.DBX 471.7"_s} << u"rb"_s;
        // Too few digits is an error like an empty field, but here the field turns red.
        QTest::newRow("fuenf Ziffern") << u"70000"_s << u"70000"_s << QStringList{u"Bit"_s} << QStringList{u""_s}
                                       << QStringList{u"Fehler"_s} << u"r"_s;
        // The seventh digit is ignored, so this gives the same result as 700000.
        QTest::newRow("sieben Ziffern: die ersten sechs")
            << u"7000001"_s << u"7000001"_s << QStringList{u"Bit"_s} << QStringList{u"DB2.DBX 554.0"_s}
            << QStringList{u"DB2.DBX 554.0"_s} << u"b"_s;
        QTest::newRow("nur Ziffern lassen sich tippen")
            << u"7a0 b-0.0,0x0"_s << u"700000"_s << QStringList{u"Bit"_s} << QStringList{u"DB2.DBX 554.0"_s}
            << QStringList{u"DB2.DBX 554.0"_s} << u"b"_s;
        // Clicking the radio button that is already checked converts nothing, so the clipboard
        // still holds Vorher.
        QTest::newRow("gewaehlter Knopf wandelt nicht") << u"700000"_s << u"700000"_s << QStringList{u"RadioButton2"_s}
                                                        << QStringList{u""_s} << QStringList{Vorher} << u"b"_s;
        QTest::newRow("Enter wandelt nicht") << u"700000"_s << u"700000"_s << QStringList{u"Enter"_s}
                                             << QStringList{u""_s} << QStringList{Vorher} << u"b"_s;
    }
    // Types, checks the filtered field text, then after each step checks the label, the clipboard,
    // the error flag and both colours.
    void ablauf() {
        QFETCH(QString, getippt);
        QFETCH(QString, feld);
        QFETCH(QStringList, schritte);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, ablagen);
        QFETCH(QString, farben);

        QTest::keyClicks(nr(), getippt);
        QCOMPARE(nr()->text(), feld);
        for (int i = 0; i < schritte.size(); ++i) {
            klicke(schritte[i]);
            QVERIFY2(db2()->text() == labels[i], qPrintable(schritte[i] + u" -> "_s + db2()->text()));
            QVERIFY2(ablage() == ablagen[i], qPrintable(schritte[i] + u" -> "_s + ablage()));
            // The form's error flag is set exactly when the clipboard says "Fehler".
            QCOMPARE(m_form->Fe(), ablagen[i] == u"Fehler");
            const bool rot = farben[i] == u'r';
            QCOMPARE(hintergrund(nr()), rot ? farbe::Rot : farbe::Himmelblau);
            // An empty field has no text pixels, so the text-colour check would always fail there.
            if (!feld.isEmpty())
                QVERIFY2(zeigtFarbe(nr(), rot ? farbe::Gelb : farbe::Schwarz), qPrintable(schritte[i]));
        }
        // None of these steps may raise an error box.
        QVERIFY(protokoll().isEmpty());
    }

    // A pasted non-digit: the general error box, question marks in the label,
    // a sky-blue field, the clipboard unchanged; afterwards the window goes on.
    void formatFehler_data() {
        QTest::addColumn<QString>("eingefuegt");
        QTest::addColumn<QString>("schritt");
        QTest::addColumn<QString>("meldung");

        QTest::newRow("Buchstabe, Bit") << u"7a0000"_s << u"Bit"_s << u"'a' ist kein g\u00fcltiger Integerwert"_s;
        QTest::newRow("sechstes Zeichen, SIN ONE")
            << u"70000x9"_s << u"RadioButton3"_s << u"'x' ist kein g\u00fcltiger Integerwert"_s;
        QTest::newRow("Euro, alte Struktur")
            << u"\u20ac00000"_s << u"RadioButton1"_s << u"'\u20ac' ist kein g\u00fcltiger Integerwert"_s;
        // No single-byte form: it reaches the conversion as "?".
        QTest::newRow("Omega") << u"7\u03a90000"_s << u"Bit"_s << u"'?' ist kein g\u00fcltiger Integerwert"_s;
    }
    // Puts the form into the red error state first (five digits), so the test shows that a format
    // error clears it: sky blue again and Fe() false.
    void formatFehler() {
        QFETCH(QString, eingefuegt);
        QFETCH(QString, schritt);
        QFETCH(QString, meldung);

        QTest::keyClicks(nr(), u"70000"_s);
        klicke(u"Bit"_s);
        QCOMPARE(hintergrund(nr()), farbe::Rot);

        fuegeEin(eingefuegt);
        QCOMPARE(nr()->text(), eingefuegt);
        // The error leaves the click unhandled, so QTest warns that it was not accepted.
        klicke(schritt);

        // Exactly one box, of kind Fehler, with the offending character in its text.
        QCOMPARE(protokoll().size(), 1);
        QCOMPARE(protokoll().first().art, Meldungen::Art::Fehler);
        QCOMPARE(protokoll().first().text, meldung);
        QCOMPARE(db2()->text(), u"DB2.DBX ???.?"_s);
        QCOMPARE(hintergrund(nr()), farbe::Himmelblau);
        QVERIFY(zeigtFarbe(nr(), farbe::Schwarz));
        QVERIFY(!m_form->Fe());
        QCOMPARE(ablage(), eingefuegt);
        if (schritt != u"Bit") QVERIFY(kind<QRadioButton>(schritt)->isChecked());
        // Even after the error, exactly one of the three radio buttons stays checked.
        QCOMPARE(int(radio(1)->isChecked()) + radio(2)->isChecked() + radio(3)->isChecked(), 1);

        // Replacing the text and converting again shows that the window still works and that no
        // second box appears.
        QTest::keyClick(nr(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(nr(), u"700000"_s);
        klicke(u"Bit"_s);
        // The old layout gives 180.0 and the other two give 554.0, whichever radio button the
        // failed step left checked.
        QCOMPARE(ablage(), radio(1)->isChecked() ? u"DB2.DBX 180.0"_s : u"DB2.DBX 554.0"_s);
        QCOMPARE(protokoll().size(), 1);
    }

    // UE selects "DB2 neue Struktur"; coming from another layout that converts
    // in the middle of UE, before the label is emptied.
    void ueWaehltNeueStruktur() {
        // Starts in the old layout and then changes the geometry, so UE() has something to restore
        // on both counts.
        QTest::keyClicks(nr(), u"700000"_s);
        klicke(u"RadioButton1"_s);
        QCOMPARE(ablage(), u"DB2.DBX 180.0"_s);
        m_form->move(300, 200);
        m_form->resize(380, 102);

        // Called directly rather than through a control.
        m_form->UE();
        QCOMPARE(m_form->geometry(), QRect(10, 10, 340, 80));
        QVERIFY(radio(2)->isChecked());
        QVERIFY(!radio(1)->isChecked());
        // The clipboard holds the new layout's address for the 700000 still in the field, although
        // the label is empty afterwards.
        QCOMPARE(ablage(), u"DB2.DBX 554.0"_s);
        QCOMPARE(db2()->text(), QString());
        QVERIFY(m_form->Struktur().AlMsg);
        QVERIFY(!m_form->Struktur().SIN_ONE);
    }

    // Returning to the window is no new start: the chosen layout and the result stay.
    void wiederAktivierenAendertNichts() {
        QTest::keyClicks(nr(), u"700000"_s);
        klicke(u"RadioButton3"_s);
        m_form->move(200, 200);
        // A second top-level window that takes the activation away from the form.
        QWidget anderes;
        anderes.show();
        anderes.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&anderes));
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form));
        QVERIFY(radio(3)->isChecked());
        QCOMPARE(db2()->text(), u"DB2.DBX 554.0"_s);
        QCOMPARE(m_form->pos(), QPoint(200, 200));
    }

    // Edit_ZSP exists but is hidden, so its row expects it to be invisible.
    void steuerelemente_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("ort");
        QTest::addColumn<int>("pixel");
        QTest::addColumn<bool>("fett");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("sichtbar");

        QTest::newRow("Edit_Nr") << u"Edit_Nr"_s << QRect(120, 8, 89, 26) << 15 << true << u""_s << true;
        QTest::newRow("RadioButton1") << u"RadioButton1"_s << QRect(8, 8, 100, 17) << 11 << false
                                      << u"DB2 alte Struktur"_s << true;
        QTest::newRow("RadioButton2") << u"RadioButton2"_s << QRect(8, 28, 110, 17) << 11 << false
                                      << u"DB2 neue Struktur"_s << true;
        QTest::newRow("RadioButton3") << u"RadioButton3"_s << QRect(8, 48, 113, 17) << 11 << false << u"SIN ONE"_s
                                      << true;
        QTest::newRow("Button1") << u"Button1"_s << QRect(254, 8, 75, 57) << 11 << false << u"Exit"_s << true;
        QTest::newRow("Edit_ZSP") << u"Edit_ZSP"_s << QRect(233, 65, 121, 21) << 11 << false << u"Zw"_s << false;
        QTest::newRow("SpeedButton1") << u"SpeedButton1"_s << QRect(215, 8, 33, 26) << 11 << false << u"Bit"_s << true;
        QTest::newRow("Label_DB2") << u"Label_DB2"_s << QRect(127, 51, 121, 17) << 14 << true << u""_s << true;
    }
    void steuerelemente() {
        QFETCH(QString, name);
        QFETCH(QRect, ort);
        QFETCH(int, pixel);
        QFETCH(bool, fett);
        QFETCH(QString, text);
        QFETCH(bool, sichtbar);

        // QWidget is enough here, because every check below uses only QWidget members or the
        // "text" property.
        QWidget* w = kind<QWidget>(name);
        QCOMPARE(w->geometry(), ort);
        // QFontInfo reports the font actually resolved, so pixelSize() is defined even if the
        // control's font was given in points.
        const QFontInfo schrift(w->font());
        QCOMPARE(schrift.pixelSize(), pixel);
        QCOMPARE(schrift.bold(), fett);
        // The "text" property exists on QLineEdit, QLabel and the button classes, so one check
        // covers every kind of control.
        QCOMPARE(w->property("text").toString(), text);
        QCOMPARE(w->isVisible(), sichtbar);
    }

    void fensterUndFarben() {
        QVERIFY(m_form->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(m_form->windowTitle(), u"Quabit Lite"_s);
        QCOMPARE(QFontInfo(m_form->font()).pixelSize(), 11);
        QCOMPARE(nr()->alignment(), Qt::AlignCenter);
        const QImage fenster = m_form->grab().toImage();
        // Pixel (4, 75) sits near the bottom-left corner of the 340×80 window, clear of every
        // control, so it shows the window's own background.
        QCOMPARE(fenster.pixelColor(4, 75), farbe::Silber);

        // 706363 in SIN ONE gives DB2.DBX 1065.7, the longest address these tests produce.
        QTest::keyClicks(nr(), u"706363"_s);
        klicke(u"RadioButton3"_s);
        QCOMPARE(db2()->text(), u"DB2.DBX 1065.7"_s);
        QVERIFY(zeigtFarbe(db2(), farbe::Navy));
        // The longest address fits the fixed label: its last pixel column stays silver.
        const QImage label = db2()->grab().toImage();
        // Every row of the rightmost column must stay silver, so no glyph reaches the label's
        // edge.
        for (int y = 0; y < label.height(); ++y)
            QCOMPARE(label.pixelColor(label.width() - 1, y), farbe::Silber);
    }

    // Under a dark desktop theme the window keeps its design: black text on
    // silver, the field's sky blue, a light grey button face.
    void dunklesThema_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("vornRolle");
        QTest::addColumn<QColor>("vorn");
        QTest::addColumn<int>("grundRolle");
        QTest::addColumn<QColor>("grund");
        const QColor knopf(240, 240, 240); // a standard Windows button face
        QTest::newRow("Fenster") << u"Form1"_s << int(QPalette::WindowText) << farbe::Schwarz << int(QPalette::Window)
                                 << farbe::Silber;
        QTest::newRow("RadioButton1") << u"RadioButton1"_s << int(QPalette::WindowText) << farbe::Schwarz
                                      << int(QPalette::Window) << farbe::Silber;
        QTest::newRow("Edit_Nr") << u"Edit_Nr"_s << int(QPalette::Text) << farbe::Schwarz << int(QPalette::Base)
                                 << farbe::Himmelblau;
        QTest::newRow("SpeedButton1") << u"SpeedButton1"_s << int(QPalette::ButtonText) << farbe::Schwarz
                                      << int(QPalette::Window) << farbe::Silber;
        QTest::newRow("Button1") << u"Button1"_s << int(QPalette::ButtonText) << farbe::Schwarz << int(QPalette::Button)
                                 << knopf;
        QTest::newRow("Label_DB2") << u"Label_DB2"_s << int(QPalette::WindowText) << farbe::Navy
                                   << int(QPalette::Window) << farbe::Silber;
    }
    void dunklesThema() {
        QFETCH(QString, name);
        QFETCH(int, vornRolle);
        QFETCH(QColor, vorn);
        QFETCH(int, grundRolle);
        QFETCH(QColor, grund);
        // The palette must be switched before the window is built, so the form made by init() is
        // dropped and a new one is made below.
        delete m_form;
        const QPalette vorher = QApplication::palette();
        QApplication::setPalette(quabit::test::dunklePalette());
        // QCOMPARE and QVERIFY return from the function on failure; the destructor puts the
        // previous palette back on every exit, so later tests start with the normal one.
        struct Zurueck {
            QPalette p;
            ~Zurueck() { QApplication::setPalette(p); }
        } zurueck{vorher};
        m_form = new TForm1;
        m_form->show();
        QVERIFY(QTest::qWaitForWindowActive(m_form));
        QTest::keyClicks(nr(), u"700000"_s);
        klicke(u"Bit"_s);
        // "Form1" stands for the window itself, which kind() would not find among its own
        // children.
        QWidget* w = name == u"Form1" ? m_form : kind<QWidget>(name);
        // Both groups are checked, because the window is active here but not while another window
        // has the focus.
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
            QCOMPARE(w->palette().color(g, QPalette::ColorRole(vornRolle)), vorn);
            QCOMPARE(w->palette().color(g, QPalette::ColorRole(grundRolle)), grund);
        }
        // Only the child controls are checked for drawn text pixels. The window's own palette was
        // already compared above.
        if (w != m_form) QVERIFY2(quabit::test::zeichnetFarbe(w, vorn), "Textfarbe nicht gezeichnet");
    }

    void hinweisAmErgebnis() {
        // (20, 8) lies inside the label. QTRY_COMPARE polls because the tooltip appears only after
        // a delay.
        QTest::mouseMove(db2(), QPoint(20, 8));
        QTRY_COMPARE(QToolTip::text(), u"wird auch in die Zwischenablage kopiert"_s);
    }

    void tabReihenfolge() {
        QStringList reihe;
        QWidget* w = nr();
        // Follows the focus chain once around, from the field back to it. Only widgets that accept
        // Tab focus are listed, so the tool button and the label stay out.
        do {
            if (w->focusPolicy() & Qt::TabFocus) reihe << w->objectName();
            w = w->nextInFocusChain();
        } while (w != nr());
        QCOMPARE(reihe, (QStringList{u"Edit_Nr"_s, u"RadioButton1"_s, u"RadioButton2"_s, u"RadioButton3"_s,
                                     u"Button1"_s, u"Edit_ZSP"_s}));
    }

    // Qt's own texts (the error box's buttons) in German, from beside the program first.
    void qtTexteDeutsch() {
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Abbrechen"_s);
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), u"Suchen in:"_s);
        // The folder beside the program comes first, then Qt's own translations folder.
        QCOMPARE(quabit::gui::Anwendung::uebersetzungsOrdner(),
                 (QStringList{QCoreApplication::applicationDirPath() + u"/translations"_s,
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)}));
    }

    void exitBeendetMitNull() {
        QTimer notbremse; // only so that a broken button cannot hang the test
        notbremse.setSingleShot(true);
        QObject::connect(&notbremse, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        notbremse.start(30000);
        // The click is queued with a zero timeout, so it runs inside the event loop started below.
        // The Exit button must end that loop with code 0, while the 30-second timer would end it
        // with 99.
        QTimer::singleShot(0, this, [this] { QTest::mouseClick(kind<QPushButton>(u"Button1"_s), Qt::LeftButton); });
        QCOMPARE(QApplication::exec(), 0);
    }
};

// A hand-written main in place of QTEST_MAIN, because the tests need the program's own application
// class and its message setup.
int main(int argc, char** argv) {
    // The program's own application object, so its notify() is the error report.
    quabit::gui::Anwendung anwendung(argc, argv);
    anwendung.meldungen().beantworteVorab();
    LiteTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "LiteTest.moc"
