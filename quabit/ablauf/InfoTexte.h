// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// The two fixed texts of the settings window's info panel (UTF-8).
namespace quabit {
extern const char* const VersionsUebersicht; // Memo_Version: release history, newest first
extern const char* const AllgemeineInfo;     // Memo_Allgemeines: one line a line, shown centred
} // namespace quabit
