#pragma once
// A release changes VersionText and VersionNr together.
#include <cstdint>
#include <string_view>

namespace quabit {

inline constexpr std::string_view VersionText = "04.01.00.44";
inline constexpr std::string_view VersionKurz = VersionText.substr(0, 5);
inline constexpr std::int32_t VersionNr = 4010044;

} // namespace quabit
