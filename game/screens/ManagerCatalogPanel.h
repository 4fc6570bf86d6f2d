#pragma once
// The manager catalogue: every manager as an entry, the owned ones in the
// first container and the others in the second, each in ascending sort key.
// Four filler entries pad the second section on the first build; each
// section is three entries to a row, 310 units a row.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/ui/RecordScreen.h"
#include "game/screens/HeroicRoleItem.h"

namespace Korvel {

class SoldierCatalogPanel;
struct StoreManager_PropertyBase;

struct ManagerCatalogPanelData : UIDataBase {};

class ManagerCatalogPanel : public RecordScreen<ManagerCatalogPanelData> {
 public:
  std::string TypeName() const override { return "ManagerCatalogPanel"; }
  static void Fields(ManagerCatalogPanel& p, engine::FieldIO& io);

  engine::Ref<HeroicRoleItem> roleItem;  // the entry template, the first entry
  std::vector<engine::Ref<HeroicRoleItem>> roleItemList;
  engine::Ref<engine::Transform> Content1_trans, Content2_trans;
  engine::Ref<engine::Text> Top1_Text, Top2_Text, hero_Text, soldier_Text;
  engine::Ref<engine::GameObject> HeroicRolePanel_obj, soldierRolePanel_obj, soldierTips_obj;
  engine::Ref<SoldierCatalogPanel> soldierRolePanel;  // the soldier tab, on soldierRolePanel_obj
  engine::Ref<engine::Toggle> hero_toggle, soldier_toggle;
  engine::Ref<engine::Button> close_btn;
  int ownedCount = 0, notOwnedCount = 0;  // entries of each section at the last build

  // A section's height for n entries.
  static float SectionHeight(int n) { return static_cast<float>((n - 1) / 3 * 310 + 310); }
  // An unclaimed soldier card, or a collection milestone reached and unclaimed.
  static bool SoldierRewardReady();

  // Refills every entry from its row and the save, and re-sorts them.
  void ShowRoleItem();
  void SortItem();
  engine::GameObject* GetBtn_Guide();

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;
  void OnHide() override;
};

}  // namespace Korvel
