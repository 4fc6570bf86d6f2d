#pragma once
// One level row of the building-value pass: the level's building value, its
// free reward and its premium reward with their claimed and claimable marks,
// and the look of a reached or an unreached level.
#include "engine/core/GameObject.h"
#include "engine/templates/FieldIO.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/save/records/StoreDataSave.h"
#include "game/screens/widgets/ComSprite.h"
#include "game/tables/sheets/Passport.h"

namespace Korvel {

class BuildingValuePassPanel;

class PassAwardItem : public engine::Component {
 public:
  PassAwardItem() { DisableFrameCalls(); }
  std::string TypeName() const override { return "PassAwardItem"; }
  static void Fields(PassAwardItem& item, engine::FieldIO& io);

  BuildingValuePassPanel* panel = nullptr;
  Passport_PropertyBase GatePass_proper;
  StoreDataSave* storeDataSave = nullptr;
  engine::Ref<ComSprite> award1Bg_Nimg, award2Bg_Nimg, lvBg_Nimg;
  engine::Ref<engine::Image> award1_img, award2_img, Bg;
  engine::Ref<engine::Text> award1Num_text, award2Num_text, lv_text;
  engine::Ref<engine::GameObject> receive1_Obj, CanReceive1_obj, receive2_Obj, CanReceive2_obj, award2lockIcon_obj,
      unlockLine, shadow1Obj, shadow2Obj, curNotUnlockIcon_obj, curCanUnlockIcon_obj;
  engine::Ref<engine::Button> Receive1_btn, Receive2_btn;

  // Shows the row (and wires its buttons, the first time).
  void OnInit(const Passport_PropertyBase& row);
  // A claim of the row's free (track 1) or premium (track 2) reward.
  void Receive(int track);

 private:
  bool wired_ = false;
};

}  // namespace Korvel
