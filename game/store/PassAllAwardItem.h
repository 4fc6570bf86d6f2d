#pragma once
// One reward entry: a resource's frame, icon and amount; a tap shows the
// resource's tooltip. Used by the pass's premium preview and by the store
// offer card's pack contents.
#include <cstdint>

#include "engine/templates/FieldIO.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/numbers/BigInt.h"
#include "game/screens/widgets/ComSprite.h"

namespace Korvel {

class PassAllAwardItem : public engine::Component {
 public:
  PassAllAwardItem() { DisableFrameCalls(); }
  std::string TypeName() const override { return "PassAllAwardItem"; }
  static void Fields(PassAllAwardItem& item, engine::FieldIO& io);

  int32_t id = 0;
  engine::Ref<ComSprite> bg_nimg;
  engine::Ref<engine::Image> icon_img;
  engine::Ref<engine::Text> num_text;
  engine::Ref<engine::Button> click_btn;

  // A pass reward's amount: gold counts minutes of the town's revenue, any
  // other resource is the amount itself.
  static BigInt RewardAmount(int32_t id, int32_t num);
  // The frame colour (the resource's quality) and icon of resource id.
  static void ShowResource(ComSprite* frame, engine::Image* icon, int32_t id);

  // Also wires the tap, the first time.
  void OnInit(int32_t id, int32_t num);

 private:
  bool wired_ = false;
};

}  // namespace Korvel
