// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// The window library's named colours used by the forms of both programs, and
// the system colours the design takes for granted.
#include <QColor>
#include <QPalette>

namespace quabit::farbe {
inline const QColor Limette{0, 255, 0};
inline const QColor Rot{255, 0, 0};
inline const QColor Gruen{0, 128, 0};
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

// System colours of a standard Windows desktop. The forms were drawn against
// them; a desktop theme of the user's (a dark one) must not replace them, or
// the design's navy, maroon and black texts end up on dark grey.
inline const QColor Knopfflaeche{240, 240, 240}; // button face, also the window ground
inline const QColor Knopflicht{227, 227, 227};   // 3D light
inline const QColor Knopfschatten{160, 160, 160};
inline const QColor Knopfdunkel{105, 105, 105}; // 3D dark shadow
inline const QColor Grautext{109, 109, 109};    // disabled texts
inline const QColor Infogrund{255, 255, 225};   // tooltips
inline const QColor Markierung{0, 120, 215};
inline const QColor Verweis{0, 0, 255};
inline const QColor VerweisBesucht{255, 0, 255};

// Every role in every colour group, from the system colours above: what each
// window sets for itself before it colours single controls.
inline QPalette fensterPalette() {
    QPalette p;
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool aus = g == QPalette::Disabled;
        p.setColor(g, QPalette::Window, Knopfflaeche);
        p.setColor(g, QPalette::WindowText, aus ? Grautext : Schwarz);
        p.setColor(g, QPalette::Base, aus ? Knopfflaeche : Weiss);
        p.setColor(g, QPalette::AlternateBase, Knopfflaeche);
        p.setColor(g, QPalette::Text, aus ? Grautext : Schwarz);
        p.setColor(g, QPalette::PlaceholderText, Grautext);
        p.setColor(g, QPalette::Button, Knopfflaeche);
        p.setColor(g, QPalette::ButtonText, aus ? Grautext : Schwarz);
        p.setColor(g, QPalette::BrightText, Weiss);
        p.setColor(g, QPalette::Light, Weiss);
        p.setColor(g, QPalette::Midlight, Knopflicht);
        p.setColor(g, QPalette::Mid, Knopfschatten);
        p.setColor(g, QPalette::Dark, Knopfschatten);
        p.setColor(g, QPalette::Shadow, Knopfdunkel);
        p.setColor(g, QPalette::Highlight, Markierung);
        p.setColor(g, QPalette::HighlightedText, Weiss);
        p.setColor(g, QPalette::ToolTipBase, Infogrund);
        p.setColor(g, QPalette::ToolTipText, Schwarz);
        p.setColor(g, QPalette::Link, Verweis);
        p.setColor(g, QPalette::LinkVisited, VerweisBesucht);
    }
    return p;
}
} // namespace quabit::farbe
