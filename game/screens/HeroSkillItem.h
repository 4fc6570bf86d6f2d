#pragma once
// One entry of the manager screen's skill row: places 0 to 2 show the
// manager's skill slots (a two-skill manager hides place 1 and shows slot 1
// in place 2), place 3 the skill of the manager's room.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/widgets/ComButton.h"

namespace Korvel {

struct HeroicRoleSave;
struct StoreManagerSkill_PropertyBase;
class ManagerDataPanel;

class HeroSkillItem : public engine::Component {
 public:
  std::string TypeName() const override { return "HeroSkillItem"; }
  static void Fields(HeroSkillItem& i, engine::FieldIO& io);

  engine::Ref<engine::GameObject> choseBg_obj, lock_obj, tips_obj;
  engine::Ref<engine::Image> skillIcon_Img;
  engine::Ref<ComButton> skillBg1_Nbtn;
  engine::Ref<engine::Text> skillLv_text;
  const StoreManagerSkill_PropertyBase* heroicSkill_Proper = nullptr;
  HeroicRoleSave* heroicRoleSave = nullptr;
  ManagerDataPanel* heroDataPanel = nullptr;
  int index = 0;  // the slot shown after the two-skill remap; 3: the room skill
  int maxSkillLv = 0;

  // Fills the entry in place `place` from the record.
  void OnInit(int place, HeroicRoleSave* save);
  // Refills it with its own record and shows its choose mark.
  void OnInit(int place);
  // An entry for a manager given by id alone: its icon in colour, level "0".
  void OnInit(int place, int id);
  void SetChoseUI(bool active);

  // Whether a manager has only slots 0 and 1.
  static bool TwoSkills(int heroId);

  void Awake() override;

 private:
  void Click();
  bool wired_ = false;
};

}  // namespace Korvel
