// The guidance to a main task's place: the pointer, the camera's glide and
// the home screen's hand once the camera has arrived.
#include <gtest/gtest.h>

#include <string>

#include "engine/camera/Camera.h"
#include "engine/camera/TouchCameraController.h"
#include "game/battle/BattleSystem.h"
#include "game/battle/MapCombat.h"
#include "game/core/pool/PoolMgr.h"
#include "game/shop/QuestManage.h"
#include "game/shop/camera/CameraExcursion.h"
#include "game/shop/effects/EffectSystemMgr.h"
#include "game/shop/storage/Warehouse.h"
#include "tests/shop/support/ShopTest.h"

using namespace Korvel;
using engine::Vector3;

namespace {

// One main task and what guidance to it must do; pointer is compared only when pointerPlaced is
// true, so rows without a known place leave it empty.
struct Guide {
  const char* name;
  int type;
  const char* objID;
  bool pointerPlaced;
  Vector3 pointer;  // where the pointer stands when placed
  bool glides;      // the camera moves and then the hand shows
};

// The order matters: a row's position here becomes Sorting - 1 in the sheet and also the index
// passed to ToComplete, so an inserted row moves both together.
const Guide kGuides[] = {
    {"room level of room 2", 2, "[2]", true, {10, 0, 5}, true},
    {"clerks of room 1", 21, "[1]", true, {0, 0, 5}, true},
    {"clerk level: the work area", 6, "[1,2]", true, {0, 0, -5}, true},
    {"room 9 has no anchor", 1, "[9]", false, {}, false},
    {"customer flow", 9, "[0]", true, {8.3f, 16.7f, 82.4f}, true},
    {"monsters: the mob place", 10, "[0]", true, {-6, 0, 30}, true},
    {"boss: the boss place", 11, "[0]", true, {-9, 0, 34}, true},
    {"craftsman house 3", 20, "[3]", true, {75.3f, 0.0012f, -46.9f}, true},
    {"craftsman house 5 has no site", 19, "[5]", false, {}, true},
    {"recruitment points nowhere", 12, "[0]", false, {}, false},
};

class QuestGuidanceTest : public korvel::test::ShopTest {
 protected:
  QuestGuidanceTest() {
    // The high NoOperation keeps idle mode from starting while the cases run their 40 frames each.
    WriteSheet("AppConst", R"({"NoOperation":100000})");
    std::string rows;
    int sorting = 0;
    for (const Guide& g : kGuides)
      rows += std::string(rows.empty() ? "" : ",") + R"({"TaskPhaseId":1,"Sorting":)" + std::to_string(++sorting) +
              R"(,"Type":)" + std::to_string(g.type) + R"(,"objID":)" + g.objID + R"(,"objNum":[1]})";
    WriteSheet("Quest", "[" + rows + "]");
    Save();
    Pooled("ToComplete", R"({"name":"ToComplete"})");
    // The rig looking down at the ground's origin, and the chapter's anchors.
    rig_ = engine::GameObject::Create("CameraRig");
    rig_->setTag("MainCamera");
    // From height 20 at a pitch of 45 degrees the view meets the ground 20 units ahead, at z = 0.
    rig_->transform()->setPosition({0, 20, -20});
    rig_->transform()->setLocalEulerAngles({45, 0, 0});
    rig_->AddComponent<engine::Camera>()->orthographic = true;
    rig_->AddComponent<engine::TouchCameraController>();
    rig_->AddComponent<CameraExcursion>();
    // Task ids count from 1 and these lists from 0: room 2 takes look1 at (10, 0, 5), while room 9
    // lies past both entries.
    Loadable("SceneModelEffertPos_1", R"({"name":"Anchors","components":[{"type":"SceneEffertAnchor",
      "LookShopRoomPos":["look0","look1"],"LookShopRoomworkingArea":["work0","work1"]}],"children":[
      {"name":"look0","position":[0,0,5]},{"name":"look1","position":[10,0,5]},
      {"name":"work0","position":[0,0,-5]},{"name":"work1","position":[10,0,-5]}]})");
    EffectSystemMgr::Ins()->OnInit();
    // Three craftsman houses, each with its locked site's anchor.
    engine::GameObject* houses = engine::GameObject::Create("WarehouseMgr");
    for (int i = 0; i < 3; ++i) {
      engine::GameObject* house = engine::GameObject::Create("Warehouse", houses->transform());
      engine::GameObject* waitopen = engine::GameObject::Create("waitopen", house->transform());
      // The x coordinate tells the houses apart: task id 3 means i = 2, so its site stands at (2,
      // 1, 1).
      waitopen->transform()->setPosition({float(i), 1, 1});
      house->AddComponent<Warehouse>()->warehousePath = house->AddComponent<WarehousePath>();
    }
    // OnInit runs only after all three houses and their sites exist.
    houses->AddComponent<WarehouseMgr>()->OnInit();
    // The current combat point: its room position's mob and boss anchors.
    engine::GameObject* site = engine::GameObject::Create("MapCombat");
    engine::GameObject* roomPos = engine::GameObject::Create("RoomPos", site->transform());
    engine::GameObject::Create("Mobs", roomPos->transform())->transform()->setPosition({-6, 0, 30});
    engine::GameObject::Create("Boss", roomPos->transform())->transform()->setPosition({-9, 0, 34});
    MapCombat* point = site->AddComponent<MapCombat>();
    point->Init(0);
    point->OnInit();
    Frames(1);
  }
  engine::GameObject* rig_;
};

TEST_F(QuestGuidanceTest, ThePointerStandsAtTheTasksPlaceAndTheHandWaitsForTheCamera) {
  QuestManage& q = *QuestManage::Ins();
  q.OnInit();
  ASSERT_NE(q.taskSave, nullptr);
  q.taskSave->phase = 1;
  // A known place for the hand; if it is still set after the frames, no arrival has used it up.
  engine::GameObject* earlier = engine::GameObject::Create("EarlierPlace");
  int index = 0;
  for (const Guide& g : kGuides) {
    SCOPED_TRACE(g.name);
    // Each case starts from the same camera position, otherwise a glide of the case before would
    // count as movement in this one.
    rig_->transform()->setPosition({0, 20, -20});
    QuestManage::taskTipsHead = earlier->transform();
    q.ToComplete(index++);
    engine::Transform* pointer = nullptr;
    // Pooled copies may carry a suffix, so the name is matched by its prefix; inactive ones are
    // pointers put away by earlier cases.
    for (engine::Transform* t : PoolMgr::Ins()->transform()->children())
      if (t->gameObject()->name().rfind("ToComplete", 0) == 0 && t->gameObject()->activeSelf()) pointer = t;
    ASSERT_NE(pointer, nullptr);
    // The pointer's tilt is the same for every row, also where it gets no place.
    const Vector3 e = pointer->eulerAngles();
    EXPECT_NEAR(e.x, 40, 1e-2f);
    EXPECT_NEAR(e.y, 136, 1e-2f);
    if (g.pointerPlaced) {
      EXPECT_NEAR((pointer->position() - g.pointer).magnitude(), 0, 1e-3f);
    }
    if (g.type == 20) {
      ASSERT_TRUE(QuestManage::taskTipsHead);
      EXPECT_EQ(QuestManage::taskTipsHead->position(), (Vector3{2, 1, 1})) << "the third house's locked site";
    }
    // House 5 of three leaves the hand without a place before any frame has run, so the check
    // after the frames holds for this row either way.
    if (g.type == 19) EXPECT_FALSE(QuestManage::taskTipsHead) << "no fifth house";
    Frames(40);  // every glide ends within 0.5 s
    if (g.glides) {
      // A row without a known pointer place, such as house 5, is left out here, because the table
      // gives no target to expect movement towards.
      if (g.pointerPlaced) EXPECT_NE(rig_->transform()->position(), (Vector3{0, 20, -20})) << "the camera went there";
      EXPECT_FALSE(QuestManage::taskTipsHead) << "the hand was shown on arrival";
    } else {
      EXPECT_EQ(rig_->transform()->position(), (Vector3{0, 20, -20}));
      EXPECT_EQ(QuestManage::taskTipsHead.get(), earlier->transform()) << "no arrival, no hand";
    }
    // Put away so that the next search finds only the pointer shown by its own ToComplete call.
    pointer->gameObject()->SetActive(false);
  }
}

}  // namespace
