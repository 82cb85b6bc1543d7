#pragma once
// The one error type of the system. It carries the German text that the
// programs' general error report shows; what() gives it in UTF-8.
#include <stdexcept>
#include <string>

namespace quabit {

class QuabitFehler : public std::runtime_error {
public:
    explicit QuabitFehler(const std::string& textUtf8) : std::runtime_error(textUtf8) {}
};

} // namespace quabit
