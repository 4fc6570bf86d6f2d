// The home screen's hooks that other subsystems call: the left-side event,
// the touch ads and their boosts, the small markers, the player card, the
// fly-to targets and the tutorial's buttons. They work on a hidden screen too.
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/CompositeFormat.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/ui/Controls.h"
#include "game/core/language/LanguageMgr.h"
#include "game/platform/AdsEventMgr_Left.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/HomeScreenPanel.h"
#include "game/tables/sheets/AppConst.h"

namespace Korvel {

namespace {
using Controls::Say;
// Gives null for a button that isn't set, so the three target getters below can return null.
engine::Transform* NodeOf(const engine::Ref<engine::Button>& b) { return b ? b->transform() : nullptr; }
}  // namespace

// The sprite index is one below the event type while the name uses the type unchanged: type 3
// gives sprite 2 and text (52, 3). Without a saved event only the button is shown, and isLoad is
// still set.
void HomeScreenPanel::BeginSpecialEvent() {
  Controls::Show(SpecialEvent_btn.get(), true);
  if (spEventSave) {
    const AdsEventState_Left state = spEventSave->eventState;
    Controls::Show(SpecialEventTip_btn.get(),
             state == AdsEventState_Left::ES_Start || state == AdsEventState_Left::ES_SettlementOver);
    const int32_t type = static_cast<int32_t>(spEventSave->eventType);
    if (ComSprite* icon = SpecialEventIcon_Nimg.get()) icon->SetSprite(type - 1);
    Say(SpecialEventName_Text.get(), LanguageMgr::GetTranstion(52, type));
  }
  isLoad = true;
}

// OnInit binds this to the event button. Opening the panel also clears the tip, which stays off
// until BeginSpecialEvent or WaitReceiveAward raises it again.
void HomeScreenPanel::OpenSpecialEventUI() {
  AdsEventMgr_Left::Ins()->OpenUIPanel();
  if (engine::Button* tip = SpecialEventTip_btn.get())
    if (tip->gameObject()->activeSelf()) tip->gameObject()->SetActive(false);
}

// spEventSave is kept, and OnShow decides the button's visibility anew from its state.
void HomeScreenPanel::EndSpecialEvent() {
  Controls::Show(SpecialEvent_btn.get(), false);
  isLoad = false;
}

// The fixed text goes into the same label as the countdown, so the next EventMaintainTime call
// replaces it.
void HomeScreenPanel::WaitReceiveAward(bool /*isGameBegin*/) {
  Controls::Show(SpecialEventTip_btn.get(), true);
  Say(SpecialEventTime_Text.get(), LanguageMgr::GetTranstion(1, 28));
}

void HomeScreenPanel::EventMaintainTime(const std::string& _time) { Say(SpecialEventTime_Text.get(), _time); }

// The enum's value is used directly as the child index. With three children, 0 to 2 pass and 3 is
// logged and dropped; a missing TouchAd_trans ends in the same log line.
void HomeScreenPanel::StartAdEvent(AdsEventType_Right _type) {
  engine::Transform* icons = TouchAd_trans.get();
  const int k = static_cast<int>(_type);
  if (!icons || k < 0 || k >= icons->childCount()) {
    engine::Log::Error(CompositeFormat("TouchAd_trans 没有第{0}个子物体", {k}));
    return;
  }
  icons->GetChild(k)->gameObject()->SetActive(true);
}

// Keeps the same index rule as StartAdEvent, so a type that could be switched on can be switched
// off again.
void HomeScreenPanel::StopAdEvent(AdsEventType_Right _type) {
  engine::Transform* icons = TouchAd_trans.get();
  const int k = static_cast<int>(_type);
  if (!icons || k < 0 || k >= icons->childCount()) {
    engine::Log::Error(CompositeFormat("TouchAd_trans 没有第{0}个子物体", {k}));
    return;
  }
  icons->GetChild(k)->gameObject()->SetActive(false);
}

void HomeScreenPanel::OpenUpSeedUI(bool _setActive) { Controls::Show(UpSpeed_obj.get(), _setActive); }
void HomeScreenPanel::OpenSchoolCelebrationUI(bool _setActive) { Controls::Show(UpSpeed_obj.get(), _setActive); }
// Both boosts write to one label, so the latest call wins. The argument is formatted as a time,
// not used as a fill ratio.
void HomeScreenPanel::SetUpSpeedFilled(float _amout) { Say(Time_text.get(), FunctionMerge::TimeToString(_amout)); }
void HomeScreenPanel::SetUpRevenueFilled(float _amout) { Say(Time_text.get(), FunctionMerge::TimeToString(_amout)); }

// Can be called on every tick of the buff: the marker is switched on only when it is off, while
// the remaining time is rewritten on each call.
void HomeScreenPanel::SetMonsterBuff(float time) {
  if (engine::GameObject* buff = MonsterUpSpeed_obj.get())
    if (!buff->activeSelf()) buff->SetActive(true);
  Say(monsterBffTime_text.get(), FunctionMerge::TimeToString(time));
}

void HomeScreenPanel::HideMonsterBuff() { Controls::Show(MonsterUpSpeed_obj.get(), false); }

// A DoubleIncomeBonus of 50 reads as "+50%".
void HomeScreenPanel::ShowDoubleIncome() {
  Say(DoubleInCo_Text.get(), CompositeFormat("+{0}%", {Const_DataGetter::Data().DoubleIncomeBonus}));
}

void HomeScreenPanel::CheckAdsFreeBtn() { Controls::Show(FreeOfAd_Btn.get(), false); }

// Missing save or missing rank data counts as locked. IFlash applies the same rule each second, so
// the two must stay in step.
void HomeScreenPanel::SetTowerBtnAndArenBtnState() {
  const PlayerData* save = PlayerDataMgr::Ins()->data.get();
  Controls::Show(ArenaLock_obj.get(), !(save && save->arenaRankData && save->arenaRankData->ArenaRankActive));
}

// The icon is left as it was when the image, the save or the player info is missing.
void HomeScreenPanel::FlashPlayerHeadIcon() {
  const PlayerData* save = PlayerDataMgr::Ins()->data.get();
  if (engine::Image* image = PlayerIcon_img.get(); image && save && save->playerInfoData)
    FunctionMerge::LoadHeroIcon(image, 76, save->playerInfoData->playerIconID);
}

void HomeScreenPanel::FlashHeroFightPower() {
  Say(PlayerFightPower_Text.get(), GlobalFunction::NumberExtension(PlayerDataMgr::Ins()->GetShopTotalPower()));
}

void HomeScreenPanel::TaskFinish() {
  FunctionMerge::PlayMusicEff(MusicEffType::M_TaskComp);
  Controls::Show(TaskTipsBg_obj.get(), true);
}

engine::Transform* HomeScreenPanel::GetCardBtn() { return NodeOf(Card_Btn); }
engine::Transform* HomeScreenPanel::GetArenaBtnTrans() { return NodeOf(Arena_Btn); }
engine::Transform* HomeScreenPanel::GetTechBtnTrans() { return NodeOf(Techtree_btn); }

// The indexes are fixed keys for the caller, so keep the numbers when adding a button. 3 has no
// button and gives null, as does any number not listed.
engine::Button* HomeScreenPanel::GetBtn_Guide(int32_t index) {
  switch (index) {
    case 0: return Task_btn.get();
    case 1: return JewelShop_Btn.get();
    case 2: return Techtree_btn.get();
    case 4: return Arena_Btn.get();
    case 5: return Card_Btn.get();
    case 6: return TaskText_btn.get();
    default: return nullptr;
  }
}

// The screen's content is expected under the panel's first child; a panel without children gives
// null, which both guide methods below accept.
engine::Transform* HomeScreenPanel::ContentRoot() {
  engine::Transform* t = transform();
  return t->childCount() > 0 ? t->GetChild(0) : nullptr;
}

// Hides first and shows second: if the task strip's parent is one of the root's children, the loop
// has just switched it off.
void HomeScreenPanel::Guide_ShowTaskUI() {
  if (engine::Transform* root = ContentRoot())
    for (int i = 0; i < root->childCount(); ++i) root->GetChild(i)->gameObject()->SetActive(false);
  if (engine::GameObject* strip = Task_obj.get())
    if (engine::Transform* group = strip->transform()->parent()) group->gameObject()->SetActive(true);
}

// Switching on each child also reveals those that should be hidden, so OnShow runs afterwards with
// the stored data to set the visibility of markers and buttons again.
void HomeScreenPanel::Guide_ShowAllUI() {
  if (engine::Transform* root = ContentRoot())
    for (int i = 0; i < root->childCount(); ++i) root->GetChild(i)->gameObject()->SetActive(true);
  OnShow(mPanelData);
}

}  // namespace Korvel
