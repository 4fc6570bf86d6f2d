/*
 * Shows one tier of the ad-watching ladder and pays its gems. The state lives in two arrays of the
 * save, watch counts and taken flags, both indexed by tier; Flash draws from them and ClaimPress
 * sets the flag. After a claim the showing VIP screen redraws its tiers, or resets them when the
 * third was claimed.
 */
#include "game/store/StorePanel_Vip_GemItem.h"

#include <fmt/format.h>

#include "engine/util/Log.h"
#include "game/core/boot/GameConst.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/music/MusicMgr.h"
#include "game/core/ui/Controls.h"
#include "game/save/PlayerDataMgr.h"
#include "game/store/StorePanel_Vip.h"

namespace Korvel {

namespace {
// A slot the array lacks reads as 0 watched, and in Taken as not taken, so a shorter array in the
// save acts like an untouched tier.
int32_t Watched(const PlayerData& save, size_t k) {
  return k < save.watchADCountArray.size() ? save.watchADCountArray[k] : 0;
}
bool Taken(const PlayerData& save, size_t k) {
  return k < save.isTakeWatchAD_Reward.size() && save.isTakeWatchAD_Reward[k];
}
}  // namespace

void StorePanel_Vip_GemItem::Setup(int k) {
  index = k;
  if (wired_ || !claim_btn) return;
  wired_ = true;
  claim_btn->onClick().AddListener([this] { ClaimPress(); });
}

void StorePanel_Vip_GemItem::Flash(int k) {
  index = k;
  const PlayerData* save = PlayerDataMgr::Ins()->data.get();
  if (!save || k < 0 || k >= static_cast<int>(GameConst::watchAD_RequestADCount.size())) return;
  const auto at = static_cast<size_t>(k);
  Controls::Say(amount_Text.get(), std::to_string(GameConst::watchAD_RewardGemCount[at]));
  const int32_t watched = Watched(*save, at);
  const int32_t required = GameConst::watchAD_RequestADCount[at];
  // Below the required count the progress text replaces the claim part: 2 of 5 reads "2/5" with
  // the 2 in red.
  if (watched < required) {
    Controls::Show(progress_obj.get(), true);
    Controls::Show(claim_obj.get(), false);
    Controls::Say(progress_Text.get(), fmt::format("<color=red>{0}</color>/{1}", watched, required));
    return;
  }
  Controls::Show(progress_obj.get(), false);
  Controls::Show(claim_obj.get(), true);
  const bool taken = Taken(*save, at);
  Controls::Say(claimLabel_Text.get(), taken ? "已领取" : "领取");
  if (claim_btn) {
    if (taken)
      claim_btn->SetGray();
    else
      claim_btn->SetNormal();
  }
}

void StorePanel_Vip_GemItem::ClaimPress() {
  PlayerDataMgr* mgr = PlayerDataMgr::Ins();
  const auto at = static_cast<size_t>(index);
  if (!mgr->data || index < 0 || at >= mgr->data->isTakeWatchAD_Reward.size() ||
      at >= GameConst::watchAD_RewardGemCount.size())
    return;
  if (Taken(*mgr->data, at)) return;
  MusicMgr::Ins()->PlayMusicEff(MusicEffType::M_Click);
  mgr->SetResNum(2, GameConst::watchAD_RewardGemCount[at], true);
  // Set before the screen is called: the redraw greys the button by this flag, and the reset after
  // the third tier must be able to clear it again.
  mgr->data->isTakeWatchAD_Reward[at] = true;
  StorePanel_Vip* vip = FunctionMerge::GetShowingUI<StorePanel_Vip>();
  if (index == 2) engine::Log::Info("重置所有广告");
  if (!vip) return;
  if (index == 2)
    vip->ResetAllGemItem();
  else
    vip->FlashGemItems();
}

}  // namespace Korvel
