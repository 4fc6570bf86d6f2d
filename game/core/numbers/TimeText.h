#pragma once
// Durations as countdown texts: "mm:ss" below 3660 s, else "hh:mm:ss".
#include <cstdint>
#include <string>

namespace Korvel::TimeText {

std::string TimeToString(int32_t seconds);
// The float is truncated toward zero first (saturating).
std::string TimeToString(float seconds);

}  // namespace Korvel::TimeText
