/*
 * Finds a walkable chain of markers between two positions. InitNodeArray must fill the marker list
 * first; GetMoveList then turns both positions into marker indices, and CaculateMoveList resets
 * the search, runs FindPath and copies out the positions. The finded flags, findedList and endPos
 * are shared by these steps, so a new search overwrites the last one.
 */
#include "game/shop/navigation/NodeNavigate.h"

#include "engine/core/GameObject.h"

namespace Korvel {

using engine::Vector3;

void NodeNavigate::InitNodeArray() {
  // Starts a fresh list, so a rerun replaces the old markers; even with none found, the list then
  // counts as set.
  m_nodeArray.emplace();
  for (Node* node : GetComponentsInChildren<Node>()) {
    node->Init();
    m_nodeArray->emplace_back(node);
  }
  nodeLenth = static_cast<int>(m_nodeArray->size());
}

Node* NodeNavigate::At(int index) const {
  if (!m_nodeArray || index < 0 || index >= static_cast<int>(m_nodeArray->size())) return nullptr;
  return (*m_nodeArray)[static_cast<size_t>(index)].get();
}

std::optional<std::vector<Vector3>> NodeNavigate::GetMoveList(Vector3 startPos, Vector3 targetPos) {
  if (!m_nodeArray) return std::nullopt;
  nodeLenth = static_cast<int>(m_nodeArray->size());
  // Without a single marker there is nowhere to go.
  if (nodeLenth == 0) return std::vector<Vector3>{};
  auto [startIndex, endIndex] = GetStartAndEndIndex(startPos, targetPos);
  return CaculateMoveList(startIndex, endIndex);
}

int NodeNavigate::NearestIndex(Vector3 pos) const {
  int best = 0;
  float bestDistance = 0;
  for (int i = 0; i < nodeLenth; ++i) {
    Node* node = At(i);
    if (!node) continue;
    float d = Vector3::Distance(node->transPostion, pos);
    if (i == 0 || d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

std::pair<int, int> NodeNavigate::GetStartAndEndIndex(Vector3 startPos, Vector3 targetPos) const {
  if (nodeLenth < 2) return {0, 0};
  return {NearestIndex(startPos), NearestIndex(targetPos)};
}

std::vector<Vector3> NodeNavigate::CaculateMoveList(int startIndex, int endIndex) {
  Node* start = At(startIndex);
  Node* end = At(endIndex);
  if (!start || !end) return {};
  if (startIndex == endIndex) return {start->transPostion};
  findedList.clear();
  for (auto& node : *m_nodeArray)
    if (node) node->finded = false;
  // The start lies at distance zero from itself, so unmarked it could be picked as its own next
  // step.
  start->finded = true;
  findedList.emplace_back(start);
  // Must be set before FindPath: both the choice of a step and the end test measure against it.
  endPos = end->transPostion;
  FindPath(start->transPostion);
  std::vector<Vector3> path;
  path.reserve(findedList.size());
  for (auto& node : findedList)
    if (node) path.push_back(node->transPostion);
  return path;
}

void NodeNavigate::FindPath(Vector3 startPos) {
  Vector3 position = startPos;
  // A step uses up one marker, so the loop ends. With reach 2, markers at 0, 1.5, 3 and 5.5 and
  // the end at 5.5, it stops at 3, since 2.5 is too far; the path then falls short of the end.
  while (Node* next = GetCloseNode(position)) {
    findedList.emplace_back(next);
    if (Vector3::Distance(next->transPostion, endPos) < endDistanc) return;
    position = next->transPostion;
  }
}

Node* NodeNavigate::GetCloseNode(Vector3 startPos) {
  Node* best = nullptr;
  float bestToEnd = 0;
  for (int i = 0; i < nodeLenth; ++i) {
    Node* node = At(i);
    if (!node || node->finded || Vector3::Distance(node->transPostion, startPos) >= nodeDistance) continue;
    float toEnd = Vector3::Distance(node->transPostion, endPos);
    // Compares distance to the end, not to the current position, so a longer step that gets closer
    // to the end wins.
    if (!best || toEnd < bestToEnd) {
      best = node;
      bestToEnd = toEnd;
    }
  }
  if (best) best->finded = true;
  return best;
}

}  // namespace Korvel
