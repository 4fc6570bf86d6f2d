/*
 * Dresses a pooled body model and keeps its list of skinned meshes in step with what it wears.
 * Init has to run first: it sets the wearer, which decides between melee and ranged parts, sends
 * leftover pieces back to the pool, maps the skeleton's bones by name and collects the meshes.
 * SetBodyItem then changes one slot at a time: it finds the matching piece on a reference body,
 * hides the default parts that piece covers, spawns the new piece and has SetBodyBone tie it to
 * the bones Init mapped.
 */
#include "game/battle/BodyPartsCol.h"

#include "engine/util/Log.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/pool/PoolMgr.h"
#include "game/shop/bot/AiMove_Warrior.h"
#include "game/shop/ctrl/AIEngine.h"

namespace Korvel {

namespace {

void Show(const std::vector<engine::Ref<engine::GameObject>>& list, size_t i, bool on) {
  if (i < list.size())
    if (engine::GameObject* g = list[i].get()) g->SetActive(on);
}

engine::Transform* Entry(const std::vector<engine::Ref<engine::GameObject>>& list, int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
  engine::GameObject* g = list[static_cast<size_t>(index)].get();
  return g ? g->transform() : nullptr;
}

// A leftover goes back to its pool: only moved under the pool's object it
// would stay handed out for good, and shown where the last wearer stood.
void ToPoolRoot(engine::Transform* t) { FunctionMerge::Despawn(t); }

}  // namespace

// A body without a wearer counts as melee, so the wearer must be set before anything asks.
bool BodyPartsCol::Melee() const { return !aiBase || aiBase->MeleeWarr; }

engine::Transform* BodyPartsCol::MeshHolder() const {
  return transform()->childCount() > 1 ? transform()->GetChild(1) : nullptr;
}

void BodyPartsCol::Init(AiMove_Base* ai) {
  curBodyAllMater.clear();
  aiBase = ai;
  bodyItemIndex = {-1, -1, -1, -1};
  for (auto& piece : bodyItem_pool) piece = nullptr;
  for (const auto& g : BodyInit)
    if (g) g->SetActive(true);
  for (const auto& g : BodyInit2)
    if (g) g->SetActive(true);
  // A body from the pool may still wear an earlier wearer's leftovers.
  engine::Transform* holder = MeshHolder();
  // A melee mesh group keeps its first two children and a ranged holder its first six; whatever
  // follows is worn gear. The loops take the same index again and again, so they rely on Despawn
  // moving the child out of its parent.
  if (Melee()) {
    if (engine::Transform* first = holder && holder->childCount() > 0 ? holder->GetChild(0) : nullptr)
      while (first->childCount() > 2) ToPoolRoot(first->GetChild(2));
    if (auto* customer = dynamic_cast<AiMove_Warrior*>(ai))
      if (engine::Transform* at = customer->atkEffPos.get())
        while (at->childCount() > 0) {
          engine::Transform* left = at->GetChild(0);
          left->gameObject()->SetActive(false);
          ToPoolRoot(left);
        }
  } else if (holder) {
    while (holder->childCount() > 6) ToPoolRoot(holder->GetChild(6));
  }
  if (engine::GameObject* clothes = clothesInit_obj.get()) clothes->SetActive(true);
  // Walks the skeleton depth first. Children are pushed in reverse so the first child is visited
  // first, and emplace keeps the first entry, so of two bones with the same name the earlier in
  // that order wins.
  Bone_Arr.clear();
  if (transform()->childCount() > 0) {
    std::vector<engine::Transform*> stack{transform()->GetChild(0)};
    while (!stack.empty()) {
      engine::Transform* node = stack.back();
      stack.pop_back();
      Bone_Arr.emplace(node->gameObject()->name(), node);
      for (int i = node->childCount() - 1; i >= 0; --i) stack.push_back(node->GetChild(i));
    }
  }
  // All default pieces were switched on above; this narrows them to the plain look: entries 0, 2
  // and 4 for melee, 0, 3 and 4 for ranged.
  if (Melee()) {
    for (size_t i = 0; i < BodyInit.size(); ++i) Show(BodyInit, i, i == 0 || i == 2 || i == 4);
  } else {
    for (size_t i = 0; i < BodyInit2.size(); ++i) Show(BodyInit2, i, i == 0 || i == 3 || i == 4);
  }
  if (holder) GetAllMaterial(holder);
}

void BodyPartsCol::GetAllMaterial(engine::Transform* trans) {
  if (!trans) return;
  if (auto* mesh = trans->GetComponent<engine::SkinnedMeshRenderer>()) {
    curBodyAllMater.push_back(mesh);
    if (mesh->material) {
      mesh->material->SetFloat("_B", 0);
      mesh->material->SetFloat("_A", 1);
    }
  }
  for (engine::Transform* child : trans->children()) GetAllMaterial(child);
}

void BodyPartsCol::RemoveAllMaterial(engine::Transform* trans) {
  if (!trans) return;
  if (auto* mesh = trans->GetComponent<engine::SkinnedMeshRenderer>())
    std::erase_if(curBodyAllMater, [mesh](const auto& r) { return r.get() == mesh; });
  for (engine::Transform* child : trans->children()) RemoveAllMaterial(child);
}

// The wearer's kind picks the prefix: sword index 2 gives "warrior1_sword_2" on a melee body and
// "warrior2_sword_2" on a ranged one. A slot outside the four gives an empty name.
std::string BodyPartsCol::PieceName(bodyItem slot, int32_t index) const {
  static constexpr const char* kParts[] = {"head", "barde", "shield", "sword"};
  const auto at = static_cast<size_t>(slot);
  if (at >= std::size(kParts)) return {};
  return std::string(Melee() ? "warrior1_" : "warrior2_") + kParts[at] + "_" + std::to_string(index);
}

void BodyPartsCol::SetBodyItem(bodyItem slot, int32_t index) {
  const auto at = static_cast<size_t>(slot);
  if (at >= bodyItemIndex.size()) return;
  const bool melee = Melee();
  // The reference piece only supplies the bone list. Without a reference body, or with an index
  // outside its catalogue, source stays null and the new piece is attached without being rebound.
  const BodyPartsCol* reference = AIEngine::Ins()->GetWarriorBaseModel(aiBase.get());
  engine::Transform* source = nullptr;
  switch (slot) {
    case bodyItem::armet:
      if (reference) source = Entry(reference->head_obj, index);
      if (melee && index >= 1) Show(BodyInit, 0, false);
      break;
    case bodyItem::barde:
      if (reference) source = Entry(reference->barde_obj, index);
      // Armour replaces the default parts 1 to 3, then brings back at most one that fits under it.
      // On a melee body index 0 shows part 1 and index 1 shows part 3; on a ranged body 0 and 1
      // show part 1, 2 and 3 show part 2.
      if (melee) {
        for (size_t i = 1; i <= 3; ++i) Show(BodyInit, i, false);
        if (index == 1) Show(BodyInit, 3, true);
        if (index == 0) Show(BodyInit, 1, true);
      } else {
        for (size_t i = 1; i <= 3; ++i) Show(BodyInit2, i, false);
        if (BodyInit2.size() > 1) {
          if (index == 0 || index == 1) Show(BodyInit2, 1, true);
          if (index == 2 || index == 3) Show(BodyInit2, 2, true);
        }
      }
      if (engine::GameObject* clothes = clothesInit_obj.get()) clothes->SetActive(false);
      break;
    case bodyItem::shield:
      if (reference) source = Entry(reference->shield_obj, index);
      break;
    case bodyItem::sword:
      if (reference) source = Entry(reference->sword_obj, index);
      break;
  }
  // Spawned while the old piece is still worn, so the pool can't hand that same object straight
  // back.
  engine::GameObject* piece = FunctionMerge::Spawn(PieceName(slot, index));
  if (bodyItemIndex[at] > 0 || bodyItem_pool[at]) {
    if (engine::Transform* old = bodyItem_pool[at].get()) {
      // The old meshes leave the list before the piece goes to the pool, otherwise the list would
      // still refer to a piece this body no longer wears.
      RemoveAllMaterial(old);
      FunctionMerge::Despawn(old);
    }
    bodyItem_pool[at] = nullptr;
  }
  // Recorded even when the spawn gave nothing; the slot then has an index but no piece.
  bodyItemIndex[at] = index;
  if (!piece) return;
  bodyItem_pool[at] = piece->transform();
  engine::Transform* holder = clothesInit_obj ? clothesInit_obj->transform()->parent() : MeshHolder();
  piece->transform()->SetParent(holder, false);
  SetBodyBone(source, piece->transform());
  GetAllMaterial(piece->transform());
}

// Pairs the two trees by child position, not by name, so both must be built in the same order. A
// differing child count is logged, and extra children of the new piece stay unbound.
void BodyPartsCol::SetBodyBone(engine::Transform* body_old, engine::Transform* item_new) {
  if (!body_old || !item_new) return;
  if (body_old->childCount() != item_new->childCount())
    engine::Log::Error(body_old->gameObject()->name() + "_" + std::to_string(body_old->childCount()) + "_" +
                       item_new->gameObject()->name() + "_" + std::to_string(item_new->childCount()));
  BindPair(body_old, item_new);
  for (int i = 0; i < item_new->childCount(); ++i) {
    if (i >= body_old->childCount()) break;
    engine::Transform* oldChild = body_old->GetChild(i);
    engine::Transform* newChild = item_new->GetChild(i);
    BindPair(oldChild, newChild);
    if (newChild->childCount() > 0) SetBodyBone(oldChild, newChild);
  }
}

void BodyPartsCol::BindPair(engine::Transform* body_old, engine::Transform* item_new) {
  auto* target = item_new->GetComponent<engine::SkinnedMeshRenderer>();
  const auto* from = body_old->GetComponent<engine::SkinnedMeshRenderer>();
  if (!target || !from) return;
  // Order matters: skin weights refer to bones by their position in this list. The target is
  // written only after the whole list is resolved, so one missing bone leaves the piece's old
  // binding untouched.
  std::vector<engine::Ref<engine::Transform>> bones;
  for (const auto& bone : from->bones) {
    const std::string name = bone ? bone->gameObject()->name() : std::string();
    auto found = Bone_Arr.find(name);
    if (found == Bone_Arr.end() || !found->second) {
      engine::Log::Error("Bone not found: " + name);
      return;
    }
    bones.push_back(found->second);
  }
  target->bones = bones;
  target->rootBone = bones.empty() ? nullptr : bones.front();
}

}  // namespace Korvel
