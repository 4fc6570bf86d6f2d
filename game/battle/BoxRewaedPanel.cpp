/*
 * Shows what a boss box holds and pays it out. OnShow takes the box from the panel data, finds its
 * table row, fills in the rewards and plays the opening, with the background following after a
 * delay. The claim buttons and the rewarded ad all end in ReceiveAward, which differs only in its
 * multiplier. It pays, closes the panel, marks the box in the save, takes it off the map and picks
 * the state of the home screen's boss button.
 */
#include "game/battle/BoxRewaedPanel.h"

#include <string>

#include "engine/util/Log.h"

#include "game/battle/BattleSystem.h"
#include "game/battle/MapCombat.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/ui/Controls.h"
#include "game/core/language/LanguageMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/HomeScreenPanel.h"
#include "game/shop/rooms/Area_Store.h"
#include "game/shop/rooms/Area_Store_Mgr.h"

namespace Korvel {

namespace {

using Controls::Say;

// awardGold is a factor, not an amount: the gold paid is the current revenue multiplied by it.
BigInt BoxGold(const MonsterGroup_PropertyBase& row) {
  return GlobalFunction::Multiplication(PlayerDataMgr::Ins()->GetShoppingMallRevenue(-1), row.awardGold);
}

}  // namespace

void BoxRewaedPanel::OnInit() {
  Say(GetGoods_Text.get(), LanguageMgr::GetTranstion(69, 1));
  Say(doubleAds_Text.get(), LanguageMgr::GetTranstion(69, 2));
  Say(receive_Text.get(), LanguageMgr::GetTranstion(69, 3));
  // The doubled claim pays only once the ad service reports a watched video;
  // a failed ad leaves the screen open for a normal claim.
  if (engine::Button* b = double_btn.get())
    b->onClick.AddListener([this] { FunctionMerge::PlayAd([this] { ReceiveAward(2); }, nullptr, AdPlacement::ad_BossBox); });
  if (engine::Button* b = receive_btn.get()) b->onClick.AddListener([this] { ReceiveAward(1); });
  if (engine::Button* b = bg_btn.get()) b->onClick.AddListener([this] { ReceiveAward(1); });
}

void BoxRewaedPanel::OnShow(const std::shared_ptr<UIDataBase>& data) {
  if (auto d = std::dynamic_pointer_cast<BoxRewaedPanelData>(data)) mPanelData = d;
  BossBox* box = mPanelData ? mPanelData->box.get() : nullptr;
  if (!box) return;
  const int32_t roomId = box->roomIndex + 1;
  // Row ids count from 1 while room indices count from 0, so room index 2 looks for id 3. The
  // first such row with a kill requirement is used.
  for (const MonsterGroup_PropertyBase& row : MonsterGroup_DataGetter::GetArray())
    if (row.id == roomId && row.monsterNum > 0) {
      monsterGroup_proper = &row;
      break;
    }
  if (const MonsterGroup_PropertyBase* row = monsterGroup_proper) {
    Controls::Show(goods1Bg_Nimg.get(), row->awardJewel > 0);
    Controls::Show(goods2Bg_Nimg.get(), row->awardGold > 0);
    Controls::Show(goods3Bg_Nimg.get(), row->awardExp > 0);
    Say(goods1Num_Text.get(), GlobalFunction::NumberExtension(row->awardJewel));
    Say(goods2Num_Text.get(), GlobalFunction::NumberExtension(BoxGold(*row)));
    Say(goods3Num_Text.get(), GlobalFunction::NumberExtension(row->awardExp));
    // Rows 1 and 2 offer no doubling and are claimed by a tap on the background; from row 3 on the
    // background is inert, so a stray tap can't give up the doubled claim.
    Controls::Show(double_btn.get(), row->id > 2);
    Controls::Show(receive_Text.get(), row->id > 2);
    if (engine::Button* b = bg_btn.get()) b->interactable = row->id < 3;
  }
  box->OpenBox();
  if (engine::GameObject* bg = BG_obj.get()) {
    bg->SetActive(false);
    // The panel is passed as a parameter because the coroutine keeps its own copy of it; a
    // captured this would live in the temporary lambda, which is gone before the wait ends.
    StartCoroutine([](BoxRewaedPanel* self) -> engine::Routine {
      co_await engine::WaitForSeconds{1.5f};
      self->ShowBG();
    }(this));
  }
}

void BoxRewaedPanel::ShowBG() {
  if (engine::GameObject* bg = BG_obj.get()) bg->SetActive(true);
}

void BoxRewaedPanel::ReceiveAward(int32_t mul) {
  BossBox* box = mPanelData ? mPanelData->box.get() : nullptr;
  const MonsterGroup_PropertyBase* row = monsterGroup_proper;
  // The box reference is cleared at the end of a claim, so a second call with the same data stops
  // here instead of paying again.
  if (!box || !row) return;
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  // Widened before multiplying, so the doubled gems can't overflow 32 bits.
  if (row->awardJewel > 0) mgr.SetJewel(int64_t{row->awardJewel} * mul, true);
  if (row->awardGold > 0) mgr.SetGold(BoxGold(*row) * mul, true, -1);
  if (row->awardExp > 0) mgr.SetHeroExpGold(row->awardExp * mul, true);
  ClosePanel();
  GameSceneLevel* save = mgr.GetGameSceneLevelSave(-1);
  // A damaged save may hold fewer boxes than the room's index: mark nothing then.
  if (save && box->roomIndex >= 0 && box->roomIndex < save->bossBox.Length())
    save->bossBox[static_cast<size_t>(box->roomIndex)] = true;
  else
    engine::Log::Error("宝箱的房间序号超出存档范围：" + std::to_string(box->roomIndex));
  BattleSystem& director = *BattleSystem::Ins();
  director.ReceiveAward(box);
  Area_Store_Mgr::Ins()->WaitOneSoundsUnlockRoom();
  mPanelData->box = nullptr;

  HomeScreenPanel* home = director.homeScreenPanel();
  // The claim is complete by now; what follows only updates the home screen.
  if (!home || !save) return;
  const int32_t level = save->Level;
  bool boxWaits = false;
  // Looks at the rooms before the current one: at level 4 that is indices 0 to 2. An unclaimed box
  // among them takes precedence over a boss that is ready to be challenged.
  for (int32_t r = 0; r <= level - 2 && r < save->bossBox.Length(); ++r) boxWaits = boxWaits || !save->bossBox[static_cast<size_t>(r)];
  const MapCombat* point = director.battleTab.get();
  if (boxWaits)
    home->SetBossComSprite(1);
  else if (point && save->progress >= point->maxMonsterNum && BattleSystem::maxGameLevel >= level)
    home->SetBossComSprite(0);
  else
    home->SetBossBtn(false);
}

}  // namespace Korvel
