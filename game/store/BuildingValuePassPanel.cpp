/*
 * Shows the pass levels with their free and premium rewards, pays claims and handles the purchase
 * of the pass. OnInit copies the pass table and builds one row per entry; PassAwardOnShow then
 * refills those rows from the save after each opening, claim or purchase. Two overlays lie on top:
 * the preview of premium totals, which leads to the purchase, and the activation notice that
 * BuyGoods_succed raises. Claim flags live in the save record and are reached through Claimed,
 * which lengthens the array when needed.
 */
#include "game/store/BuildingValuePassPanel.h"

#include <algorithm>
#include <utility>

#include "engine/templates/Template.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/Saturate.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/time/TimeHelp.h"
#include "game/core/ui/Controls.h"
#include "game/save/PlayerDataMgr.h"
#include "game/store/StoreIAPSDkMgr.h"

namespace Korvel {

namespace {
constexpr float kActivationWait = 1.0f;  // real seconds before the overlay can be closed
}

void BuildingValuePassPanel::Fields(BuildingValuePassPanel& p, engine::FieldIO& io) {
  io("passAwardItem", p.passAwardItem);
  io("passAllAwardItem", p.passAllAwardItem);
  io("passAllAwardItemParent2_trans", p.passAllAwardItemParent2_trans);
  io("Title_Text", p.Title_Text);
  io("PassDec_Text", p.PassDec_Text);
  io("PassNum_Text", p.PassNum_Text);
  io("GratisAwardName_Text", p.GratisAwardName_Text);
  io("PassAwardName_Text", p.PassAwardName_Text);
  io("PassLv_Text", p.PassLv_Text);
  io("close_btn", p.close_btn);
  io("buyPass_btn", p.buyPass_btn);
  io("buyPassPirce_Text", p.buyPassPirce_Text);
  io("PassAwardPanel_obj", p.PassAwardPanel_obj);
  io("GatePassAllAwardPanel_obj", p.GatePassAllAwardPanel_obj);
  io("GatePassAllAwardPanelBg_btn", p.GatePassAllAwardPanelBg_btn);
  io("GatePassAllAwardPanel_Text", p.GatePassAllAwardPanel_Text);
  io("GatePassAllAwardPanelDec2_text", p.GatePassAllAwardPanelDec2_text);
  io("buyPass2_btn", p.buyPass2_btn);
  io("buyPassPirce2_Text", p.buyPassPirce2_Text);
  io("ActivationPass_obj", p.ActivationPass_obj);
  io("ActivationPassBg_btn", p.ActivationPassBg_btn);
  io("ActivationPassHead_Text", p.ActivationPassHead_Text);
  io("ActivationPassDec_Text", p.ActivationPassDec_Text);
  io("ClickContunue_Text", p.ClickContunue_Text);
}

// Returns a reference into the saved flags, so writing through it marks the reward as claimed. The
// caller must have checked storeDataSave. Levels count from 1 and map to index lv - 1, with
// anything below 1 treated as level 1. Do not keep the reference across another call that may grow
// the array, because growing replaces the storage.
bool& BuildingValuePassPanel::Claimed(int32_t lv, int track) {
  auto& flags = storeDataSave->PassReceiveLv;
  // The length covers both the table and the requested level: with 30 rows and level 32 it is 32,
  // with level 5 it is 30.
  const size_t need = std::max<size_t>(GatePass_proper.size(), static_cast<size_t>(std::max(lv, 1)));
  if (flags.IsNull() || flags.size() < need) {
    // An older, shorter save keeps its flags: 20 saved pairs are copied to the front of a new
    // array of 30, and the last 10 start unclaimed.
    NetArray<BoolPair> grown(need);
    for (size_t i = 0; !flags.IsNull() && i < flags.size(); ++i) grown[i] = flags[i];
    flags = std::move(grown);
  }
  BoolPair& pair = flags[static_cast<size_t>(std::max(lv, 1) - 1)];
  return track == 1 ? pair.Item1 : pair.Item2;
}

void BuildingValuePassPanel::OnInit() {
  GatePass_proper = Passport_DataGetter::GetArray();
  storeDataSave = PlayerDataMgr::Ins()->GetStoreDataSave();
  Controls::OnClick(close_btn, [this] {
    FunctionMerge::PlayMusicEff(MusicEffType::M_CloseUIPanel);
    ClosePanel();
  });
  auto say = [](const engine::Ref<engine::Text>& t, int a, int b) { LanguageMgr::SetTranstion(t.get(), a, b); };
  say(Title_Text, 48, 1);
  say(PassDec_Text, 48, 2);
  say(PassNum_Text, 48, 3);
  say(GratisAwardName_Text, 48, 4);
  say(PassAwardName_Text, 48, 5);
  say(GatePassAllAwardPanel_Text, 48, 6);
  say(GatePassAllAwardPanelDec2_text, 48, 8);
  Controls::Say(buyPassPirce_Text.get(), "");
  Controls::Say(buyPassPirce2_Text.get(), "");
  say(ActivationPassHead_Text, 48, 9);
  say(ActivationPassDec_Text, 48, 10);
  say(ClickContunue_Text, 1, 14);
  // Comes after the table copy above, since the number of rows built depends on GatePass_proper.
  PassAwardInit();
}

void BuildingValuePassPanel::PassAwardInit() {
  Controls::OnClick(buyPass_btn, [this] {
    FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
    ShowGatePassAllAwardPanel();
    // The preview registers its own back key entry under a separate index, so HidePreview can
    // remove it without touching the entry of the panel itself.
    GlobalFunction::SetReturnKetEvent(GatePassAllAwardPanelBg_btn.get(), GatePassAllAwardPanelBg_returnIndex);
  });
  Controls::OnClick(GatePassAllAwardPanelBg_btn, [this] {
    FunctionMerge::PlayMusicEff(MusicEffType::M_CloseUIPanel);
    HidePreview();
  });
  Controls::OnClick(buyPass2_btn, [this] {
    FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
    // The purchase finishes through the callback; nothing is unlocked at the tap itself.
    StoreIAPSDkMgr::BuyGoods(StoreType::S_GatePass, [this](const std::string& id) { return BuyGoods_succed(id); });
  });
  // Closing the activation notice also closes the preview beneath it and refreshes the rows, which
  // is when the buy button disappears and the premium track is redrawn with the pass owned.
  Controls::OnClick(ActivationPassBg_btn, [this] {
    FunctionMerge::PlayMusicEff(MusicEffType::M_CloseUIPanel);
    Controls::Show(ActivationPass_obj.get(), false);
    HidePreview();
    PassAwardOnShow();
  });
  PassAwardItemList.clear();
  if (passAwardItem) {
    engine::GameObject* original = passAwardItem->gameObject();
    engine::Transform* parent = original->transform()->parent();
    for (size_t i = 0; i < GatePass_proper.size(); ++i) {
      // The template object itself serves as the first row and the others are copies beside it, so
      // 30 levels need 29 copies and no unused template stays on screen.
      PassAwardItem* row =
          i == 0 ? passAwardItem.get() : engine::Instantiate(original, parent)->GetComponent<PassAwardItem>();
      if (!row) continue;
      // Distinct names, so that a script can claim one level.
      row->gameObject()->setName("PassAwardItem_" + std::to_string(i + 1));
      // Gives the row its way back to this panel.
      row->panel = this;
      PassAwardItemList.emplace_back(row);
    }
  }
  passAllAwardItemList.clear();
  // The list starts with the template entry; ShowGatePassAllAwardPanel adds copies when it needs
  // more.
  if (passAllAwardItem) passAllAwardItemList.emplace_back(passAllAwardItem.get());
}

void BuildingValuePassPanel::OnShow(const std::shared_ptr<UIDataBase>& data) {
  mPanelData = std::dynamic_pointer_cast<BuildingValuePassPanelData>(data);
  // Fetched again on each opening, so the panel works on the player's current record and not on
  // the one seen in OnInit.
  storeDataSave = PlayerDataMgr::Ins()->GetStoreDataSave();
  GlobalFunction::SetReturnKetEvent(close_btn.get(), returnEventIndex);
  FunctionMerge::PlayMusicEff(MusicEffType::M_openUIPanel);
  PassAwardOnShow();
  Controls::Show(PassAwardPanel_obj.get(), true);
  Controls::Show(GatePassAllAwardPanel_obj.get(), false);
  Controls::Show(ActivationPass_obj.get(), false);
  // The overlays are hidden just above, so this step has to come after them or the daily preview
  // would vanish at once. The stamp is written when the preview opens, and a second opening on the
  // same day skips it.
  if (storeDataSave && !TimeHelp::IsSameDayAndMonth(storeDataSave->OpenPassAward_EveyDay.ToTimePoint())) {
    ShowGatePassAllAwardPanel();
    storeDataSave->OpenPassAward_EveyDay = NetDateTime::FromTimePoint(TimeHelp::Now());
  }
}

void BuildingValuePassPanel::OnHide() { GlobalFunction::RemoveReturnKetEvent(close_btn.get(), returnEventIndex); }

void BuildingValuePassPanel::HidePreview() {
  Controls::Show(GatePassAllAwardPanel_obj.get(), false);
  GlobalFunction::RemoveReturnKetEvent(GatePassAllAwardPanelBg_btn.get(), GatePassAllAwardPanelBg_returnIndex);
}

void BuildingValuePassPanel::PassAwardOnShow() {
  if (!storeDataSave) return;
  // Bounded by both lists, because the row objects and the table entries are paired by index.
  for (size_t i = 0; i < PassAwardItemList.size() && i < GatePass_proper.size(); ++i)
    if (PassAwardItem* row = PassAwardItemList[i].get()) row->OnInit(GatePass_proper[i]);
  Controls::Show(buyPass_btn.get(), !storeDataSave->buyPass);
  Controls::Say(PassLv_Text.get(), std::to_string(storeDataSave->PassLv));
}

void BuildingValuePassPanel::ShowGatePassAllAwardPanel() {
  Controls::Show(GatePassAllAwardPanel_obj.get(), true);
  // Premium totals by resource, in the order each resource first appears.
  std::vector<std::pair<int32_t, int64_t>> totals;
  // Rows (1, 100), (2, 5), (1, 50) become the totals (1, 150), (2, 5). The sums are 64-bit so that
  // adding many rows cannot overflow an int; they are clamped to int range when handed to the
  // entry.
  for (const Passport_PropertyBase& row : GatePass_proper) {
    auto it = std::find_if(totals.begin(), totals.end(), [&](const auto& t) { return t.first == row.PremRewardID; });
    if (it == totals.end())
      totals.emplace_back(row.PremRewardID, row.PremRewardNum);
    else
      it->second += row.PremRewardNum;
  }
  if (!passAllAwardItem) return;
  engine::GameObject* original = passAllAwardItem->gameObject();
  for (size_t k = 0; k < totals.size(); ++k) {
    // Entries made by an earlier call are reused, so reopening the preview does not pile up
    // copies. The table is loaded in OnInit, so the number of totals stays the same between calls.
    if (k >= passAllAwardItemList.size()) {
      engine::GameObject* copy = engine::Instantiate(original, original->transform()->parent());
      passAllAwardItemList.emplace_back(copy->GetComponent<PassAllAwardItem>());
    }
    PassAllAwardItem* entry = passAllAwardItemList[k].get();
    if (!entry) continue;
    if (passAllAwardItemParent2_trans) entry->transform()->SetParent(passAllAwardItemParent2_trans.get(), false);
    entry->OnInit(totals[k].first, SaturateToInt(static_cast<double>(totals[k].second)));
  }
}

// Track 1 is free and track 2 needs the pass; without it the premium claim ends here with nothing
// marked. With PassLv 3 and level 1 already claimed, one call pays levels 2 and 3 and leaves 4 and
// up for later.
void BuildingValuePassPanel::GetAllReceive(int track) {
  if (!storeDataSave || (track == 2 && !storeDataSave->buyPass)) return;
  bool granted = false;
  for (const Passport_PropertyBase& row : GatePass_proper) {
    bool& claimed = Claimed(row.PassLv, track);
    if (claimed || storeDataSave->PassLv < row.PassLv) continue;
    // Written through the reference into the save, so a second call finds the reward taken and
    // passes over it.
    claimed = true;
    const int32_t id = track == 1 ? row.OrdRewardID : row.PremRewardID;
    const int32_t num = track == 1 ? row.OrdRewardNum : row.PremRewardNum;
    PlayerDataMgr::Ins()->SetResNum(id, PassAllAwardItem::RewardAmount(id, num), true);
    granted = true;
  }
  // One refresh after the loop is enough for all rewards, and none is needed when nothing was
  // paid.
  if (granted) PassAwardOnShow();
}

bool BuildingValuePassPanel::BuyGoods_succed(const std::string& /*productId*/) {
  // Reads the record from the manager again because the store may call back well after the panel
  // last fetched it. From here on GetAllReceive accepts track 2.
  if (StoreDataSave* s = PlayerDataMgr::Ins()->GetStoreDataSave()) s->buyPass = true;
  Controls::Show(ActivationPass_obj.get(), true);
  // The hint and the background button are switched off together, so a tap left over from the
  // purchase cannot dismiss the notice before it is seen; the delayed callback turns both on
  // again.
  if (ClickContunue_Text) ClickContunue_Text->setEnabled(false);
  if (ActivationPassBg_btn) ActivationPassBg_btn->interactable = false;
  // The timer component is added on the first purchase callback and kept for later ones.
  if (!ActivationPassBgBtn_WaitExec && ActivationPass_obj)
    ActivationPassBgBtn_WaitExec = ActivationPass_obj->AddComponent<WaitingExecution>();
  if (WaitingExecution* wait = ActivationPassBgBtn_WaitExec.get())
    wait->WaitExecution(kActivationWait, [this] {
      if (ActivationPassBg_btn) ActivationPassBg_btn->interactable = true;
      if (ClickContunue_Text) ClickContunue_Text->setEnabled(true);
    });
  return true;
}

}  // namespace Korvel
