#pragma once
// A greedy waypoint path finder over the Node markers below its object: from
// the marker nearest the start it keeps stepping to the unused marker within
// reach that is nearest the end marker, and never backtracks.
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/shop/navigation/Node.h"

namespace Korvel {

class NodeNavigate : public engine::Component {
 public:
  NodeNavigate() { DisableFrameCalls(); }
  std::string TypeName() const override { return "NodeNavigate"; }

  engine::Vector3 endPos;
  // Set by InitNodeArray; none before.
  std::optional<std::vector<engine::Ref<Node>>> m_nodeArray;
  int nodeLenth = 0;
  std::vector<engine::Ref<Node>> findedList;
  float nodeDistance = 2;  // largest step between markers (exclusive)
  float endDistanc = 0.5f;  // a marker this close to the end marker ends the search

  // Collects the markers on and below this object (depth first) and caches
  // their positions. Run again after markers move.
  void InitNodeArray();
  // Waypoint positions from the marker nearest startPos toward the marker
  // nearest targetPos; none before InitNodeArray, empty without markers.
  std::optional<std::vector<engine::Vector3>> GetMoveList(engine::Vector3 startPos, engine::Vector3 targetPos);

  // The steps of GetMoveList.
  std::pair<int, int> GetStartAndEndIndex(engine::Vector3 startPos, engine::Vector3 targetPos) const;
  std::vector<engine::Vector3> CaculateMoveList(int startIndex, int endIndex);
  void FindPath(engine::Vector3 startPos);
  // The unused marker within nodeDistance of startPos that lies nearest
  // endPos, marked used; none when no marker is in reach.
  Node* GetCloseNode(engine::Vector3 startPos);

 private:
  Node* At(int index) const;
  // The index of the marker nearest pos; the first of equally near ones.
  int NearestIndex(engine::Vector3 pos) const;
};

}  // namespace Korvel
