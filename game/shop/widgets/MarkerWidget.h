#pragma once
// A town building whose marker (its first child unless set) shows exactly
// while T::MarkerShown() holds, looked at again every full second of town
// time once OnInit has started the clock.
#include "engine/core/GameObject.h"
#include "game/battle/HeroicBattleMgr.h"
#include "game/core/singleton/Singleton.h"

namespace Korvel {

template <class T>
class MarkerWidget : public Singleton<T> {
 public:
  engine::Ref<engine::GameObject> tipeUI;
  bool beginDownTime = false;
  float downtime = 0;

  void Update() override {
    if (!beginDownTime) return;
    downtime += HeroicBattleMgr::deltaTime();
    if (downtime < 1) return;
    downtime = 0;
    Refresh();
  }

 protected:
  // Shows the widget and starts the clock, after T has taken its save.
  void StartMarker() {
    engine::Transform* t = this->transform();
    if (!tipeUI && t->childCount() > 0) tipeUI = t->GetChild(0)->gameObject();
    this->gameObject()->SetActive(true);
    Refresh();
    beginDownTime = true;
    downtime = 0;
  }
  void Refresh() {
    if (tipeUI) tipeUI->SetActive(static_cast<T*>(this)->MarkerShown());
  }
};

}  // namespace Korvel
