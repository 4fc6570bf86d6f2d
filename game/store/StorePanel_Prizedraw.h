#pragma once
// The drop chances of one chest: the chance of each hero rarity and, hero by
// hero, the chance of drawing that hero, with a lock on heroes whose room the
// player does not have yet. Tapping a hero shows its description bubble. The
// screen grants nothing; the recruitment screen draws from the same rows.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/effects/AutoHide.h"
#include "game/core/ui/UIBase.h"
#include "game/screens/widgets/ComSprite.h"
#include "game/tables/sheets/StoreManager.h"
#include "game/tables/sheets/StoreManagerRecruitment.h"

namespace Korvel {

class StorePanel_Prizedraw;

struct StorePanel_PrizedrawData : UIDataBase {
  StorePanel_PrizedrawData() = default;
  explicit StorePanel_PrizedrawData(int box) : boxindex(box) {}
  int boxindex = 0;  // 0 bronze, 1 silver, 2 gold: the StoreManagerRecruitment row
};

// One hero of the list.
class BoxProbabilityItem : public engine::Component {
 public:
  std::string TypeName() const override { return "BoxProbabilityItem"; }

  engine::Ref<ComSprite> frame_sprite;  // by rarity
  engine::Ref<engine::Image> icon_img;
  engine::Ref<engine::Text> rate_Text, name_Text;
  engine::Ref<engine::GameObject> lock_obj;
  engine::Ref<engine::Button> click_btn;
  engine::Ref<StorePanel_Prizedraw> panel;  // set on the template
  StoreManager_PropertyBase data;

  void OnInit(const StoreManager_PropertyBase& row);
  void OnInit(float chance);

  static void Fields(BoxProbabilityItem& item, engine::FieldIO& io);

 private:
  void CheckLock();
  bool clickBound_ = false;
};

class StorePanel_Prizedraw : public UIBase {
 public:
  std::string TypeName() const override { return "StorePanel_Prizedraw"; }

  std::shared_ptr<StorePanel_PrizedrawData> mPanelData;
  StoreManagerRecruitment_PropertyBase boxData;
  engine::Ref<engine::Button> closeBg_btn;
  engine::Ref<engine::Text> title_Text;
  // Header 1 is rarity 3, header 2 rarity 2, header 3 rarity 1.
  std::array<engine::Ref<engine::GameObject>, 3> header_obj;
  std::array<engine::Ref<engine::Text>, 3> headerTitle_Text, headerRate_Text;
  engine::Ref<engine::Transform> list_trans;  // the headers' parent
  engine::Ref<BoxProbabilityItem> item;       // the entry template
  std::vector<engine::Ref<BoxProbabilityItem>> items;
  // The description bubble.
  engine::Ref<AutoHide> tips_hide;
  engine::Ref<ComSprite> tipsDamage_sprite, tipsCareer_sprite;
  engine::Ref<engine::Text> tipsName_Text, tipsDesc_Text, tipsLock_Text;

  void SetItem();
  void ShowRoleDescTips(BoxProbabilityItem& entry);

  static void Fields(StorePanel_Prizedraw& p, engine::FieldIO& io);

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;
  void OnHide() override {}
};

}  // namespace Korvel
