#pragma once
// The building-value pass: one row per pass level, reached as the current
// chapter's building value grows. Free rewards of reached levels are for
// everyone, premium ones after the pass is bought; one claim takes every
// claimable reward of its track. A preview totals the premium rewards beside
// the buy button and opens by itself on the first opening of a day.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/templates/FieldIO.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/time/WaitingExecution.h"
#include "game/core/ui/UIBase.h"
#include "game/save/records/StoreDataSave.h"
#include "game/store/PassAllAwardItem.h"
#include "game/store/PassAwardItem.h"
#include "game/tables/sheets/Passport.h"

namespace Korvel {

struct BuildingValuePassPanelData : UIDataBase {};

class BuildingValuePassPanel : public UIBase {
 public:
  std::string TypeName() const override { return "BuildingValuePassPanel"; }
  static void Fields(BuildingValuePassPanel& p, engine::FieldIO& io);

  std::shared_ptr<BuildingValuePassPanelData> mPanelData;
  std::vector<Passport_PropertyBase> GatePass_proper;
  StoreDataSave* storeDataSave = nullptr;
  engine::Ref<PassAwardItem> passAwardItem;
  std::vector<engine::Ref<PassAwardItem>> PassAwardItemList;
  engine::Ref<PassAllAwardItem> passAllAwardItem;
  std::vector<engine::Ref<PassAllAwardItem>> passAllAwardItemList;
  engine::Ref<engine::Transform> passAllAwardItemParent2_trans;
  engine::Ref<WaitingExecution> ActivationPassBgBtn_WaitExec;
  int GatePassAllAwardPanelBg_returnIndex = 0;

  engine::Ref<engine::Text> Title_Text, PassDec_Text, PassNum_Text, GratisAwardName_Text, PassAwardName_Text,
      PassLv_Text, buyPassPirce_Text, GatePassAllAwardPanel_Text, GatePassAllAwardPanelDec2_text, buyPassPirce2_Text,
      ActivationPassHead_Text, ActivationPassDec_Text, ClickContunue_Text;
  engine::Ref<engine::Button> close_btn, buyPass_btn, GatePassAllAwardPanelBg_btn, buyPass2_btn, ActivationPassBg_btn;
  engine::Ref<engine::GameObject> PassAwardPanel_obj, GatePassAllAwardPanel_obj, ActivationPass_obj;

  void PassAwardOnShow();
  void ShowGatePassAllAwardPanel();
  // Claims every reached, unclaimed reward of the free (1) or premium (2) track.
  void GetAllReceive1() { GetAllReceive(1); }
  void GetAllReceive2() { GetAllReceive(2); }
  void GetAllReceive(int track);
  // The pass was bought (the product is not read).
  bool BuyGoods_succed(const std::string& productId);

  // The claimed flag of a level's track, made long enough for every row.
  bool& Claimed(int32_t lv, int track);

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;
  void OnHide() override;

 private:
  void PassAwardInit();
  void HidePreview();
};

}  // namespace Korvel
