#pragma once
// A learnt room skill at its level; at level 1 the level-2 effect and the
// upgrade for skill books.
#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UIBase.h"
#include "game/screens/widgets/ComButton.h"
#include "game/screens/widgets/ComSprite.h"

namespace Korvel {

struct ShopRoomSave;
struct skillTier4Level1_PropertyBase;
struct skillTier4Level2_PropertyBase;

struct StoreSkillPanelData : UIDataBase {
  StoreSkillPanelData(int roomId, int index) : roomId(roomId), index(index) {}
  int roomId = 0;
  int index = 0;  // the passive skill, 0 to 3
};

class StoreSkillPanel : public UIBase {
 public:
  std::string TypeName() const override { return "StoreSkillPanel"; }
  static void Fields(StoreSkillPanel& p, engine::FieldIO& io);

  std::shared_ptr<StoreSkillPanelData> mPanelData;
  ShopRoomSave* roomSave = nullptr;
  const skillTier4Level1_PropertyBase* skilllv1_proper = nullptr;  // while the skill is at level 1
  const skillTier4Level2_PropertyBase* skilllv2_proper = nullptr;
  engine::Color outline1{1, 1, 1, 1}, outline2{1, 1, 1, 1};

  engine::Ref<engine::Text> max_Text, upskill_Text, skillDec1_Text, title2_Text, skillDec2_Text, skillDec3_Text,
      upJewel_Text;
  engine::Ref<engine::Button> closeBg_btn, close_btn;
  engine::Ref<ComButton> UpSkill_nbtn;
  engine::Ref<engine::GameObject> lv2Bg_obj, lv2BgShowad_obj, arrow_obj;
  engine::Ref<engine::Image> skillIcon_img;
  engine::Ref<ComSprite> skillDec2Bg_Nimg;
  engine::Color shownOutline{1, 1, 1, 1};  // the colour both outlines were last set to

  // Redraws the screen from the room's record.
  void SetTextData();
  void UpSkill();

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;
  void OnHide() override;

 private:
  int Level() const;
  template <class Row>
  void ShowRow(const Row& row);
};

}  // namespace Korvel
