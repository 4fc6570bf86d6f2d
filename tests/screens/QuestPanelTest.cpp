// The quest screen and the home screen's strip claim: the rows' progress by
// kind, the go and claim actions, the completion clip of a quest fulfilled at
// once, the phase reward and the end of all phases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/facade/FunctionMerge.h"
#include "game/core/language/LanguageMgr.h"
#include "game/screens/HomeScreenPanel.h"
#include "game/screens/quest/QuestItem.h"
#include "game/screens/quest/QuestPanel.h"
#include "game/shop/QuestManage.h"
#include "tests/save/SaveAccessorTest.h"
#include "tests/screens/QuestSlots.h"
#include "tests/support/EffectSounds.h"

using namespace Korvel;

namespace {

// Puts the quest record into a chosen state, opens the quest panel or the home screen, fires the
// buttons and checks payment, the next quest and the widgets. The constructor writes the sheets
// before the new game starts and then attaches the quest manager to that game's record. Slots
// overwrites the record in place: state 0 is an open quest, 1 a claimable one, and 3 goes with
// type and index -1 for an empty slot. Because this bypasses the screens, an open one has to be
// refreshed afterwards with SetTaskUI or CheckTaskTips.
class QuestPanelTest : public korvel::test::SaveAccessorTest {
 protected:
  QuestPanelTest() {
    // Phase 1: rows 0 to 2 open room tasks of an unbuilt room 5, row 3 the
    // building of room 1, row 4 heroes; each pays 100 gold.
    WriteSheet("Quest", R"([
      {"TaskPhaseId":1,"Sorting":1,"Type":1,"QuestGold":100,"objID":[5],"objNum":[1]},
      {"TaskPhaseId":1,"Sorting":2,"Type":1,"QuestGold":100,"objID":[5],"objNum":[1]},
      {"TaskPhaseId":1,"Sorting":3,"Type":1,"QuestGold":100,"objID":[5],"objNum":[1]},
      {"TaskPhaseId":1,"Sorting":4,"Type":1,"QuestGold":100,"objID":[1],"objNum":[1]},
      {"TaskPhaseId":1,"Sorting":5,"Type":13,"QuestGold":100,"objID":[3],"objNum":[20]},
      {"TaskPhaseId":1,"Sorting":6,"Type":3,"QuestGold":100,"objID":[5],"objNum":[1]},
      {"TaskPhaseId":2,"Sorting":1,"Type":1,"objID":[5],"objNum":[1]}])");
    // Gives every quest type from 1 to 22 a row with the same description, so the two placeholders
    // of [50, 2] show exactly which values a kind fills in.
    std::string kinds;
    for (int type = 1; type <= 22; ++type)
      kinds += std::string(kinds.empty() ? "" : ",") + R"({"id":)" + std::to_string(type) + R"(,"icon":1,"QuestDec":[50,2]})";
    WriteSheet("QuestType", "[" + kinds + "]");
    WriteSheet("QuestPhase", R"([{"ID":1,"boxLv":1,"RewardType":[2],"RewardNum":[30]},{"ID":2,"RewardType":[2],"RewardNum":[40]}])");
    WriteSheet("StoreBasicInfo", R"([{"ID":1,"StoreName":[51,1]},{"ID":5,"StoreName":[51,1]}])");
    // The duration has more decimals than the row displays: 12.3456 must appear as 12.35, followed
    // by the "s" from the texts below.
    WriteSheet("ForgeTime", R"([{"ID":5,"CraftingDuration":12.3456,"TimeReductionPerLv":0.5}])");
    std::string error;
    LanguageMgr::SetLanguageData(LanguageData::FromJson(
        R"({"_languageData": {"1": ["", "", "s"], "50": ["{0}", "{0} {1}"], "51": ["Smithy"]}})", error));
    // This has to be an EXPECT, because the fatal assertions of GoogleTest return from the
    // function and cannot be used in a constructor.
    EXPECT_EQ(error, "");
    PlayerDataMgr& mgr = NewGame();
    mgr.data->CurGameGuide = 6;
    korvel::test::HearEffectSounds();
    ChapterData& c = Chapter();
    // An empty list means no room is built, so building quests stay open until a test calls
    // BuildRoom1.
    c.shopRoomSaveList = NetList<Box<ShopRoomSave>>::New();
    // The manager is shared between tests and may still point to an earlier game's record.
    // Clearing the pointer first lets OnInit take the record of the game made above.
    QuestManage::Ins()->taskSave = nullptr;
    QuestManage::Ins()->OnInit();
  }
  TaskDataSave& Slots(int phase, std::vector<int> types, std::vector<int> indices, std::vector<int> states) {
    return korvel::test::QuestSlots(phase, std::move(types), std::move(indices), std::move(states));
  }
  static void BuildRoom1() {
    auto room = Box<ShopRoomSave>::Make();
    room->id = 1;
    PlayerDataMgr::Ins()->curPlayerData()->shopRoomSaveList.Add(std::move(room));
  }
  QuestPanel& Open() { return *FunctionMerge::ShowUI<QuestPanel>(); }
  QuestItem& Row(QuestPanel& p, int slot) { return *p.taskItemList[static_cast<size_t>(slot)]; }
  // Counts over the whole list of recorded events, so a second event from a repeated payment would
  // show.
  int EventsNamed(const std::string& name) const {
    int n = 0;
    for (const Event& e : events_) n += e.name == name;
    return n;
  }
};

TEST_F(QuestPanelTest, RowsShowProgressByKind) {
  for (int h = 1; h <= 3; ++h) {
    auto hero = Box<HeroicRoleSave>::Make();
    hero->id = h;
    hero->Level = h < 3 ? 20 : 5;
    PlayerDataMgr::Ins()->GetAllHeroicRoleSave().Set(h, std::move(hero));
  }
  // Row 4 asks for 3 heroes at level 20. The heroes above have levels 20, 20 and 5, which gives
  // 2/3 and a fill of two thirds.
  Slots(1, {13, 3, -1}, {4, 5, -1}, {0, 0, 3});
  QuestPanel& panel = Open();
  EXPECT_EQ(Row(panel, 0).rate_text->text, "2/3");
  EXPECT_NEAR(Row(panel, 0).taskRetaFill_img->fillAmount(), 2.0f / 3, 1e-4);
  EXPECT_EQ(Row(panel, 0).name_text->text, "<color=#317F19>3</color> <color=#317F19>20</color>");
  EXPECT_EQ(Row(panel, 1).rate_text->text, "0s/12.35s") << "room 5 not built";
  EXPECT_FLOAT_EQ(Row(panel, 1).taskRetaFill_img->fillAmount(), 0);
  EXPECT_FALSE(Row(panel, 2).gameObject()->activeSelf()) << "empty slot";
  EXPECT_FALSE(panel.Award_Obj->activeSelf());
  EXPECT_EQ(panel.GetBtn_Guide(0), Row(panel, 0).task_Btn->button()) << "no claimable row: row 0";
  EXPECT_EQ(panel.GetBtn_Guide(1), panel.Close_btn.get());
}

TEST_F(QuestPanelTest, AClaimPaysOnceAndGivesTheSlotItsNextQuest) {
  // Slot 0 is claimable. Rows 1 and 2 are held by the other slots, so the next free row for slot 0
  // is 3.
  TaskDataSave& t = Slots(1, {1, 1, 1}, {0, 1, 2}, {1, 0, 0});
  QuestPanel& panel = Open();
  EXPECT_EQ(panel.GetBtn_Guide(0), Row(panel, 0).task_Btn->button());
  const BigInt gold = PlayerDataMgr::Ins()->GetGold(-1);
  Row(panel, 0).task_Btn->button()->onClick.Invoke();
  EXPECT_EQ(PlayerDataMgr::Ins()->GetGold(-1), gold + BigInt(100));
  EXPECT_EQ(EventsNamed("event_task"), 1);
  EXPECT_EQ(events_.back(), (Event{"event_task", "task_num", "task_1_1_0"}));
  EXPECT_TRUE(log_.Contains("task_1_1_0"));
  EXPECT_EQ(t.taskIndex[0], 3);
  EXPECT_EQ(t.state[0], 0) << "room 1 not built: the next quest is open";
  EXPECT_EQ(t.accompNum, 1);
  EXPECT_TRUE(Row(panel, 0).task_Btn->button()->interactable);
  // A second tap on the open quest goes, it does not pay again.
  Row(panel, 0).task_Btn->button()->onClick.Invoke();
  EXPECT_EQ(PlayerDataMgr::Ins()->GetGold(-1), gold + BigInt(100));
  EXPECT_FALSE(panel.isShow()) << "the go action closes the screen";
  // The go action leaves its target in these static fields, here the kind of quest and row 3,
  // which the slot received from the claim.
  EXPECT_EQ(QuestManage::taskTipsType, TaskType::buildRomm);
  EXPECT_EQ(QuestManage::taskIdIndex, 3);
}

TEST_F(QuestPanelTest, ANextQuestFulfilledAtOnceLocksTheRowUntilItsClipEnds) {
  // Room 1 must stand before the claim: row 3 asks for it, so the slot goes straight from the
  // claimed quest to a claimable one.
  BuildRoom1();
  TaskDataSave& t = Slots(1, {1, 1, 1}, {0, 1, 2}, {1, 0, 0});
  QuestPanel& panel = Open();
  QuestItem& row = Row(panel, 0);
  row.task_Btn->button()->onClick.Invoke();
  EXPECT_EQ(t.state[0], 1) << "row 3 builds room 1, already built";
  EXPECT_FALSE(row.task_Btn->button()->interactable);
  // At 60 frames a second this is half a second and the clip still runs; the second 30 frames
  // complete one second, by which time the button must be free again.
  Frames(30);
  EXPECT_FALSE(row.task_Btn->button()->interactable);
  Frames(30);
  EXPECT_TRUE(row.task_Btn->button()->interactable);
  EXPECT_EQ(row.taskBtn_text->text, LanguageMgr::GetTranstion(1, 28)) << "the claim look";
}

TEST_F(QuestPanelTest, ThePhaseRewardWaitsForEverySlotThenStartsTheNextPhase) {
  // Two slots are empty and the middle one holds a finished but unclaimed quest, the closest state
  // to a complete phase that must still be refused.
  TaskDataSave& t = Slots(1, {-1, 1, -1}, {-1, 2, -1}, {3, 1, 3});
  QuestPanel& panel = Open();
  const int64_t gems = PlayerDataMgr::Ins()->GetJewel();
  panel.Award_btn->onClick.Invoke();
  EXPECT_EQ(PlayerDataMgr::Ins()->GetJewel(), gems) << "a slot still holds a quest, even a claimable one";
  EXPECT_EQ(t.phase, 1);
  // Writes into the same record, so the reference t stays valid and shows the phase change below.
  Slots(1, {-1, -1, -1}, {-1, -1, -1}, {3, 3, 3});
  // The record was changed behind the open panel; without this call Award_Obj would keep the look
  // of the earlier state.
  panel.SetTaskUI();
  EXPECT_TRUE(panel.Award_Obj->activeSelf());
  panel.Award_btn->onClick.Invoke();
  EXPECT_EQ(PlayerDataMgr::Ins()->GetJewel(), gems + 30);
  EXPECT_EQ(t.phase, 2);
}

TEST_F(QuestPanelTest, WithEveryPhaseDoneOnlyTheAllDoneTextAndAFullBar) {
  Slots(-1, {-1, -1, -1}, {-1, -1, -1}, {3, 3, 3});
  QuestPanel& panel = Open();
  EXPECT_TRUE(panel.TaskOver_Text->gameObject()->activeSelf());
  // The rows are hidden together through the parent of the row template, not one by one.
  EXPECT_FALSE(panel.taskItem->transform()->parent()->gameObject()->activeSelf());
  EXPECT_FALSE(panel.RewardDescBg_trans->gameObject()->activeSelf());
  EXPECT_FALSE(panel.RewardGoldbg_obj->activeSelf());
  EXPECT_FLOAT_EQ(panel.ConditionIdFill_img->fillAmount(), 1);
}

TEST_F(QuestPanelTest, TheStripClaimsTheSlotItShowsAndNothingWithoutAPhase) {
  HomeScreenPanel& home = *FunctionMerge::ShowUI<HomeScreenPanel>();
  // Slot 1 is claimable while slot 0 is merely open, so the strip must prefer a claimable quest to
  // an earlier one. After the claim slot 1 holds row 3, still open, and the strip falls back to
  // slot 0.
  TaskDataSave& t = Slots(1, {1, 1, 1}, {0, 1, 2}, {0, 1, 0});
  home.CheckTaskTips();
  ASSERT_EQ(home.curShowTaskIndex, 1);
  const BigInt gold = PlayerDataMgr::Ins()->GetGold(-1);
  home.TaskText_btn->onClick.Invoke();
  EXPECT_EQ(PlayerDataMgr::Ins()->GetGold(-1), gold + BigInt(100));
  EXPECT_EQ(t.taskIndex[1], 3);
  EXPECT_EQ(home.curShowTaskIndex, 0) << "shows the earliest open quest next";

  // Neither 0 nor 3 has a row in the QuestPhase sheet. The slots are empty as in a finished phase,
  // so the missing row alone must stop the payment.
  for (int phase : {0, 3}) {
    Slots(phase, {-1, -1, -1}, {-1, -1, -1}, {3, 3, 3});
    home.CheckTaskTips();
    const int64_t gems = PlayerDataMgr::Ins()->GetJewel();
    home.TaskText_btn->onClick.Invoke();
    EXPECT_EQ(PlayerDataMgr::Ins()->GetJewel(), gems) << phase;
    EXPECT_EQ(t.phase, phase) << phase;
  }
  // The same empty slots with a phase that exists: now the strip's tap pays the 30 gems and moves
  // on to phase 2.
  Slots(1, {-1, -1, -1}, {-1, -1, -1}, {3, 3, 3});
  home.CheckTaskTips();
  const int64_t gems = PlayerDataMgr::Ins()->GetJewel();
  home.TaskText_btn->onClick.Invoke();
  EXPECT_EQ(PlayerDataMgr::Ins()->GetJewel(), gems + 30) << "the phase's chest";
  EXPECT_EQ(t.phase, 2);
}

}  // namespace
