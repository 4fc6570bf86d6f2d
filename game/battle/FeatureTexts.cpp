/*
 * Looks up the translated name of a lockable feature and the sentence that says what unlocks it.
 * Both functions switch on the feature; the notices also fill in room names, found by the room ids
 * in the constants row.
 */
#include "game/battle/FeatureTexts.h"

#include "game/core/language/LanguageMgr.h"
#include "game/tables/sheets/AppConst.h"
#include "game/tables/sheets/StoreBasicInfo.h"

namespace Korvel::FeatureTexts {

namespace {
// The sheet's StoreName is a language key, so it is translated before it goes into a notice.
std::string RoomName(int roomID) {
  return LanguageMgr::GetTranstion(StoreBasicInfo_DataGetter::GetDataByID(roomID).StoreName);
}
}  // namespace

std::string Name(EActiveType kind) {
  switch (kind) {
    case EActiveType::Arena: return LanguageMgr::GetTranstion(44, 1);
    case EActiveType::Tower: return LanguageMgr::GetTranstion(43, 1);
    case EActiveType::Techtree: return LanguageMgr::GetTranstion(35, 34);
    case EActiveType::Hero: return LanguageMgr::GetTranstion(13, 6);
  }
  return {};
}

std::string LockedNotice(EActiveType kind) {
  const AppConst_Property& c = Const_DataGetter::Data();
  switch (kind) {
    case EActiveType::Arena:
      // The arena's notice takes two values, the room and the number of heroes.
      return LanguageMgr::GetTranstion(10, 21, {RoomName(c.ArenaFloorsUnlocked), c.ArenaUnlockHeroCount});
    case EActiveType::Tower: return LanguageMgr::GetTranstion(10, 20, {RoomName(c.TowerFloorsUnlocked)});
    // Its room unlocks it, as the heroes' does.
    case EActiveType::Techtree: return LanguageMgr::GetTranstion(10, 19, {RoomName(c.TechnologyTreesUnlocked)});
    case EActiveType::Hero: return LanguageMgr::GetTranstion(10, 19, {RoomName(c.HeroUnlockedRooms)});
  }
  return {};
}

}  // namespace Korvel::FeatureTexts
