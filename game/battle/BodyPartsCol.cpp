#include "game/battle/BodyPartsCol.h"

#include "game/core/facade/FunctionMerge.h"
#include "game/shop/bot/AiMove_Base.h"

namespace Korvel {

void BodyPartsCol::Init(AiMove_Base* ai) {
  aiBase = ai;
  bodyItemIndex = {-1, -1, -1, -1};
  for (auto& piece : bodyItem_pool) piece.reset();
  if (engine::GameObject* clothes = clothesInit_obj.get()) clothes->SetActive(true);
}

std::string BodyPartsCol::PieceName(bodyItem slot, int32_t index) const {
  static constexpr const char* kParts[] = {"head", "barde", "shield", "sword"};
  const auto at = static_cast<size_t>(slot);
  if (at >= std::size(kParts)) return {};
  const bool melee = !aiBase || aiBase->MeleeWarr;
  return std::string(melee ? "warrior1_" : "warrior2_") + kParts[at] + "_" + std::to_string(index);
}

void BodyPartsCol::SetBodyItem(bodyItem slot, int32_t index) {
  const auto at = static_cast<size_t>(slot);
  if (at >= bodyItemIndex.size()) return;
  if (slot == bodyItem::barde)
    if (engine::GameObject* clothes = clothesInit_obj.get()) clothes->SetActive(false);
  engine::GameObject* piece = FunctionMerge::Spawn(PieceName(slot, index));
  if (engine::Transform* old = bodyItem_pool[at].get()) FunctionMerge::Despawn(old);
  bodyItem_pool[at].reset();
  bodyItemIndex[at] = index;
  if (!piece) return;
  bodyItem_pool[at] = piece->transform();
  engine::Transform* holder = clothesInit_obj ? clothesInit_obj->transform()->parent() : transform();
  piece->transform()->SetParent(holder, false);
}

}  // namespace Korvel
