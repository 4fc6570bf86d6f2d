#pragma once
// A town figure on test sheets and a small saved game: a customer root with
// its UI anchor and bubble set, and a body model whose controller knows the
// movement states.
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "game/save/PlayerDataMgr.h"
#include "game/shop/bot/AiMove_Warrior.h"
#include "tests/tables/SheetTest.h"

namespace korvel::test {

class ShopTest : public SheetTest {
 protected:
  ShopTest();

  // A saved game past the first-run tutorial, with the battle speed record
  // and chapter 1; made on first use, so that sheets are written before.
  Korvel::PlayerData& Save();
  // A customer at the origin, set up with a melee or ranged body.
  Korvel::AiMove_Warrior* MakeCustomer(bool melee = true, const std::string& name = "Customer");
  // A pool whose objects are made from a template given here.
  static void Pooled(const std::string& name, const std::string& json);
  // A template the asset manager loads by name (scene objects not pooled).
  void Loadable(const std::string& name, const std::string& json);
  // A controller with the movement states, each on its own clip.
  static std::shared_ptr<engine::AnimatorController> MoveStates();
  // The state the model's controller plays now.
  static std::string Playing(const Korvel::AiMove_Base* ai);
};

}  // namespace korvel::test
