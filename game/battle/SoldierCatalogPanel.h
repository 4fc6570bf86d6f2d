#pragma once
// The soldier tab of the manager catalogue: every card, owned ones first, the
// total soldier attack, and five collection milestones (four boxes and the
// final button) paid once each.
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldIO.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Korvel {

class ComButton;
class SoldierCard_Tab;
class SoldierCardInfor;
struct SoldierCardData;
struct SoldierCardDataMsg;
struct SoldierReward_PropertyBase;

class SoldierCatalogPanel : public engine::Component {
 public:
  std::string TypeName() const override { return "SoldierCatalogPanel"; }
  static void Fields(SoldierCatalogPanel& p, engine::FieldIO& io);
  static constexpr int kMilestones = 5;

  engine::Ref<SoldierCard_Tab> Car_Tab;  // the template row, the first of Car_List
  std::vector<engine::Ref<SoldierCard_Tab>> Car_List;
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::Text> Head_Text, AtkPowerHead_Text, AtkPower_Text;
  engine::Ref<SoldierCardInfor> soldierCardInfor;
  // Milestones 0 to 3 are the boxes, 4 the final button receive_Nbtn.
  std::vector<engine::Ref<ComButton>> box_Nbtn;
  engine::Ref<ComButton> receive_Nbtn;
  std::vector<engine::Ref<engine::SkeletonGraphic>> box_spine;  // the four boxes' animations
  std::vector<engine::Ref<engine::Text>> boxNum_Text;           // each milestone's count
  std::vector<engine::Ref<engine::GameObject>> boxReach_obj, boxGet_obj;  // reached marker, claimed mark
  std::vector<engine::Ref<engine::Outline>> boxOutline;
  engine::Ref<engine::Image> collectProg_img;
  engine::Ref<engine::Text> collectProgTitle_Text, collectProgNum_Text;
  engine::Ref<engine::GameObject> collectProgTips_obj;
  engine::Ref<engine::Button> collectProgTipsGold_btn;
  engine::Ref<engine::Text> collectProgTipsNum_Text;

  SoldierCardDataMsg* cardDataMsg = nullptr;
  SoldierReward_PropertyBase* collectedRewards_proper = nullptr;
  int clickBtnIndex = -1;  // the last milestone claimed

  void OnInit();
  void OnShow();
  void ShowStudent();
  void InItCarTab();
  void ShowAtkPowerText();
  void SetCollectionProgBox();
  void ClickCollectProgBox(int index);
  void ClickCard(SoldierCardData* cardData, SoldierCard_Tab* tab);
  void ResetCar() {}
  void ClickBoxBtnEvent0(const std::string& eventName) { BoomEvent(eventName); }
  void ClickBoxBtnEvent1(const std::string& eventName) { BoomEvent(eventName); }
  void ClickBoxBtnEvent2(const std::string& eventName) { BoomEvent(eventName); }
  void ClickBoxBtnEvent3(const std::string& eventName) { BoomEvent(eventName); }

  // The total soldier attack: the rooms' combat, raised by the cards' bonuses
  // and technology skill 13, cut to a whole number.
  static int64_t TotalAttack();
  // The milestone counts as shown: five entries, the fifth the number of
  // cards when the row holds another number of entries. Fewer than four log
  // and leave the missing milestones out of reach.
  static const std::vector<int>& MilestoneCounts(SoldierReward_PropertyBase& row);
  // Milestone index can be paid now: it has a count and a reward, is reached and not claimed.
  static bool MilestoneReady(int index);

 private:
  static void BoomEvent(const std::string& eventName) { (void)(eventName == "BOOM"); }
  engine::Button* MilestoneButton(int index) const;
  void ShowMilestone(int index, int owned, int count, bool claimed, bool payable);
  bool inited_ = false;
};

}  // namespace Korvel
