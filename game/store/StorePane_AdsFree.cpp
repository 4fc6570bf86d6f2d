/*
 * Sells the ad-free pass and records it in the save. The price button starts the purchase through
 * the store gateway, which calls BuyGoods_succed once the transaction is complete. That handler
 * sets the flag, shows the award view and has the home screen check its button; its result tells
 * the gateway whether to save and consume.
 */
#include "game/store/StorePane_AdsFree.h"

#include "game/core/facade/FunctionMerge.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/music/MusicMgr.h"
#include "game/core/ui/Controls.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/HomeScreenPanel.h"
#include "game/store/StoreIAPSDkMgr.h"

namespace Korvel {

void StorePane_AdsFree::OnInit() {
  Controls::Say(name_Text.get(), LanguageMgr::GetTranstion(56, 1));
  Controls::Say(head_Text.get(), LanguageMgr::GetTranstion(56, 2));
  Controls::Say(desc_Text.get(), LanguageMgr::GetTranstion(56, 3));
  Controls::Say(closeLabel_Text.get(), LanguageMgr::GetTranstion(48, 49));
  Controls::Say(noAds_Text.get(), LanguageMgr::GetTranstion(56, 4));
  Controls::Say(tapContinue_Text.get(), LanguageMgr::GetTranstion(1, 14));
  if (price_btn)
    price_btn->onClick.AddListener([this] {
      // The handler keeps a pointer to this panel, so the panel object must still exist when the
      // store answers, hidden or not.
      StoreIAPSDkMgr::BuyGoods(StoreType::S_FreeAds, [this](const std::string& id) { return BuyGoods_succed(id); });
    });
  // The award button hides the whole panel too, not just the award view.
  for (const auto& b : {award_btn, bgClose_btn, close_btn})
    if (b)
      b->onClick.AddListener([] {
        MusicMgr::Ins()->PlayMusicEff(MusicEffType::M_CloseUIPanel);
        FunctionMerge::HideUI<StorePane_AdsFree>();
      });
}

void StorePane_AdsFree::OnShow(const std::shared_ptr<UIDataBase>& data) {
  mPanelData = std::dynamic_pointer_cast<StorePane_AdsFreeData>(data);
  ClosePanel();
}

bool StorePane_AdsFree::BuyGoods_succed(const std::string& productId) {
  const auto& ids = StoreIAPSDkMgr::productIDArray();
  const auto at = static_cast<size_t>(StoreType::S_FreeAds);
  // False makes the gateway stop before saving, so the transaction stays unconsumed.
  if (productId.empty() || at >= ids.size() || ids[at] != productId) return false;
  StoreIAPSDkMgr::SendEvent(StoreType::S_FreeAds);
  Controls::Show(award_btn.get(), true);
  Controls::Show(awardFreeAds_obj.get(), true);
  // Changes only the record in memory; the gateway writes it to disk after this method returns
  // true.
  if (StoreDataSave* save = PlayerDataMgr::Ins()->GetStoreDataSave()) save->freeAds = true;
  Controls::Say(awardTitle_Text.get(), LanguageMgr::GetTranstion(48, 1));
  if (HomeScreenPanel* home = FunctionMerge::GetUI<HomeScreenPanel>()) home->CheckAdsFreeBtn();
  return true;
}

}  // namespace Korvel
