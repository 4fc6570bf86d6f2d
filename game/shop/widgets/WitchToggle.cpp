#include "game/shop/widgets/WitchToggle.h"

#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/Saturate.h"
#include "game/core/language/LanguageMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "game/shop/TipsMgr.h"
#include "game/store/DivinationPanel.h"
#include "game/tables/sheets/AppConst.h"
#include "game/tables/sheets/StoreBasicInfo.h"

namespace Korvel {

namespace {
bool RoomOwned() { return PlayerDataMgr::Ins()->GetShopRoom_ID(Const_DataGetter::Data().DivinationUnlocked, -1); }

// The instant of a saved time, kept for the last one asked: the countdown
// asks every frame, and a local time's instant takes two zone look-ups.
engine::WallClock::TimePoint InstantOf(NetDateTime saved) {
  static bool known = false;
  static NetDateTime last;
  static engine::WallClock::TimePoint instant;
  if (!known || saved != last) {
    instant = saved.ToTimePoint();
    last = saved;
    known = true;
  }
  return instant;
}

// Whole seconds since the chapter's last augury, either way round.
int32_t Elapsed() {
  return TimeHelp::TimeDuration(TimeHelp::Now(), InstantOf(PlayerDataMgr::Ins()->GetLastAugurTime(-1)));
}

void SetShown(const engine::Ref<engine::GameObject>& obj, bool shown) {
  if (obj) obj->SetActive(shown);
}
}  // namespace

void WitchToggle::OnInit() {
  isBeginDownTime = false;
  engine::Transform* t = transform();
  if (!model_Obj && t->childCount() > 0) model_Obj = t->GetChild(0)->gameObject();
  SetShown(model_Obj, false);
  SetShown(downTime_Obj, false);
  ComputeTime();
}

void WitchToggle::ComputeTime() {
  if (!RoomOwned()) {
    isBeginDownTime = true;  // keeps looking for the room
    SetShown(model_Obj, false);
    SetShown(downTime_Obj, false);
    return;
  }
  const int32_t cooldown = Const_DataGetter::Data().WishHouseCooldown;
  const int32_t elapsed = Elapsed();
  if (elapsed >= cooldown) {
    downTime = -1;
    isBeginDownTime = false;
    SetShown(model_Obj, true);
    SetShown(downTime_Obj, true);
    if (downTime_text) downTime_text->text.clear();
    shownSeconds_ = kNothingShown;
    if (downTimeFill_img) downTimeFill_img->setFillAmount(0);
    return;
  }
  downTime = static_cast<float>(cooldown - elapsed);
  isBeginDownTime = true;
  SetShown(model_Obj, false);
  SetShown(downTime_Obj, true);
}

void WitchToggle::CheckTime() {
  if (!RoomOwned()) return;
  SetShown(model_Obj, false);
  SetShown(downTime_Obj, true);
  const int32_t cooldown = Const_DataGetter::Data().WishHouseCooldown;
  downTime = static_cast<float>(cooldown - Elapsed());
  curTime = 0;
  if (downTime <= 0) {
    downTime = -1;
    isBeginDownTime = false;
    SetShown(model_Obj, true);
  }
  if (downTime_text) {
    // Checked every frame; the text is the whole seconds left, so it is
    // formatted only when they change (the empty text counts as -1).
    const int64_t seconds = downTime <= 0 ? -1 : SaturateToInt(static_cast<double>(downTime));
    if (seconds != shownSeconds_) {
      downTime_text->text = downTime <= 0 ? std::string() : FunctionMerge::TimeToString(downTime);
      shownSeconds_ = seconds;
    }
  }
  // A cooldown of 0 is ready at once; its fill is empty.
  if (downTimeFill_img) downTimeFill_img->setFillAmount(cooldown > 0 ? downTime / static_cast<float>(cooldown) : 0);
}

void WitchToggle::OpenWishHouseUI() {
  if (RoomOwned()) {
    if (downTime <= 0) FunctionMerge::ShowUI<DivinationPanel>();
    else FunctionMerge::PlayMusicEff(MusicEffType::M_Click_Error);
    return;
  }
  const auto& room = StoreBasicInfo_DataGetter::GetDataByID(Const_DataGetter::Data().DivinationUnlocked);
  TipsMgr::Ins()->OpenTips(TipsType::CommonTips,
                           LanguageMgr::GetTranstion(10, 10, {LanguageMgr::GetTranstion(room.StoreName)}));
}

}  // namespace Korvel
