#pragma once
// The window library's named colours used by the forms of both programs.
#include <QColor>

namespace quabit::farbe {
inline const QColor Limette{0, 255, 0};
inline const QColor Rot{255, 0, 0};
inline const QColor Teal{0, 128, 128};
inline const QColor Navy{0, 0, 128};
inline const QColor Maroon{128, 0, 0};
inline const QColor Silber{192, 192, 192};
inline const QColor Grau{128, 128, 128};
inline const QColor Himmelblau{166, 202, 240};
inline const QColor Creme{255, 251, 240};
inline const QColor Weiss{255, 255, 255};
inline const QColor Schwarz{0, 0, 0};
inline const QColor Gelb{255, 255, 0};
} // namespace quabit::farbe
