// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "Testumgebung.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

namespace quabit::test {

QString daten() {
    return QStringLiteral(QUABIT_TEST_DATEN "/");
}

namespace {
gui::Anwendung* anwendung() {
    return dynamic_cast<gui::Anwendung*>(qApp);
}
} // namespace

Lauf::Lauf() {
    dienste.programmOrdner = ordner().toStdString();
    dienste.meldungen.beantworteVorab();
    dienste.dateidialoge.beantworteVorab();
    dienste.oeffner.beantworteVorab();
    // A busy test machine must not turn a small file's text into a late one;
    // the tests of the late text set their own.
    dienste.textWartezeit = std::chrono::seconds(30);
    if (gui::Anwendung* a = anwendung()) a->setzeMeldungen(&dienste.meldungen);
}

Lauf::~Lauf() {
    fenster = Fenster();
    if (gui::Anwendung* a = anwendung()) a->setzeMeldungen(nullptr);
}

QString Lauf::ordner() const {
    return tmp_.path() + QLatin1Char('/');
}

void Lauf::schreibeIni(const QStringList& zeilen) const {
    QFile f(ordner() + QStringLiteral("Quabit.ini"));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write((zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
}

bool Lauf::iniDa() const {
    return QFile::exists(ordner() + QStringLiteral("Quabit.ini"));
}

QString Lauf::iniWert(const QString& schluessel) const {
    QFile f(ordner() + QStringLiteral("Quabit.ini"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QStringList zeilen = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    for (const QString& z : zeilen) {
        const QString t = z.trimmed();
        if (t.startsWith(QLatin1Char(';')) || !t.contains(QLatin1Char('='))) continue;
        if (t.section(QLatin1Char('='), 0, 0).trimmed() == schluessel) return t.section(QLatin1Char('='), 1).trimmed();
    }
    return {};
}

void Lauf::erzeuge() {
    fenster = erzeugeFenster(zustand, dienste);
    // The tests tick themselves, so the splash phase does not depend on the machine's speed.
    fenster.form1->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
}

bool Lauf::zeigeHauptfenster() {
    fenster.form1->show();
    fenster.form1->activateWindow();
    return QTest::qWaitFor([this] { return zustand.shell.StartErledigt; });
}

bool Lauf::starte() {
    erzeuge();
    if (!zeigeHauptfenster()) return false;
    QCoreApplication::processEvents();
    // The program gives the splash 2.5 s to become the active window; on a busy
    // X server that takes a moment, and only an active splash hands the
    // activation back to the main window when it goes.
    (void)QTest::qWaitForWindowActive(fenster.formA.get());
    ticks(10);
    return QTest::qWaitForWindowActive(fenster.form1.get()) && !fenster.formA->isVisible();
}

void Lauf::ticks(int n) {
    for (int i = 0; i < n; ++i)
        fenster.form1->Timer1Timer();
    QCoreApplication::processEvents();
}

QString Lauf::text(const QString& labelName) const {
    if (auto* l = w<QLabel>(labelName)) return l->text();
    return QStringLiteral("<fehlt: ") + labelName + QLatin1Char('>');
}

QWidget& Lauf::anlaufbild() const {
    return *fenster.formA;
}

QString zwischenablage() {
    return QGuiApplication::clipboard()->text();
}
void setzeZwischenablage(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

QStringList Lauf::meldungen() {
    QStringList t;
    for (const auto& m : dienste.meldungen.protokoll())
        t << m.text;
    dienste.meldungen.protokoll().clear();
    return t;
}

void Lauf::zeigeEchteDialoge() {
    dienste.meldungen.beantworteVorab(false);
    dienste.dateidialoge.beantworteVorab(false);
}

void klick(QWidget* w) {
    QVERIFY2(w, "Steuerelement fehlt");
    // Radio buttons and check boxes react on their indicator and caption, at the left.
    const bool links = qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, links ? QPoint(8, w->height() / 2) : QPoint());
}

void gibDateiEin(QFileDialog& dialog, const QString& pfad) {
    // selectFile() would leave the field alone while it has the focus, which
    // it may or may not have yet.
    auto* feld = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY2(feld, "Namensfeld des Dateidialogs fehlt");
    feld->setText(pfad);
    static_cast<QDialog&>(dialog).accept(); // QFileDialog::accept, public through QDialog
}

void eigeneQtEinstellungen() {
#ifndef _WIN32
    static QTemporaryDir ordner;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(ordner.path()));
#endif
    // The offscreen platform's screen is 800 x 600 unless told otherwise: too
    // small for the places the windows open at. A usual workshop PC's instead.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        // Below the working folder, so that the relative path holds no drive
        // (on Windows the temporary folder may lie on another one).
        static QTemporaryDir schirmOrdner(QDir::current().filePath(QStringLiteral("schirm-XXXXXX")));
        const QString datei = schirmOrdner.filePath(QStringLiteral("schirm.json"));
        QFile f(datei);
        if (f.open(QIODevice::WriteOnly))
            f.write(R"({"screens": [{"name": "Schirm", "x": 0, "y": 0, "width": 1280, "height": 1024,
                        "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        f.close();
        // Relative: a drive's colon would end the platform's option.
        qputenv("QT_QPA_PLATFORM",
                "offscreen:configfile=" + QFile::encodeName(QDir::current().relativeFilePath(datei)));
    }
}

void aktiviereFremd(QWidget& fremd) {
    fremd.show();
    fremd.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fremd));
}

QString pruefeAufklappliste(QComboBox* liste, int zeilen) {
    liste->showPopup();
    QAbstractItemView* sicht = liste->view();
    QWidget* popup = sicht->window();
    if (!QTest::qWaitFor([popup] { return popup->isVisible(); })) return QStringLiteral("geht nicht auf");
    QTest::qWait(50); // an opening animation has ended
    const QRect feld(liste->mapToGlobal(QPoint(0, 0)), liste->size());
    const QRect liste_ = popup->geometry();
    const int zeile = sicht->sizeHintForRow(0);
    const int sichtbar = zeile > 0 ? sicht->viewport()->height() / zeile : 0;
    liste->hidePopup();
    QStringList fehler;
    if (sichtbar < std::min(zeilen, 8) || sichtbar > zeilen)
        fehler << QStringLiteral("%1 sichtbare Zeilen").arg(sichtbar);
    const bool darunter = std::abs(liste_.top() - (feld.bottom() + 1)) <= 4;
    const bool darueber = std::abs(liste_.bottom() + 1 - feld.top()) <= 4;
    if (!darunter && !darueber)
        fehler << QStringLiteral("Liste %1,%2 %3x%4 nicht am Feld %5,%6 %7x%8")
                      .arg(liste_.x())
                      .arg(liste_.y())
                      .arg(liste_.width())
                      .arg(liste_.height())
                      .arg(feld.x())
                      .arg(feld.y())
                      .arg(feld.width())
                      .arg(feld.height());
    return fehler.join(QStringLiteral("; "));
}

} // namespace quabit::test
