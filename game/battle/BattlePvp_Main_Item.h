#pragma once
// One row of the arena ladder screen: a place, a score, a power, a portrait
// and a name, refreshed at once or counted up from what it showed last.
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/widgets/ComSprite.h"

namespace Korvel {

struct ArenaRobotData;

class BattlePvp_Main_Item : public engine::Component {
 public:
  BattlePvp_Main_Item() { DisableFrameCalls(); }
  std::string TypeName() const override { return "BattlePvp_Main_Item"; }

  engine::Ref<ComSprite> RobotMainBG_Nimg;  // optional
  engine::Ref<ComSprite> scoreBG_Nimg;      // optional
  engine::Ref<ComSprite> LevelBG_Nimg;      // the place medal, optional
  engine::Ref<engine::Image> HeroIcon;
  engine::Ref<engine::Text> LevelText;
  engine::Color LevelTextOutLine{0, 0, 0, 1};  // the place text's outline colour
  engine::Ref<engine::Text> NameText;
  engine::Ref<engine::GameObject> PlayerFirePowerBG_Obj;
  engine::Ref<engine::GameObject> RobotFirePowerBG_Obj;
  engine::Ref<engine::Text> fightPowerText;
  engine::Ref<engine::Text> ScoreText;
  int32_t oldLevel = 0;
  int32_t oldScore = 0;
  int32_t index = 0;

  // At once; an index of -1 keeps the row's position.
  void FlashItem(const ArenaRobotData* robotData, bool selfItem, int32_t index);
  // Counts place and score from the ones shown last (0.75 s, linear).
  void FlashItem(const ArenaRobotData* robotData, bool selfItem, bool tweenPlayerScore);
  // Everything but place and score.
  void SetOther(const ArenaRobotData* robotData, bool selfItem);

 private:
  engine::Tween levelTween_, scoreTween_;
};

}  // namespace Korvel
