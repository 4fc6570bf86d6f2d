#pragma once
// The engine tags of the game's scene-object kinds: a tapped object's tag is
// compared with these names.
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/singleton/Singleton.h"

namespace Korvel {

enum class TagType : int32_t {
  StartTag = 0,
  cashDesk = 1,
  ShopRoom = 2,
  WaitOpen = 3,
  Monster = 4,
  Bellhouse = 5,
  HeroicPosUI = 6,
  windmill = 7,
  windmillUi = 8,
  Augur = 9,
  mache = 10,
  zhengshuiguan = 11,
  lottery = 12,
  CraftsmanHouse = 13,
  SceneMonster = 14,
  BossBox = 15,
  EndTag = 16,
};

class TagMgr : public Singleton<TagMgr> {
 public:
  TagMgr() { DisableFrameCalls(); }
  // The member's name ("ShopRoom"); empty for a value outside the list.
  static std::string GetTag(TagType tag);
  // The 17 names in value order, StartTag to EndTag.
  static std::vector<std::string> ConverTagToArray();
};

}  // namespace Korvel
