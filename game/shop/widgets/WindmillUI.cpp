/*
 * Grows a pile of technology points and pays it out when collected. OnInit binds the save record
 * and starts the clock, Update counts town time, and after each full minute GetTechSkillPoint adds
 * a portion and shows the marker again. The pile is kept in the record and not in the widget, so
 * OnInit can bring back the marker for points left uncollected.
 */
#include "game/shop/widgets/WindmillUI.h"

#include <algorithm>

#include "game/battle/HeroicBattleMgr.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/records/RecordClock.h"
#include "game/tables/sheets/AppConst.h"

namespace Korvel {

namespace {
engine::GameObject* FirstChild(engine::Component* c) {
  engine::Transform* t = c->transform();
  return t->childCount() > 0 ? t->GetChild(0)->gameObject() : nullptr;
}
}  // namespace

void WindmillUI::OnInit() {
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  // Without the room the clock is not started here, so OnInit has to run again once the room is
  // owned.
  if (!mgr.GetShopRoom_ID(Const_DataGetter::Data().TechnologyTreesUnlocked, -1)) {
    gameObject()->SetActive(false);
    return;
  }
  if (!tipeUI) tipeUI = FirstChild(this);
  gameObject()->SetActive(true);
  techSkillSave = mgr.GetTechSkillSave();
  const int32_t level = techSkillSave ? techSkillSave->techPointlv : 0;
  techOutputConfig_Proper = &TechBuilding_DataGetter::GetDataByIndex(level - 1);
  beginDownTime = true;
  downtime = 0;
  if (num_text) num_text->text.clear();
  const bool pile = techSkillSave && techSkillSave->techPointlv > 0 && techSkillSave->cur_gatherTechPoint > 0;
  if (pile) ShowPile();
  else if (tipeUI) tipeUI->SetActive(false);
}

void WindmillUI::Update() {
  if (!beginDownTime) return;
  downtime += HeroicBattleMgr::deltaTime();
  if (downtime < 60) return;
  // Restarts from 0 without the remainder: a frame that reaches 60.4 drops 0.4 seconds, and one
  // long frame still gives a single portion.
  downtime = 0;
  GetTechSkillPoint();
}

void WindmillUI::GetTechSkillPoint() {
  if (!techSkillSave || techSkillSave->techPointlv <= 0) return;
  // The level may have changed since the row was taken, which shows as an id that differs from it.
  // Levels start at 1 and rows at 0, so level 3 reads row 2.
  if (!techOutputConfig_Proper || techOutputConfig_Proper->id != techSkillSave->techPointlv)
    techOutputConfig_Proper = &TechBuilding_DataGetter::GetDataByIndex(techSkillSave->techPointlv - 1);
  const TechBuilding_PropertyBase& row = *techOutputConfig_Proper;
  // Widened so that a large pile and rate cannot overflow before the cap.
  const int64_t grown = int64_t{techSkillSave->cur_gatherTechPoint} + row.Efficiency;
  // With a cap of 100, a pile of 95 and an efficiency of 10, grown is 105 and 100 is stored.
  techSkillSave->cur_gatherTechPoint = static_cast<int32_t>(std::min<int64_t>(row.Cap, grown));
  techSkillSave->reveneTime = DeviceNow();
  ShowPile();
}

void WindmillUI::ReceiveTechSkillPoint() {
  if (!techSkillSave) techSkillSave = PlayerDataMgr::Ins()->GetTechSkillSave();
  if (!techSkillSave) return;
  if (techSkillSave->techPointlv <= 0 || techSkillSave->cur_gatherTechPoint <= 0) return;
  techSkillSave->reveneTime = GameNow();
  // The points are handed over before the pile is cleared; the other way round 0 would be paid.
  PlayerDataMgr::Ins()->SetTechSkillPoint(techSkillSave->cur_gatherTechPoint, true);
  techSkillSave->cur_gatherTechPoint = 0;
  if (tipeUI) tipeUI->SetActive(false);
  FunctionMerge::PlayMusicEff(MusicEffType::M_receiveTechPoint);
}

// Needs techSkillSave to be set; both callers test it first.
void WindmillUI::ShowPile() {
  if (num_text) num_text->text = std::to_string(techSkillSave->cur_gatherTechPoint);
  if (tipeUI) tipeUI->SetActive(true);
}

}  // namespace Korvel
