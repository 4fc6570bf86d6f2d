#pragma once
// A control's rectangle changed while the controls below it stay placed by
// their anchors: one anchored to an edge follows that edge, one stretched
// between anchors takes the new span. (The local position is a control's one
// truth, so without this a child would keep its old local place.)
#include <functional>

#include "engine/ui/RectTransform.h"

namespace engine::AnchorLayout {

// Runs change (which resizes or re-anchors rt), then puts every control
// below rt, active or not, back at its anchored position.
void ChangeKeepingAnchors(RectTransform* rt, const std::function<void()>& change);

}  // namespace engine::AnchorLayout
