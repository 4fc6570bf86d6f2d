#pragma once
// The buy marker on a room that can be bought now: the room's name, its
// price or the building value still needed, a glow while the player can pay,
// and the purchase on a tap, which tests both before anything is spent.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/tables/sheets/StoreBasicInfo.h"

namespace Korvel {

class WaitOpen : public engine::Component {
 public:
  std::string TypeName() const override { return "WaitOpen"; }

  engine::Ref<engine::Text> gold_Text;
  engine::Ref<engine::Text> name_Text;
  engine::Ref<engine::Button> OpenBtn;
  engine::Ref<engine::Button> goldIcon;  // interactable only when the building value suffices
  engine::Color greenColor{0.318f, 0.945f, 0.149f, 1};
  engine::Color redColor{1, 0.18f, 0.18f, 1};
  int32_t index = 0;
  int32_t id = 1;
  float curTime = 0;  // seconds since set-up
  const StoreBasicInfo_PropertyBase* _roomBasic_proper = nullptr;
  engine::Ref<engine::GameObject> eff;  // the glow

  void Start() override;
  void Update() override;
  void InitWaitOpen(int32_t index);
  // The display refresh.
  void CheckUpRoom();
  // The buy button.
  void UnloclRoom();
  // The same purchase without the camera move.
  bool UnloclRoom_Bool();

 private:
  // Whether the room can be paid for; else the tip of what is short and the click sound.
  bool CanBuy(bool withArgument);
  void Pay(bool buildingValueEffect);
};

}  // namespace Korvel
