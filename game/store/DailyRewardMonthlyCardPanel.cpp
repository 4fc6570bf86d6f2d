/*
 * Shows and pays the daily gift of the monthly card, and keeps the arithmetic of the card's
 * period. The period is stored as a start midnight and a number of days, from which CardExpired
 * and DaysLeft derive the rest. OnShow loads the gift configuration that Collect later pays from,
 * so it has to run first.
 */
#include "game/store/DailyRewardMonthlyCardPanel.h"

#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/ui/Controls.h"
#include "game/save/PlayerDataMgr.h"
#include "game/store/StorePanel.h"

namespace Korvel {

namespace {
constexpr int64_t kDaySeconds = 86'400;
constexpr int32_t kCardDays = 30;
}  // namespace

void DailyRewardMonthlyCardPanel::Fields(DailyRewardMonthlyCardPanel& p, engine::FieldIO& io) {
  io("GetGoodsPanel_Btn", p.GetGoodsPanel_Btn);
  io("goods1Bg_Nimg", p.goods1Bg_Nimg);
  io("goods1Icon_img", p.goods1Icon_img);
  io("goods1Num_Text", p.goods1Num_Text);
  io("goods2Bg_Nimg", p.goods2Bg_Nimg);
  io("mothCardTips_Text", p.mothCardTips_Text);
  io("GetGoods_Text", p.GetGoods_Text);
  io("clickContinue_Text", p.clickContinue_Text);
}

bool DailyRewardMonthlyCardPanel::CardExpired(const StoreDataSave& save, DateTime now) {
  // The 64-bit product keeps long stacked periods from overflowing. A 30-day card lasts 2,592,000
  // seconds, and the strict comparison still counts it as running at exactly that second.
  return TimeHelp::TimeDuration(save.monthlyCardTime.ToTimePoint(), now) > int64_t{save.monthlyCardMaxDay} * kDaySeconds;
}

// Whole days are cut off by the integer division: 2.5 days after the start, 216,000 / 86,400 gives
// 2, so 28 of 30 days remain. On the day of purchase it gives the full 30.
int32_t DailyRewardMonthlyCardPanel::DaysLeft(const StoreDataSave& save, DateTime now) {
  return save.monthlyCardMaxDay -
         static_cast<int32_t>(TimeHelp::TimeDuration(save.monthlyCardTime.ToTimePoint(), now) / kDaySeconds);
}

bool DailyRewardMonthlyCardPanel::AddCardPeriod(StoreDataSave& save, DateTime now) {
  // Worked out before monthlyCard is set below, since the flag is part of the test.
  const bool fresh = !save.monthlyCard || CardExpired(save, now);
  if (fresh) {
    save.monthlyCardMaxDay = kCardDays;
    save.monthlyCardTime = NetDateTime::FromTimePoint(TimeHelp::LocalMidnight(now));
  } else {
    // The start date stays, so unused days are kept: a second purchase after 9 whole days raises
    // the length to 60 and the days left from 21 to 51.
    save.monthlyCardMaxDay += kCardDays;
  }
  save.monthlyCard = true;
  return fresh;
}

void DailyRewardMonthlyCardPanel::OnInit() {
  Controls::Say(GetGoods_Text.get(), LanguageMgr::GetTranstion(48, 38));
  Controls::Say(clickContinue_Text.get(), LanguageMgr::GetTranstion(1, 14));
  Controls::OnClick(GetGoodsPanel_Btn, [this] { Collect(); });
  storeSave = PlayerDataMgr::Ins()->GetStoreDataSave();
}

void DailyRewardMonthlyCardPanel::OnShow(const std::shared_ptr<UIDataBase>&) {
  storeSave = PlayerDataMgr::Ins()->GetStoreDataSave();
  StoreConst_proper = StoreConfig_DataGetter::GetDataByIndex(0);
  const int32_t id = StoreConst_proper.MonthlyPassDailyItemID1;
  StorePanel::SetWeaponBgIcon(goods1Bg_Nimg.get(), id, 0);
  std::string icon;
  const std::string group = StorePanel::GetCurrentMoneyIcon(id, 0, icon);
  // The sprite may arrive later, so the callback holds its own reference to the image and checks
  // it before resizing.
  FunctionMerge::LoadSprite(goods1Icon_img.get(), group, icon, [img = goods1Icon_img] {
    if (img) img->SetNativeSize();
  });
  Controls::Say(goods1Num_Text.get(), StorePanel::GetCurrentMoneyText(id, StoreConst_proper.MonthlyPassDailyItemAmount1, -1));
  StorePanel::SetWeaponBgIcon(goods2Bg_Nimg.get(), StoreConst_proper.MonthlyPassDailyItemID2, 0);
  if (storeSave)
    Controls::Say(mothCardTips_Text.get(),
                  LanguageMgr::GetTranstion(48, 53) + std::to_string(DaysLeft(*storeSave, TimeHelp::Now())));
  GlobalFunction::SetReturnKetEvent(GetGoodsPanel_Btn.get(), returnEventIndex);
}

void DailyRewardMonthlyCardPanel::OnHide() { GlobalFunction::RemoveReturnKetEvent(GetGoodsPanel_Btn.get(), returnEventIndex); }

// Pays from the configuration read in OnShow and takes the save record afresh from the manager.
// The stamp is a local midnight, not the time of the tap, so any collection on one day leaves the
// same value.
void DailyRewardMonthlyCardPanel::Collect() {
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  mgr.SetResNum(StoreConst_proper.MonthlyPassDailyItemID1, StoreConst_proper.MonthlyPassDailyItemAmount1, true);
  if (StoreDataSave* s = mgr.GetStoreDataSave())
    s->monthlyCardReceiveAwardTime = NetDateTime::FromTimePoint(TimeHelp::LocalMidnight(TimeHelp::Now()));
  ClosePanel();
}

}  // namespace Korvel
