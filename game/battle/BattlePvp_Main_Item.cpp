/*
 * Draws one ladder row from an ArenaRobotData record, either at once or by counting from the
 * values drawn last. oldLevel and oldScore link the two forms of FlashItem: the first stores them
 * immediately, the second starts from them and stores the new values as its tweens complete, so a
 * row should be filled at once before it is animated. Both forms end in SetOther, and a null
 * record leaves the row untouched.
 */
#include "game/battle/BattlePvp_Main_Item.h"

#include <string>

#include "engine/tween/Tweens.h"
#include "engine/util/Log.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/ui/Controls.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/records/ArenaRobotData.h"

namespace Korvel {

namespace {

using Controls::Say;

// The own row never names a place beyond the ladder's last shown one.
std::string PlaceText(int32_t place, bool selfItem) { return selfItem && place >= 1000 ? "999" : std::to_string(place); }

void Sprite(ComSprite* s, int index) {
  if (s) s->SetSprite(index);
}

engine::Color OutlineOfPlace(int32_t place) {
  const GlobalFunction& g = *GlobalFunction::Ins();
  switch (place) {
    case 1: return g.anenaItemTop_1_OutLineColor;
    case 2: return g.anenaItemTop_2_OutLineColor;
    case 3: return g.anenaItemTop_3_OutLineColor;
    default: return g.anenaItemTop_Normal_OutLineColor;
  }
}

}  // namespace

// The type of the third argument picks the overload: an int32_t comes here, a bool goes to the
// counting form.
void BattlePvp_Main_Item::FlashItem(const ArenaRobotData* robotData, bool selfItem, int32_t listIndex) {
  if (!robotData) return;
  if (listIndex >= 0) index = listIndex;
  Say(LevelText.get(), PlaceText(robotData->robotLevel, selfItem));
  Say(ScoreText.get(), GlobalFunction::NumberExtension(robotData->robotScore));
  // Keeps the true place, not the capped text: an own row at 1250 reads 999 but stores 1250.
  oldLevel = robotData->robotLevel;
  oldScore = robotData->robotScore;
  SetOther(robotData, selfItem);
}

void BattlePvp_Main_Item::FlashItem(const ArenaRobotData* robotData, bool selfItem, bool /*tweenPlayerScore*/) {
  if (!robotData) return;
  const int32_t place = robotData->robotLevel;
  // A count still running is stopped first, or two tweens would write the same text.
  levelTween_.Kill();
  if (place < 1000) {
    // Zero stands for a row that has drawn no place yet; starting from the target makes the count
    // stand still on it.
    if (oldLevel == 0) {
      engine::Log::Error("BUG");
      oldLevel = place;
    }
    // Going from 12 to 9, the text runs down through 11 and 10 within 0.75 s.
    const int32_t from = oldLevel;
    levelTween_ = engine::DOTween::To([from] { return from; },
                                      [this](int v) { Say(LevelText.get(), std::to_string(v)); }, place, 0.75f)
                      .SetEase(engine::Ease::Linear)
                      .SetTarget(this)
                      .OnComplete([this, place] { oldLevel = place; });
  } else {
    // Nothing is counted from 1000 up, so the place is stored here instead of in a completion
    // callback.
    Say(LevelText.get(), "999");
    oldLevel = place;
  }
  const int32_t score = robotData->robotScore;
  if (oldScore == 0) {
    engine::Log::Error("BUG");
    oldScore = score;
  }
  scoreTween_.Kill();
  const int32_t fromScore = oldScore;
  scoreTween_ = engine::DOTween::To([fromScore] { return fromScore; },
                                    [this](int v) { Say(ScoreText.get(), GlobalFunction::NumberExtension(int32_t{v})); },
                                    score, 0.75f)
                    .SetEase(engine::Ease::Linear)
                    .SetTarget(this)
                    .OnComplete([this, score] { oldScore = score; });
  // Does not wait for the tweens: power, portrait and name change while the numbers are still
  // running.
  SetOther(robotData, selfItem);
}

void BattlePvp_Main_Item::SetOther(const ArenaRobotData* robotData, bool selfItem) {
  if (!robotData) return;
  const bool player = robotData->isPlayer;
  Say(fightPowerText.get(), GlobalFunction::NumberExtension(robotData->robotPower));
  // The player's row takes sprite 2. The others alternate by position: index 4 gives 1, index 5
  // gives 0.
  Sprite(RobotMainBG_Nimg.get(), player ? 2 : index % 2 == 0 ? 1 : 0);
  Sprite(scoreBG_Nimg.get(), player ? 1 : 0);
  const int32_t place = robotData->robotLevel;
  if (selfItem) {
    // Places 1 to 3 use the sprite of their own number and the rest use 0, so place 2 gives 2 and
    // place 7 gives 0.
    Sprite(LevelBG_Nimg.get(), place >= 1 && place <= 3 ? place : 0);
    // The own row takes its portrait and name from the save, not from the record; without player
    // info both stay as they were.
    const PlayerData* save = PlayerDataMgr::Ins()->data.get();
    const PlayerInfoData* info = save ? save->playerInfoData.get() : nullptr;
    if (info) {
      FunctionMerge::LoadHeroIcon(HeroIcon.get(), 76, info->playerIconID);
      Say(NameText.get(), info->playerName.value_or(""));
    }
  } else {
    Controls::Show(PlayerFirePowerBG_Obj.get(), player);
    Controls::Show(RobotFirePowerBG_Obj.get(), !player);
    FunctionMerge::LoadHeroIcon(HeroIcon.get(), 76, robotData->iconID);
    Say(NameText.get(), robotData->robotName.value_or(""));
  }
  LevelTextOutLine = OutlineOfPlace(place);
}

}  // namespace Korvel
