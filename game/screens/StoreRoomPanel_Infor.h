#pragma once
// A read-only sheet over the room screen that sums up one room (stage, level,
// forging success bonus, revenue per sale, fight power) and the five goods
// levels it passes through as it grows, one DetailsItem each.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UIBase.h"
#include "game/tables/sheets/StageUp.h"
#include "game/tables/sheets/StoreBasicInfo.h"

namespace engine {
class FieldIO;
}

namespace Korvel {

struct ShopRoomSave;
class StoreRoomPanel;

struct StoreRoomPanel_InforData : UIDataBase {
  explicit StoreRoomPanel_InforData(ShopRoomSave* room) : roomSave(room) {}
  ShopRoomSave* roomSave = nullptr;
};

// One goods level of the room: reached or still ahead, its revenue, power,
// wood cost and forging success; each value explains itself when tapped.
class DetailsItem : public engine::Component {
 public:
  std::string TypeName() const override { return "DetailsItem"; }

  engine::Ref<engine::Image> Icon;
  engine::Ref<engine::GameObject> unlocklock_obj, lock_obj, SuccRateGroup_obj;
  engine::Ref<engine::Text> name1_text, name2_text, lvText, lockDecText, prob1prob_text, prob2prob_text, prob3prob_text,
      SuccRate_Text, SuccRateNum_Text;
  engine::Ref<engine::Button> prob1prob_btn, prob2prob_btn, prob3prob_btn;
  const StoreBasicInfo_PropertyBase* ShopRoomBasic_proper = nullptr;
  const StageUp_PropertyBase* ShopRoomStage_proper = nullptr;

  void Start() override;
  void OnInit(const ShopRoomSave& roomSave, int index);

  static void Fields(DetailsItem& d, engine::FieldIO& io);

 private:
  void Locked();
};

class StoreRoomPanel_Infor : public UIBase {
 public:
  std::string TypeName() const override { return "StoreRoomPanel_Infor"; }

  std::shared_ptr<StoreRoomPanel_InforData> mPanelData;
  StoreRoomPanel* storeRoomPanel = nullptr;
  const StoreBasicInfo_PropertyBase* ShopRoomBasic_proper = nullptr;
  const StageUp_PropertyBase* roomStage_Proper = nullptr;
  engine::Ref<DetailsItem> detailsItem;
  std::vector<engine::Ref<DetailsItem>> detailsItemList;
  engine::Ref<engine::Button> CloseBtn_Btn, BG_btn;
  engine::Ref<engine::Image> Icon_img;
  engine::Ref<engine::Text> current_Text, SuccRate_Text, Desc_Text, SuccRateNum_Text, curLvName_text, lv_Text, prob1_Text,
      prob2_Text, Title_Text;

  static void Fields(StoreRoomPanel_Infor& p, engine::FieldIO& io);

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;
  void OnHide() override;
};

}  // namespace Korvel
