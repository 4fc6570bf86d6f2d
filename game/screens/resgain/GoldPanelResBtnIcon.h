#pragma once
// A short-lived copy of the button a burst's icons fly to (pool
// "ResBtnIcon_Obj"): it shows for half a second, then the copy is destroyed
// and the holder goes back to the pool.
#include "engine/core/GameObject.h"

namespace Korvel {

class GoldPanelResBtnIcon : public engine::Component {
 public:
  std::string TypeName() const override { return "GoldPanelResBtnIcon"; }

  engine::Ref<engine::GameObject> btnTrans;  // the copy
  float despawnDowntime = 0;
  bool begin = false;

  static constexpr float kLife = 0.5f;

  void SetResBtn(engine::Transform* target);
  void Update() override;
};

}  // namespace Korvel
