#pragma once
// The watch-ads-for-gems ladder: ads to watch for tier 0, 1, 2 and the gems each tier grants once.
#include <array>
#include <cstdint>

namespace Korvel {

struct GameConst {
  static constexpr std::array<int32_t, 3> watchAD_RequestADCount = {5, 10, 15};
  static constexpr std::array<int32_t, 3> watchAD_RewardGemCount = {200, 500, 1000};
};

}  // namespace Korvel
