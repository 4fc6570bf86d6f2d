#pragma once
// The stage list of a craftsman house: one item per ten levels with its name,
// its collection rate and the load a timberjack carries, locked past the
// house's stage; the arrows step to the neighbouring built houses.
#include <memory>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UIBase.h"
#include "game/tables/sheets/HandymanAtt.h"
#include "game/tables/sheets/HandymanUP.h"

namespace Korvel {

struct WarehouseSave;

struct CraftsmanHouseDetailsPanelData : UIDataBase {
  explicit CraftsmanHouseDetailsPanelData(int index) : Index(index) {}
  int Index = 0;  // the house index, 0..3
};

class CraHouseDetailsItem : public engine::Component {
 public:
  CraHouseDetailsItem() { DisableFrameCalls(); }
  std::string TypeName() const override { return "CraHouseDetailsItem"; }

  engine::Ref<engine::Image> Icon;
  engine::Ref<engine::GameObject> unlocklock_obj;
  engine::Ref<engine::GameObject> lock_obj;
  engine::Ref<engine::Text> name_text;
  engine::Ref<engine::Text> lvText;
  engine::Ref<engine::Text> lockDecText;
  engine::Ref<engine::Text> prob1prob_text;
  engine::Ref<engine::Text> prob2prob_text;
  engine::Ref<engine::Image> prob2Icon_Nimg;
  HandymanUP_PropertyBase* handymanUP_proper = nullptr;
  HandymanAtt_PropertyBase* handymanAtt_proper = nullptr;

  // Fills the item of stage k (levels 10k to 10k + 9) of the house.
  void OnInit(const WarehouseSave& roomSave, int k);

  static void Fields(CraHouseDetailsItem& i, engine::FieldIO& io);
};

class CraftsmanHouseDetailsPanel : public UIBase {
 public:
  std::string TypeName() const override { return "CraftsmanHouseDetailsPanel"; }

  engine::Ref<CraHouseDetailsItem> detailsItem;  // the template, the first item
  std::vector<engine::Ref<CraHouseDetailsItem>> craHouseDetailsItems;
  WarehouseSave* warehouseSave = nullptr;
  HandymanUP_PropertyBase* handymanUP_proper = nullptr;
  HandymanAtt_PropertyBase* handymanAtt_proper = nullptr;
  std::shared_ptr<CraftsmanHouseDetailsPanelData> mPanelData;

  engine::Ref<engine::Button> BG_btn;
  engine::Ref<engine::Button> CloseBtn_Btn;
  engine::Ref<engine::Text> Title_Text;
  engine::Ref<engine::Text> Title1_Text;
  engine::Ref<engine::Text> prob1_Text;
  engine::Ref<engine::Button> left_btn;
  engine::Ref<engine::Button> right_btn;

  void SetText();
  void ShowDetaItem();
  // Wood per minute of one timberjack of a house: its load over the time to
  // chop it and carry it; a house without chopping strength collects none.
  static float CollectRate(const WarehouseSave& save, const HandymanAtt_PropertyBase& att, float deliveryTime);

  static void Fields(CraftsmanHouseDetailsPanel& p, engine::FieldIO& io);

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;

 private:
  int Index() const { return mPanelData ? mPanelData->Index : 0; }
  // Whether house i exists and is built (level above 0).
  static bool Built(int i);
  void Step(int to);
};

}  // namespace Korvel
