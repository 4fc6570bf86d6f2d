#pragma once
// The world-space bar beside the room being fought for: kills of the level
// out of the number that calls the boss, the call to action once the boss
// can be challenged, the challenge button and the boss rewards' preview.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/effects/AutoHide.h"
#include "game/tables/sheets/MonsterGroup.h"

namespace Korvel {

struct GameSceneLevel;

class BossProgre_UI : public engine::Component {
 public:
  std::string TypeName() const override { return "BossProgre_UI"; }

  engine::Ref<engine::Button> atkBossButton;
  engine::Ref<engine::Button> showAward_btn;
  engine::Ref<engine::GameObject> lvBg;
  engine::Ref<engine::Text> MonsterProgess_text;
  engine::Ref<engine::Text> MonsterLevel_text;  // kills / needed
  engine::Ref<engine::Text> Progress_text;
  engine::Ref<engine::Image> MonsterProgess_fill;
  engine::Ref<engine::GameObject> CanAtkBossUI;  // the boss can be challenged
  engine::Ref<AutoHide> AwardBG_obj;            // the reward preview
  engine::Ref<engine::GameObject> Award1_obj;   // gold
  engine::Ref<engine::Text> award1Num_Text;
  engine::Ref<engine::GameObject> Award2_obj;   // gems
  engine::Ref<engine::Text> award2Num_Text;
  engine::Ref<engine::GameObject> Award3_obj;   // hero experience
  engine::Ref<engine::Text> award3Num_Text;
  // The level's rows in table order; the last carries the numbers shown.
  std::vector<const MonsterGroup_PropertyBase*> monsterGroup_proper;
  GameSceneLevel* gameSceneLevelSave = nullptr;

  // Follows the current scene level.
  void OnInit();
  void SetMonsterProgress();
  // The challenge button.
  void ChallengeBoss();
  void ShowAward();
  // Hidden, the bar's parts are off while its own object runs on (the
  // cooldown keeps counting).
  void SetBarShown(bool shown);
  bool barShown = true;

  void Awake() override;
  // The saved challenge cooldown.
  void Update() override;

 private:
  const MonsterGroup_PropertyBase* LastRow() const {
    return monsterGroup_proper.empty() ? nullptr : monsterGroup_proper.back();
  }
  bool CanChallenge() const;
};

}  // namespace Korvel
