/*
 * Turns TagType values into engine tag names through one table indexed by the enum's value.
 */
#include "game/core/scene/TagMgr.h"

#include <array>

namespace Korvel {

namespace {
// The order must follow TagType: windmill = 7 reads entry 7.
constexpr std::array<const char*, 17> kNames{
    "StartTag", "cashDesk", "ShopRoom",      "WaitOpen", "Monster",        "Bellhouse",    "HeroicPosUI",
    "windmill", "windmillUi", "Augur",       "mache",    "zhengshuiguan",  "lottery",      "CraftsmanHouse",
    "SceneMonster", "BossBox", "EndTag"};
}  // namespace

std::string TagMgr::GetTag(TagType tag) {
  // A negative value becomes a huge size_t, so -1 fails the same bound check as 17.
  const auto index = static_cast<size_t>(tag);
  return index < kNames.size() ? kNames[index] : std::string();
}

std::vector<std::string> TagMgr::ConverTagToArray() { return {kNames.begin(), kNames.end()}; }

}  // namespace Korvel
