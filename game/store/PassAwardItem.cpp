/*
 * Draws one pass level from its table row and the player's pass record, and pays its two rewards.
 * The panel has to be set before OnInit, which takes the record from it and keeps a copy of the
 * row. Taps lead to Receive, which marks the claim through the reference that Claimed returns,
 * grants the resource and runs OnInit again, so the marks follow the claim flags rather than state
 * of their own.
 */
#include "game/store/PassAwardItem.h"

#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/ui/Controls.h"
#include "game/save/PlayerDataMgr.h"
#include "game/store/BuildingValuePassPanel.h"
#include "game/store/PassAllAwardItem.h"

namespace Korvel {

void PassAwardItem::Fields(PassAwardItem& item, engine::FieldIO& io) {
  io("award1Bg_Nimg", item.award1Bg_Nimg);
  io("award1_img", item.award1_img);
  io("award1Num_text", item.award1Num_text);
  io("receive1_Obj", item.receive1_Obj);
  io("CanReceive1_obj", item.CanReceive1_obj);
  io("Receive1_btn", item.Receive1_btn);
  io("award2Bg_Nimg", item.award2Bg_Nimg);
  io("award2_img", item.award2_img);
  io("award2Num_text", item.award2Num_text);
  io("receive2_Obj", item.receive2_Obj);
  io("CanReceive2_obj", item.CanReceive2_obj);
  io("award2lockIcon_obj", item.award2lockIcon_obj);
  io("Receive2_btn", item.Receive2_btn);
  io("lv_text", item.lv_text);
  io("lvBg_Nimg", item.lvBg_Nimg);
  io("Bg", item.Bg);
  io("unlockLine", item.unlockLine);
  io("shadow1Obj", item.shadow1Obj);
  io("shadow2Obj", item.shadow2Obj);
  io("curNotUnlockIcon_obj", item.curNotUnlockIcon_obj);
  io("curCanUnlockIcon_obj", item.curCanUnlockIcon_obj);
}

void PassAwardItem::OnInit(const Passport_PropertyBase& row) {
  // The screen's record: the one it read at this opening.
  if (panel) storeDataSave = panel->storeDataSave;
  GatePass_proper = row;
  // The row is drawn again after a claim, so the listeners are added once only; otherwise one tap
  // would run Receive several times.
  if (!wired_) {
    wired_ = true;
    Controls::OnClick(Receive1_btn, [this] { Receive(1); });
    Controls::OnClick(Receive2_btn, [this] { Receive(2); });
  }
  if (!storeDataSave || !panel) return;
  const int32_t lv = row.PassLv;
  const int32_t reached = storeDataSave->PassLv;
  const bool isReached = reached >= lv;
  Controls::Say(lv_text.get(), std::to_string(row.NeedVal));

  PassAllAwardItem::ShowResource(award1Bg_Nimg.get(), award1_img.get(), row.OrdRewardID);
  Controls::Say(award1Num_text.get(),
                GlobalFunction::NumberExtension(PassAllAwardItem::RewardAmount(row.OrdRewardID, row.OrdRewardNum)));
  const bool free = panel->Claimed(lv, 1);
  Controls::Show(receive1_Obj.get(), free);
  // Claimable means reached and not yet claimed, so at most one of the two marks shows.
  Controls::Show(CanReceive1_obj.get(), !free && isReached);

  PassAllAwardItem::ShowResource(award2Bg_Nimg.get(), award2_img.get(), row.PremRewardID);
  Controls::Say(award2Num_text.get(),
                GlobalFunction::NumberExtension(PassAllAwardItem::RewardAmount(row.PremRewardID, row.PremRewardNum)));
  const bool bought = storeDataSave->buyPass;
  // Without the pass the premium claim flag is not even read: both marks stay hidden and the lock
  // shows instead.
  const bool premium = bought && panel->Claimed(lv, 2);
  Controls::Show(receive2_Obj.get(), premium);
  Controls::Show(CanReceive2_obj.get(), bought && !premium && isReached);
  Controls::Show(award2lockIcon_obj.get(), !bought);

  Controls::Show(unlockLine.get(), isReached);
  Controls::Show(curNotUnlockIcon_obj.get(), !isReached);
  if (Bg) Bg->setEnabled(isReached);
  Controls::Show(shadow1Obj.get(), !isReached);
  Controls::Show(shadow2Obj.get(), !isReached || !bought);
  // Marks just the next level: with level 4 reached, only the row of level 5 shows it.
  Controls::Show(curCanUnlockIcon_obj.get(), !isReached && reached + 1 == lv);
  if (lvBg_Nimg) lvBg_Nimg->SetSprite(isReached ? 0 : 1);
}

void PassAwardItem::Receive(int track) {
  FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
  if (!storeDataSave || !panel) return;
  // A premium tap without the pass opens the panel's award screen instead, whatever level is
  // reached.
  if (track == 2 && !storeDataSave->buyPass) {
    panel->ShowGatePassAllAwardPanel();
    return;
  }
  const int32_t lv = GatePass_proper.PassLv;
  // A reference, not a copy: setting it below is what makes the next tap stop at the check, so the
  // reward is paid once.
  bool& claimed = panel->Claimed(lv, track);
  if (claimed || lv > storeDataSave->PassLv) return;
  claimed = true;
  const int32_t id = track == 1 ? GatePass_proper.OrdRewardID : GatePass_proper.PremRewardID;
  const int32_t num = track == 1 ? GatePass_proper.OrdRewardNum : GatePass_proper.PremRewardNum;
  PlayerDataMgr::Ins()->SetResNum(id, PassAllAwardItem::RewardAmount(id, num), true);
  panel->GetAllReceive(track);
  OnInit(GatePass_proper);
}

}  // namespace Korvel
