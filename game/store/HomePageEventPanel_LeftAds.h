#pragma once
// The left-side special event's screen. While the event is open or settling
// it shows the event's target range (drawn around the building value for
// event 1, the heroes' fight power for event 2) and its reward; once the
// settlement is over it shows the result and pays the reward, tripled by a
// rewarded video.
#include <array>
#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/numbers/BigInt.h"
#include "game/core/ui/UIBase.h"
#include "game/screens/widgets/ComSprite.h"
#include "game/tables/sheets/adEvent1.h"
#include "game/tables/sheets/adEvent2.h"

namespace Korvel {

struct EventAdSave_Lift;

struct HomePageEventPanel_LeftAdsData : UIDataBase {};

class HomePageEventPanel_LeftAds : public UIBase {
 public:
  std::string TypeName() const override { return "HomePageEventPanel_LeftAds"; }
  void Update() override;

  EventAdSave_Lift* eventSave = nullptr;
  adEvent1_PropertyBase* specialEvent1_Proper = nullptr;
  adEvent2_PropertyBase* specialEvent2_Proper = nullptr;
  std::array<engine::Ref<engine::Image>, 5> star;
  bool event1Down = false;  // the settlement countdown of event 1 is on view
  bool event2Down = false;
  int32_t curPer = 1;  // event 1's progress percentage, 1..100
  std::shared_ptr<HomePageEventPanel_LeftAdsData> mPanelData;

  engine::Ref<engine::Button> later_btn;
  engine::Ref<engine::Button> Close_btn;
  engine::Ref<engine::Button> closeBG_btn;
  engine::Ref<engine::Button> Event1Begin_btn;
  engine::Ref<engine::Button> Reward_btn;
  engine::Ref<engine::Button> later2_btn;
  engine::Ref<engine::Text> Award_Text;
  engine::Ref<engine::Text> laterBtn_Text;
  engine::Ref<engine::Text> later2_Text;
  engine::Ref<engine::Text> Reward_Text;
  engine::Ref<engine::Text> Title_Text;
  engine::Ref<engine::Text> Dec_Text;
  // The event view.
  engine::Ref<engine::GameObject> EventBg_obj;
  engine::Ref<engine::GameObject> BeginGroup_obj;
  engine::Ref<engine::Text> Requirement_Text;
  engine::Ref<engine::Text> CurValueName_Text;
  engine::Ref<engine::Text> CurValue_Text;
  engine::Ref<engine::Text> Begin_Text;
  engine::Ref<ComSprite> RequirementIcon_nimg;
  engine::Ref<ComSprite> ValueIcon_nimg;
  engine::Ref<engine::Text> Range_Text;
  engine::Ref<engine::Text> RewardPreview_Text;
  engine::Ref<engine::Text> CostGold_Text;
  engine::Ref<engine::GameObject> DownTime_obj;
  engine::Ref<engine::Text> DownTime_Text;
  // The result view.
  engine::Ref<engine::GameObject> Result_obj;
  engine::Ref<engine::GameObject> Ranking_obj;
  engine::Ref<engine::GameObject> Grade_obj;
  engine::Ref<engine::GameObject> LastRanking_obj;
  engine::Ref<engine::Text> LastRanking_Text;
  engine::Ref<engine::Text> ResultTitle_Text;
  engine::Ref<ComSprite> RewardIcon_nimg;
  engine::Ref<engine::Text> Change_Text;
  engine::Ref<engine::Text> CurRanking_Text;
  engine::Ref<engine::Text> RewardNum_Text;
  engine::Ref<engine::GameObject> AdIcon_obj;
  engine::Ref<engine::Text> Confirm_Text;

  static void Fields(HomePageEventPanel_LeftAds& p, engine::FieldIO& io);

  void ShowEvent1();
  void ShowEvent2();
  void ShowResult1();
  void ShowResult2();
  // Pays RewardRand (tripled first by a watched video), ends the event and closes.
  void TakeReward();

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;
  void OnHide() override;

 private:
  void Close();
  void DrawEventView();
  // The event view's parts both events share: its frame and value, then the
  // range, the preview and the start or the countdown (true while settling).
  void BeginEventView(int32_t requirement, int32_t valueName, int32_t beginSection, int32_t beginIndex, int32_t sprite,
                      const BigInt& value);
  bool EndEventView();
  int32_t Type() const;
};

}  // namespace Korvel
