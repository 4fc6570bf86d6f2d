// Main tasks: the checkers of every task kind over one table of cases, the
// counted kinds, and when the periodic check runs.
#include <gtest/gtest.h>

#include <functional>

#include "game/core/boot/GameEntry.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/screens/GeneralTipsPanel.h"
#include "game/screens/HomeScreenPanel.h"
#include "game/shop/QuestManage.h"
#include "tests/save/SaveAccessorTest.h"
#include "tests/support/EffectSounds.h"

using namespace Korvel;

namespace {

// A case is both a Quest row and its expected result: type and targets become the row, arrange
// sets up the save before the check, done and progress are compared after it.
struct CheckCase {
  const char* name;
  int type;
  const char* targets;  // the row's objID and objNum as JSON members
  std::function<void(PlayerDataMgr&, ChapterData&)> arrange;
  bool done;
  int64_t progress;  // after the check
};

// Adds the next room, so calls must follow room order: two calls give ids 1 and 2. All three clerk
// slots start at level 0.
ShopRoomSave& AddRoom(ChapterData& c, int level) {
  if (c.shopRoomSaveList.IsNull()) c.shopRoomSaveList = NetList<Box<ShopRoomSave>>::New();
  auto room = Box<ShopRoomSave>::Make();
  room->id = c.shopRoomSaveList.Count() + 1;
  room->roomLevel = level;
  room->waiterLv = NetArray<int32_t>{0, 0, 0};
  c.shopRoomSaveList.Add(std::move(room));
  return *c.shopRoomSaveList[c.shopRoomSaveList.size() - 1];
}

// Stores one hero per pair, the key equal to the hero's id. Ids restart at 1, so a second call on
// the same save would write to the same keys.
void AddHeroes(PlayerDataMgr& mgr, std::initializer_list<std::pair<int, int>> levelsAndStars) {
  int id = 1;
  for (auto [level, star] : levelsAndStars) {
    auto hero = Box<HeroicRoleSave>::Make();
    hero->id = id;
    hero->Level = level;
    hero->starLv = star;
    mgr.GetAllHeroicRoleSave().Set(id++, std::move(hero));
  }
}

// Replaces the whole crew list, with ids given from 1 by position; each pair is level first,
// workers second, so {2, 4} is a crew of level 2 with four workers.
void SetCrews(ChapterData& c, std::initializer_list<std::pair<int, int>> levelsAndWorkers) {
  c.warehouseSaveList = NetList<Box<WarehouseSave>>::New();
  int id = 1;
  for (auto [level, workers] : levelsAndWorkers) {
    auto crew = Box<WarehouseSave>::Make();
    crew->id = id++;
    crew->level = level;
    crew->Num = workers;
    c.warehouseSaveList.Add(std::move(crew));
  }
}

void None(PlayerDataMgr&, ChapterData&) {}

// The fixture writes these rows and the table test walks them, so a case's position is its row
// index. Other checks name positions too: 22 is the kind that is done at the first check, and 2
// and 3 are two room level rows. Add new cases at the end or adjust those numbers.
const std::vector<CheckCase>& Cases() {
  // Read the bounds with the start progress of 7 in mind. Monsters finish at 7 of 7, but gold
  // needs more than its target, and boss 3 needs scene level 4. Progress is treated differently by
  // kind: customer flow 7 is cut to the target 5, room level 12 is kept in full, and kind 6 only
  // raises it, so clerk level 5 leaves 7 while level 11 gives 11.
  static const std::vector<CheckCase> cases = {
      {"room 2 built", 1, R"("objID":[2],"objNum":[1])", [](auto&, auto& c) { AddRoom(c, 1), AddRoom(c, 1); }, true, 1},
      {"room 2 not built", 1, R"("objID":[2],"objNum":[1])", [](auto&, auto& c) { AddRoom(c, 1); }, false, 0},
      {"room level reached", 2, R"("objID":[1],"objNum":[10])", [](auto&, auto& c) { AddRoom(c, 12); }, true, 12},
      {"room level short", 2, R"("objID":[1],"objNum":[10])", [](auto&, auto& c) { AddRoom(c, 9); }, false, 9},
      // The start progress of every case is 7: an unbuilt room leaves it.
      {"room level of an unbuilt room", 2, R"("objID":[3],"objNum":[10])", None, false, 7},
      {"forge speed", 3, R"("objID":[1],"objNum":[4])", [](auto&, auto& c) { AddRoom(c, 1).forgeTimeLv = 4; }, true, 4},
      {"forgers hired", 4, R"("objID":[1],"objNum":[3])", [](auto&, auto& c) { AddRoom(c, 1).forgeLv = 2; }, false, 2},
      {"kind 5 never", 5, R"("objID":[1],"objNum":[0])", [](auto&, auto& c) { AddRoom(c, 100); }, false, 7},
      {"clerk 2 level reached", 6, R"("objID":[1,2],"objNum":[5])",
       [](auto&, auto& c) { AddRoom(c, 1).waiterLv = NetArray<int32_t>{9, 5, 0}; }, true, 7},
      {"clerk 3 level raises the progress", 6, R"("objID":[1,3],"objNum":[20])",
       [](auto&, auto& c) { AddRoom(c, 1).waiterLv = NetArray<int32_t>{0, 0, 11}; }, false, 11},
      {"kind 7 never", 7, R"("objID":[1],"objNum":[0])", None, false, 7},
      {"kind 8 never", 8, R"("objID":[1],"objNum":[0])", None, false, 7},
      {"customer flow clamps its progress", 9, R"("objID":[0],"objNum":[5])",
       [](auto& m, auto&) { m.GetCustomerFlowSave(-1)->lv = 7; }, true, 5},
      {"customer flow short", 9, R"("objID":[0],"objNum":[5])", [](auto& m, auto&) { m.GetCustomerFlowSave(-1)->lv = 3; }, false, 3},
      {"monsters counted", 10, R"("objID":[0],"objNum":[7])", None, true, 7},
      {"monsters short", 10, R"("objID":[0],"objNum":[8])", None, false, 7},
      {"boss 3 at scene level 3", 11, R"("objID":[0],"objNum":[3])", [](auto&, auto& c) { c.gameSceneLevel->Level = 3; }, false, 0},
      {"boss 3 at scene level 4", 11, R"("objID":[0],"objNum":[3])", [](auto&, auto& c) { c.gameSceneLevel->Level = 4; }, true, 1},
      {"recruitments counted", 12, R"("objID":[0],"objNum":[7])", None, true, 7},
      {"two heroes at level 10", 13, R"("objID":[2],"objNum":[10])", [](auto& m, auto&) { AddHeroes(m, {{10, 0}, {12, 0}, {3, 0}}); }, true, 2},
      {"one hero at level 10", 13, R"("objID":[2],"objNum":[10])", [](auto& m, auto&) { AddHeroes(m, {{10, 0}, {9, 0}}); }, false, 1},
      {"heroes at star 2", 14, R"("objID":[1],"objNum":[2])", [](auto& m, auto&) { AddHeroes(m, {{1, 1}, {1, 3}}); }, true, 1},
      {"kind 15 always", 15, R"("objID":[0],"objNum":[0])", None, true, 7},
      {"technology learned", 16, R"("objID":[1001],"objNum":[1])",
       [](auto& m, auto&) { m.GetTechSkillSave()->skillList.Set(1001, 1); }, true, 7},
      {"technology not learned", 16, R"("objID":[1001],"objNum":[1])", None, false, 7},
      {"technology level", 17, R"("objID":[1001],"objNum":[3])", [](auto& m, auto&) { m.GetTechSkillSave()->skillList.Set(1001, 2); }, false, 2},
      {"gold equal to the target", 18, R"("objID":[0],"objNum":[7])", None, false, 7},
      {"gold above the target", 18, R"("objID":[0],"objNum":[6])", None, true, 7},
      {"crew 2 level", 19, R"("objID":[2],"objNum":[3])", [](auto&, auto& c) { SetCrews(c, {{1, 1}, {3, 2}}); }, true, 3},
      {"crew 2 workers", 20, R"("objID":[2],"objNum":[3])", [](auto&, auto& c) { SetCrews(c, {{1, 1}, {2, 4}}); }, true, 4},
      {"crew 2 workers of a crew not raised", 20, R"("objID":[2],"objNum":[1])", [](auto&, auto& c) { SetCrews(c, {{1, 1}, {0, 4}}); }, false, 0},
      {"clerks hired", 21, R"("objID":[1],"objNum":[2])",
       [](auto&, auto& c) { AddRoom(c, 1).waiterLv = NetArray<int32_t>{3, 0, 1}; }, true, 2},
      {"clerks of an unbuilt room", 21, R"("objID":[4],"objNum":[1])", None, false, 0},
      {"clerk 1 level", 22, R"("objID":[1,1],"objNum":[3])", [](auto&, auto& c) { AddRoom(c, 1).waiterLv = NetArray<int32_t>{3, 0, 0}; }, true, 3},
      {"clerk level of an unbuilt room", 22, R"("objID":[2,1],"objNum":[1])", None, false, 0},
  };
  return cases;
}

class QuestManageTest : public korvel::test::SaveAccessorTest {
 protected:
  // Builds the Quest sheet before the test body runs; Sorting starts at 1, one more than the index
  // a slot stores.
  QuestManageTest() {
    std::string rows;
    int sorting = 0;
    for (const CheckCase& c : Cases()) {
      if (!rows.empty()) rows += ",";
      rows += "{\"TaskPhaseId\":1,\"Sorting\":" + std::to_string(++sorting) + ",\"Type\":" + std::to_string(c.type) + "," +
              c.targets + "}";
    }
    // Phase 2: a gold task of 1000, a recruitment task of 3 and an open room task.
    rows += R"(,{"TaskPhaseId":2,"Sorting":1,"Type":18,"objNum":[1000]},{"TaskPhaseId":2,"Sorting":2,"Type":12,"objNum":[3]},
               {"TaskPhaseId":2,"Sorting":3,"Type":10,"objNum":[2]})";
    WriteSheet("Quest", "[" + rows + "]");
  }

  // A new game whose slot 0 holds row `index` of phase 1 with progress 7,
  // the other slots empty.
  TaskDataSave& OneTask(int index, int type) {
    PlayerDataMgr& mgr = NewGame();
    // A guide step of 6 lets banners through; at step 2 a task finishes in silence.
    mgr.data->CurGameGuide = 6;
    korvel::test::HearEffectSounds();
    TaskDataSave& t = *mgr.GetTaskData(-1);
    t.phase = 1;
    // -1 marks an empty slot here and in taskIndex, and state 3 goes with it; state 0 is open and
    // 1 finished.
    t.taskId = NetArray<int32_t>{type, -1, -1};
    t.taskIndex = NetArray<int32_t>{index, -1, -1};
    t.state = NetArray<int32_t>{0, 3, 3};
    // A nonzero start shows whether a checker wrote the progress: kinds that leave it alone still
    // read 7 afterwards.
    t.completionNum = NetArray<BigInt>{7, 0, 0};
    return t;
  }
  QuestManage& Quests() {
    QuestManage& q = *QuestManage::Ins();
    // QuestManage is a singleton that outlives a NewGame within a test, so the old game's record
    // is dropped before OnInit takes up the new one.
    q.taskSave = nullptr;
    q.OnInit();
    return q;
  }
  // Task-complete banners so far, each heard by its sound.
  int Banners() { return korvel::test::TimesHeard(MusicEffType::M_TaskComp); }
};

TEST_F(QuestManageTest, EveryCheckerDecidesAndKeepsItsProgress) {
  int index = 0;
  for (const CheckCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    TaskDataSave& t = OneTask(index, c.type);
    c.arrange(*PlayerDataMgr::Ins(), *PlayerDataMgr::Ins()->curPlayerData());
    // The count can run on from earlier cases, so only the difference belongs to this one.
    const int bannersBefore = Banners();
    QuestManage& q = Quests();
    q.CheckTask();
    EXPECT_EQ(t.state[0], c.done ? 1 : 0);
    EXPECT_EQ(t.completionNum[0], BigIntFromInt64(c.progress));
    EXPECT_EQ(Banners() - bannersBefore, c.done ? 1 : 0) << "a finished task is announced once";
    ASSERT_NE(q.Task_proper[0], nullptr);
    EXPECT_EQ(q.Task_proper[0]->Type, c.type);
    q.CheckTask();
    EXPECT_EQ(Banners() - bannersBefore, c.done ? 1 : 0) << "a finished slot is not checked again";
    ++index;
  }
  // The level task raised its row's target to the level reached.
  EXPECT_EQ(Quest_DataGetter::GetDataBySameID(1, 2).objNum[0], 12);
  // Index 3 reached only 9 of 10, so its target stays as written; index 2 reached 12 and carries
  // that.
  EXPECT_EQ(Quest_DataGetter::GetDataBySameID(1, 3).objNum[0], 10);
}

TEST_F(QuestManageTest, CountedKindsAdvanceOpenSlotsUntilTheirTarget) {
  PlayerDataMgr& mgr = NewGame();
  mgr.data->CurGameGuide = 6;
  korvel::test::HearEffectSounds();
  TaskDataSave& t = *mgr.GetTaskData(-1);
  t.phase = 2;
  // Kinds by slot: 18 is gold with target 1000, 12 recruitment with target 3, 10 monsters with
  // target 2.
  t.taskId = NetArray<int32_t>{18, 12, 10};
  t.taskIndex = NetArray<int32_t>{0, 1, 2};
  t.state = NetArray<int32_t>{0, 0, 1};
  t.completionNum = NetArray<BigInt>{0, 0, 0};
  QuestManage& q = Quests();

  q.AddCompletionNum(TaskType::gold, 400);
  EXPECT_EQ(t.state[0], 0);
  // 400 + 700 = 1100 passes the target of 1000; the surplus is kept and the banner sounds within
  // the same call.
  q.AddCompletionNum(TaskType::gold, 700);
  EXPECT_EQ(t.state[0], 1);
  EXPECT_EQ(t.completionNum[0], 1100);
  EXPECT_EQ(Banners(), 1);
  q.AddCompletionNum(TaskType::gold, 50);
  EXPECT_EQ(t.completionNum[0], 1100) << "a finished slot keeps its progress";
  EXPECT_EQ(Banners(), 1);

  q.AddCompletionNum(TaskType::Recruit, 2);
  EXPECT_EQ(t.state[1], 0);
  q.AddCompletionNum(TaskType::Recruit, 1);
  EXPECT_EQ(t.state[1], 1);
  EXPECT_EQ(t.completionNum[1], 3);
  EXPECT_EQ(Banners(), 2);

  q.AddCompletionNum(TaskType::killMonster, 5);
  EXPECT_EQ(t.completionNum[2], 0) << "slot 2 is finished already";

  // Only gold, monsters and recruitments are counted.
  t.state = NetArray<int32_t>{0, 0, 0};
  // Only the kinds change; the slots still point at rows 0 to 2 of phase 2. Slot 2 therefore keeps
  // its target of 2, and one monster is not enough to finish it.
  t.taskId = NetArray<int32_t>{2, 12, 10};
  t.completionNum = NetArray<BigInt>{0, 0, 0};
  // Slot 0 is open and of this very kind, yet room levels come from the checker and are not added
  // up.
  q.AddCompletionNum(TaskType::UpRoomLv, 5);
  EXPECT_EQ(t.completionNum[0], 0);
  q.AddCompletionNum(TaskType::killMonster, 1);
  EXPECT_EQ(t.completionNum[2], 1);
  EXPECT_EQ(t.completionNum[1], 0) << "each kind counts only its own slots";

  q.taskSave = nullptr;
  q.AddCompletionNum(TaskType::killMonster, 1);
  EXPECT_EQ(t.completionNum[2], 1) << "without a task record nothing is counted";
}

TEST_F(QuestManageTest, TheBannerWaitsForTheTutorialsThirdStep) {
  TaskDataSave& t = OneTask(22, 15);
  PlayerDataMgr::Ins()->data->CurGameGuide = 2;
  Quests().CheckTask();
  EXPECT_EQ(t.state[0], 1);
  EXPECT_EQ(Banners(), 0);
}

TEST_F(QuestManageTest, TheCheckRunsAfter075SecondsOutsideSceneLoadsAndBeforeTheLastPhase) {
  TaskDataSave& t = OneTask(22, 15);  // done at the first check
  HomeScreenPanel& home = *FunctionMerge::ShowUI<HomeScreenPanel>();
  Quests();
  // At 60 frames a second 44 frames are 0.733 s, short of 0.75, and 46 are 0.767, so the check
  // falls within the next two frames.
  Frames(44);
  EXPECT_EQ(t.state[0], 0);
  Frames(2);
  EXPECT_EQ(t.state[0], 1);
  EXPECT_EQ(home.curShowTaskIndex, 0) << "the home screen's strip shows the finished slot";
  EXPECT_EQ(QuestManage::Ins()->checkTime, 0);

  // While a scene loads nothing runs.
  engine::GameObject* entryObj = engine::GameObject::Create("GameEntry");
  entryObj->SetActive(false);  // no start-up
  // No flag is set here: the test relies on a new GameEntry already counting as loading, until
  // m_isLoadingScene is cleared below.
  GameEntry* entry = entryObj->AddComponent<GameEntry>();
  t.state[0] = 0;
  // Two seconds would hold two checks; the timer staying at 0 shows that loading time is not saved
  // up.
  Frames(120);
  EXPECT_EQ(t.state[0], 0);
  EXPECT_EQ(QuestManage::Ins()->checkTime, 0);

  // Once every phase is done the checks stop for good.
  entry->m_isLoadingScene = false;
  t.phase = 1000;
  Frames(120);
  EXPECT_EQ(t.state[0], 0);
  // Back in phase 1 the same slot is checked again within 60 frames, more than one interval of
  // 0.75 s.
  t.phase = 1;
  Frames(60);
  EXPECT_EQ(t.state[0], 1);
}

TEST_F(QuestManageTest, TheHandIsShownOnceAtTheChosenPlace) {
  NewGame();
  HomeScreenPanel& home = *FunctionMerge::ShowUI<HomeScreenPanel>();
  ASSERT_TRUE(home.DivinationTips_btn);
  engine::GameObject* place = engine::GameObject::Create("Room");
  // ShowTipsHand reads this static place and clears it, which is why the second call has nothing
  // to show.
  QuestManage::taskTipsHead = place->transform();
  Quests().ShowTipsHand();
  EXPECT_TRUE(home.starShowDivinationTips);
  EXPECT_TRUE(home.DivinationTips_btn->activeSelf());
  EXPECT_FALSE(QuestManage::taskTipsHead);
  // Reset by hand, otherwise the flag from the first call would still be true and hide the second
  // result.
  home.starShowDivinationTips = false;
  QuestManage::Ins()->ShowTipsHand();
  EXPECT_FALSE(home.starShowDivinationTips) << "no place: no hand";
}

}  // namespace
