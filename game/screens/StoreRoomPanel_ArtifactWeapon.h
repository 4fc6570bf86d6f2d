#pragma once
// A room's artifact weapon, its fifth skill: its two bonuses, its gem price
// and the one-time purchase, which also places the artifact in the room.
#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UIBase.h"
#include "game/screens/widgets/ComButton.h"

namespace Korvel {

struct ShopRoomSave;
struct Artifact_PropertyBase;

struct StoreRoomPanel_ArtifactWeaponData : UIDataBase {
  explicit StoreRoomPanel_ArtifactWeaponData(ShopRoomSave* room) : roomSave(room) {}
  ShopRoomSave* roomSave = nullptr;
};

class StoreRoomPanel_ArtifactWeapon : public UIBase {
 public:
  std::string TypeName() const override { return "StoreRoomPanel_ArtifactWeapon"; }
  static void Fields(StoreRoomPanel_ArtifactWeapon& p, engine::FieldIO& io);

  std::shared_ptr<StoreRoomPanel_ArtifactWeaponData> mPanelData;
  const Artifact_PropertyBase* skillLv_proper = nullptr;
  engine::Ref<engine::Button> closeBg_btn, close_btn;
  engine::Ref<engine::Text> title2_Text, desc_Text, skillDec1_Text, skillDec2_Text, up_text, upGold_text, max_Text;
  engine::Ref<engine::Image> skillIcon_img;
  engine::Ref<ComButton> upSkill_Nbtn;

  void SetSkillUi();
  void UpdateRoomSkill();

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;
  void OnHide() override;

 private:
  bool Owned() const;
};

}  // namespace Korvel
