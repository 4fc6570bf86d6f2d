#include "game/save/check/Battle.h"

#include <string>

namespace Korvel::SaveCheck {

namespace {

constexpr int kSlots = 5;
constexpr int kSteps = 3;

// A lineup of fewer than five slots takes no hero past its end: the battle
// screen could never fill it. New slots are empty.
void EnsureSlots(Mends& m, const std::string& path, NetArray<int32_t>& lineup) {
  if (!lineup.IsNull() && lineup.Length() >= kSlots) return;
  m.Add(path, (lineup.IsNull() ? std::string("null") : "of " + std::to_string(lineup.Length()) + " slots") +
                  ", made of " + std::to_string(kSlots));
  std::vector<int32_t> slots = lineup.IsNull() ? std::vector<int32_t>() : lineup.items();
  slots.resize(kSlots, 0);
  lineup = NetArray<int32_t>::Of(std::move(slots));
}

}  // namespace

void CheckBattle(PlayerData& data, Mends& m) {
  if (!data.battleComData) {
    m.Add("battleComData", "null, made new");
    data.battleComData = Box<BattleCommonData>::Make(0);
  }
  BattleCommonData& b = *data.battleComData;
  EnsureSlots(m, "battleComData.myHeroicId_pvp", b.myHeroicId_pvp);
  EnsureSlots(m, "battleComData.myHeroicId_room", b.myHeroicId_room);
  // The town's clock runs at the battle's speed divided by the step.
  m.Clamp("battleComData.speedx2", b.speedx2, 1, kSteps);
}

}  // namespace Korvel::SaveCheck
