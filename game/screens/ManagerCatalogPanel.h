#pragma once
// The manager catalogue: every manager as an entry, the owned ones in the
// first container and the others in the second, each in ascending sort key.
// Here the least the detail screen needs: the entries, their keys and
// containers, their clicks and the rebuild; the soldier tab, star rows, red
// points and fillers come with the catalogue's own work.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/ui/RecordScreen.h"
#include "game/screens/HeroicRoleItem.h"

namespace Korvel {

struct StoreManager_PropertyBase;

struct ManagerCatalogPanelData : UIDataBase {};

class ManagerCatalogPanel : public RecordScreen<ManagerCatalogPanelData> {
 public:
  std::string TypeName() const override { return "ManagerCatalogPanel"; }
  static void Fields(ManagerCatalogPanel& p, engine::FieldIO& io);

  engine::Ref<HeroicRoleItem> roleItem;  // the entry template, the first entry
  std::vector<engine::Ref<HeroicRoleItem>> roleItemList;
  engine::Ref<engine::Transform> Content1_trans, Content2_trans;
  engine::Ref<engine::Button> close_btn;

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
