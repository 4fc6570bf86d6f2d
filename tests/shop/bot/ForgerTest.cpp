// Forgers on the packed chapter-1 town: paying wood, the success roll and the
// retry after a failure, a forging paid before a restart, the shelf slots
// two forgers carry to, a forge-time upgrade during a forging, the strikes
// of the forging clips with each room's sound, and events added to a clip.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

#include "game/save/records/ShopRoomSave.h"
#include "game/shop/bot/AIWaiter_Forger.h"
#include "game/shop/bot/ForgeUI.h"
#include "game/shop/effects/WordUIMgr.h"
#include "tests/shop/rooms/RoomTest.h"
#include "tests/support/EffectSounds.h"

namespace korvel::test {
namespace {

using namespace Korvel;

constexpr int kCost = 3;

class ForgerTest : public RoomTest {
 protected:
  // Every stage costs kCost logs and succeeds at `rate` percent.
  void Stages(float rate) {
    PatchSheet("StageUp", "{\"CurrentMaterialCost\": " + std::to_string(kCost) +
                              ", \"CraftingSuccessRate\": " + std::to_string(rate) + "}");
  }
  // Room 1 at goods level lv with a 2 s forge time, `wood` logs and n forgers.
  void Town(int wood, int forgers = 1, int lv = 1) {
    NewGame(1);
    ShopRoomSave& r = Record(1);
    Ready(r, wood, forgers, lv);
    Prepare(r);
    BuildTown();
    ASSERT_EQ(static_cast<int>(Room(0)->ForgeList.size()), forgers);
  }
  // A room at goods level lv with n forgers, a forge time and `wood` logs.
  static void Ready(ShopRoomSave& r, int wood, int forgers = 1, int lv = 1, float forgeTime = 2) {
    r.weap_lv = lv;
    r.forgeLv = forgers;
    r.curforgeTime = forgeTime;
    r.maxVolume_wood = 100000;
    r.volume_wood = wood;
  }
  std::function<void(ShopRoomSave&)> Prepare = [](ShopRoomSave&) {};
  AIWaiter_Forger* Forger(int n = 0) { return Room(0)->ForgeList[static_cast<size_t>(n)].get(); }
  int Wood() { return Room(0)->volume_wood(); }
  // Ends the forging under way on the next frame.
  void FinishNow(AIWaiter_Forger* f) {
    f->forgingCD = f->forgingCD_max();
    Frames(1);
  }
  // Every shelf slot but the first `free` holds goods.
  void FillShelves(int free) {
    for (int k = free; k < Area_Store::goodsShelfMaxNum; ++k)
      Room(0)->goodsShelfState[static_cast<size_t>(k)] = GoodsShelfState::idle;
  }
};

TEST_F(ForgerTest, AForgingStartsOnlyWhenTheStockCoversTheCostAndTakesExactlyTheCost) {
  struct Case {
    int wood;
    bool forging;
    int left;
  } const cases[] = {{kCost - 1, false, kCost - 1}, {kCost, true, 0}, {kCost + 4, true, 4}, {0, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wood);
    FreshTown();
    Stages(100);
    Town(c.wood);
    AIWaiter_Forger* f = Forger();
    EXPECT_EQ(f->workerState == WorkerState::Forging, c.forging);
    EXPECT_EQ(Wood(), c.left);
    EXPECT_EQ(Record(1).forging[0], c.forging) << "the bed's paid flag";
    ASSERT_TRUE(f->forgeUI) << "the counter is loaded";
    EXPECT_EQ(f->forgeUI->forgeText->text, "0");
  }
}

TEST_F(ForgerTest, AFailureLowersTheLevelToAtLeastOneAndRetriesAfterASecondPayingAgain) {
  struct Case {
    int lv, retryLv;
  } const cases[] = {{1, 1}, {2, 1}, {3, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lv);
    FreshTown();
    Stages(-1);  // below every draw
    Town(10 * kCost, 1, c.lv);
    AIWaiter_Forger* f = Forger();
    ASSERT_EQ(f->workerState, WorkerState::Forging);
    ASSERT_EQ(Wood(), 9 * kCost);
    FinishNow(f);
    EXPECT_EQ(f->workerState, WorkerState::faill);
    EXPECT_EQ(f->CurSwordLv, c.retryLv);
    EXPECT_FALSE(Record(1).forging[0]);
    EXPECT_EQ(f->curMakeNum, 0) << "a failure makes nothing";
    Frames(55);
    EXPECT_EQ(f->workerState, WorkerState::faill) << "the retry waits a second";
    ASSERT_TRUE(RunUntil([f] { return f->workerState == WorkerState::Forging; }, 0.2f));
    EXPECT_EQ(f->CurSwordLv, c.retryLv);
    EXPECT_EQ(Wood(), 8 * kCost) << "the retry pays again";
  }
}

TEST_F(ForgerTest, ARateOf99OrMoreNeverFailsWhileLowerRatesDo) {
  struct Case {
    float rate;
    bool failures;
  } const cases[] = {{99, false}, {100, false}, {50, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate);
    FreshTown();
    Stages(c.rate);
    Town(1000 * kCost);
    FillShelves(0);  // a success waits at the bed
    AIWaiter_Forger* f = Forger();
    int failed = 0, made = 0;
    for (int round = 0; round < 150; ++round) {
      ASSERT_EQ(f->workerState, WorkerState::Forging) << round;
      FinishNow(f);
      if (f->workerState == WorkerState::faill) {
        ++failed;
        ASSERT_TRUE(RunUntil([f] { return f->workerState == WorkerState::Forging; }, 1.2f));
      } else {
        ASSERT_EQ(f->workerState, WorkerState::idle);
        ASSERT_EQ(f->curMakeNum, 1);
        ++made;
        f->curMakeNum = 0;
        f->BeginForging(-1);
      }
    }
    EXPECT_EQ(failed > 0, c.failures) << failed;
    EXPECT_GT(made, 0);
  }
}

TEST_F(ForgerTest, AForgingPaidBeforeARestartIsNotPaidAgain) {
  struct Case {
    const char* what;
    int flags;  // length of the save's flag array
    bool paidBefore;
    int left;
    int logs;
  } const cases[] = {
      {"flagged: no payment", 6, true, 2 * kCost, 0},
      {"not flagged: pays", 6, false, kCost, 0},
      {"a save without this bed's flag pays and logs", 0, false, kCost, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreshTown();
    Stages(100);
    Prepare = [&c](ShopRoomSave& r) {
      r.forging = NetArray<bool>(static_cast<size_t>(c.flags));
      if (c.flags > 0) r.forging[0] = c.paidBefore;
    };
    log_.Clear();
    Town(2 * kCost);
    AIWaiter_Forger* f = Forger();
    ASSERT_EQ(f->workerState, WorkerState::Forging);
    EXPECT_EQ(Wood(), c.left);
    EXPECT_EQ(log_.Count("锻造标记越界"), c.logs);
    // The first forging after a start takes only the rest of the forge time.
    EXPECT_GE(f->forgingCD, 0.5f * f->forgingCD_max());
    EXPECT_LE(f->forgingCD, f->forgingCD_max());
    ASSERT_TRUE(RunUntil([f] { return f->workerState != WorkerState::Forging; }, 1.1f));
    if (c.flags > 0) {
      EXPECT_FALSE(Record(1).forging[0]) << "the finished forging clears the flag";
    }
  }
}

TEST_F(ForgerTest, TwoForgersFinishingTogetherNeverCarryToTheSameSlot) {
  // A finished item waits at the bed until the room's next poll finds it a slot.
  struct Case {
    int free, carrying;
  } const cases[] = {{8, 2}, {1, 1}, {0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.free);
    FreshTown();
    Stages(100);
    Town(10 * kCost, 2);
    FillShelves(c.free);
    AIWaiter_Forger* a = Forger(0);
    AIWaiter_Forger* b = Forger(1);
    ASSERT_EQ(a->workerState, WorkerState::Forging);
    ASSERT_EQ(b->workerState, WorkerState::Forging);
    a->forgingCD = a->forgingCD_max();
    b->forgingCD = b->forgingCD_max();
    Frames(1);
    for (AIWaiter_Forger* f : {a, b}) {
      EXPECT_EQ(f->workerState, WorkerState::idle);
      EXPECT_EQ(f->curMakeNum, 1);
    }
    Frames(31);  // the room's poll starts the carries, one forger after the other
    std::set<int> slots;
    int carrying = 0;
    for (AIWaiter_Forger* f : {a, b}) {
      if (f->workerState != WorkerState::carry) {
        EXPECT_EQ(f->workerState, WorkerState::idle);
        EXPECT_EQ(f->curMakeNum, 1) << "the item waits at the bed";
        EXPECT_EQ(f->toShelfIndex, -1);
        continue;
      }
      ++carrying;
      ASSERT_GE(f->toShelfIndex, 0);
      slots.insert(f->toShelfIndex);
      EXPECT_EQ(Room(0)->goodsShelfState[static_cast<size_t>(f->toShelfIndex)], GoodsShelfState::transit);
    }
    EXPECT_EQ(carrying, c.carrying);
    EXPECT_EQ(static_cast<int>(slots.size()), carrying) << "distinct slots";
    // Each carried item reaches its slot, which then holds goods of the level forged.
    ASSERT_TRUE(RunUntil([a, b] { return a->workerState != WorkerState::carry && b->workerState != WorkerState::carry; },
                         30));
    for (int k : slots) {
      ASSERT_TRUE(Room(0)->curGoodsData[static_cast<size_t>(k)]) << k;
      EXPECT_EQ(Room(0)->curGoodsData[static_cast<size_t>(k)]->level, 1);
      EXPECT_EQ(Room(0)->goodsShelfState[static_cast<size_t>(k)], GoodsShelfState::idle);
      EXPECT_TRUE(Record(1).goodsShelfState[static_cast<size_t>(k)]);
      EXPECT_EQ(Record(1).goodsShelf_lv[static_cast<size_t>(k)], 1);
    }
  }
}

TEST_F(ForgerTest, AForgeTimeUpgradeMovesTheBarOnOnlyWhileForging) {
  Stages(100);
  Town(kCost, 2);
  AIWaiter_Forger* forging = Forger(0);
  AIWaiter_Forger* idle = Forger(1);
  ASSERT_EQ(forging->workerState, WorkerState::Forging);
  ASSERT_EQ(idle->workerState, WorkerState::idle) << "the stock paid for one forging";
  const float before = forging->forgingCD, idleBefore = idle->forgingCD;
  for (AIWaiter_Forger* f : {forging, idle}) f->UpForgeTime(0.25f);
  EXPECT_FLOAT_EQ(forging->forgingCD, before + 0.25f);
  EXPECT_FLOAT_EQ(idle->forgingCD, idleBefore);
}

TEST_F(ForgerTest, TheForgingClipsStrikeWithEachRoomsSoundOnlyWhileTheForgerIsSeen) {
  // All eight rooms forge (the first forgers of rooms 1, 2 and 7 add the
  // strikes to the shared clips); only one room's forger is seen at a time.
  struct Case {
    int id;
    int sound;  // the MusicEffType heard, -1 for none
    int strikes;
  } const cases[] = {
      {1, static_cast<int>(MusicEffType::M_strike), 2},       {2, static_cast<int>(MusicEffType::M_make_bow), 2},
      {3, static_cast<int>(MusicEffType::M_strike), 2},       {4, static_cast<int>(MusicEffType::M_make_leather), 2},
      {5, static_cast<int>(MusicEffType::M_strike), 2},       {6, static_cast<int>(MusicEffType::M_make_leather), 2},
      {7, -1, 0},                                             {8, static_cast<int>(MusicEffType::M_make_bow), 2},
  };
  const MusicEffType kinds[] = {MusicEffType::M_strike, MusicEffType::M_make_bow, MusicEffType::M_make_leather};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    FreshTown();
    Stages(100);
    NewGame(8);
    for (int id = 1; id <= 8; ++id) Ready(Record(id), 100, 1, 1, 1000);  // one forging outlasts the test
    log_.Clear();
    BuildTown();
    EXPECT_EQ(log_.Count("未指定动画片段"), 0);
    AIWaiter_Forger* seen = nullptr;
    for (int k = 0; k < 8; ++k) {
      ASSERT_EQ(Room(k)->ForgeList.size(), 1u) << k;
      AIWaiter_Forger* f = Room(k)->ForgeList[0].get();
      ASSERT_EQ(f->workerState, WorkerState::Forging) << k;
      engine::Renderer* shown = f->aiBase_Move->m_modelTrans->GetComponentInChildren<engine::Renderer>();
      ASSERT_NE(shown, nullptr) << k;
      shown->setEnabled(Room(k)->id == c.id);
      if (Room(k)->id == c.id) seen = f;
    }
    ASSERT_NE(seen, nullptr);
    engine::ParticleSystem* smoke = seen->roomEff();
    if (c.id == 7) {
      ASSERT_NE(smoke, nullptr);
      smoke->Stop();
    }
    HearEffectSounds();
    Frames(180);  // strikes at 0.8 s and 2.0 s of the 1.2 s clips, at 1.4 s of room 7's 1.8 s clip
    for (MusicEffType kind : kinds)
      EXPECT_EQ(TimesHeard(kind), static_cast<int>(kind) == c.sound ? c.strikes : 0) << static_cast<int>(kind);
    if (c.id == 7) EXPECT_TRUE(smoke->isPlaying()) << "room 7's strike plays the bed's smoke";
  }
}

TEST_F(ForgerTest, AnAddedEventLiesWithinItsClipOnceAndAMissingClipIsLogged) {
  Stages(100);
  Town(0);
  auto* mover = dynamic_cast<AiMove_Forger*>(Forger()->aiBase_Move.get());
  ASSERT_NE(mover, nullptr);
  auto* player = mover->m_modelTrans->GetComponent<engine::Animation>();
  ASSERT_NE(player, nullptr);
  ASSERT_TRUE(player->clips);
  engine::AnimationClip* lift = nullptr;
  for (engine::AnimationClip& clip : player->clips->clips)
    if (clip.name == "lift_up") lift = &clip;
  ASSERT_NE(lift, nullptr);
  // The clips are shared with every later test: put the clip back as it was.
  const std::vector<engine::AnimationEvent> kept = lift->events;
  struct Case {
    const char* clip;
    float time;
    float at;  // where the event lands
    size_t added;
    int missingLogs;
  } const cases[] = {
      {"lift_up", 0.2f, 0.2f, 1, 0},  {"lift_up", 0.2f, 0.2f, 0, 0},  // the same event again is not added twice
      {"lift_up", 9.0f, lift->length, 1, 0}, {"lift_up", -1.0f, 0.0f, 1, 0},
      {"NoSuchClip", 0.2f, 0.0f, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.clip) + " " + std::to_string(c.time));
    player->clip = "Idle";
    const size_t before = lift->events.size();
    log_.Clear();
    mover->AddAnimationEvent(c.clip, "TestMark", c.time);
    EXPECT_EQ(log_.Count("未指定动画片段"), c.missingLogs);
    EXPECT_EQ(log_.Count("成功添加事件到"), 1 - c.missingLogs);
    EXPECT_EQ(lift->events.size(), before + c.added);
    EXPECT_EQ(player->clip, c.missingLogs ? "Idle" : c.clip) << "the clip becomes the default one";
    if (c.missingLogs) continue;
    const auto marks = std::count_if(lift->events.begin(), lift->events.end(), [&c](const engine::AnimationEvent& e) {
      return e.functionName == "TestMark" && e.time == c.at;
    });
    EXPECT_EQ(marks, 1);
    EXPECT_TRUE(std::is_sorted(lift->events.begin(), lift->events.end(),
                               [](const engine::AnimationEvent& a, const engine::AnimationEvent& b) { return a.time < b.time; }));
  }
  lift->events = kept;
}

TEST_F(ForgerTest, RoomSevensForgeWorksWhileItsForgerForgesAndIdlesOnceTheItemIsDone) {
  struct Case {
    int freeSlots;
    WorkerState after;  // waiting at the bed, or carrying to a shelf
  } const cases[] = {{0, WorkerState::idle}, {8, WorkerState::carry}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.freeSlots);
    FreshTown();
    Stages(100);
    NewGame(7);
    Ready(Record(7), 100);
    log_.Clear();
    BuildTown();
    Area_Store* room = Room(6);
    ASSERT_EQ(room->id, 7);
    ASSERT_EQ(room->ForgeList.size(), 1u);
    AIWaiter_Forger* f = room->ForgeList[0].get();
    engine::SkeletonAnimation* forge = f->room7ForgeSpine();
    ASSERT_NE(forge, nullptr);
    auto playing = [forge] {
      auto e = forge->AnimationState().GetCurrent(0);
      return e ? e->animationName + (e->loop ? " looped" : "") : std::string("none");
    };
    ASSERT_EQ(f->workerState, WorkerState::Forging);
    EXPECT_EQ(playing(), "animation looped");
    for (int k = c.freeSlots; k < Area_Store::goodsShelfMaxNum; ++k)
      room->goodsShelfState[static_cast<size_t>(k)] = GoodsShelfState::idle;
    FinishNow(f);
    if (c.after == WorkerState::carry) Frames(31);  // the room's poll starts the carry
    EXPECT_EQ(f->workerState, c.after);
    EXPECT_EQ(playing(), "Idle looped");
    EXPECT_EQ(log_.Count("has no animation"), 0);
  }
}

TEST_F(ForgerTest, TheCounterStandsAtTheForgerAndTheCarriedItemHangsFromItsModelByRoom) {
  struct Case {
    int id;
    engine::Vector3 at;  // the carried item's place under the model
    float scale;
  } const cases[] = {{1, {0.79f, 1.29f, 0.94f}, 1}, {3, {0.02f, 0.426f, 1.08f}, 1.5f}, {7, {0.441f, 1.181f, 1.034f}, 1.3f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    FreshTown();
    Stages(100);
    NewGame(c.id);
    Ready(Record(c.id), 100);
    BuildTown();
    Area_Store* room = Room(c.id - 1);
    ASSERT_EQ(room->ForgeList.size(), 1u);
    AIWaiter_Forger* f = room->ForgeList[0].get();
    ASSERT_TRUE(f->forgeUI);
    engine::Transform* counter = f->forgeUI->transform();
    EXPECT_EQ(counter->parent(), WordUIMgr::Ins()->transform()) << "on the world-space canvas";
    EXPECT_LT(engine::Vector3::Distance(counter->position(), f->uiPos->position()), 1e-4f);
    EXPECT_LT(engine::Vector3::Distance(counter->localScale(), engine::Vector3::one()), 1e-6f);
    FinishNow(f);
    Frames(31);  // the room's poll starts the carry
    ASSERT_EQ(f->workerState, WorkerState::carry);
    ASSERT_TRUE(f->sword);
    engine::Transform* item = f->sword.get();
    EXPECT_EQ(item->parent(), f->aiBase_Move->m_modelTrans.get());
    EXPECT_LT(engine::Vector3::Distance(item->localPosition(), c.at), 1e-5f);
    EXPECT_LT(engine::Vector3::Distance(item->localScale(), engine::Vector3::one() * c.scale), 1e-5f);
    EXPECT_TRUE(item->gameObject()->activeSelf()) << "shown while carried";
  }
}

}  // namespace
}  // namespace korvel::test
