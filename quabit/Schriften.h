#pragma once
// The design's fonts, with free substitutes where they are missing (Linux):
// "Bauhaus 93" -> Comfortaa bold, "Berlin Sans FB" -> Quicksand bold,
// "MS Sans Serif" -> Liberation Sans, "Tahoma" -> DejaVu Sans Condensed
// (the plain DejaVu Sans runs wider than Tahoma and would cut labels).
// Sizes are pixels.
#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <QString>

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

inline QFont waehle(const QString& original, const QString& ersatz, int pixel, QFont::Weight ersatzGewicht) {
    QFont f;
    if (vorhanden(original)) {
        f.setFamilies({original});
    } else {
        f.setFamilies({ersatz, QStringLiteral("DejaVu Sans")});
        f.setWeight(ersatzGewicht);
    }
    f.setPixelSize(pixel);
    return f;
}

inline QFont bauhaus(int px) {
    return waehle(QStringLiteral("Bauhaus 93"), QStringLiteral("Comfortaa"), px, QFont::Bold);
}
inline QFont berlin(int px) {
    return waehle(QStringLiteral("Berlin Sans FB"), QStringLiteral("Quicksand"), px, QFont::Bold);
}
inline QFont msSans(int px) {
    return waehle(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), px, QFont::Normal);
}
inline QFont tahoma(int px) {
    return waehle(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed"), px, QFont::Normal);
}

} // namespace quabit::schrift
