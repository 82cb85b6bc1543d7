// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// The design's fonts, with free substitutes where they are missing (Linux):
// "Bauhaus 93" -> Comfortaa bold, "Berlin Sans FB" -> Quicksand bold,
// "MS Sans Serif" -> Liberation Sans, "Tahoma" -> DejaVu Sans Condensed
// (the plain DejaVu Sans runs wider than Tahoma and would cut labels).
// Windows has the last two; the Windows folder ships the first two substitutes.
// Sizes are pixels.
#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QSet>
#include <QString>
#include <QStringList>

namespace quabit::schrift {

// Whether a family is installed under its own name. QFontDatabase::hasFamily
// would also resolve fontconfig aliases, several milliseconds a name at start,
// and an alias is exactly what must not count: where the original is missing
// the chosen substitute is wanted, not whatever fontconfig maps the name to.
inline bool vorhanden(const QString& familie) {
    static const QStringList alle = QFontDatabase::families();
    for (const QString& f : alle) {
        // A family offered by several foundries is listed as "Name [Foundry]".
        if (f.startsWith(familie, Qt::CaseInsensitive) &&
            (f.size() == familie.size() || f.mid(familie.size()).startsWith(QLatin1String(" ["))))
            return true;
    }
    return false;
}

// Where a substitute is not installed either (Windows), its file from the
// fonts folder beside the program is loaded, once, for this run only.
inline void ladeErsatz(const QString& ersatz, const QString& datei) {
    static QSet<QString> versucht;
    if (datei.isEmpty() || versucht.contains(datei)) return;
    versucht.insert(datei);
    if (vorhanden(ersatz)) return;
    QFontDatabase::addApplicationFont(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts/") + datei);
}

inline QFont waehle(const QString& original, const QString& ersatz, int pixel, QFont::Weight ersatzGewicht,
                    const QString& ersatzDatei = {}) {
    QFont f;
    if (vorhanden(original)) {
        f.setFamilies({original});
    } else {
        ladeErsatz(ersatz, ersatzDatei);
        f.setFamilies({ersatz, QStringLiteral("DejaVu Sans")});
        f.setWeight(ersatzGewicht);
    }
    f.setPixelSize(pixel);
    return f;
}

inline QFont bauhaus(int px) {
    return waehle(QStringLiteral("Bauhaus 93"), QStringLiteral("Comfortaa"), px, QFont::Bold,
                  QStringLiteral("Comfortaa-Bold.ttf"));
}
inline QFont berlin(int px) {
    return waehle(QStringLiteral("Berlin Sans FB"), QStringLiteral("Quicksand"), px, QFont::Bold,
                  QStringLiteral("Quicksand-Bold.ttf"));
}
inline QFont msSans(int px) {
    return waehle(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), px, QFont::Normal);
}
inline QFont tahoma(int px) {
    return waehle(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed"), px, QFont::Normal);
}

} // namespace quabit::schrift
