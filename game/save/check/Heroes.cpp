#include "game/save/check/Heroes.h"

#include <algorithm>
#include <string>

#include "game/tables/sheets/StoreManager.h"
#include "game/tables/sheets/StoreManagerUpExp.h"

namespace Korvel::SaveCheck {

void CheckHeroes(PlayerData& data, Mends& m) {
  if (data.HeroicRoleSaveDic.IsNull()) return;
  const int heroes = StoreManager_DataGetter::GetArrayLenth();
  const int levels = std::max(StoreManagerUpExp_DataGetter::GetArrayLenth(), 1);
  for (int32_t key : data.HeroicRoleSaveDic.Keys()) {
    const std::string at = "HeroicRoleSaveDic[" + std::to_string(key) + "]";
    Box<HeroicRoleSave>& box = *data.HeroicRoleSaveDic.Find(key);
    if (!box) continue;  // dropped with the other null entries
    if (key < 1 || key > heroes) {
      m.Add(at, "a hero the game does not have (1.." + std::to_string(heroes) + "), dropped");
      data.HeroicRoleSaveDic.Remove(key);
      continue;
    }
    HeroicRoleSave& hero = *box;
    if (hero.id != key) {
      m.Add(at + ".id", std::to_string(hero.id) + " under the key " + std::to_string(key) + ", set to " + std::to_string(key));
      hero.id = key;
    }
    m.Clamp(at + ".Level", hero.Level, 1, levels);
    m.Clamp(at + ".starLv", hero.starLv, 0, std::max(StoreManager_DataGetter::GetDataByID(key).MaxRank, 0));
  }
}

}  // namespace Korvel::SaveCheck
