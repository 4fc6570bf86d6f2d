#pragma once
// The circular service countdown over a seated customer ("Ai_shoppingCD").
// It lasts at least 1 s, runs on the shop's clock, and is shortened while
// the celebration's revenue boost runs.
#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/ui/Image.h"
#include "game/shop/effects/WordUIMgr.h"

namespace Korvel {

class AiMove_Base;

class AiBubble : public WorldUIFollower {
 public:
  using Callback = std::function<void(AiMove_Base*)>;
  static constexpr float kShortest = 1.0f;

  std::string TypeName() const override { return "AiBubble"; }

  float m_TimeCD = 0;          // full length
  float Cur_CDDownTime = 0;    // seconds left
  Callback finishCDAction;
  engine::Ref<engine::Image> CDFilled;
  // [0] the normal fill, [1] while the revenue boost runs.
  std::vector<std::shared_ptr<engine::Sprite>> filledSprite;
  engine::Ref<AiMove_Base> aiLogic;
  bool m_CDing = false;

  void BeginRunCD(float cd, Callback callback, AiMove_Base* ai);
  // Pre-seated customers start part-way through.
  void FakeData();
  // The boost cuts what is left to at most 1 - ShopAdBonusDuration.
  void AddSpeed();
  void AddSpeedOver() { SetFill(0); }

  void Update() override;

 private:
  void SetFill(size_t picture);
};

}  // namespace Korvel
