#pragma once
// One manager of the catalogue: its row, its saved record when owned, and the
// key that decides its container and place (owned: the rarity; not owned:
// the rarity + 3 when its room exists, + 9 for a chapter-2 manager while the
// player has one chapter, + 6 otherwise).
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/assets/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Korvel {

struct HeroicRoleSave;
struct StoreManager_PropertyBase;

class ComSprite;

class HeroicRoleItem : public engine::Component {
 public:
  std::string TypeName() const override { return "HeroicRoleItem"; }

  const StoreManager_PropertyBase* role_proper = nullptr;
  HeroicRoleSave* roleSave = nullptr;  // none: not owned
  int sortIndex = 0;
  engine::Ref<engine::Button> click_btn;
  engine::Ref<engine::Image> Bg, icon, job1Img;          // rarity background, portrait, room icon
  std::vector<std::shared_ptr<engine::Sprite>> Bg1_Sprite;  // backgrounds by rarity
  engine::Ref<engine::Text> lvText;
  engine::Ref<engine::GameObject> unlockObj, lockObj, lockBG_Obj;
  engine::Ref<engine::GameObject> up_obj, tips_obj;  // level-up ready; star-up or skill-up ready
  std::vector<engine::Ref<ComSprite>> starArr;        // three sub-steps of the star level each

  // The sprite index of star icon i (from 0) at a star level: 0 empty, 1 and 2
  // a third and two thirds, 3 full.
  static int StarSprite(int starLv, int i);

  void OnInit(const StoreManager_PropertyBase& row);
  // Refills the entry from its current row (after an upgrade).
  void OnInit();
  void None();
  // The manager's room exists in chapter 1 (ShopID1) or chapter 2 (ShopID2).
  static bool RoomExists(const StoreManager_PropertyBase& row);

  void Awake() override;

 private:
  void Click();
  // Portrait and room icon in their own colours, or greyed for a manager whose room is missing.
  void SetGrey(bool grey);
  void SetRarityBg(int rarity);
  bool wired_ = false;
};

}  // namespace Korvel
