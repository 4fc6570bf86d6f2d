/*
 * Turns a prize row into an amount, an icon and a text for one wheel slot. OnInit does this
 * through Amount and RowIcon, which are static so that other screens can use them without a slot.
 */
#include "game/store/LotteryItem.h"

#include "engine/templates/FieldIO.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/ui/Controls.h"
#include "game/save/PlayerDataMgr.h"
#include "game/tables/sheets/AppConst.h"
#include "game/tables/sheets/ResMoney.h"

namespace Korvel {

namespace {
constexpr int kGold = 1;
}  // namespace

void LotteryItem::Fields(LotteryItem& item, engine::FieldIO& io) {
  io("icon", item.icon);
  io("num", item.num);
  io("chooseBg", item.chooseBg);
}

BigInt LotteryItem::Amount(const Lottery_PropertyBase& row) {
  if (row.RewardType != kGold) return BigInt(row.Num);
  PlayerDataMgr* mgr = PlayerDataMgr::Ins();
  // With a revenue of 1000 and Num 30 the gold is 30000; a multiplier of 2 makes it 60000.
  BigInt amount = mgr->GetShoppingMallRevenue(-1) * row.Num;
  if (mgr->GetFreeOfAds()) amount = GlobalFunction::Multiplication(amount, Const_DataGetter::Data().FreeAdIncomeMultiplier);
  return amount;
}

void LotteryItem::RowIcon(engine::Image* image, const Lottery_PropertyBase& row, const std::string& suffix) {
  if (!image) return;
  auto native = [image] { image->SetNativeSize(); };
  // The suffix applies to named sprites only; a resource icon is the same with or without it.
  if (row.icon == "-1")
    FunctionMerge::RewardIcon(image, ResMoney_DataGetter::GetDataByID(row.RewardType).MaxIcon, native);
  else
    FunctionMerge::Lottery(image, row.icon + suffix, native);
}

void LotteryItem::OnInit(int position) {
  index = position;
  rewardArr_proper = &Lottery_DataGetter::GetDataByIndex(position);
  // Stored because the text below and the later payout both use this figure.
  rewardNum = Amount(*rewardArr_proper);
  RowIcon(icon.get(), *rewardArr_proper, "");
  Controls::Say(num.get(), "×" + GlobalFunction::NumberExtension(rewardNum));
  ChooseItem(false);
}

void LotteryItem::ChooseItem(bool chosen) { Controls::Show(chooseBg.get(), chosen); }

}  // namespace Korvel
