#pragma once
// A combat point with its two rings of two positions, its monster on a body
// model with the attack states, warriors standing on the rings, and a
// floating-number template whose texts the tests read.
#include <memory>
#include <string>

#include "game/battle/Ai_Enemy.h"
#include "game/battle/Ai_WarriorBase.h"
#include "game/battle/BattleSystem.h"
#include "game/battle/MapCombat.h"
#include "tests/shop/support/ShopTest.h"

namespace korvel::test {

class RoomFightFixture : public ShopTest {
 protected:
  RoomFightFixture();

  // The point of room index 1 becomes current; its rows are read from the sheets then.
  Korvel::MapCombat* Point();
  // A monster of the Monster row on a model named after its prefab, fighting the group row.
  Korvel::Ai_Enemy* MakeMonster(int32_t monsterId, int32_t groupRow = 0,
                                Korvel::MonsterType type = Korvel::MonsterType::M_Mobs);
  // A customer holding a position of its ring at the point, fighting with these numbers.
  Korvel::Ai_WarriorBase* MakeWarrior(bool melee, int32_t hp, int32_t hit = 0);
  // The texts the floating numbers show, oldest first.
  std::vector<std::string> FloatTexts() const;
  // A controller with the given states, each on its own clip of that length.
  static std::shared_ptr<engine::AnimatorController> States(std::initializer_list<const char*> states, float length);
  // The shipped controller of a content file under content/animations.
  static std::shared_ptr<engine::AnimatorController> Shipped(const std::string& relative);

  Korvel::MapCombat* point_ = nullptr;
  Korvel::Ai_Enemy* monster_ = nullptr;
};

}  // namespace korvel::test
