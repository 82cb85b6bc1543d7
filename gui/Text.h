// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// The edge between Windows-1252 texts and Qt's strings.
#include "core/Text1252.h"

#include <QString>
#include <string>
#include <string_view>

namespace quabit::gui {

inline QString ausCp1252(std::string_view t) {
    return QString::fromStdString(cp1252ZuUtf8(t));
}
inline std::string zuCp1252(const QString& t) {
    return utf8ZuCp1252(t.toStdString());
}
inline QString ausUtf8(std::string_view t) {
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

} // namespace quabit::gui
