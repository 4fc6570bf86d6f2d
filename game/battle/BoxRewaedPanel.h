#pragma once
// The reward screen of a room boss's box: what the box holds, paid once (or
// twice after a rewarded ad), the box marked claimed and the home screen's
// boss button brought up to date.
#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/BossBox.h"
#include "game/core/ui/UIBase.h"
#include "game/screens/widgets/ComSprite.h"
#include "game/tables/sheets/MonsterGroup.h"

namespace Korvel {

struct BoxRewaedPanelData : UIDataBase {
  explicit BoxRewaedPanelData(BossBox* b) : box(b) {}
  engine::Ref<BossBox> box;  // the tapped box
};

class BoxRewaedPanel : public UIBase {
 public:
  std::string TypeName() const override { return "BoxRewaedPanel"; }

  const MonsterGroup_PropertyBase* monsterGroup_proper = nullptr;
  std::shared_ptr<BoxRewaedPanelData> mPanelData;
  engine::Ref<engine::Button> bg_btn;  // claims boxes of the first rows with a tap anywhere
  engine::Ref<engine::GameObject> BG_obj;
  engine::Ref<ComSprite> goods1Bg_Nimg;  // gems
  engine::Ref<engine::Text> goods1Num_Text;
  engine::Ref<ComSprite> goods2Bg_Nimg;  // gold
  engine::Ref<engine::Text> goods2Num_Text;
  engine::Ref<ComSprite> goods3Bg_Nimg;  // hero experience
  engine::Ref<engine::Text> goods3Num_Text;
  engine::Ref<engine::Text> GetGoods_Text;
  engine::Ref<engine::Button> double_btn;
  engine::Ref<engine::Text> doubleAds_Text;
  engine::Ref<engine::Text> receive_Text;
  engine::Ref<engine::Button> receive_btn;

  void ShowBG();
  // Pays the box mul times, closes and marks the box claimed.
  void ReceiveAward(int32_t mul);

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;
};

}  // namespace Korvel
