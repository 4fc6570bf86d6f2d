#pragma once
// Objects that keep to another: an interface rectangle over a scene object or
// on an interface object (StreamlineUI), a plain follower (FollowObjUI), and
// an object that faces the way the main camera looks (PivotTools.LookAtCamera).
#include "engine/core/GameObject.h"

namespace Korvel {

enum class FllowType : int32_t { sceneTrans = 0, UI = 1 };

class StreamlineUI : public engine::Component {
 public:
  std::string TypeName() const override { return "StreamlineUI"; }
  engine::Ref<engine::Transform> fllowTran;
  FllowType fllowType = FllowType::sceneTrans;

  void SetFllowTrans(engine::Transform* target, FllowType kind) {
    fllowTran = target;
    fllowType = kind;
  }
  void Update() override;
};

class FollowObjUI : public engine::Component {
 public:
  std::string TypeName() const override { return "FollowObjUI"; }
  bool show = false;
  engine::Ref<engine::Transform> pos;

  void SetFollowTaget(engine::Transform* target) {
    pos = target;
    show = true;
  }
  void Update() override;
};

namespace PivotTools {
class LookAtCamera : public engine::Component {
 public:
  LookAtCamera() { DisableFrameCalls(); }
  std::string TypeName() const override { return "PivotTools.LookAtCamera"; }
  void OnEnable() override;
};
}  // namespace PivotTools

}  // namespace Korvel
