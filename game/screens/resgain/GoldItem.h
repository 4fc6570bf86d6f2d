#pragma once
// One flying icon of a resource burst (pool "ResItem") or one coin of the
// coin effect (pool "ResItem2"). A burst icon springs out from the centre in
// unscaled time, then flies to where the resource lives; icon 1 makes the
// target pulse on arrival, icon 14 rolls the counter.
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Korvel {

class GoldItem : public engine::Component {
 public:
  std::string TypeName() const override { return "GoldItem"; }

  engine::Vector3 _ScreenToPos;  // scratch, not read back
  engine::Vector3 _WorldToPos;
  engine::Ease ease = engine::Ease::InOutCubic;  // not applied
  engine::Ease ease2 = engine::Ease::OutBounce;  // not applied
  engine::Ref<engine::Transform> posCom;  // the flight target
  engine::Ref<engine::Image> Iocn_img;
  engine::Ref<engine::CanvasGroup> alpha;
  float hideTime = 0.45f;
  int32_t _id = 0;  // the resource whose icon is loaded
  engine::Ref<engine::Transform> IconBtn;  // the button to copy, or none
  bool beginHide2 = false;
  bool beginHide = false;
  float HideCurtime = 0;
  float HideCurtime2 = 0;

  static constexpr int kPulseIndex = 1;  // makes the target pulse (and leaves the button copy)
  static constexpr int kRollIndex = 14;  // rolls the counter

  // Burst icon `index` (0 to 14) of resource id.
  void IsStart(int32_t id, int index);
  // An icon of the gold icon set that springs out and fades where it stops.
  void IsStart(int32_t id);
  // A coin: no fading, the resource's big icon.
  void Start_Eff2(int32_t id);
  // A random spread point: a direction, 150 to 350 away, either way.
  static engine::Vector3 GetLocalPosition();
  static engine::Vector3 GetLocalScale();

  void Update() override;

 private:
  void Spread(std::function<void()> then);
  void OnSpread(int32_t id, int index);
  void OnArrive(int32_t id, int index);
};

}  // namespace Korvel
