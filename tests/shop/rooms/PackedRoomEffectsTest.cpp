// The room celebrations on the packed towns of chapters 1 and 2: the
// chapter's anchor set, the packed effect templates and their timed return.
#include <gtest/gtest.h>

#include "game/core/pool/PoolMgr.h"
#include "game/shop/effects/EffectSystemMgr.h"
#include "game/shop/rooms/Area_Store_Mgr.h"
#include "game/tables/sheets/StoreBasicInfo.h"
#include "tests/shop/rooms/RoomTest.h"

namespace korvel::test {
namespace {

using namespace Korvel;

class PackedRoomEffectsTest : public RoomTest {
 protected:
  // Returned effects are left out: an entry counts only while it still exists and is active in the
  // hierarchy, so an empty result means nothing of that name is visible.
  static std::vector<engine::Transform*> Shown(const std::string& name) {
    std::vector<engine::Transform*> out;
    for (auto& t : PoolMgr::Ins()->poolItemDic[name].spwanedList)
      if (t && t->gameObject()->activeInHierarchy()) out.push_back(t.get());
    return out;
  }
};

TEST_F(PackedRoomEffectsTest, EachChaptersAnchorsAndEffectsCelebrateItsRooms) {
  for (int chapter : {1, 2}) {
    SCOPED_TRACE(chapter);
    // Each chapter gets a fresh town, and the effect manager and its anchors are fetched again
    // after the build rather than kept from the pass before.
    FreshTown();
    NewGame(1, 2, chapter);
    BuildTown(chapter);
    EffectSystemMgr* effects = EffectSystemMgr::Ins();
    effects->OnInit();
    // The anchors may not be there right after OnInit, so the test waits for them before it
    // dereferences the pointer.
    ASSERT_TRUE(RunUntil([effects] { return effects->ModelEffPos() != nullptr; }, 1));
    const SceneEffertAnchor& anchors = *effects->ModelEffPos();
    const size_t rooms = Area_Store_Mgr::Ins()->room.size();
    ASSERT_EQ(anchors.ShopRoomArr.size(), rooms);
    ASSERT_EQ(anchors.ShopWaiterList.size(), rooms);
    for (size_t r = 0; r < rooms; ++r) {
      // A group for every decor level after the unused group 0, a spot for each of three clerks.
      EXPECT_EQ(anchors.ShopRoomArr[r].size(),
                StoreBasicInfo_DataGetter::GetDataByIndex(static_cast<int>(r)).DecorModelLv.size() + 1);
      // The second index of ShopWaiterList is the clerk's place in the room, from 0 to 2.
      EXPECT_EQ(anchors.ShopWaiterList[r].size(), 3u);
      EXPECT_FALSE(anchors.ShopRoomArr[r][1].empty());
    }

    ShopRoomSave& save = Record(1);
    AIWaiter_Clerk* clerk = Room(0)->CreateWorker_Waiter(0, false);
    ASSERT_TRUE(clerk);
    save.waiterNum = 1;
    effects->UnlockStoreRoomWaiter(0, save);
    effects->UpStoreRoomWaiter(0, save, 0);
    effects->UnlockSpectProb(0);
    // Setting the level to the first decor threshold selects decor group 1, so one effect is
    // expected for each spot of ShopRoomArr[0][1].
    save.roomLevel = StoreBasicInfo_DataGetter::GetDataByIndex(0).DecorModelLv.front();
    effects->UpShopRoomEff(0, save);

    ASSERT_EQ(Shown("GoodsUp_Ui").size(), 1u);
    // No frame has run since the clerk was hired, so it still stands where the effects were placed
    // and the positions can be compared exactly.
    EXPECT_EQ(Shown("GoodsUp_Ui")[0]->position(), clerk->transform()->position());
    ASSERT_EQ(Shown("Hero_up").size(), 1u);
    EXPECT_EQ(Shown("Hero_up")[0]->position(), clerk->transform()->position());
    ASSERT_EQ(Shown("UpGoods").size(), 1u);
    EXPECT_EQ(Shown("UpGoods")[0]->position(), Path(0)->spectProbPos->position());
    const auto decor = Shown("jianzhao");
    ASSERT_EQ(decor.size(), anchors.ShopRoomArr[0][1].size());
    // The distance bound catches anchors that belong to another room or were loaded with a wrong
    // offset, which the count alone would miss.
    for (const engine::Transform* spot : decor)
      EXPECT_LT(engine::Vector3::Distance(spot->position(), Room(0)->transform()->position()), 10) << "inside room 0";

    // Every one of them goes back to its pool by itself.
    Frames(3 * 60);
    for (const char* name : {"GoodsUp_Ui", "Hero_up", "UpGoods", "jianzhao"}) EXPECT_TRUE(Shown(name).empty()) << name;
  }
}

}  // namespace
}  // namespace korvel::test
