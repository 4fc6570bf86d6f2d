#include "game/screens/ManagerCatalogPanel.h"

#include "engine/templates/Template.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/screens/widgets/ScreenShow.h"
#include "game/tables/sheets/StoreManager.h"

namespace Korvel {

void ManagerCatalogPanel::Fields(ManagerCatalogPanel& p, engine::FieldIO& io) {
  io("roleItem", p.roleItem);
  io("Content1_trans", p.Content1_trans);
  io("Content2_trans", p.Content2_trans);
  io("close_btn", p.close_btn);
}

void ManagerCatalogPanel::OnInit() {
  roleItemList.clear();
  if (roleItem) roleItemList.push_back(roleItem);
  if (close_btn)
    close_btn->onClick.AddListener([] {
      FunctionMerge::HideUI<ManagerCatalogPanel>();
      FunctionMerge::PlayMusicEff(MusicEffType::M_CloseUIPanel);
    });
}

void ManagerCatalogPanel::OnShow(const std::shared_ptr<UIDataBase>& data) {
  RecordScreen::OnShow(data);
  FunctionMerge::PlayMusicEff(MusicEffType::M_openUIPanel);
  ShowRoleItem();
  GlobalFunction::SetReturnKetEvent(close_btn.get(), returnEventIndex);
}

void ManagerCatalogPanel::OnHide() { GlobalFunction::RemoveReturnKetEvent(close_btn.get(), returnEventIndex); }

void ManagerCatalogPanel::ShowRoleItem() {
  if (!roleItem || !Content1_trans || !Content2_trans) return;
  const auto& rows = StoreManager_DataGetter::GetArray();
  for (size_t k = 0; k < rows.size(); ++k) {
    if (roleItemList.size() < k + 1) {
      engine::GameObject* copy = engine::Instantiate(roleItem->gameObject(), Content1_trans.get());
      HeroicRoleItem* item = copy ? copy->GetComponent<HeroicRoleItem>() : nullptr;
      if (!item) break;
      roleItemList.emplace_back(item);
    }
    roleItemList[k]->OnInit(rows[k]);
  }
  for (const auto& item : roleItemList)
    item->transform()->SetParent(item->sortIndex <= 3 ? Content1_trans.get() : Content2_trans.get(), false);
  SortItem();
}

void ManagerCatalogPanel::SortItem() {
  for (int key = 12; key >= 1; --key)
    for (const auto& item : roleItemList)
      if (item->sortIndex == key) item->transform()->SetAsFirstSibling();
}

engine::GameObject* ManagerCatalogPanel::GetBtn_Guide() {
  if (roleItemList.empty() || !roleItemList.front()->click_btn) return nullptr;
  return roleItemList.front()->click_btn->gameObject();
}

}  // namespace Korvel
