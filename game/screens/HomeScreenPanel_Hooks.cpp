// The home screen's hooks that other subsystems call: the left-side event,
// the touch ads and their boosts, the small markers, the player card, the
// fly-to targets and the tutorial's buttons. They work on a hidden screen too.
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/CompositeFormat.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/platform/AdsEventMgr_Left.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/HomeScreenPanel.h"
#include "game/tables/sheets/AppConst.h"

namespace Korvel {

namespace {
template <class C>
void SetShown(const engine::Ref<C>& c, bool shown) {
  if (C* p = c.get()) p->gameObject()->SetActive(shown);
}
void SetShown(const engine::Ref<engine::GameObject>& obj, bool shown) {
  if (engine::GameObject* o = obj.get()) o->SetActive(shown);
}
void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
  if (engine::Text* text = t.get()) text->text = s;
}
engine::Transform* NodeOf(const engine::Ref<engine::Button>& b) { return b ? b->transform() : nullptr; }
}  // namespace

void HomeScreenPanel::BeginSpecialEvent() {
  SetShown(SpecialEvent_btn, true);
  if (spEventSave) {
    const AdsEventState_Left state = spEventSave->eventState;
    SetShown(SpecialEventTip_btn,
             state == AdsEventState_Left::ES_Start || state == AdsEventState_Left::ES_SettlementOver);
    const int32_t type = static_cast<int32_t>(spEventSave->eventType);
    if (ComSprite* icon = SpecialEventIcon_Nimg.get()) icon->SetSprite(type - 1);
    SetText(SpecialEventName_Text, LanguageMgr::GetTranstion(52, type));
  }
  isLoad = true;
}

void HomeScreenPanel::OpenSpecialEventUI() {
  AdsEventMgr_Left::Ins()->OpenUIPanel();
  if (engine::Button* tip = SpecialEventTip_btn.get())
    if (tip->gameObject()->activeSelf()) tip->gameObject()->SetActive(false);
}

void HomeScreenPanel::EndSpecialEvent() {
  SetShown(SpecialEvent_btn, false);
  isLoad = false;
}

void HomeScreenPanel::WaitReceiveAward(bool /*isGameBegin*/) {
  SetShown(SpecialEventTip_btn, true);
  SetText(SpecialEventTime_Text, LanguageMgr::GetTranstion(1, 28));
}

void HomeScreenPanel::EventMaintainTime(const std::string& _time) { SetText(SpecialEventTime_Text, _time); }

void HomeScreenPanel::StartAdEvent(AdsEventType_Right _type) {
  engine::Transform* icons = TouchAd_trans.get();
  const int k = static_cast<int>(_type);
  if (!icons || k < 0 || k >= icons->childCount()) {
    engine::Log::Error(CompositeFormat("TouchAd_trans 没有第{0}个子物体", {k}));
    return;
  }
  icons->GetChild(k)->gameObject()->SetActive(true);
}

void HomeScreenPanel::StopAdEvent(AdsEventType_Right _type) {
  engine::Transform* icons = TouchAd_trans.get();
  const int k = static_cast<int>(_type);
  if (!icons || k < 0 || k >= icons->childCount()) {
    engine::Log::Error(CompositeFormat("TouchAd_trans 没有第{0}个子物体", {k}));
    return;
  }
  icons->GetChild(k)->gameObject()->SetActive(false);
}

void HomeScreenPanel::OpenUpSeedUI(bool _setActive) { SetShown(UpSpeed_obj, _setActive); }
void HomeScreenPanel::OpenSchoolCelebrationUI(bool _setActive) { SetShown(UpSpeed_obj, _setActive); }
void HomeScreenPanel::SetUpSpeedFilled(float _amout) { SetText(Time_text, FunctionMerge::TimeToString(_amout)); }
void HomeScreenPanel::SetUpRevenueFilled(float _amout) { SetText(Time_text, FunctionMerge::TimeToString(_amout)); }

void HomeScreenPanel::SetMonsterBuff(float time) {
  if (engine::GameObject* buff = MonsterUpSpeed_obj.get())
    if (!buff->activeSelf()) buff->SetActive(true);
  SetText(monsterBffTime_text, FunctionMerge::TimeToString(time));
}

void HomeScreenPanel::HideMonsterBuff() { SetShown(MonsterUpSpeed_obj, false); }

void HomeScreenPanel::ShowDoubleIncome() {
  SetText(DoubleInCo_Text, CompositeFormat("+{0}%", {Const_DataGetter::Data().DoubleIncomeBonus}));
}

void HomeScreenPanel::CheckAdsFreeBtn() { SetShown(FreeOfAd_Btn, false); }

void HomeScreenPanel::SetTowerBtnAndArenBtnState() {
  const PlayerData* save = PlayerDataMgr::Ins()->data.get();
  SetShown(ArenaLock_obj, !(save && save->arenaRankData && save->arenaRankData->ArenaRankActive));
}

void HomeScreenPanel::FlashPlayerHeadIcon() {
  const PlayerData* save = PlayerDataMgr::Ins()->data.get();
  if (engine::Image* image = PlayerIcon_img.get(); image && save && save->playerInfoData)
    FunctionMerge::LoadHeroIcon(image, 76, save->playerInfoData->playerIconID);
}

void HomeScreenPanel::FlashHeroFightPower() {
  SetText(PlayerFightPower_Text, GlobalFunction::NumberExtension(PlayerDataMgr::Ins()->GetShopTotalPower()));
}

void HomeScreenPanel::TaskFinish() {
  FunctionMerge::PlayMusicEff(MusicEffType::M_TaskComp);
  SetShown(TaskTipsBg_obj, true);
}

engine::Transform* HomeScreenPanel::GetCardBtn() { return NodeOf(Card_Btn); }
engine::Transform* HomeScreenPanel::GetArenaBtnTrans() { return NodeOf(Arena_Btn); }
engine::Transform* HomeScreenPanel::GetTechBtnTrans() { return NodeOf(Techtree_btn); }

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

engine::Transform* HomeScreenPanel::ContentRoot() {
  engine::Transform* t = transform();
  return t->childCount() > 0 ? t->GetChild(0) : nullptr;
}

void HomeScreenPanel::Guide_ShowTaskUI() {
  if (engine::Transform* root = ContentRoot())
    for (int i = 0; i < root->childCount(); ++i) root->GetChild(i)->gameObject()->SetActive(false);
  if (engine::GameObject* strip = Task_obj.get())
    if (engine::Transform* group = strip->transform()->parent()) group->gameObject()->SetActive(true);
}

void HomeScreenPanel::Guide_ShowAllUI() {
  if (engine::Transform* root = ContentRoot())
    for (int i = 0; i < root->childCount(); ++i) root->GetChild(i)->gameObject()->SetActive(true);
  OnShow(mPanelData);
}

}  // namespace Korvel
