#pragma once
// The administration screen: the town's rooms at a glance in three tabs, the
// buildings list, the statistics with their warning lights and the customer
// reviews with the dialogue bubble switch.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/numbers/BigInt.h"
#include "game/core/ui/UIBase.h"
#include "game/save/net/Box.h"
#include "game/save/net/NetList.h"
#include "game/screens/widgets/ComButton.h"
#include "game/tables/sheets/StageUp.h"
#include "game/tables/sheets/StoreBasicInfo.h"

namespace engine {
class FieldIO;
}

namespace Korvel {

struct AppraiseSave;
struct ShopRoomSave;
class ReviewItem;

struct AdminPanelData : UIDataBase {};

// One room type of the buildings tab: built with its level, income and lost
// customers, or locked with what building it takes.
class BuildingItem : public engine::Component {
 public:
  std::string TypeName() const override { return "BuildingItem"; }

  engine::Ref<engine::Image> icon_img, iconBG_img;
  engine::Ref<engine::Text> name_text, name2_text, levelDec_text, levelNum_text, incomeDec_text, incomeNum_text,
      peopleDec_text, people_text, max_text, lock_text, unlockStar_text, unlockGoldNum_Text, unlock_Text, dec_text,
      starNum_text;
  engine::Ref<engine::GameObject> lock_obj, star_obj;
  engine::Ref<ComButton> unlock_Nbtn;
  const StoreBasicInfo_PropertyBase* shopRoom_proper = nullptr;
  BigInt income;

  void Start() override;
  void OnInit(int id);

  static void Fields(BuildingItem& b, engine::FieldIO& io);

 private:
  bool labelled_ = false;
  void Label();
};

class AdminPanel_Building : public engine::Component {
 public:
  std::string TypeName() const override { return "AdminPanel_Building"; }

  engine::Ref<BuildingItem> buildingItem;
  std::vector<engine::Ref<BuildingItem>> buildingList;
  std::vector<const StoreBasicInfo_PropertyBase*> shopRoom_properArr;
  engine::Ref<engine::Text> TitleHead_Text, Title_Text, down_Text, Low_Text, BastRoom_Text;
  engine::Ref<engine::GameObject> LowRoom_obj, BastRoom_obj;

  void OnShow();

  static void Fields(AdminPanel_Building& b, engine::FieldIO& io);
};

// One built room of the statistics tab.
class AdminStatsItem : public engine::Component {
 public:
  std::string TypeName() const override { return "AdminStatsItem"; }

  engine::Ref<engine::Image> icon_img;
  engine::Ref<engine::Text> lv_text, name_text, studentSuccRobe_text, peopleNum1_text, peopleNum2_text, peopleNum3_text,
      studentSuccRobeDec_text, revenueDec_text;
  engine::Ref<engine::Transform> pos;
  ShopRoomSave* roomSave = nullptr;
  const StoreBasicInfo_PropertyBase* shopRoomBasic_Proper = nullptr;
  const StageUp_PropertyBase* roomStage_Proper = nullptr;
  BigInt curRoomEarning;

  void Start() override;
  void OnInit(int index);
  engine::Transform* GetLabelPost() const { return pos ? pos.get() : transform(); }

  static void Fields(AdminStatsItem& s, engine::FieldIO& io);
};

class AdminPanel_Stats : public engine::Component {
 public:
  std::string TypeName() const override { return "AdminPanel_Stats"; }

  engine::Ref<AdminStatsItem> item;
  std::vector<engine::Ref<AdminStatsItem>> itemList;
  float curTime = 0;
  engine::Ref<engine::Text> head_text, complanintDec_text, incomeDec_Text, income_Text, dataDec1_Text, dataDec2_Text,
      dataDec3_Text, dataDec4_Text, dataNum1_Text, dataNum2_Text, dataNum3_Text, dataNum4_Text;
  engine::Ref<ComButton> data1_Nbtn, data2_Nbtn, data3_Nbtn, data4_Nbtn;
  engine::Ref<engine::Transform> Label1_trans, Label2_trans;

  // The layout shows the tab and asks it to rebuild when it comes up.
  void OnEnable() override { OnShow(); }
  void Update() override;
  void OnShow();
  void CheckDataMsg();

  // The occupancy light: good below 70, a warning to 90, bad above 90 or
  // when there are no seats to fill.
  static ImgState OccupancyLight(int in, int seats);
  static ImgState ReviewLight(float percent);
  static ImgState LossLight(int loss);

  static void Fields(AdminPanel_Stats& s, engine::FieldIO& io);
};

class AdminPanel_Review : public engine::Component {
 public:
  std::string TypeName() const override { return "AdminPanel_Review"; }

  engine::Ref<ReviewItem> item;
  std::vector<engine::Ref<ReviewItem>> itemList;
  NetList<Box<AppraiseSave>>* AppraiseSaveList = nullptr;  // the save's live list, set by Init
  engine::Ref<engine::Button> Illustrate_btn, DialogueDisplay_Btn;
  engine::Ref<engine::Text> complanint_Text, complanintDec_text, GoodReviews_Text, Dialogue_Text;
  engine::Ref<engine::Image> goodReviewsFill_img;
  engine::Ref<engine::GameObject> DialogueD1_obj, DialogueD2_obj;

  void Init();
  void OnShow();

  static void Fields(AdminPanel_Review& r, engine::FieldIO& io);

 private:
  bool inited_ = false;
  void ShowDialogueSwitch();
};

class AdminPanel : public UIBase {
 public:
  std::string TypeName() const override { return "AdminPanel"; }

  engine::Ref<AdminPanel_Building> buildingPanel;
  engine::Ref<AdminPanel_Review> appraisePanel;
  std::shared_ptr<AdminPanelData> mPanelData;
  engine::Ref<engine::Text> Title_Text, Toggle1_Text, Toggle2_Text, Toggle3_Text;
  engine::Ref<engine::Button> CloseBtn_Btn, Toggle1_btn, Toggle2_btn, Toggle3_btn;
  engine::Ref<engine::GameObject> Toggle1Show_obj, Toggle2Show_obj, Toggle3Show_obj;

  void SelectTab(int tab);

  static void Fields(AdminPanel& p, engine::FieldIO& io);

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;
  void OnHide() override;
};

}  // namespace Korvel
