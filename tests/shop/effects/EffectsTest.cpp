// Sale popups and their gold, room upgrade celebrations, anchors, the
// world-UI root and the room money-sound counter.
#include <memory>
#include <string>
#include <vector>

#include "engine/fx/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/music/MusicMgr.h"
#include "game/core/pool/PoolMgr.h"
#include "game/save/records/ShopRoomSave.h"
#include "game/shop/effects/EffectPrefab.h"
#include "game/shop/effects/EffectSystemMgr.h"
#include "game/shop/effects/RoomMoneySound.h"
#include "game/shop/effects/SceneEffertAnchor.h"
#include "game/shop/effects/WordUIMgr.h"
#include "game/shop/camera/CameraExcursion.h"
#include "game/shop/effects/LookAt_Update.h"
#include "game/shop/storage/Warehouse.h"
#include "game/shop/bot/AIWaiter_Clerk.h"
#include "game/shop/bot/AIWaiter_Forger.h"
#include "game/shop/rooms/Area_Store_Mgr.h"
#include "game/shop/rooms/Area_Store_Path.h"
#include "game/battle/SuperSoiderUI.h"
#include "tests/shop/support/ShopTest.h"

using namespace Korvel;
using engine::Vector3;

namespace {

// Gives the effect tests a sound table, a room sheet, pooled prefabs, a customer and a clerk's
// head position. Results are read in two places: the log, where a played sound leaves its name,
// and the pool's lists of spawned objects.
class EffectsTest : public korvel::test::ShopTest {
 protected:
  EffectsTest() {
    WriteSheet("SoldierAtkConst", R"([{"AttackID":1}])");
    // No idle mode (which pauses the sounds) within a test.
    WriteSheet("AppConst", R"({"NoOperation":3600})");
    // Sound k of the table is "sound<k>".
    std::string sounds = "[";
    // File names count from 0 while EventID counts from 1, so the row with EventID 14 plays
    // "sound13". The tests look for the file name.
    for (int k = 0; k < 20; ++k) sounds += (k ? "," : "") + std::string(R"({"EventID":)") + std::to_string(k + 1) +
                                           R"(,"SoundFile":"sound)" + std::to_string(k) + R"(","Volume":1})";
    // Written before MusicMgr's Init below, so the table is in place by the time the sounds are
    // set up.
    WriteSheet("MusicFile", sounds + "]");
    // Room index 0 uses the row with ID 1 and room index 1 the row with ID 2. A level's position
    // in DecorModelLv picks the decor group one higher: level 30 in the first row is position 1
    // and means group 2.
    WriteSheet("StoreBasicInfo", R"([{"ID":1,"DecorModelLv":[10,30],"ShelfModelLv":[20]},
                                     {"ID":2,"DecorModelLv":[40],"ShelfModelLv":[30]}])");
    // The component's fields name children of the prefab. The particle system, the renderer and
    // the audio part share the child Fx, so switching off that renderer is what makes the audio
    // part count as off screen.
    Pooled("MoneyPool_Eff", R"({"name":"MoneyPool_Eff","components":[{"type":"EffectPrefab","money_Text":"Text",
      "Text_CGroup":"Text","effect":"Fx","playAudioRender":"Fx"}],
      "children":[{"name":"Text","components":[{"type":"Text"},{"type":"CanvasGroup"}]},
                  {"name":"Fx","components":[{"type":"ParticleSystem"},{"type":"SpriteRenderer"},
                                             {"type":"PlayAudioRender"}]}]})");
    // An empty object will do, since the tests look at how many are spawned and where.
    Pooled("jianzhao", R"({"name":"jianzhao"})");
    Save().gameSettingSave = Box<GameSetting>::Make(0);
    MusicMgr::Ins()->Init();
    customer = MakeCustomer();
    clerkHead = engine::GameObject::Create("ClerkHead")->transform();
    // Three different coordinates, so a popup with two axes swapped or left at the origin would
    // not match.
    clerkHead->setPosition({5, 3, 1});
  }
  // The whole message has to match, so "sound1" is not counted for "sound13". The count covers the
  // whole test so far and does not start again for each case.
  int Logged(const std::string& exact) const {
    int n = 0;
    for (const auto& e : log_.entries())
      if (e.message == exact) ++n;
    return n;
  }
  EffectPrefab* LastPopup() {
    auto& out = PoolMgr::Ins()->poolItemDic["MoneyPool_Eff"].spwanedList;
    // Takes the end of the list as the newest popup and gives null when none is out, which callers
    // check before using it.
    return out.empty() ? nullptr : out.back()->GetComponent<EffectPrefab>();
  }
  AiMove_Warrior* customer = nullptr;
  engine::Transform* clerkHead = nullptr;
};

// No frame runs between the sale and the reading of the gold, so the credit has to happen within
// the call itself. A boosted customer pays double, 120 becoming 240, while the text keeps the base
// price and adds the x2 mark.
TEST_F(EffectsTest, ASaleCreditsItsGoldBeforeThePopupShows) {
  struct Case {
    bool boosted;
    int price;
    int credited;
    std::string text;
  };
  const Case cases[] = {
      {true, 120, 240, "<color=#F4F831>+120 <size=80>x2</size></color>"},
      {false, 120, 120, "+120"},
  };
  for (const Case& c : cases) {
    customer->superSoider = c.boosted;
    // Read again for each case because the gold from the case before is still there; the
    // difference is what this sale added.
    const BigInt before = PlayerDataMgr::Ins()->GetGold(-1);
    EffectSystemMgr::Ins()->PlayShoppingGoldEff(customer, 4, clerkHead, c.price);
    EXPECT_EQ(PlayerDataMgr::Ins()->GetGold(-1) - before, c.credited);
    EffectPrefab* popup = LastPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->money_Text->text, c.text);
    // The popup hangs under the world-UI root and not under the clerk, although its position is
    // taken from the clerk's head.
    EXPECT_EQ(popup->transform()->parent(), WordUIMgr::Ins()->transform());
    EXPECT_EQ(popup->transform()->position(), (Vector3{5, 3, 1}));
    EXPECT_TRUE(popup->effect->isPlaying());
    PoolMgr::Ins()->Despawn(popup->transform());
  }
}

TEST_F(EffectsTest, APopupOfNothingStillSparklesAndChimes) {
  // A price of 0 empties the text and makes it transparent, but the particles and the sound still
  // run.
  EffectSystemMgr::Ins()->PlayShoppingGoldEff(customer, 0, clerkHead, 0);
  EffectPrefab* popup = LastPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->money_Text->text, "");
  EXPECT_EQ(popup->Text_CGroup->alpha, 0);
  EXPECT_TRUE(popup->effect->isPlaying());
  ASSERT_NE(popup->playAudioRender.get(), nullptr);
  EXPECT_TRUE(popup->playAudioRender->IsVisible());
  EXPECT_EQ(Logged("money"), 0);  // no clip ships here: playing logs its name
  // The sound comes with a delay: it has not played after 5 frames and has after 7, roughly a
  // tenth of a second at 60 frames a second.
  Frames(5);
  EXPECT_EQ(Logged("money"), 0);
  Frames(2);
  EXPECT_EQ(Logged("money"), 1);
  // Off screen nothing is heard.
  popup->playAudioRender->GetComponent<engine::Renderer>()->setEnabled(false);
  // Plays the same popup again with an amount and no customer. The text has to become visible
  // again, because the earlier call left its alpha at 0.
  popup->PlayEff(5, nullptr);
  EXPECT_EQ(popup->money_Text->text, "+5");
  EXPECT_EQ(popup->Text_CGroup->alpha, 1);
  // Ten frames are more than the delay seen above, so a count still at 1 means that the sound was
  // skipped and not merely late.
  Frames(10);
  EXPECT_EQ(Logged("money"), 1);
}

// None of the component's fields is set here. The first four calls pass as long as they get
// through without their parts; the callback form must still call back.
TEST_F(EffectsTest, APopupMissingItsPartsSkipsThem) {
  auto* bare = engine::GameObject::Create("Bare")->AddComponent<EffectPrefab>();
  bare->PlayEff(10, customer);
  bare->SetEffGoldText(10);
  bare->SetEffScale(2);
  bare->Stop();
  bool called = false;
  bare->PlayEff([&] { called = true; }, 0.5f);
  // Half a second is 30 frames. Checking at 29 and at 31 leaves a frame on each side for rounding
  // in the summed frame times.
  Frames(29);
  EXPECT_FALSE(called);
  Frames(2);
  EXPECT_TRUE(called);
}

// Adds an anchor set whose spots carry their own indices as coordinates, so a wrong room, group or
// spot shows up directly in the compared position. The set is just made loadable here; a test has
// to call OnInit to get it.
class UpgradeTest : public EffectsTest {
 protected:
  UpgradeTest() {
    // Two rooms, each with three decor groups of two spots at (room, group, spot).
    std::string rooms;
    for (int r = 0; r < 2; ++r) {
      std::string groups;
      for (int g = 0; g < 3; ++g)
        groups += std::string(g ? "," : "") + R"({"name":"g","children":[{"name":"s","position":[)" +
                  std::to_string(r) + "," + std::to_string(g) + R"(,0]},{"name":"s","position":[)" +
                  std::to_string(r) + "," + std::to_string(g) + R"(,1]}]})";
      // Rooms need different names because the component's ShopRoomList finds them by name. Groups
      // and spots share theirs, since they are told apart by their order.
      rooms += std::string(r ? "," : "") + R"({"name":"room)" + std::to_string(r) + R"(","children":[)" + groups + "]}";
    }
    // Clerk spots: two in room 0, one in room 1.
    Loadable("SceneModelEffertPos_1", R"({"name":"Anchors","position":[7,7,7],"components":[{"type":"SceneEffertAnchor",
      "ShopRoomList":["room0","room1"],"ShopWaiter":["waiters0","waiters1"],"LookDoorPos":"door"}],"children":[)" +
                                          rooms + R"(,{"name":"door"},
      {"name":"waiters0","children":[{"name":"w"},{"name":"w"}]},{"name":"waiters1","children":[{"name":"w"}]}]})");
  }
  size_t Decor() {
    size_t n = 0;
    // Skips entries that are gone or switched off, so this counts the decor now visible.
    // DecorPlaces below takes the list as it is, in order of spawning.
    for (auto& t : PoolMgr::Ins()->poolItemDic["jianzhao"].spwanedList)
      if (t && t->gameObject()->activeSelf()) ++n;
    return n;
  }
  std::vector<Vector3> DecorPlaces() {
    std::vector<Vector3> at;
    for (auto& t : PoolMgr::Ins()->poolItemDic["jianzhao"].spwanedList) at.push_back(t->position());
    return at;
  }
  static ShopRoomSave AtLevel(int level) {
    // Built with 1 whichever room is tested, so the room that celebrates comes from the index
    // passed beside the record.
    ShopRoomSave save(1);
    save.roomLevel = level;
    return save;
  }
};

TEST_F(UpgradeTest, TheAnchorSetLoadsOnceAtTheOrigin) {
  EffectSystemMgr* mgr = EffectSystemMgr::Ins();
  // Nothing is loaded until OnInit, which is why a test can leave that call out to see how the
  // manager does without a set.
  EXPECT_EQ(mgr->ModelEffPos(), nullptr);
  mgr->OnInit();
  SceneEffertAnchor* anchors = mgr->ModelEffPos();
  ASSERT_NE(anchors, nullptr);
  EXPECT_EQ(anchors->transform()->parent(), mgr->transform());
  // The prefab's own position is (7, 7, 7). If loading kept it, all the decor would appear away
  // from its room by that much.
  EXPECT_EQ(anchors->transform()->position(), (Vector3{0, 0, 0}));
  ASSERT_EQ(anchors->ShopRoomArr.size(), 2u);
  ASSERT_EQ(anchors->ShopRoomArr[1].size(), 3u);
  ASSERT_EQ(anchors->ShopRoomArr[1][2].size(), 2u);
  // Room 1, group 2, spot 1, matching the coordinates written by the fixture.
  EXPECT_EQ(anchors->ShopRoomArr[1][2][1]->position(), (Vector3{1, 2, 1}));
  EXPECT_EQ(anchors->LookDoorPos->name(), "door");
  // A second call must keep the loaded set. Another copy would show as a different pointer or a
  // second child.
  mgr->OnInit();
  EXPECT_EQ(mgr->ModelEffPos(), anchors);
  EXPECT_EQ(mgr->transform()->childCount(), 1);
}

TEST_F(UpgradeTest, EveryTenthLevelCelebratesWithItsDecorGroup) {
  EffectSystemMgr* mgr = EffectSystemMgr::Ins();
  mgr->OnInit();
  // Level 25: nothing at all.
  mgr->UpShopRoomEff(0, AtLevel(25));
  EXPECT_EQ(Logged("sound13"), 0);
  EXPECT_EQ(Decor(), 0u);
  // Level 10 is position 0 of the row's decor levels: group 1's spots.
  mgr->UpShopRoomEff(0, AtLevel(10));
  EXPECT_EQ(Logged("sound13"), 1);
  // Position 0 leads to group 1, whose spots have 1 as their middle coordinate. Group 0 is not
  // used for this level.
  EXPECT_EQ(DecorPlaces(), (std::vector<Vector3>{{0, 1, 0}, {0, 1, 1}}));
  // Level 20 and 40 are not among room 0's decor levels: the sound alone.
  mgr->UpShopRoomEff(0, AtLevel(20));
  // 40 is a decor level in the second row, so this also shows that room 0 does not read room 1's
  // levels.
  mgr->UpShopRoomEff(0, AtLevel(40));
  // One sound each for levels 10, 20 and 40; level 25 added none.
  EXPECT_EQ(Logged("sound13"), 3);
  EXPECT_EQ(Decor(), 2u);
  // Room 1 at level 40: position 0 again, its own group 1.
  mgr->UpShopRoomEff(1, AtLevel(40));
  EXPECT_EQ(Decor(), 4u);
  // The first two entries are room 0's from level 10. Room 1's follow, and index 3 is the second
  // spot of its group 1.
  EXPECT_EQ(DecorPlaces()[3], (Vector3{1, 1, 1}));
}

TEST_F(UpgradeTest, WithoutAnAnchorSetOnlyTheSoundPlays) {
  // This level would show decor if a set were loaded, so the empty result comes from the set being
  // absent.
  EffectSystemMgr::Ins()->UpShopRoomEff(0, AtLevel(30));  // position 1: group 2
  EXPECT_EQ(Logged("sound13"), 1);
  EXPECT_EQ(Decor(), 0u);
  // A room past the anchor set's rooms shows nothing either.
  EffectSystemMgr::Ins()->OnInit();
  // With the sheet emptied, room index 5 has neither a row of levels nor an entry in the two-room
  // anchor set.
  WriteSheet("StoreBasicInfo", "[]");
  EffectSystemMgr::Ins()->UpShopRoomEff(5, AtLevel(10));
  EXPECT_EQ(Decor(), 0u);
}

// Rooms 0 and 1 of the room set, each with three forge benches at (r, 0, j),
// its special-prop spot at (r, 9, 9), two forgers at (r, 1, k) and two
// clerks at (r, 2, k).
class RoomEffectsTest : public UpgradeTest {
 protected:
  // Builds the rooms by hand in place of a loaded scene. The lists are filled in index order, so
  // the last coordinate of a bench, forger or clerk is also its index in its list.
  RoomEffectsTest() {
    for (const char* name : {"UpForge", "UpGoods", "GoodsUp_Ui", "Hero_up"})
      Pooled(name, std::string(R"({"name":")") + name + R"("})");
    for (int r = 0; r < 2; ++r) {
      auto* room = engine::GameObject::Create("room", Area_Store_Mgr::Ins()->transform())->AddComponent<Area_Store>();
      auto* path = engine::GameObject::Create("path", room->transform())->AddComponent<Area_Store_Path>();
      room->_roomPath = path;
      for (int j = 0; j < 3; ++j) path->forge_Pos.push_back(At("bench", {float(r), 0, float(j)}));
      path->spectProbPos = At("prop", {float(r), 9, 9});
      for (int k = 0; k < 2; ++k) {
        room->ForgeList.emplace_back(At("forger", {float(r), 1, float(k)})->gameObject()->AddComponent<AIWaiter_Forger>());
        room->waiterList.emplace_back(At("clerk", {float(r), 2, float(k)})->gameObject()->AddComponent<AIWaiter_Clerk>());
      }
      // The order of adding gives the room index, so it has to agree with the first coordinate
      // used above.
      Area_Store_Mgr::Ins()->room.emplace_back(room);
    }
  }
  static engine::Transform* At(const std::string& name, Vector3 p) {
    engine::Transform* t = engine::GameObject::Create(name)->transform();
    t->setPosition(p);
    return t;
  }
  // Keeps the order of spawning, and the tests compare it as a whole: a missing, extra or
  // reordered effect fails.
  static std::vector<Vector3> Places(const std::string& name) {
    std::vector<Vector3> at;
    for (auto& t : PoolMgr::Ins()->poolItemDic[name].spwanedList) at.push_back(t->position());
    return at;
  }
  // Sets the staff numbers and leaves roomLevel alone; the shelf test fills that in itself.
  static ShopRoomSave Staffed(int forgeLv, int waiterNum) {
    ShopRoomSave save(1);
    save.forgeLv = forgeLv;
    save.waiterNum = waiterNum;
    return save;
  }
};

// The effects appear at the first benches, as many as there are forgers, and stop at the end of
// the bench list: forgeLv 5 with three benches gives three. The sound depends on the level being a
// multiple of 10 and not on any bench.
TEST_F(RoomEffectsTest, AShelfLevelCelebratesAtEachWorkingForge) {
  struct Case {
    const char* what;
    int room, level, forgeLv;
    std::vector<Vector3> forges;
  };
  const Case cases[] = {
      {"a shelf level with two forgers", 0, 20, 2, {{0, 0, 0}, {0, 0, 1}}},
      {"no forger yet: the sound alone", 0, 20, 0, {}},
      {"more forgers than benches: every bench once", 0, 20, 5, {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}},
      {"a decor level that is no shelf level", 0, 10, 2, {}},
      {"room 1 at its own shelf level", 1, 30, 1, {{1, 0, 0}}},
      {"a level that is no tenth", 0, 25, 2, {}},
  };
  EffectSystemMgr::Ins()->OnInit();
  int sounds = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Puts back the effects of the previous case, so that Places lists those of this one. The log
    // is not cleared, hence the running sound count.
    PoolMgr::Ins()->DespawnAll();
    ShopRoomSave save = Staffed(c.forgeLv, 1);
    save.roomLevel = c.level;
    EffectSystemMgr::Ins()->UpShopRoomEff(c.room, save);
    // The comparison adds 1 or 0: level 20 counts, level 25 leaves a remainder of 5 and does not.
    sounds += c.level % 10 == 0;
    EXPECT_EQ(Places("UpForge"), c.forges);
    EXPECT_EQ(Logged("sound13"), sounds);
  }
}

TEST_F(RoomEffectsTest, ANewSpecialPropSparklesAtItsSpotWithoutASound) {
  EffectSystemMgr::Ins()->UnlockSpectProb(1);
  EXPECT_EQ(Places("UpGoods"), (std::vector<Vector3>{{1, 9, 9}}));
  // The count stays at 1, the effect from the call before, so an index past the room list adds
  // nothing.
  EffectSystemMgr::Ins()->UnlockSpectProb(5);  // no such room
  EXPECT_EQ(Places("UpGoods").size(), 1u);
  // Goes through the whole sound table, so a sound of any number would be noticed.
  for (int k = 0; k < 20; ++k) EXPECT_EQ(Logged("sound" + std::to_string(k)), 0);
}

// forgeLv counts from 1, so the newest forger is at forgeLv - 1: 2 gives index 1. With 3 the index
// is past the two forgers and with 0 it is below the list, so nothing is shown, yet the sound
// plays in every case.
TEST_F(RoomEffectsTest, ANewForgerCelebratesAtTheNewestForger) {
  struct Case {
    int forgeLv;
    std::vector<Vector3> shown;
  };
  const Case cases[] = {{2, {{0, 1, 1}}}, {1, {{0, 1, 0}}}, {3, {}}, {0, {}}};
  int sounds = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.forgeLv);
    PoolMgr::Ins()->DespawnAll();
    EffectSystemMgr::Ins()->UnlockRoomForge(0, Staffed(c.forgeLv, 1));
    EXPECT_EQ(Places("GoodsUp_Ui"), c.shown);
    EXPECT_EQ(Logged("sound16"), ++sounds);
  }
}

// Two checks decide whether an effect is shown: the room must have at least waiterNum clerk spots,
// and the clerk must be in its list. The sound depends on neither.
TEST_F(RoomEffectsTest, ClerkEffectsNeedASpotForEachClerk) {
  EffectSystemMgr* mgr = EffectSystemMgr::Ins();
  // Without the anchor set there are no clerk spots: the sound alone.
  mgr->UnlockStoreRoomWaiter(0, Staffed(0, 1));
  mgr->UpStoreRoomWaiter(0, Staffed(0, 1), 0);
  EXPECT_EQ(Logged("sound17"), 2);
  EXPECT_TRUE(Places("GoodsUp_Ui").empty());
  EXPECT_TRUE(Places("Hero_up").empty());
  mgr->OnInit();
  struct Case {
    const char* what;
    bool hire;
    int room, waiterNum, clerk;
    const char* shows;
    std::vector<Vector3> at;
  };
  // Room 0 has two spots and room 1 has one. A hire with waiterNum 2 shows at clerk 1 in room 0
  // but nowhere in room 1. The upgrade with one clerk counted passes the spot check, 1 against 1,
  // and then takes clerk 1 from the list, which holds two.
  const Case cases[] = {
      {"a hire with a spot for each clerk: at the newest", true, 0, 2, 0, "GoodsUp_Ui", {{0, 2, 1}}},
      {"a hire with fewer spots than clerks", true, 1, 2, 0, "GoodsUp_Ui", {}},
      {"an upgrade: at that clerk", false, 0, 2, 0, "Hero_up", {{0, 2, 0}}},
      {"an upgrade of a clerk the room does not have", false, 0, 2, 2, "Hero_up", {}},
      {"an upgrade in room 1 with one clerk counted", false, 1, 1, 1, "Hero_up", {{1, 2, 1}}},
      {"an upgrade with fewer spots than clerks", false, 1, 2, 1, "Hero_up", {}},
  };
  // Starts at 2 for the two calls made before the anchor set was loaded.
  int sounds = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PoolMgr::Ins()->DespawnAll();
    if (c.hire) mgr->UnlockStoreRoomWaiter(c.room, Staffed(0, c.waiterNum));
    else mgr->UpStoreRoomWaiter(c.room, Staffed(0, c.waiterNum), c.clerk);
    // The places are those of the clerks themselves, with 2 in the middle. The spots are used for
    // their number, not their position.
    EXPECT_EQ(Places(c.shows), c.at);
    EXPECT_EQ(Logged("sound17"), ++sounds);
  }
}

TEST_F(EffectsTest, AHiredTimberjackCelebratesAtTheLastOfItsHouse) {
  Pooled("Hero_up", R"({"name":"Hero_up"})");
  auto* houses = WarehouseMgr::Ins();
  for (int w = 0; w < 2; ++w) engine::GameObject::Create("house", houses->transform())->AddComponent<Warehouse>();
  // Called after the houses exist, because it gathers them into warehouseList and gives them their
  // index.
  houses->OnInit();
  ASSERT_EQ(houses->warehouseList.size(), 2u);
  // The crews as hiring left them: one timberjack in house 0, two in house 1.
  for (int w = 0; w < 2; ++w)
    for (int k = 0; k < w + 1; ++k) {
      // The coordinates are house and place in the crew, so the second timberjack of house 1
      // stands at (1, 0, 1), where the effect is expected.
      auto* jack = engine::GameObject::Create("jack")->AddComponent<AIWaiter_Timberjack>();
      jack->transform()->setPosition({float(w), 0, float(k)});
      houses->warehouseList[static_cast<size_t>(w)]->ai_lumberjack_List.emplace_back(jack);
    }
  EXPECT_EQ(houses->warehouseList[1]->index, 1);
  EffectSystemMgr::Ins()->UnlockWareHouseWoreker(1);
  auto& shown = PoolMgr::Ins()->poolItemDic["Hero_up"].spwanedList;
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->position(), (Vector3{1, 0, 1}));
  EXPECT_EQ(Logged("sound17"), 1);
  // A house that is not there: the sound alone.
  EffectSystemMgr::Ins()->UnlockWareHouseWoreker(3);
  // shown refers to the pool's own list, so it would have grown if the missing house had produced
  // an effect.
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_EQ(Logged("sound17"), 2);
}

TEST_F(EffectsTest, ALookAtFacesItsTargetOrTheCameraRig) {
  auto* rig = CameraExcursion::Ins();
  rig->transform()->setPosition({0, 0, 10});
  auto* sign = engine::GameObject::Create("Sign")->AddComponent<LookAt_Update>();
  // No target is given to this one. The first frame has to fill it in with the camera rig, which
  // is checked below.
  sign->lookAtCamera = true;
  auto* plain = engine::GameObject::Create("Plain")->AddComponent<LookAt_Update>();
  auto* target = engine::GameObject::Create("Target")->transform();
  target->setPosition({-5, 0, 0});
  plain->target = target;
  Frames(1);
  EXPECT_EQ(sign->target.get(), rig->transform());
  // From the origin to the rig at z 10 the direction is +z. The other object's target at x -5
  // gives a direction of -x.
  EXPECT_NEAR(sign->transform()->forward().z, 1, 1e-5f);
  EXPECT_NEAR(plain->transform()->forward().x, -1, 1e-5f);
  // It keeps facing a moving target.
  target->setPosition({0, 0, -5});
  // One more frame is enough to turn, so the direction is worked out again while running and not
  // just at the start.
  Frames(1);
  EXPECT_NEAR(plain->transform()->forward().z, -1, 1e-5f);
}

TEST_F(EffectsTest, TheWorldUIRootKnowsItsBossBarSpots) {
  WordUIMgr* root = WordUIMgr::Ins();
  auto* spots = engine::GameObject::Create("Spots", root->transform());
  // Created before OnInit, which collects them. They are children of the root's child, and their
  // order there decides which index each one gets.
  for (int i = 0; i < 3; ++i) engine::GameObject::Create("level" + std::to_string(i + 1), spots->transform());
  root->OnInit();
  ASSERT_EQ(root->MonsterProgress.size(), 3u);
  EXPECT_EQ(root->MonsterProgress[2]->name(), "level3");
}

TEST_F(EffectsTest, TheMoneySoundCountsItsVisibleRenderers) {
  auto* holder = engine::GameObject::Create("RoomMoney");
  // The counter is added to the parent before any part is, so it is there when the parts come into
  // being and report to it.
  auto* counter = holder->AddComponent<RoomMoneySound>();
  std::vector<engine::GameObject*> parts;
  for (int i = 0; i < 3; ++i) {
    auto* part = engine::GameObject::Create("part", holder->transform());
    part->AddComponent<RoomMoneySoundRender>();
    parts.push_back(part);
  }
  EXPECT_EQ(counter->renderNum, 3);
  // No frame runs between these changes and the checks, so the count has to follow SetActive at
  // once: 3, then 1, then 2.
  parts[0]->SetActive(false);
  parts[1]->SetActive(false);
  EXPECT_EQ(counter->renderNum, 1);
  parts[0]->SetActive(true);
  EXPECT_EQ(counter->renderNum, 2);
}

TEST_F(EffectsTest, TheBoostedCustomersMarkerFollowsItUntilHidden) {
  Pooled("SuperSoider", R"({"name":"SuperSoider","components":[{"type":"SuperSoiderUI"}]})");
  customer->SetSuperSoider();
  EXPECT_TRUE(customer->superSoider);
  // Kept in a local because hiding clears the customer's own reference, while the last check still
  // needs the object.
  engine::Transform* marker = customer->superSoiderIcon.get();
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->parent(), WordUIMgr::Ins()->transform());
  customer->transform()->setPosition({3, 0, 0});
  // The marker moves during a frame and not when the customer is moved. It stays 2 units above:
  // (3, 0, 0) gives (3, 2, 0).
  Frames(1);
  EXPECT_EQ(marker->position(), (Vector3{3, 2, 0}));
  customer->HideSuperSoiderUI();
  EXPECT_EQ(customer->superSoiderIcon.get(), nullptr);
  // Hiding switches the marker off and does not destroy it.
  EXPECT_FALSE(marker->gameObject()->activeSelf());
}

}  // namespace
