#pragma once
// The home screen over the town view: the row of feature buttons with their
// markers and locks, the boss button, the left-side special event, the three
// touch-ad icons, the quest strip and the player card. While it shows, IFlash
// recomputes every marker and visibility once a second; other subsystems
// change the rest through the hooks below, also while it is hidden.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/effects/AutoHide.h"
#include "game/core/ui/UIBase.h"
#include "game/save/records/SavedEnums.h"
#include "game/screens/widgets/ComSprite.h"
#include "game/shop/TaskType.h"

namespace Korvel {

class TopDataPanel;
struct EventAdSave_Lift;
struct HomePageEventPanel_RightAdsData;
struct TaskDataSave;

// The home screen's open record: no fields, never filled.
struct HomeScreenPanelData : UIDataBase {};

class HomeScreenPanel : public UIBase {
 public:
  std::string TypeName() const override { return "HomeScreenPanel"; }

  std::shared_ptr<HomePageEventPanel_RightAdsData> touchAdType;  // reused for every touch-ad opening
  EventAdSave_Lift* spEventSave = nullptr;                        // the chapter's left-side event
  engine::Ref<engine::Animator> SpecialEvent_animat;
  engine::Ref<AutoHide> CombatBegin_autoHide;  // the challenge's countdown hint
  bool starShowDivinationTips = false;         // the hand waits for any input
  engine::Ref<engine::ParticleSystem> techEff;
  engine::Ref<AutoShow> TaskTips_AutoShow;  // the quest hint, faded out while the quest screen opens
  TaskDataSave* taskDataSave = nullptr;     // fetched on first use
  int32_t curShowTaskIndex = -1;            // the slot the strip shows, -1 none
  engine::Ref<TopDataPanel> topDataPanel;   // fetched on first use
  bool isLoad = false;                      // between BeginSpecialEvent and EndSpecialEvent
  // Boss button: sprite 0 boss ready, 1 a boss box waits.
  engine::Ref<engine::ParticleSystem> bossEff1;  // plays when the button appears
  engine::Ref<engine::ParticleSystem> bossEff2;  // plays when a boss is beaten
  engine::Ref<ComSprite> bossIcon_Nimg;
  std::shared_ptr<HomeScreenPanelData> mPanelData;

  engine::Ref<engine::Button> Map_btn;
  engine::Ref<engine::GameObject> MapTips_obj;
  engine::Ref<engine::Button> forms_btn;
  engine::Ref<engine::Button> Setting_Btn;
  engine::Ref<engine::Button> SpecialEvent_btn;
  engine::Ref<engine::Button> SpecialEventTip_btn;
  engine::Ref<ComSprite> SpecialEventIcon_Nimg;
  engine::Ref<engine::Text> SpecialEventName_Text;
  engine::Ref<engine::Text> SpecialEventTime_Text;
  engine::Ref<engine::Button> GatePass_Btn;
  engine::Ref<engine::Transform> GatePassBtnIcon_trans;
  engine::Ref<engine::GameObject> GatePassTips_obj;
  engine::Ref<engine::Text> passDownTime_Text;
  engine::Ref<engine::Transform> TouchAd_trans;  // child k: the icon of touch-ad type k
  engine::Ref<engine::Button> item1_btn, item2_btn, item3_btn;
  engine::Ref<engine::GameObject> gassTaskTips_obj;
  engine::Ref<engine::Text> gassTaskTips_Text;
  engine::Ref<engine::GameObject> TaskTipsBg_obj;
  engine::Ref<engine::Text> TaskTipsDec_Text;
  engine::Ref<engine::Image> TaskTipsIcon_img;
  engine::Ref<engine::GameObject> UpSpeed_obj;
  engine::Ref<engine::Text> Time_text;
  engine::Ref<engine::GameObject> MonsterUpSpeed_obj;
  engine::Ref<engine::Text> monsterBffTime_text;
  engine::Ref<engine::Button> Arena_Btn;
  engine::Ref<engine::GameObject> ArenaLock_obj;
  engine::Ref<engine::GameObject> ArenaTips_obj;
  engine::Ref<engine::Button> Card_Btn;  // the heroes button
  engine::Ref<engine::GameObject> CardTips_obj;
  engine::Ref<engine::GameObject> CarShadow_obj;
  engine::Ref<engine::Button> Techtree_btn;
  engine::Ref<engine::GameObject> TechtreeShadow_obj;  // the tree's room is not built yet
  engine::Ref<engine::GameObject> TechtreeUpIcon_obj;  // some technology can be raised now
  // Quest strip.
  engine::Ref<engine::GameObject> Task_obj;
  engine::Ref<engine::Button> TaskText_btn;
  engine::Ref<engine::Text> TaskDec_Text;  // the sentence; its parent is the band
  engine::Ref<engine::GameObject> TaskSuccEff_obj;  // claimable glow
  engine::Ref<engine::Button> Task_btn;             // opens the quest screen
  engine::Ref<engine::GameObject> TaskTips2_obj;    // open look
  engine::Ref<engine::GameObject> TaskTips_obj;     // claimable look
  engine::Ref<engine::Button> storeVip_Btn;
  engine::Ref<engine::GameObject> storeVip_obj;
  engine::Ref<engine::Button> JewelShop_Btn;  // the gem store button
  engine::Ref<engine::Transform> storeIcon_trans;
  engine::Ref<engine::GameObject> JewelShopTips_obj;
  engine::Ref<engine::Image> Boss_btn;  // its image is the boss icon
  engine::Ref<engine::Button> Lotter_Btn;
  engine::Ref<engine::GameObject> LotterTips_obj;
  engine::Ref<engine::Button> DoubleIncome_Btn;
  engine::Ref<engine::GameObject> DoubleInCo_obj;
  engine::Ref<engine::Text> doubleTime_Text;
  engine::Ref<engine::GameObject> DoubleInTips_obj;
  engine::Ref<engine::Text> DoubleInCo_Text;
  engine::Ref<engine::Button> Divination_btn;
  engine::Ref<engine::Text> Divination_Text;
  engine::Ref<engine::Button> FreeOfAd_Btn;
  engine::Ref<engine::Transform> freeAdIcon_trans;
  engine::Ref<engine::GameObject> CombatBegin_obj;
  engine::Ref<engine::Text> CombatBegin_Text;
  engine::Ref<engine::GameObject> DivinationTips_btn;  // the hand lies inside
  engine::Ref<engine::GameObject> DivinationTipsSpine_obj;
  engine::Ref<engine::Button> PlayerIcon_btn;
  engine::Ref<engine::Image> PlayerIcon_img;
  engine::Ref<engine::Text> PlayerFightPower_Text;
  bool bossBtnShown = false;

  // The once-a-second pass while the screen shows.
  engine::Routine IFlash();
  void CheckGatePass();
  void CheckHeroicRoleTipes();
  void CheckMap();
  void CheckStoreVipTips();
  // The free bronze chest is ready once the store's guide step is done.
  void CheckStoeTips();

  // Quest strip. The main tasks call ShowTaskTips when a task becomes complete.
  void ShowTaskTips() { CheckTaskTips(); }
  // A finished slot first; else the earliest open task of the phase.
  void CheckTaskTips();
  // The sentence of the task in slot `index`, its targets in `color`.
  void SetTaskDesc(TaskType taskId, int32_t index, const std::string& color);
  // The strip's tap: claims the slot shown, or the phase's chest when none is.
  void ClickTaskText();
  void TaskFinish();

  // The hand over the screen point of a place in the town.
  void ShowTipsHand(engine::Transform* wordPos);
  // Shades the technology button while the tree's room is not built, else
  // marks it when the next step of some technology is affordable.
  void CheckTechSkillUp();

  // Shows or hides the boss button; its effect plays when it appears.
  void SetBossBtn(bool active);
  void SetBossComSprite(int index);
  // The beaten boss's effect; the button turns to the box 1 s later.
  void PlayBossIconEff2();
  void ShowBossIcon();
  void AtkBossDowntim_SetActive(bool active);

  // Left-side special event.
  void BeginSpecialEvent();
  void OpenSpecialEventUI();
  void EndSpecialEvent();
  void WaitReceiveAward(bool isGameBegin);
  void EventMaintainTime(const std::string& _time);

  // Right-side touch ads and their boosts.
  void StartAdEvent(AdsEventType_Right _type);
  void StopAdEvent(AdsEventType_Right _type);
  void OpenUpSeedUI(bool _setActive);
  void OpenSchoolCelebrationUI(bool _setActive);
  void SetUpSpeedFilled(float _amout);
  void SetUpRevenueFilled(float _amout);

  // Other markers.
  void SetMonsterBuff(float time);
  void HideMonsterBuff();
  void ShowDoubleIncome();
  void CheckAdsFreeBtn();
  void SetTowerBtnAndArenBtnState();
  void FlashPlayerHeadIcon();
  void FlashHeroFightPower();
  void ShowActicePanelRedPoint(bool /*showArean*/) {}

  // Where a flying icon of resource id ends: the top bar's counter for gold,
  // gems and building value; the heroes, technology or gem store button for
  // the others that have one (then also `icon`, the button to copy); none
  // for the rest, whose effect then ends at once.
  engine::Transform* GetAddResEndPos(int32_t id, engine::Transform** icon = nullptr);
  // The technology button's effect, whatever the id.
  void PlayResEff(int32_t id);
  // Targets of fly-to-button animations.
  engine::Transform* GetCardBtn();
  engine::Transform* GetHeroBtnTrans() { return GetCardBtn(); }
  engine::Transform* GetArenaBtnTrans();
  engine::Transform* GetTechBtnTrans();

  // Tutorial: the button of a guide slot (none for 3 and unknown slots).
  engine::Button* GetBtn_Guide(int32_t index);
  void Guide_ShowTaskUI();
  void Guide_ShowAllUI();

  // The button table's actions, as the clicks run them.
  void ClickBoss();
  void ClickDivination();
  void ClickTouchAd(int32_t type);

  void Update() override;

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;

 private:
  void SetBossBtnAtOpening();
  // The content root: the screen's first child.
  engine::Transform* ContentRoot();
};

}  // namespace Korvel
