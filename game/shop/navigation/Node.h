#pragma once
// A waypoint marker of a NodeNavigate: its cached position and whether the
// current search has taken it.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace Korvel {

class Node : public engine::Component {
 public:
  Node() { DisableFrameCalls(); }
  std::string TypeName() const override { return "Node"; }

  engine::Vector3 transPostion;
  bool finded = false;

  // Caches the marker's world position and frees it for the next search.
  void Init();
};

}  // namespace Korvel
