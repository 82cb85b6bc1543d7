#pragma once
// The design's fonts, with free substitutes where they are missing (Linux):
// "Bauhaus 93" -> Comfortaa bold, "Berlin Sans FB" -> Quicksand bold,
// "MS Sans Serif" -> Liberation Sans, "Tahoma" -> DejaVu Sans Condensed
// (the plain DejaVu Sans runs wider than Tahoma and would cut labels).
// Sizes are pixels.
#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QString>

namespace quabit::schrift {

// Each hasFamily is a fontconfig lookup, and the windows ask for the same few
// names some twenty times while they are built: ask once per name.
inline bool vorhanden(const QString& familie) {
    static QHash<QString, bool> bekannt;
    const auto it = bekannt.constFind(familie);
    if (it != bekannt.cend()) return *it;
    return *bekannt.insert(familie, QFontDatabase::hasFamily(familie));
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
