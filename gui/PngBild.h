// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// The programs' own pictures (window icon, button glyphs, splash) are PNG
// files in the resources. Qt's image reader asks every image-format plugin
// whether a file is theirs before it uses its built-in PNG reader, and so
// loads the plugins and libjpeg at the first picture: on a start that is more
// than the rest of the pictures' work together. This reader covers the common
// PNG forms (8 bits per sample, grey, grey + alpha, RGB, RGBA, not
// interlaced); for anything else it returns a null image and pngBild() hands
// the file to Qt.
#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace quabit::gui {

// Decodes PNG bytes; a null image when the form is not covered or the data
// are damaged. Format_ARGB32 with alpha, Format_RGB32 without.
QImage lesePng(const QByteArray& daten);

// A picture file (usually ":/..."): lesePng, else Qt's reader.
QPixmap pngBild(const QString& pfad);

} // namespace quabit::gui
