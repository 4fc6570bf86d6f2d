#pragma once
// Chooses whether a canvas scales by width or by height from the screen's
// shape against the design resolution. Callers hold a direct reference to it
// (the UI root, the loading canvases, the developer console).
#include "engine/math/Vector.h"
#include "game/core/singleton/Singleton.h"

namespace Korvel {

class AutoMachCanvasScaler : public Singleton<AutoMachCanvasScaler> {
 public:
  AutoMachCanvasScaler() { DisableFrameCalls(); }
  engine::Vector2 BaseResolution{720, 1280};  // width, height
  float MatchWidth = 0;
  float MatchHeight = 1;

  void Init(bool rever) { SetScaler(rever); }
  // rever false: MatchHeight on screens wider than the design, else MatchWidth;
  // rever true: MatchHeight on screens taller than the design, else MatchWidth.
  // Without a canvas on the object nothing changes.
  void SetScaler(bool rever);
};

}  // namespace Korvel
