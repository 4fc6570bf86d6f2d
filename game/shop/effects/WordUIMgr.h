#pragma once
// The root of the town's world-space canvas: health bars, floating combat
// numbers, money popups, bubbles and signs over the figures are placed on it.
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/singleton/Singleton.h"

namespace Korvel {

class WordUIMgr : public Singleton<WordUIMgr> {
 public:
  WordUIMgr() { DisableFrameCalls(); }
  std::string TypeName() const override { return "WordUIMgr"; }

  // Entry level - 1: where room combat places that level's boss progress bar.
  std::vector<engine::Ref<engine::Transform>> MonsterProgress;
  engine::Ref<engine::Transform> CombatValueParent;
  engine::Ref<engine::Transform> CombatValueParent_warrior;
  engine::Ref<engine::Transform> CombatValueParent_monster;
  engine::Ref<engine::CanvasGroup> CombatValueParent_alpha;
  engine::Ref<engine::Camera> mainCamera;

  void OnInit();
  void ChangeScene() {}

  // Puts a shown object on the layer at the anchor, unit scale, no local turn.
  static void PlaceOver(engine::Transform* shown, engine::Transform* anchor);
};

// A world-UI object that keeps to its anchor once per frame.
class WorldUIFollower : public engine::Component {
 public:
  engine::Ref<engine::Transform> pos;  // the anchor followed

  void Update() override { Follow(); }

 protected:
  void Follow() {
    if (engine::Transform* anchor = pos.get()) transform()->setPosition(anchor->position());
  }
};

}  // namespace Korvel
