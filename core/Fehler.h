// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// The one error type of the system. It carries the German text that the
// programs' general error report shows, in UTF-8 and with its length: a NUL
// read from a file stays part of the text (what() would end there).
#include <exception>
#include <string>

namespace quabit {

class QuabitFehler : public std::exception {
public:
    explicit QuabitFehler(std::string textUtf8) : text_(std::move(textUtf8)) {}
    const std::string& text() const noexcept { return text_; }
    const char* what() const noexcept override { return text_.c_str(); }

private:
    std::string text_;
};

} // namespace quabit
