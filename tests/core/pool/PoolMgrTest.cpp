/*
 * Checks the object pools kept by PoolMgr, both directly and through the FunctionMerge facade.
 * Spawn takes the oldest object from a pool's idle queue, or makes a new one from the template,
 * and enters it in the pool's handed-out list. Despawn moves it back to the queue, deactivated and
 * under the pool's transform. Delayed returns and the trim of idle objects run with game time,
 * which the tests advance by frames.
 */
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/pool/PoolMgr.h"
#include "tests/core/BundleTest.h"

using namespace Korvel;
using engine::Vector3;

namespace {

class PoolMgrTest : public korvel::test::BundleTest {
 protected:
  // The templates must be written before the assets start, and the assets must run before the pool
  // is initialised.
  PoolMgrTest() {
    Template("Coin", R"({"name": "Coin", "children": [{"name": "Shine"}]})");
    Template("Soldier", R"({"name": "Soldier"})");
    StartAssets();
    PoolMgr::Ins()->Init();
  }
  PoolMgr* Pool() { return PoolMgr::Ins(); }
  // at() throws for a name that has no pool, so a test must have spawned that name successfully
  // first.
  PoolMgr::PoolItem& Item(const std::string& name) { return Pool()->poolItemDic.at(name); }
  // Nothing is returned in between, so the objects are all different when the pool starts empty,
  // and they are listed in the order handed out.
  std::vector<engine::GameObject*> SpawnMany(const std::string& name, int n) {
    std::vector<engine::GameObject*> out;
    for (int i = 0; i < n; ++i) out.push_back(Pool()->Spawn(name));
    return out;
  }
};

TEST_F(PoolMgrTest, AReturnedObjectIsHandedOutAgainAtItsNewPlace) {
  engine::GameObject* coin = FunctionMerge::Spawn("Coin", Vector3{1, 2, 3});
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->transform()->parent(), Pool()->transform());
  EXPECT_EQ(coin->transform()->position(), (Vector3{1, 2, 3}));
  auto* parent = engine::GameObject::Create("Room");
  parent->transform()->setPosition({10, 0, 0});
  coin->transform()->SetParent(parent->transform());

  EXPECT_EQ(FunctionMerge::Despawn(coin->transform()), nullptr);
  EXPECT_FALSE(coin->activeSelf());
  EXPECT_EQ(coin->transform()->parent(), Pool()->transform());  // back under the pool
  EXPECT_EQ(Item("Coin").dispawnedQue.size(), 1u);

  engine::GameObject* again = Pool()->Spawn("Coin", parent->transform(), {4, 5, 6});
  EXPECT_EQ(again, coin);
  EXPECT_TRUE(again->activeSelf());
  EXPECT_EQ(again->transform()->parent(), parent->transform());
  // {4, 5, 6} is a world position: under a parent at x = 10 the local x is -6.
  EXPECT_EQ(again->transform()->position(), (Vector3{4, 5, 6}));
  EXPECT_TRUE(Item("Coin").dispawnedQue.empty());
  EXPECT_EQ(Item("Coin").spwanedList.size(), 1u);

  // A second return of the same object finds it in no handed-out list.
  Pool()->Despawn(again->transform());
  // Clearing the log here limits the check below to the second return, which is ignored without a
  // message.
  log_.Clear();
  Pool()->Despawn(again->transform());
  EXPECT_EQ(Item("Coin").dispawnedQue.size(), 1u);
  EXPECT_TRUE(log_.entries().empty());
}

TEST_F(PoolMgrTest, TheTrimDestroysTheOlderHalfOfLargeIdleQueues) {
  auto coins = SpawnMany("Coin", 7);
  auto soldiers = SpawnMany("Soldier", 5);
  for (auto* g : coins) Pool()->Despawn(g->transform());
  for (int i = 0; i < 4; ++i) Pool()->Despawn(soldiers[i]->transform());
  // A Ref turns false once its object is destroyed, whereas the raw pointers in coins would dangle
  // after the trim.
  std::vector<engine::Ref<engine::GameObject>> coinRefs(coins.begin(), coins.end());
  engine::Ref<engine::GameObject> handedOut(soldiers[4]);

  // The trim runs every 120 s of game time, first after 120 s.
  Frames(599, 0.2f);
  EXPECT_EQ(Item("Coin").dispawnedQue.size(), 7u);
  // 599 frames of 0.2 s make 119.8 s; this one reaches 120 s.
  Frames(1, 0.2f);
  EXPECT_EQ(Item("Coin").dispawnedQue.size(), 4u);  // 7 idle: the 3 oldest go
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(coinRefs[i]) << i;
  for (int i = 3; i < 7; ++i) EXPECT_TRUE(coinRefs[i]) << i;
  EXPECT_EQ(Item("Soldier").dispawnedQue.size(), 4u);  // 4 idle: all kept
  EXPECT_TRUE(handedOut);  // handed-out objects are never touched
  // Coins 0 to 2 are gone, so coin 3 heads the queue.
  EXPECT_EQ(Pool()->Spawn("Coin"), coins[3]);  // the oldest left is handed out first
}

TEST_F(PoolMgrTest, AMissingTemplateIsLoggedAtEveryRequest) {
  EXPECT_EQ(Pool()->Spawn("Ghost"), nullptr);
  EXPECT_EQ(FunctionMerge::Spawn("Ghost"), nullptr);
  EXPECT_EQ(log_.Count("找不到对应的资源：Ghost"), 2);
  // A failed request leaves no empty pool behind, so the next one searches for the template again.
  EXPECT_FALSE(Pool()->poolItemDic.contains("Ghost"));
}

TEST_F(PoolMgrTest, ReturnsByPoolNameAfterADelayAndAllAtOnce) {
  engine::GameObject* coin = Pool()->Spawn("Coin");
  engine::GameObject* soldier = Pool()->Spawn("Soldier");
  // A return by name looks in the named pool alone. The soldier was lent by another pool, so the
  // call is logged and the soldier stays active.
  Pool()->Despawn("Coin", soldier->transform());
  EXPECT_TRUE(log_.Contains("池子：Coin 里找不到物体：" + soldier->name()));
  EXPECT_TRUE(soldier->activeSelf());
  Pool()->Despawn("Wagon", soldier->transform());
  EXPECT_TRUE(log_.Contains("找不到该池子：Wagon"));
  Pool()->Despawn(nullptr);
  Pool()->Despawn("Coin", nullptr);
  EXPECT_EQ(log_.Count("删除的物体为空"), 2);
  // A null object is reported at the call itself, not when the delay ends.
  Pool()->Despawn(nullptr, 1.0f);
  EXPECT_TRUE(log_.Contains("延时删除的物体为空"));

  EXPECT_EQ(FunctionMerge::Despawn(coin->transform(), 1.0f), nullptr);
  EXPECT_EQ(coin->transform()->parent(), Pool()->transform());
  Frames(45, 0.02f);  // 0.9 s
  EXPECT_TRUE(coin->activeSelf());
  // Ten more frames bring the time to 1.1 s, past the delay of 1 s.
  Frames(10, 0.02f);
  EXPECT_FALSE(coin->activeSelf());

  // The coin just returned is lent again here, which empties the queue, so the next Spawn has to
  // make a second coin.
  Pool()->Spawn("Coin");
  engine::GameObject* doomed = Pool()->Spawn("Coin");
  engine::DestroyImmediate(doomed);  // behind the pool's back
  // The list still has an entry for the destroyed coin. It is dropped, not queued, which leaves
  // one idle coin from two lent.
  Pool()->DespawnAll();
  EXPECT_FALSE(soldier->activeSelf());
  EXPECT_TRUE(Item("Coin").spwanedList.empty());
  EXPECT_EQ(Item("Coin").dispawnedQue.size(), 1u);
  EXPECT_EQ(Item("Soldier").dispawnedQue.size(), 1u);
}

TEST_F(PoolMgrTest, EachObjectGoesBackToThePoolThatLentIt) {
  std::vector<engine::GameObject*> coins = SpawnMany("Coin", 3);
  std::vector<engine::GameObject*> soldiers = SpawnMany("Soldier", 2);
  // Out of order and across pools; the handed-out lists keep their order.
  Pool()->Despawn(soldiers[1]->transform());
  Pool()->Despawn(coins[1]->transform());
  EXPECT_EQ(Item("Coin").spwanedList.size(), 2u);
  // With coin 1 removed, coins 0 and 2 remain, so coin 2 has moved up to index 1.
  EXPECT_EQ(Item("Coin").spwanedList[1].get(), coins[2]->transform());
  EXPECT_EQ(Item("Soldier").dispawnedQue.back().get(), soldiers[1]->transform());
  // Returned by name, it is in no list for the plain return.
  Pool()->Despawn("Coin", coins[0]->transform());
  // This repeated return must not queue the coin twice: coins 1 and 0 are idle, which makes two.
  Pool()->Despawn(coins[0]->transform());
  EXPECT_EQ(Item("Coin").dispawnedQue.size(), 2u);
  // Lent again, from the idle queue or after a return of everything.
  engine::GameObject* reused = Pool()->Spawn("Coin");
  EXPECT_EQ(reused, coins[1]);
  Pool()->DespawnAll();
  engine::GameObject* soldier = Pool()->Spawn("Soldier");
  // DespawnAll has already returned this coin, so the call changes nothing and the queue stays at
  // three. The soldier was lent after that, so its own return does count.
  Pool()->Despawn(reused->transform());
  Pool()->Despawn(soldier->transform());
  EXPECT_FALSE(soldier->activeSelf());
  EXPECT_TRUE(Item("Soldier").spwanedList.empty());
  EXPECT_EQ(Item("Soldier").dispawnedQue.size(), 2u);
  EXPECT_EQ(Item("Coin").dispawnedQue.size(), 3u);
}

TEST_F(PoolMgrTest, FacadeFormsPlaceTheObjectAndReturnNone) {
  auto* room = engine::GameObject::Create("Room");
  // The offset and the scale of the room make world and local values differ, so the checks below
  // can tell which one a form sets.
  room->transform()->setPosition({100, 0, 0});
  room->transform()->setLocalScale({2, 2, 2});

  engine::GameObject* seen = nullptr;
  engine::GameObject* a = FunctionMerge::Spawn("Coin", [&](engine::GameObject* g) { seen = g; });
  // The callback receives the same object that the call returns.
  EXPECT_EQ(seen, a);
  EXPECT_EQ(a->transform()->parent(), Pool()->transform());
  EXPECT_EQ(a->transform()->position(), Vector3::zero());
  EXPECT_EQ(a->transform()->localScale(), Vector3::one());

  engine::GameObject* b = FunctionMerge::Spawn("Coin", room->transform());
  EXPECT_EQ(b->transform()->parent(), room->transform());
  EXPECT_EQ(b->transform()->localPosition(), Vector3::zero());
  EXPECT_EQ(b->transform()->localScale(), Vector3::one());

  engine::GameObject* c = FunctionMerge::Spawn("Coin", room->transform(), Vector3{1, 0, 0}, Vector3{3, 3, 3}, nullptr);
  // In this argument order the vector after the parent is a local position.
  EXPECT_EQ(c->transform()->localPosition(), (Vector3{1, 0, 0}));
  EXPECT_EQ(c->transform()->localScale(), (Vector3{3, 3, 3}));

  engine::GameObject* d = FunctionMerge::Spawn("Coin", Vector3{5, 0, 0}, room->transform(), nullptr);
  // With the position before the parent it is a world position, so the room's offset of 100 does
  // not shift it.
  EXPECT_EQ(d->transform()->position(), (Vector3{5, 0, 0}));
  EXPECT_EQ(d->transform()->localScale(), Vector3::one());

  EXPECT_EQ(FunctionMerge::Despawn(b), nullptr);
  EXPECT_FALSE(b->activeSelf());
  EXPECT_EQ(b->transform()->parent(), Pool()->transform());
  // The cast picks the GameObject overload, as a bare nullptr would fit the transform overload
  // too.
  EXPECT_EQ(FunctionMerge::Despawn(static_cast<engine::GameObject*>(nullptr)), nullptr);
}

TEST_F(PoolMgrTest, AnOvertakenDelayedReturnLeavesTheObjectsNewLifeAlone) {
  engine::GameObject* coin = Pool()->Spawn("Coin");
  // This delay would end after 1 s, but the coin is returned and lent again after 0.2 s. The pool
  // must therefore tie a delay to one lending and not just to the object.
  Pool()->Despawn(coin->transform(), 1.0f);
  Frames(10, 0.02f);
  Pool()->Despawn(coin->transform());  // returned early by other code
  EXPECT_EQ(Pool()->Spawn("Coin"), coin);  // and handed out again
  // 0.2 s and another 1 s make 1.2 s, so the old delay has run out by now.
  Frames(50, 0.02f);  // past the first delay
  EXPECT_TRUE(coin->activeSelf()) << "the delay of its earlier life does nothing";
  EXPECT_EQ(Item("Coin").spwanedList.size(), 1u);

  // A delay asked for in the new life still returns it.
  Pool()->Despawn(coin->transform(), 0.5f);
  // 0.6 s is past the new delay of 0.5 s.
  Frames(30, 0.02f);
  EXPECT_FALSE(coin->activeSelf());
  EXPECT_EQ(Item("Coin").dispawnedQue.size(), 1u);
}

}  // namespace
