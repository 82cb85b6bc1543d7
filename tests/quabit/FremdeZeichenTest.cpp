// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// Characters without a Windows-1252 form, typed into the number field and into
// a symbol name: the number gives the format failure with "?", the name is
// stored with "?" in its place; characters that have a form keep it.
#include "Testumgebung.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>

using namespace quabit;
using namespace quabit::test;

// Test class for characters in the number field and in a symbol name; each test gets a fresh Lauf
// from init, started with layout 1 and an empty DB2 section, and cleanup deletes it.
class FremdeZeichenTest : public QObject {
    Q_OBJECT

    Lauf* l_ = nullptr;
    // Looks up a child widget of the running program by object name; without a type argument the
    // result is a plain QWidget.
    template <class T = QWidget> T* w(const QString& name) { return l_->w<T>(name); }

private Q_SLOTS:
    void init() {
        l_ = new Lauf;
        l_->schreibeIni({QStringLiteral("[Fenster]"), QStringLiteral("SIN_Art=1"), QStringLiteral("[DB2]")});
        QVERIFY(l_->starte());
        // The result is thrown away so that the start's own messages are gone, and each test's
        // later comparison of meldungen() sees only what the test caused.
        l_->meldungen();
    }
    void cleanup() {
        delete l_;
        l_ = nullptr;
    }

    void nummer_data() {
        QTest::addColumn<QString>("nummer");
        QTest::addColumn<QString>("meldung");
        // The first character has no Windows-1252 form, so the error text shows "?". The Euro sign
        // and "ü" have one and appear as themselves.
        QTest::newRow("ohne Windows-1252-Form")
            << QStringLiteral("7\u6f220000") << QStringLiteral("'?' ist kein gültiger Integerwert");
        QTest::newRow("Euro hat eine") << QStringLiteral("7\u20ac0000")
                                       << QStringLiteral("'\u20ac' ist kein gültiger Integerwert");
        QTest::newRow("Umlaut") << QStringLiteral("70\u00fc000")
                                << QStringLiteral("'\u00fc' ist kein gültiger Integerwert");
    }
    void nummer() {
        QFETCH(QString, nummer);
        QFETCH(QString, meldung);
        // The clipboard is seeded so that the last comparison can prove a failed conversion leaves
        // it untouched.
        setzeZwischenablage(QStringLiteral("vorher"));
        auto* feld = w<QLineEdit>(QStringLiteral("Edit_Nr"));
        feld->setText(nummer);
        klick(w(QStringLiteral("BitBtn_Bit")));
        QCOMPARE(l_->meldungen(), QStringList{meldung});
        // A number that cannot be converted shows question marks in place of byte and bit.
        QCOMPARE(l_->text(QStringLiteral("Label_DB2")), QStringLiteral("DB2.DBX ???.?"));
        QCOMPARE(zwischenablage(), QStringLiteral("vorher"));
    }

    void symbolname() {
        klick(w<QPushButton>(QStringLiteral("Button_Einst")));
        QVERIFY(QTest::qWaitForWindowActive(&l_->einst()));
        klick(w<QPushButton>(QStringLiteral("SpeedButton_FRG")));
        // One character without a Windows-1252 form and one with a form, so a single save shows
        // both outcomes.
        w<QLineEdit>(QStringLiteral("Edit_Kanal"))->setText(QStringLiteral("K_\u6f22_\u00fc"));
        klick(w<QPushButton>(QStringLiteral("SpeedButton_ONEsave")));
        QFile ini(l_->ordner() + QStringLiteral("Quabit.ini"));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        // The file is written as Windows-1252 bytes: "?" for the missing form, the single byte
        // 0xFC for "ü", and a CRLF line end.
        QVERIFY(ini.readAll().contains(QByteArray("Kanal=K_?_\xFC\r\n")));
        klick(w<QPushButton>(QStringLiteral("SpeedButton_ONEladen")));
        QCOMPARE(w<QLineEdit>(QStringLiteral("Edit_Kanal"))->text(), QStringLiteral("K_?_\u00fc"));
        // The record holds the same bytes as the file, not UTF-8.
        QCOMPARE(l_->zustand.e.SymbolikONE.Kanal, std::string("K_?_\xFC"));
        QVERIFY(l_->meldungen().isEmpty());
    }
};

QUABIT_QT_TEST_MAIN(FremdeZeichenTest)
#include "FremdeZeichenTest.moc"
