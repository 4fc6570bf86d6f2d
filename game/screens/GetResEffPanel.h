#pragma once
// The resource-gain effect screen: an amount of a resource shown with icons
// flying to its counter. This holds what the effect is asked to show; the
// particles and flying icons come with the screen's own work.
#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"
#include "game/core/numbers/BigInt.h"
#include "game/core/ui/UIBase.h"

namespace Korvel {

class GetResEffPanel : public UIBase {
 public:
  std::string TypeName() const override { return "GetResEffPanel"; }

  struct AmountShown {
    int32_t id = 0;
    BigInt num;
  };
  struct FlightFrom {
    int32_t id = 0;
    engine::Vector3 startPos;
  };
  // Every effect asked for since the screen was made, oldest first.
  std::vector<AmountShown> amountsShown;
  std::vector<FlightFrom> flights;

  // Shows num of resource id flying to its counter.
  void SetEffShow(int32_t id, const BigInt& num) { amountsShown.push_back({id, num}); }
  // Icons of resource id fly from the world point startPos to its counter.
  void PlayEffAnima2(int32_t id, engine::Vector3 startPos) { flights.push_back({id, startPos}); }
};

}  // namespace Korvel
