#include "game/save/check/Heroes.h"

#include <algorithm>
#include <climits>
#include <string>

#include "game/tables/sheets/StoreManager.h"
#include "game/tables/sheets/StoreManagerUpExp.h"

namespace Korvel::SaveCheck {

void CheckHeroes(PlayerData& data, Mends& m) {
  const int heroes = StoreManager_DataGetter::GetArrayLenth();
  // Without the manager tables (not shipped, as in a test) nothing bounds the heroes.
  if (data.HeroicRoleSaveDic.IsNull() || heroes == 0) return;
  const int levels = StoreManagerUpExp_DataGetter::GetArrayLenth() > 0 ? StoreManagerUpExp_DataGetter::GetArrayLenth() : INT_MAX;
  for (int32_t key : data.HeroicRoleSaveDic.Keys()) {
    const std::string at = "HeroicRoleSaveDic[" + std::to_string(key) + "]";
    Box<HeroicRoleSave>& box = *data.HeroicRoleSaveDic.Find(key);
    if (!box) continue;  // dropped with the other null entries
    HeroicRoleSave& hero = *box;
    if (hero.id != key) {
      m.Add(at + ".id", std::to_string(hero.id) + " under the key " + std::to_string(key) + ", set to " + std::to_string(key));
      hero.id = key;
    }
    m.Clamp(at + ".Level", hero.Level, 1, levels);
    // A hero the table does not know reads its first row, and so its rank:
    // the screens count levels by star plus one.
    const int rank = key >= 1 && key <= heroes ? StoreManager_DataGetter::GetDataByID(key).MaxRank
                                               : StoreManager_DataGetter::GetDataByIndex(0).MaxRank;
    m.Clamp(at + ".starLv", hero.starLv, 0, std::max(rank, 0));
  }
}

}  // namespace Korvel::SaveCheck
