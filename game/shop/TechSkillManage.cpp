#include "game/shop/TechSkillManage.h"

#include "engine/core/Runtime.h"
#include "game/save/PlayerDataMgr.h"
#include "game/tables/sheets/TechConfig.h"
#include "game/tables/sheets/TechUI.h"

namespace Korvel {

namespace {
struct BonusMap {
  std::map<TechSkillType, float> map;
};
}  // namespace

std::map<TechSkillType, float>& TechSkillEff::skillEffList() { return engine::Runtime::Get().Extension<BonusMap>().map; }

void TechSkillManage::InitSkillBonus() {
  auto& bonuses = TechSkillEff::skillEffList();
  bonuses.clear();
  PlayerData* save = PlayerDataMgr::Ins()->data.get();
  if (!save || !save->techSkillSave || save->techSkillSave->skillList.IsNull()) return;
  save->techSkillSave->skillList.ForEach([&](int32_t id, int32_t level) {
    const auto& row = TechConfig_DataGetter::GetDataBySameID(TechUI_DataGetter::GetDataByID(id).ID, level);
    bonuses[static_cast<TechSkillType>(row.SkillTepy)] = level <= 0 ? 0.0f : row.SkillEffValue;
  });
}

float TechSkillManage::GetSkillBonusCount(TechSkillType techType) {
  const auto& bonuses = TechSkillEff::skillEffList();
  auto it = bonuses.find(techType);
  return it == bonuses.end() ? 0.0f : it->second;
}

}  // namespace Korvel
