#pragma once
// The offer screen of a tapped scene monster: its description, its power
// beside the player's, its rewards and revenue buff, and two ways to beat it:
// the five-against-five hero battle, or an immediate hunt after a rewarded
// video (at once with the ad-free pass) that pays everything several times over.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/SceneMonster.h"
#include "game/core/ui/UIBase.h"

namespace engine {
class FieldIO;
}

namespace Korvel {

struct HomePageEventPanel_SceneMonsterData : UIDataBase {
  explicit HomePageEventPanel_SceneMonsterData(SceneMonster* monster) : sceneMonster(monster) {}
  SceneMonster* sceneMonster = nullptr;  // the monster that was tapped
};

class HomePageEventPanel_SceneMonster : public UIBase {
 public:
  std::string TypeName() const override { return "HomePageEventPanel_SceneMonster"; }
  Monster_PropertyBase _monster_Property;
  std::shared_ptr<HomePageEventPanel_SceneMonsterData> mPanelData;

  engine::Ref<engine::Button> closeBG_btn;
  engine::Ref<engine::Text> Name_text;
  engine::Ref<engine::Button> Close_btn;
  engine::Ref<engine::GameObject> EventBg_obj;
  engine::Ref<engine::Image> MonsterIcon_img;
  engine::Ref<engine::Text> MonsterDesc_Text;
  engine::Ref<engine::Image> myAvatar_img;
  engine::Ref<engine::Text> myCombatTower_Text;
  engine::Ref<engine::Text> monsterCombatTower_Text;
  engine::Ref<engine::Text> Requirement_Text;
  engine::Ref<engine::GameObject> Award1_obj;
  engine::Ref<engine::Image> Award1Icon_img;
  engine::Ref<engine::Text> Award1Num_Text;
  engine::Ref<engine::GameObject> Award2_obj;
  engine::Ref<engine::Image> Award2Icon_img;
  engine::Ref<engine::Text> Award2Num_Text;
  engine::Ref<engine::GameObject> Award3_obj;
  engine::Ref<engine::Image> Award3Icon_img;
  engine::Ref<engine::Text> Award3Num_Text;
  engine::Ref<engine::GameObject> AwardBuff_obj;
  engine::Ref<engine::Text> AwardBuffDesc_Text;
  engine::Ref<engine::Button> ImmediatelyRemove_btn;
  engine::Ref<engine::GameObject> adIcon_obj;
  engine::Ref<engine::Text> laterBtn_Text;
  engine::Ref<engine::Button> BeginBattle_btn;
  engine::Ref<engine::Text> BeginBattle_Text;

  static void Fields(HomePageEventPanel_SceneMonster& p, engine::FieldIO& io);

  // The reward slots: one per entry of the monster's rewards, three at most.
  void SetAward();
  // The ad's success, or the hunt at once with the ad-free pass: every reward
  // QuickHunt5v5 times over, the buff as often, and the monster gone.
  void ImmediatelyRemove();

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;
  void OnHide() override;

 private:
  SceneMonster* Monster() const { return mPanelData ? mPanelData->sceneMonster : nullptr; }
};

}  // namespace Korvel
