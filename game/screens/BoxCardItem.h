#pragma once
// One card of the recruitment summary: a new manager, or one more piece.
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Korvel {

class ComSprite;
struct StoreManager_PropertyBase;

class BoxCardItem : public engine::Component {
 public:
  std::string TypeName() const override { return "BoxCardItem"; }

  engine::Ref<ComSprite> bg_nimg;
  engine::Ref<engine::Image> roleIcon_img;
  engine::Ref<engine::GameObject> light_obj, NewText_obj, X1_obj;
  const StoreManager_PropertyBase* roleProper = nullptr;
  int id = 0;

  void OnInit(const std::pair<int, bool>& drawn);
};

}  // namespace Korvel
