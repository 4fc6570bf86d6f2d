// The chapter map: the current chapter's marker, a locked chapter's red
// progress until the total building value reaches its threshold, the later
// chapters' reached text, the untouched sixth item, and travel to a reachable
// chapter that has a scene.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/language/LanguageMgr.h"
#include "game/screens/GameChapterPanel.h"
#include "tests/save/SaveAccessorTest.h"

using namespace Korvel;

namespace {

// Rows are written once per test, before any save exists. Items count from 0 and chapters from 1,
// so Item(p, 1) shows chapter 2. The sheet has five rows against the panel's six items, which
// leaves Item(p, 5) without a chapter to fill it.
class GameChapterPanelTest : public korvel::test::SaveAccessorTest {
 protected:
  GameChapterPanelTest() {
    // Chapter 4's threshold is 0: reached by any value, its bar full.
    WriteSheet("GameChapter", R"([{"ID":1,"MapName":[113,1],"Desc":[113,2],"unlockValue":0},
      {"ID":2,"MapName":[113,3],"unlockValue":100},{"ID":3,"MapName":[113,3],"unlockValue":300},
      {"ID":4,"MapName":[113,3],"unlockValue":0},{"ID":5,"MapName":[113,3],"unlockValue":900}])");
    std::string error;
    // Texts are looked up by table and a position counted from 1: MapName [113,1] gives "Meadow"
    // and Desc [113,2] gives "Green". Table 45 holds the panel's title and button texts, and its
    // two empty entries keep "Here" and "Locked" at positions eight and nine, so they must stay.
    LanguageMgr::SetLanguageData(LanguageData::FromJson(
        R"({"_languageData": {"45": ["All value","Map","Go","Reached","Open","","","Here","Locked"],
                              "113": ["Meadow","Green","Hills"]}})",
        error));
  }
  GameChapterPanel& Open() { return *FunctionMerge::ShowUI<GameChapterPanel>(); }
  static MapUIPanelItem& Item(GameChapterPanel& p, size_t i) { return *p.mapItemList.at(i); }
  // Looks at the parent of the count text, the object that carries the whole progress display.
  // activeSelf reads that object's own flag, so the answer does not depend on whether the panel
  // around it is shown.
  static bool ProgressShown(const MapUIPanelItem& item) {
    return item.starNum_Text->transform()->parent()->gameObject()->activeSelf();
  }
};

TEST_F(GameChapterPanelTest, ANewGameShowsChapterOneHereAndChapterTwoBehindItsThreshold) {
  PlayerDataMgr& mgr = NewGame();
  // SetBuildingValue adds its argument to what is there, so passing the target less the current
  // value lands on exactly 40 whatever a new game starts with.
  mgr.SetBuildingValue(40 - mgr.GetBuildingVlue(-1));
  GameChapterPanel& p = Open();
  ASSERT_EQ(p.mapItemList.size(), 6u);
  EXPECT_EQ(p.Title_Text->text, "Map");
  EXPECT_EQ(p.AllStar_Text->text, "40");
  MapUIPanelItem& first = Item(p, 0);
  EXPECT_EQ(first.name_Text->text, "Meadow");
  EXPECT_EQ(first.desc_text->text, "Green");
  EXPECT_EQ(first.green_Btn->imgState, ImgState::maxLv) << "the current chapter shows the marker";
  EXPECT_FALSE(first.grayBG_obj->activeSelf());
  EXPECT_FALSE(ProgressShown(first));

  MapUIPanelItem& second = Item(p, 1);
  EXPECT_TRUE(second.grayBG_obj->activeSelf());
  EXPECT_TRUE(ProgressShown(second));
  EXPECT_EQ(second.starNum_Text->text, "<color=#FF2D2D>40</color>/100");
  // 40 of 100 fills 0.4 of the bar; only the 40 is in red.
  EXPECT_FLOAT_EQ(second.starFill_img->fillAmount(), 0.4f);
  EXPECT_EQ(second.greenBtn_text->text, "Locked");
  EXPECT_EQ(Item(p, 3).starFill_img->fillAmount(), 1.0f) << "a threshold of 0 fills the bar";
  EXPECT_EQ(Item(p, 5).name_Text->text, "Chapter 6") << "the sixth item keeps its template";

  // The threshold reached: chapter 2 offers travel, chapter 3 and later say so without a button.
  FunctionMerge::HideUI<GameChapterPanel>();
  // Exactly 300, so chapter 3 is tested on its boundary: a total equal to the threshold counts as
  // reached. Chapter 5, at 900, stays locked.
  mgr.SetBuildingValue(300 - mgr.GetBuildingVlue(-1));
  Open();
  // The references p and second were taken before the panel was hidden. They are still used here,
  // so the test relies on the second Open() showing the same panel object with its items refilled.
  EXPECT_FALSE(ProgressShown(second));
  EXPECT_EQ(second.green_Btn->imgState, ImgState::green);
  EXPECT_EQ(second.greenBtn_text->text, "Open");
  MapUIPanelItem& third = Item(p, 2);
  EXPECT_FALSE(ProgressShown(third));
  EXPECT_EQ(third.greenBtn_text->text, "Reached");
  EXPECT_EQ(third.green_Btn->imgState, ImgState::maxLv);
  EXPECT_TRUE(ProgressShown(Item(p, 4)));
}

TEST_F(GameChapterPanelTest, ProgressReadsTheCurrentChapterWhileTheThresholdReadsTheTotal) {
  PlayerDataMgr& mgr = NewGame();
  // The argument -1 means the current chapter. Chapter 1 gets 250, then chapter 2 becomes current
  // and gets 100. Neither reaches 300 alone but their sum of 350 does, which tells the total apart
  // from a single chapter's value.
  mgr.SetBuildingValue(250 - mgr.GetBuildingVlue(-1));
  mgr.data->AddChapter(2);
  mgr.data->curChapter = 2;
  mgr.SetBuildingValue(100 - mgr.GetBuildingVlue(-1));
  GameChapterPanel& p = Open();
  EXPECT_EQ(p.AllStar_Text->text, "350");
  EXPECT_EQ(Item(p, 1).green_Btn->imgState, ImgState::maxLv) << "chapter 2 is current";
  EXPECT_EQ(Item(p, 0).green_Btn->imgState, ImgState::green);
  // A chapter already in the save reads "Go", while one that is reached but not yet entered reads
  // "Open", as chapter 2 does in the test above.
  EXPECT_EQ(Item(p, 0).greenBtn_text->text, "Go");
  EXPECT_FALSE(ProgressShown(Item(p, 2))) << "350 of all chapters reach 300";
  MapUIPanelItem& fifth = Item(p, 4);
  // The count shows chapter 2's own 100, not the 350 that is compared with the threshold.
  EXPECT_EQ(fifth.starNum_Text->text, "<color=#FF2D2D>100</color>/900");
  EXPECT_NEAR(fifth.starFill_img->fillAmount(), 100.0f / 900, 1e-6);
}

TEST_F(GameChapterPanelTest, TravelToAReachableChapterWithAScene) {
  PlayerDataMgr& mgr = NewGame();
  engine::DontDestroyOnLoad(mgr.gameObject());  // as the game's start-up keeps it
  // 150 lies between the thresholds 100 and 300, so the two refusals below have different causes:
  // chapter 3 is too dear, chapter 2 only lacks a scene.
  mgr.SetBuildingValue(150 - mgr.GetBuildingVlue(-1));
  GameChapterPanel& p = Open();
  MapUIPanelItem& third = Item(p, 2);
  third.ChangeScene();
  EXPECT_FALSE(mgr.data->chapterData.ContainsKey(3)) << "below its threshold";
  MapUIPanelItem& second = Item(p, 1);
  second.ChangeScene();
  EXPECT_FALSE(mgr.data->chapterData.ContainsKey(2)) << "no scene for chapter 2 here";

  int built = 0;
  // Registered only now, because the refusal above needs chapter 2 to have no scene. The Jump
  // builder counts its runs, which shows whether a travel really loaded something.
  engine::SceneManager::RegisterScene("Chapter_1", [](engine::Scene&) {});
  engine::SceneManager::RegisterScene("Chapter_2", [](engine::Scene&) {});
  engine::SceneManager::RegisterScene("Jump", [&built](engine::Scene&) { ++built; });
  Item(p, 0).ChangeScene();
  // A load takes effect in later frames. The same two frames are enough for the real travel at the
  // end, so a count of 0 here means that no load was asked for.
  Frames(2);
  EXPECT_EQ(built, 0) << "the current chapter goes nowhere";
  // Drops the events logged so far, so that the size of 1 below counts the travel alone.
  events_.clear();
  ASSERT_TRUE(mgr.data->moduleRequest);
  // Goes through the button's click instead of calling ChangeScene, which also tests that the two
  // are connected. The save, the request and the event change at once; the scene follows in the
  // next frames.
  second.green_Btn->onClick().Invoke();
  EXPECT_TRUE(mgr.data->chapterData.ContainsKey(2));
  EXPECT_EQ(mgr.data->curChapter, 2);
  EXPECT_EQ(mgr.data->moduleRequest->curChapterID, 2);
  EXPECT_TRUE(log_.Contains("解锁章节打点-2"));
  EXPECT_EQ(events_.size(), 1u);
  EXPECT_EQ(events_.at(0), (Event{"other_map", "map_num", "map_2"}));
  Frames(2);
  EXPECT_EQ(built, 1) << "the jump scene loads";
}

}  // namespace
