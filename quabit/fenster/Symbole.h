// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// The pictures the windows share: the program's icon and the buttons' glyphs.
#include <QIcon>
#include <QString>
#include <QStyle>

namespace quabit {

// The windows' icon, read once for all of them: each read decodes the picture.
const QIcon& programmSymbol();

// A button's standard glyph (name as in Qt's "standardbutton-" pictures: "ok",
// "close"); the style's own where the picture is missing.
QIcon glyphe(const QString& name, QStyle::StandardPixmap ersatz);

} // namespace quabit
