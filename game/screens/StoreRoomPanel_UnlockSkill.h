#pragma once
// A room skill just learnt, in two taps: the reveal, then the collect, which
// flies the icon into the room screen's skill strip and closes the screen.
// It changes no data: the room upgrade learnt the skill already.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/RecordScreen.h"

namespace Korvel {

struct StoreRoomPanel_UnlockSkillData : UIDataBase {
  StoreRoomPanel_UnlockSkillData(int roomID, int skillIndex) : roomID(roomID), skillIndex(skillIndex) {}
  int roomID = 0;
  int skillIndex = 0;  // the passive skill just learnt, 0 to 3
};

class StoreRoomPanel_UnlockSkill : public RecordScreen<StoreRoomPanel_UnlockSkillData> {
 public:
  std::string TypeName() const override { return "StoreRoomPanel_UnlockSkill"; }
  static void Fields(StoreRoomPanel_UnlockSkill& p, engine::FieldIO& io);

  static constexpr float kFlight = 0.8f;  // seconds of the icon's flight
  engine::Ref<engine::Text> Receive_Text, Skil_Text, unlock_Text, SkillName_Text, SkillDec_Text;
  engine::Ref<engine::Button> unlock1_btn, unlock2_btn, Receive_btn;
  engine::Ref<engine::Image> SkillIcon_img;
  engine::Ref<engine::GameObject> bgLight_obj;
  engine::Ref<engine::Animator> animator;

  void Reveal();
  void Collect();

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;
};

}  // namespace Korvel
