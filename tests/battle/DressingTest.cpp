// Bodies dressed by gear slot: the default pieces, the pooled pieces per
// slot and their meshes bound to the body's own bones by name.
#include "game/battle/BodyPartsCol.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/pool/PoolMgr.h"
#include "game/shop/ctrl/AIEngine.h"
#include "tests/shop/support/ShopTest.h"

using namespace Korvel;

namespace {

class DressingTest : public korvel::test::ShopTest {
 protected:
  DressingTest() {
    // The reference body: sword 0 and 2 of the catalogue, skinned to bones "hand" and "spine".
    auto* reference = engine::GameObject::Create("SoldierModel");
    auto* refBones = engine::GameObject::Create("Bip001", reference->transform());
    auto* hand = engine::GameObject::Create("hand", refBones->transform());
    auto* spine = engine::GameObject::Create("spine", refBones->transform());
    auto* refBody = reference->AddComponent<BodyPartsCol>();
    for (int i = 0; i < 3; ++i) {
      auto* piece = engine::GameObject::Create("sword" + std::to_string(i), reference->transform());
      auto* mesh = piece->AddComponent<engine::SkinnedMeshRenderer>();
      mesh->bones = {hand->transform(), spine->transform()};
      if (i == 1) mesh->bones.push_back(engine::GameObject::Create("tail", refBones->transform())->transform());
      refBody->sword_obj.push_back(piece);
    }
    AIEngine::Ins()->bodyPartsCol1 = refBody;
    for (int i = 0; i < 3; ++i)
      Pooled("warrior1_sword_" + std::to_string(i),
             R"({"name":"sword","components":[{"type":"SkinnedMeshRenderer"}]})");
    for (int i = 0; i < 3; ++i) Pooled("warrior1_barde_" + std::to_string(i), R"({"name":"barde"})");
  }

  // A melee customer on a body with a skeleton, the clothes and five default pieces.
  BodyPartsCol* Body() {
    AiMove_Warrior* ai = MakeCustomer(true);
    engine::Transform* model = ai->m_modelTrans.get();
    auto* bones = engine::GameObject::Create("Bip001", model);
    engine::GameObject::Create("hand", bones->transform());
    engine::GameObject::Create("spine", bones->transform());
    auto* holder = engine::GameObject::Create("body", model);
    auto* body = model->GetComponent<BodyPartsCol>();
    body->clothesInit_obj = engine::GameObject::Create("clothes", holder->transform());
    for (int i = 0; i < 5; ++i)
      body->BodyInit.push_back(engine::GameObject::Create("default" + std::to_string(i), holder->transform()));
    holder->transform()->GetChild(1)->gameObject()->AddComponent<engine::SkinnedMeshRenderer>();
    body->Init(ai);
    return body;
  }
  static std::vector<bool> Shown(const BodyPartsCol* body) {
    std::vector<bool> shown;
    for (const auto& g : body->BodyInit) shown.push_back(g->activeSelf());
    return shown;
  }
};

TEST_F(DressingTest, ANewBodyAndItsArmour) {
  BodyPartsCol* body = Body();
  EXPECT_EQ(Shown(body), (std::vector<bool>{true, false, true, false, true}));
  EXPECT_TRUE(body->clothesInit_obj->activeSelf());
  EXPECT_EQ(body->bodyItemIndex, (std::array<int32_t, 4>{-1, -1, -1, -1}));
  EXPECT_EQ(body->curBodyAllMater.size(), 1u);
  EXPECT_EQ(body->curBodyAllMater[0]->material->GetFloat("_A"), 1);

  struct Case {
    int32_t index;
    std::vector<bool> shown;
  };
  const Case cases[] = {
      {0, {true, true, false, false, true}},
      {1, {true, false, false, true, true}},
      {2, {true, false, false, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    body->SetBodyItem(bodyItem::barde, c.index);
    EXPECT_EQ(Shown(body), c.shown);
    EXPECT_FALSE(body->clothesInit_obj->activeSelf());
  }
}

TEST_F(DressingTest, AHelmetOfIndexOneHidesTheBareHead) {
  BodyPartsCol* body = Body();
  body->SetBodyItem(bodyItem::armet, 0);
  EXPECT_TRUE(body->BodyInit[0]->activeSelf());
  body->SetBodyItem(bodyItem::armet, 1);
  EXPECT_FALSE(body->BodyInit[0]->activeSelf());
}

TEST_F(DressingTest, ASwordReplacesTheOldOneAndTakesTheBodysBones) {
  BodyPartsCol* body = Body();
  body->SetBodyItem(bodyItem::sword, 0);
  engine::Ref<engine::Transform> first = body->bodyItem_pool[3];
  body->SetBodyItem(bodyItem::sword, 2);
  EXPECT_EQ(body->bodyItemIndex[3], 2);
  EXPECT_FALSE(first->gameObject()->activeSelf());  // back in the pool
  int worn = 0;
  for (engine::Transform* child : body->clothesInit_obj->transform()->parent()->children())
    if (child->gameObject()->name().rfind("sword", 0) == 0 && child->gameObject()->activeSelf()) ++worn;
  EXPECT_EQ(worn, 1);
  auto* mesh = body->bodyItem_pool[3]->GetComponent<engine::SkinnedMeshRenderer>();
  ASSERT_EQ(mesh->bones.size(), 2u);
  EXPECT_EQ(mesh->bones[0].get(), body->Bone_Arr.at("hand").get());
  EXPECT_EQ(mesh->rootBone.get(), body->Bone_Arr.at("hand").get());
  EXPECT_TRUE(mesh->bones[0]->IsChildOf(body->transform()));
  EXPECT_EQ(body->curBodyAllMater.size(), 2u);  // the body's own mesh and the new sword's
}

TEST_F(DressingTest, AMissingBoneKeepsThePiecesOwnBinding) {
  BodyPartsCol* body = Body();
  body->SetBodyItem(bodyItem::sword, 1);
  EXPECT_TRUE(log_.Contains("Bone not found: tail"));
  EXPECT_TRUE(body->bodyItem_pool[3]->GetComponent<engine::SkinnedMeshRenderer>()->bones.empty());
}

}  // namespace

namespace {

TEST_F(DressingTest, ARangedBodyShowsItsDefaultsAndSwitchesArmourLooksAndDropsLeftovers) {
  AiMove_Warrior* ai = MakeCustomer(false);
  engine::Transform* model = ai->m_modelTrans.get();
  engine::GameObject::Create("Bip001", model);
  auto* holder = engine::GameObject::Create("body", model);
  auto* body = model->GetComponent<BodyPartsCol>();
  body->clothesInit_obj = engine::GameObject::Create("clothes", holder->transform());
  for (int i = 0; i < 5; ++i)
    body->BodyInit2.push_back(engine::GameObject::Create("default" + std::to_string(i), holder->transform()));
  // Two pieces of an earlier wearer beyond the six children of the holder.
  engine::GameObject::Create("left1", holder->transform());
  engine::GameObject::Create("left2", holder->transform());
  body->Init(ai);
  EXPECT_EQ(holder->transform()->childCount(), 6);
  auto shown = [body] {
    std::vector<bool> on;
    for (const auto& g : body->BodyInit2) on.push_back(g->activeSelf());
    return on;
  };
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, true, true}));
  struct Case {
    int32_t index;
    std::vector<bool> shown;
  };
  // Armour hides entries 1 to 3, then shows entry 1 for index 0 or 1 and entry 2 for 2 or 3.
  for (const Case& c : {Case{1, {true, true, false, false, true}}, Case{3, {true, false, true, false, true}},
                        Case{4, {true, false, false, false, true}}}) {
    SCOPED_TRACE(c.index);
    body->SetBodyItem(bodyItem::barde, c.index);
    EXPECT_EQ(shown(), c.shown);
  }
}

// A body handed back to the pool still wearing its pieces (the archer made
// again in the second room): on its next wearer those pieces go back to
// their own pools, so they are reused instead of piling up, shown, under the
// pool's object.
TEST_F(DressingTest, LeftoversOfAnEarlierWearerGoBackToTheirPools) {
  Pooled("warrior2_sword_0", R"({"name":"sword"})");
  AiMove_Warrior* ai = MakeCustomer(false);
  engine::Transform* model = ai->m_modelTrans.get();
  engine::GameObject::Create("Bip001", model);
  auto* holder = engine::GameObject::Create("body", model);
  auto* body = model->GetComponent<BodyPartsCol>();
  for (int i = 0; i < 6; ++i) engine::GameObject::Create("default" + std::to_string(i), holder->transform());
  engine::GameObject* worn = FunctionMerge::Spawn("warrior2_sword_0");
  ASSERT_NE(worn, nullptr);
  worn->transform()->SetParent(holder->transform(), false);

  body->Init(ai);
  EXPECT_EQ(holder->transform()->childCount(), 6);
  EXPECT_EQ(worn->transform()->parent(), PoolMgr::Ins()->transform());
  EXPECT_FALSE(worn->activeSelf());
  EXPECT_EQ(FunctionMerge::Spawn("warrior2_sword_0"), worn);
}

}  // namespace
