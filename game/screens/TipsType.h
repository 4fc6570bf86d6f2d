#pragma once
#include <cstdint>

namespace Korvel {

// Kinds of tip the general tips screen is asked for.
enum class TipsType : int32_t { CommonTips = 0, buildComplete = 1, task = 2, AugurCD = 3 };

}  // namespace Korvel
