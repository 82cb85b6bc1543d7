// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// A yardstick between the one-label program and Quabit: the main window's
// eight fonts (family, size, weight, slant) each in one label with its text,
// and nothing else. What Quabit needs beyond this is its own work.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace {

struct Zeile {
    const char* familie;
    int pixel;
    bool fett;
    bool kursiv;
    const char* text;
};

const Zeile kZeilen[] = {
    {"Liberation Sans", 14, false, false, "alte Struktur  neue Struktur  Einstellungen  Hilfe  minimieren  Schließen"},
    {"Liberation Sans", 12, false, false, "zeige Bit"},
    {"Liberation Sans", 18, false, false, "SIN 8x0D pl / sl"},
    {"Liberation Sans", 17, false, false, " "},
    {"Comfortaa", 33, true, false, "Quabit - vom Fehler zum Bit"},
    {"Quicksand", 27, true, false, "700000  DB2. DBX 180.0"},
    {"Quicksand", 16, true, false, "Kanal 8 : Vorschub- und Einlesesperre (Meldung nach Standard DB5)"},
    {"Quicksand", 16, true, true, "Fehler"},
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget w;
    auto* spalte = new QVBoxLayout(&w);
    for (const Zeile& z : kZeilen) {
        QFont f;
        f.setFamilies({QString::fromLatin1(z.familie), QStringLiteral("DejaVu Sans")});
        f.setPixelSize(z.pixel);
        f.setBold(z.fett);
        f.setItalic(z.kursiv);
        auto* l = new QLabel(QString::fromUtf8(z.text));
        l->setFont(f);
        spalte->addWidget(l);
    }
    w.resize(814, 311);
    w.show();
    return QApplication::exec();
}
