/*
 * Takes a snapshot of the position, which later searches measure against.
 */
#include "game/shop/navigation/Node.h"

#include "engine/core/Transform.h"

namespace Korvel {

void Node::Init() {
  transPostion = transform()->position();
  finded = false;
}

}  // namespace Korvel
