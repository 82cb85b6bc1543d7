// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// Files dropped on the main window and on the settings window's path fields:
// which file a drop chooses, the box for anything else, the keep-flag and the
// shortened caption as with "Datei laden", and the number converted again.
// The drops are made here as the window system hands them to the widgets.
#include "Testumgebung.h"

#include "quabit/ablauf/Ablauf.h"
#include "settings/Einstellungen.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QUrl>

#include <cerrno>
#include <optional>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#endif

using namespace quabit;
using namespace quabit::test;

namespace {
QStringList ini(const QString& art = QStringLiteral("1"), const QStringList& quabit = {}) {
    return QStringList{QStringLiteral("[Fenster]"),  QStringLiteral("Pos_x=140"),      QStringLiteral("Pos_y=90"),
                       QStringLiteral("Pos_save=0"), QStringLiteral("SIN_Art=") + art, QStringLiteral("[Quabit]")}
           << quabit;
}

QMimeData* mitUrls(const QList<QUrl>& urls) {
    auto* d = new QMimeData;
    d->setUrls(urls);
    return d;
}

// A drag over w and the drop at its centre; what the drop's answer was. What
// the drop does follows once the window system has its answer.
bool lasseFallen(QWidget* w, const QList<QUrl>& urls) {
    const std::unique_ptr<QMimeData> daten(mitUrls(urls));
    const QPoint p = w->rect().center();
    QDragEnterEvent rein(p, Qt::CopyAction, daten.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &rein);
    QDropEvent fallen(QPointF(p), Qt::CopyAction, daten.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &fallen);
    QCoreApplication::processEvents();
    return fallen.isAccepted();
}

void schreibe(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

QByteArray inhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList liste(std::initializer_list<const char*> texte) {
    QStringList l;
    for (const char* t : texte)
        l << QString::fromUtf8(t);
    return l;
}

const QString Erwartet =
    QStringLiteral("Quabit nimmt eine Alarmtextdatei (*.COM, *.ts) oder ein Sicherheitsprogramm (*.SPF).");
} // namespace

class AblageTest : public QObject {
    Q_OBJECT

    Lauf* l_ = nullptr;
    QTemporaryDir dir_;
    template <class T = QWidget> T* w(const QString& name) { return l_->w<T>(name); }
    QString tmp(const QString& name) const { return QDir::toNativeSeparators(dir_.filePath(name)); }

    // "daten:X" a fixture, "tmp:X" a file of this test's folder, else a URL as it stands.
    QUrl url(const QString& s) const {
        if (s.startsWith(QStringLiteral("daten:"))) return QUrl::fromLocalFile(daten() + s.mid(6));
        if (s.startsWith(QStringLiteral("tmp:"))) return QUrl::fromLocalFile(dir_.filePath(s.mid(4)));
        return QUrl(s);
    }
    QString pfad(const QString& s) const { return QDir::toNativeSeparators(url(s).toLocalFile()); }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        // Alarm texts under other names, read by content; files of other kinds.
        schreibe(dir_.filePath(QStringLiteral("ALARM.TXT")), inhalt(daten() + QStringLiteral("ALARM.COM")));
        schreibe(dir_.filePath(QStringLiteral("TEXTE.xml")), inhalt(daten() + QStringLiteral("ALARM.ts")));
        schreibe(dir_.filePath(QStringLiteral("safe.spf")), inhalt(daten() + QStringLiteral("SAVE.SPF")));
        // A header of comments longer than one block of the reader before the first entry.
        schreibe(dir_.filePath(QStringLiteral("KOPF.COM")),
                 QByteArray(70000, ';').append("\r\n") + inhalt(daten() + QStringLiteral("ALARM.COM")));
        schreibe(dir_.filePath(QStringLiteral("NOTIZ.TXT")), "Schutztuer klemmt, Teil bestellt\r\n700000\r\n");
        schreibe(dir_.filePath(QStringLiteral("FORMAT.COM")), QByteArray::fromHex("b409ba0901cd21b8004ccd21"));
        schreibe(dir_.filePath(QStringLiteral("LEER.COM")), {});
        QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("ORDNER.COM")));
#ifndef _WIN32
        QCOMPARE(::mkfifo(QFile::encodeName(dir_.filePath(QStringLiteral("ROHR.COM"))).constData(), 0600), 0);
#endif
    }

    void init() {
        l_ = new Lauf;
        l_->schreibeIni(ini());
        QVERIFY(l_->starte());
        l_->meldungen();
    }
    void cleanup() {
        delete l_;
        l_ = nullptr;
    }

    // ort: the widget the drop lands on. feld: "Fe" the alarm-text file is
    // chosen, "Sf" the safety program, "" nothing changes and the box (%1: the
    // first file's path) says why.
    void ablegen_data() {
        QTest::addColumn<QString>("ort");
        QTest::addColumn<QStringList>("dateien");
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("meldung");
        const QString haupt = QStringLiteral("Label_Text"), nummer = QStringLiteral("Edit_Nr"),
                      textFeld = QStringLiteral("Label_Pfad_Fe"), symbolFeld = QStringLiteral("Label_Pfad_Sf");
        const QString fe = QStringLiteral("Fe"), sf = QStringLiteral("Sf");
        const QString weder = QStringLiteral("Die Datei\n\r%1\n\rist weder eine Alarmtextdatei (*.COM, *.ts) noch ein "
                                             "Sicherheitsprogramm (*.SPF).");
        const auto reihe = [](const char* name, const QString& ort, std::initializer_list<const char*> dateien,
                              const QString& feld, const QString& meldung = {}) {
            QTest::newRow(name) << ort << liste(dateien) << feld << meldung;
        };
        reihe("COM aufs Hauptfenster", haupt, {"daten:ALARM.COM"}, fe);
        reihe("COM aufs Nummernfeld", nummer, {"daten:ALARM.COM"}, fe);
        reihe("TS aufs Hauptfenster", haupt, {"daten:ALARM.ts"}, fe);
        reihe("COM-Inhalt als TXT", haupt, {"tmp:ALARM.TXT"}, fe);
        reihe("TS-Inhalt als XML", haupt, {"tmp:TEXTE.xml"}, fe);
        reihe("COM mit langem Kopf", haupt, {"tmp:KOPF.COM"}, fe);
        // The symbol group stays locked from the start: the file is no symbol name.
        reihe("SPF aufs Hauptfenster", haupt, {"daten:SAVE.SPF"}, sf);
        reihe("SPF klein geschrieben", haupt, {"tmp:safe.spf"}, sf);
        reihe("COM aufs Textfeld", textFeld, {"daten:ALARM.COM"}, fe);
        reihe("TS aufs Textfeld", textFeld, {"daten:ALARM.ts"}, fe);
        reihe("SPF aufs Symbolfeld", symbolFeld, {"daten:SAVE.SPF"}, sf);
        reihe("SPF aufs Textfeld", textFeld, {"daten:SAVE.SPF"}, {},
              QStringLiteral(
                  "Die Datei\n\r%1\n\rist ein Sicherheitsprogramm: bitte auf das Feld \u201ePfad SAVE.SPF-Datei\u201c "
                  "ablegen."));
        reihe("COM aufs Symbolfeld", symbolFeld, {"daten:ALARM.COM"}, {},
              QStringLiteral("Die Datei\n\r%1\n\rist eine Alarmtextdatei: bitte auf das Feld \u201ePfad "
                             "*.COM-Datei\u201c ablegen."));
        reihe("andere Textdatei", haupt, {"tmp:NOTIZ.TXT"}, {}, weder);
        reihe("Programm mit Endung COM", haupt, {"tmp:FORMAT.COM"}, {}, weder);
        reihe("leere Datei", textFeld, {"tmp:LEER.COM"}, {}, weder);
        reihe("Ordner", haupt, {"tmp:ORDNER.COM"}, {}, QStringLiteral("Der Pfad\n\r%1\n\rist ein Ordner. ") + Erwartet);
        // Refused while dragging already (the cursor says so): the drop never comes, no box.
        reihe("zwei Dateien", haupt, {"daten:ALARM.COM", "daten:SAVE.SPF"}, {});
        reihe("zwei Dateien aufs Textfeld", textFeld, {"daten:ALARM.COM", "daten:ALARM.ts"}, {});
        reihe("nicht lokal", haupt, {"https://beispiel.invalid/ALARM.COM"}, {});
        reihe("verschwunden", haupt, {"tmp:WEG.COM"}, {},
              QString::fromStdString(platform::lesefehlerText("%1", ENOENT)));
#ifndef _WIN32
        reihe("keine gewoehnliche Datei", symbolFeld, {"tmp:ROHR.COM"}, {},
              QString::fromStdString(platform::lesefehlerText("%1", platform::KeineGewoehnlicheDatei)));
#endif
    }
    void ablegen() {
        QFETCH(QString, ort);
        QFETCH(QStringList, dateien);
        QFETCH(QString, feld);
        QFETCH(QString, meldung);
        if (ort.startsWith(QStringLiteral("Label_Pfad"))) {
            klick(w<QPushButton>(QStringLiteral("Button_Einst")));
            QVERIFY(QTest::qWaitForWindowActive(&l_->einst()));
        }
        QList<QUrl> urls;
        for (const QString& d : dateien)
            urls << url(d);
        const bool angenommen = lasseFallen(w(ort), urls);
        QCOMPARE(angenommen, !feld.isEmpty());
        QCOMPARE(l_->meldungen(), meldung.isEmpty() ? QStringList() : QStringList{meldung.arg(pfad(dateien[0]))});
        const QString fe = feld == QStringLiteral("Fe") ? pfad(dateien[0]) : QStringLiteral("C:\\*.COM");
        const QString sf = feld == QStringLiteral("Sf") ? pfad(dateien[0]) : QStringLiteral("C:\\*.SPF");
        QCOMPARE(QString::fromStdString(l_->zustand.e.Pfad_Fe), fe);
        QCOMPARE(QString::fromStdString(l_->zustand.e.Pfad_Sf), sf);
        QCOMPARE(l_->text(QStringLiteral("Label_Pfad_Fe")), QString::fromStdString(PfadKuerzen(fe.toStdString())));
        QCOMPARE(l_->text(QStringLiteral("Label_Pfad_Sf")), QString::fromStdString(PfadKuerzen(sf.toStdString())));
    }

    // While dragging, the cursor already says "not here" where no file can be taken.
    void ziehenDarueber_data() {
        QTest::addColumn<QString>("ort");
        QTest::addColumn<QStringList>("urls");
        QTest::addColumn<bool>("erlaubt");
        for (const char* ort : {"Form1", "Edit_Nr", "Label_Pfad_Fe"}) {
            const QString o = QString::fromUtf8(ort);
            QTest::addRow("%s, eine Datei", ort) << o << liste({"daten:ALARM.COM"}) << true;
            // The kind is told on the drop, with the box that says why.
            QTest::addRow("%s, Ordner", ort) << o << liste({"tmp:ORDNER.COM"}) << true;
            QTest::addRow("%s, zwei Dateien", ort) << o << liste({"daten:ALARM.COM", "daten:SAVE.SPF"}) << false;
            QTest::addRow("%s, nicht lokal", ort) << o << liste({"https://beispiel.invalid/ALARM.COM"}) << false;
            QTest::addRow("%s, keine Datei", ort) << o << QStringList{} << false;
        }
    }
    void ziehenDarueber() {
        QFETCH(QString, ort);
        QFETCH(QStringList, urls);
        QFETCH(bool, erlaubt);
        QList<QUrl> u;
        for (const QString& s : urls)
            u << url(s);
        std::unique_ptr<QMimeData> daten(mitUrls(u));
        if (urls.isEmpty()) {
            daten = std::make_unique<QMimeData>();
            daten->setText(QStringLiteral("700000"));
        }
        QWidget* ziel = w(ort);
        QDragEnterEvent rein(ziel->rect().center(), Qt::CopyAction, daten.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ziel, &rein);
        // A dragged number is the number field's own: it takes it as text.
        const bool nummer = urls.isEmpty() && ort == QStringLiteral("Edit_Nr");
        QCOMPARE(rein.isAccepted(), erlaubt || nummer);
        QVERIFY(l_->meldungen().isEmpty());
    }

    // As "Datei laden": the caption shortened, the box for a path Quabit.ini
    // cannot hold when the keep-flag is on; the path serves this run.
    void wieDateiLaden_data() {
        QTest::addColumn<QString>("vorlage");
        QTest::addColumn<QString>("unterpfad");
        QTest::addColumn<bool>("haken");
        QTest::addColumn<bool>("box");
        const QString lang = QStringLiteral("ein/sehr/langer/Ordnerpfad/mit/vielen/Ebenen/und/noch/mehr/Ebenen/");
        const QString fremd = QStringLiteral("\u0141\u00f3d\u017a/\u041f\u0443\u043b\u044c\u0442/");
        QTest::newRow("COM, langer Pfad") << "ALARM.COM" << lang << true << false;
        QTest::newRow("SPF, langer Pfad") << "SAVE.SPF" << lang << true << false;
        QTest::newRow("COM, unspeicherbar, Haken gesetzt") << "ALARM.COM" << fremd << true << true;
        QTest::newRow("SPF, unspeicherbar, Haken gesetzt") << "SAVE.SPF" << fremd << true << true;
        QTest::newRow("COM, unspeicherbar, ohne Haken") << "ALARM.COM" << fremd << false << false;
    }
    void wieDateiLaden() {
        QFETCH(QString, vorlage);
        QFETCH(QString, unterpfad);
        QFETCH(bool, haken);
        QFETCH(bool, box);
        const bool spf = vorlage.endsWith(QStringLiteral(".SPF"));
        delete l_;
        l_ = new Lauf;
        const QString flag = haken ? QStringLiteral("1") : QStringLiteral("0");
        l_->schreibeIni(
            ini(QStringLiteral("1"), {QStringLiteral("DB2_save=") + flag, QStringLiteral("DB18_save=") + flag}));
        QVERIFY(l_->starte());
        l_->meldungen();
        QVERIFY(QDir().mkpath(l_->ordner() + unterpfad));
        const QString datei = QDir::toNativeSeparators(l_->ordner() + unterpfad + vorlage);
        schreibe(datei, inhalt(daten() + vorlage));
        QVERIFY(lasseFallen(w(QStringLiteral("Label_Text")), {QUrl::fromLocalFile(datei)}));
        // Windows keeps such a path in its short form where the volume has one: then no box.
        const std::optional<std::string> form = speicherbarerPfad(datei.toStdString());
#ifndef _WIN32
        QCOMPARE(haken && !form, box);
#else
        Q_UNUSED(box)
#endif
        const std::string gewaehlt = form.value_or(datei.toStdString());
        QCOMPARE(QString::fromStdString(spf ? l_->zustand.e.Pfad_Sf : l_->zustand.e.Pfad_Fe),
                 QString::fromStdString(gewaehlt));
        QCOMPARE(l_->text(spf ? QStringLiteral("Label_Pfad_Sf") : QStringLiteral("Label_Pfad_Fe")),
                 QString::fromStdString(PfadKuerzen(gewaehlt)));
        QCOMPARE(l_->meldungen(), haken && !form
                                      ? QStringList{QString::fromStdString(PfadNichtSpeicherbarText(gewaehlt))}
                                      : QStringList{});
    }

    // The number shown is converted again with the dropped file; the other
    // file waits for its layout.
    void neuGerechnet_data() {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<QString>("adresse");
        QTest::newRow("COM, neue Struktur") << "1"
                                            << "ALARM.COM"
                                            << "Label_Text"
                                            << "700000   Not-Halt betätigt - Schutztür offen"
                                            << "Label_DB2";
        QTest::newRow("TS, SIN ONE") << "2"
                                     << "ALARM.ts"
                                     << "Label_Text"
                                     << "700000   Not-Halt betätigt - Schutztür <S1> offen"
                                     << "Label_DB2";
        QTest::newRow("SPF, Safety") << "4"
                                     << "SAVE.SPF"
                                     << "Label_SText"
                                     << "NOT_HALT_KANAL1"
                                     << "Label_DB18";
    }
    void neuGerechnet() {
        QFETCH(QString, art);
        QFETCH(QString, datei);
        QFETCH(QString, label);
        QFETCH(QString, zeile);
        QFETCH(QString, adresse);
        delete l_;
        l_ = new Lauf;
        l_->schreibeIni(ini(art));
        QVERIFY(l_->starte());
        l_->meldungen();
        QVERIFY(l_->text(label) != zeile);
        setzeZwischenablage(QStringLiteral("vorher"));
        QVERIFY(lasseFallen(w(QStringLiteral("Label_Name")), {QUrl::fromLocalFile(daten() + datei)}));
        QTRY_COMPARE(l_->text(label), zeile);
        QCOMPARE(zwischenablage(), l_->text(adresse)); // converted as "zeige Bit" does
        QVERIFY(l_->meldungen().isEmpty());
        if (art == QStringLiteral("4")) QVERIFY(w(QStringLiteral("Button_DB18Sym"))->isVisible());
    }

    // A file for the other layout changes nothing on screen; switching there shows it.
    void andereArtWartet() {
        l_->zustand.e.Pfad_Fe = QString(daten() + QStringLiteral("ALARM.COM")).toStdString();
        klick(w<QPushButton>(QStringLiteral("BitBtn_Bit")));
        const QString text = l_->text(QStringLiteral("Label_Text"));
        QCOMPARE(text, QStringLiteral("700000   Not-Halt betätigt - Schutztür offen"));
        setzeZwischenablage(QStringLiteral("vorher"));
        QVERIFY(
            lasseFallen(w(QStringLiteral("Label_Text")), {QUrl::fromLocalFile(daten() + QStringLiteral("SAVE.SPF"))}));
        QCOMPARE(zwischenablage(), QStringLiteral("vorher"));
        QCOMPARE(l_->text(QStringLiteral("Label_Text")), text);
        klick(w<QRadioButton>(QStringLiteral("RadioGroup_4")));
        QCOMPARE(l_->text(QStringLiteral("Label_SText")), QStringLiteral("NOT_HALT_KANAL1"));
        QVERIFY(l_->meldungen().isEmpty());
    }
};

QUABIT_QT_TEST_MAIN(AblageTest)
#include "AblageTest.moc"
