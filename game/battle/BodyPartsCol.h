#pragma once
// The gear of a body model: four slots (helmet, armour, shield, sword), each
// piece a pooled template "{0}_{1}" whose skinned meshes are bound to this
// body's own skeleton by bone name, and the list of the body's skinned
// meshes that the hit flash lights. Child 0 of the model is the skeleton
// root, child 1 holds the meshes. Two reference bodies of the customer
// generator carry the catalogue of pieces whose skinning a new piece copies.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "game/shop/bot/AiEnums.h"

namespace Korvel {

class AiMove_Base;

class BodyPartsCol : public engine::Component {
 public:
  BodyPartsCol() { DisableFrameCalls(); }
  std::string TypeName() const override { return "BodyPartsCol"; }

  std::vector<engine::Ref<engine::GameObject>> BodyInit;   // the melee body's default pieces
  std::vector<engine::Ref<engine::GameObject>> BodyInit2;  // the ranged body's; entries may be absent
  // On a reference body: the catalogue of pieces by gear index.
  std::vector<engine::Ref<engine::GameObject>> head_obj, barde_obj, shield_obj, sword_obj;
  engine::Ref<engine::GameObject> clothesInit_obj;  // worn pieces go under its parent
  engine::Ref<AiMove_Base> aiBase;
  std::vector<engine::Ref<engine::SkinnedMeshRenderer>> curBodyAllMater;
  std::array<int32_t, 4> bodyItemIndex{-1, -1, -1, -1};  // gear index per slot; -1: none
  std::array<engine::Ref<engine::Transform>, 4> bodyItem_pool{};
  std::map<std::string, engine::Ref<engine::Transform>> Bone_Arr;

  // Sets the body up for a wearer in its plain state, all four slots empty.
  void Init(AiMove_Base* ai);
  // Puts gear index into the slot, replacing the piece worn there.
  void SetBodyItem(bodyItem slot, int32_t index);
  // Collects the skinned meshes under trans, depth first, into the list.
  void GetAllMaterial(engine::Transform* trans);
  void RemoveAllMaterial(engine::Transform* trans);
  // Binds item_new's meshes to this body's bones, walking it beside body_old.
  void SetBodyBone(engine::Transform* body_old, engine::Transform* item_new);
  // The template name of a slot's piece on this wearer's body ("" for none).
  std::string PieceName(bodyItem slot, int32_t index) const;

 private:
  bool Melee() const;
  engine::Transform* MeshHolder() const;
  void BindPair(engine::Transform* body_old, engine::Transform* item_new);
};

}  // namespace Korvel
