// Manager recruitment: the very first draw, new managers and pieces revealed
// and written, skipping and closing with the pending list, the draw-again
// texts and payments, and the tutorial's step once the first manager is in.
#include <gtest/gtest.h>

#include "game/core/effects/SpineHelp_SkeletonGraphic.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/guide/GuideMgr.h"
#include "game/save/records/TaskDataSave.h"
#include "game/shop/QuestManage.h"
#include "game/screens/RecruitManagerPanel.h"
#include "game/screens/widgets/ComSprite.h"
#include "game/store/ExternalReviewsPanel.h"
#include "tests/save/SaveAccessorTest.h"
#include "tests/screens/Shown.h"
#include "tests/support/EffectSounds.h"

using namespace Korvel;
using korvel::test::Shown;

namespace {

// Opens the recruitment panel for a chest and a number of draws, lets time pass in frames and
// follows each id from the panel's draw list through the save's pending list into the manager
// records. The sheets leave one possible manager per chest, so results are certain although the
// draw is random. With no manager owned, the first recruitment gives manager 1 whatever the chest,
// so tests about ordinary draws add that manager before opening. A revealed card is written when
// it turns, while skipped cards stay pending until the panel closes.
class RecruitManagerPanelTest : public korvel::test::SaveAccessorTest {
 protected:
  RecruitManagerPanelTest() {
    // Manager 1 rarity 2 (the first one), 2 the only rarity-1 manager, 4 the
    // only rarity-3 one; chest 1 gives rarity 1 only, chest 3 rarity 3 only.
    WriteSheet("StoreManager", R"([{"HeroID":1,"ShopID1":1,"Rarity":2,"iconIndex":"1","HeroName":[9,1]},
                                  {"HeroID":2,"ShopID1":2,"Rarity":1,"iconIndex":"2","HeroName":[9,1]},
                                  {"HeroID":4,"ShopID1":4,"Rarity":3,"iconIndex":"4","HeroName":[9,1]}])");
    // The sheet name ends in a zero-width non-joiner, which cannot be seen in print; without it
    // this would be a different sheet. Rows stand for chests 1 to 3, and the weights follow
    // ColorCode: [0,0,100] gives rarity 3.
    WriteSheet("StoreManagerRecruitment\u200C", R"([{"ColorCode":[1,2,3],"ColorProb":[100,0,0]},
                                             {"ColorCode":[1,2,3],"ColorProb":[100,0,0]},
                                             {"ColorCode":[1,2,3],"ColorProb":[0,0,100]}])");
    WriteSheet("StoreConfig", R"([{"ID":1,"SilverKeyGemCost":50,"GoldKeyGemCost":100,"TenGoldKeyGemCost":900}])");
    NewGame();
    korvel::test::HearEffectSounds();
  }
  // Refers to the live list in the save, so tests can both watch it and plant ids in it before an
  // opening.
  static NetList<int32_t>& Pending() { return PlayerDataMgr::Ins()->GetTempHeroicRoleIdSave(); }
  static RecruitManagerPanel& Open(int box, int count) {
    auto* p = FunctionMerge::ShowUI<RecruitManagerPanel>(std::make_shared<RecruitManagerPanelData>(box, count));
    // A function that returns a reference cannot use ASSERT, which returns without a value, so a
    // null panel is only recorded here.
    EXPECT_TRUE(p);
    return *p;
  }
  // Adding 0.5 rounds to the nearest frame: 2.2 s is 132 frames, even if the float product falls
  // slightly below that and would be cut to 131.
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
  static std::string SpriteName(const engine::Image* image) {
    return image && image->sprite ? image->sprite->name() : std::string();
  }
  // Tells three cases apart: -1 for a manager not owned, 0 for one just recruited, and more for
  // pieces from repeated draws.
  static int Pieces(int id) {
    const HeroicRoleSave* r = PlayerDataMgr::Ins()->GetHeroicRoleSave(id);
    return r ? r->Pieces : -1;
  }
};

TEST_F(RecruitManagerPanelTest, TheFirstRecruitmentGivesManagerOneAsNewEvenForTenDraws) {
  RecruitManagerPanel& p = Open(3, 10);
  // Chest 3 could only give manager 4, and ten draws were asked for; a single pair with manager 1,
  // marked new, shows that both are overridden.
  ASSERT_EQ(p.randHeroID, (std::vector<std::pair<int, bool>>{{1, true}}));
  // An id is saved as pending as soon as it is drawn, so a game that ends before the card turns
  // does not lose it; the next opening writes it.
  EXPECT_EQ(Pending().items(), std::vector<int32_t>{1}) << "in the save's pending list before its card turns";
  EXPECT_FALSE(PlayerDataMgr::Ins()->GetHeroicRoleSave(1));
  Seconds(1);
  EXPECT_EQ(Pieces(1), 0) << "written when its card turns";
  EXPECT_TRUE(Pending().empty());
  EXPECT_FALSE(p.CloseReady());
  Seconds(2);
  ASSERT_TRUE(p.CloseReady());
  // A piece would have moved on by itself after about 3 s, so the extra 5 s show that a new
  // manager does not.
  Seconds(5);
  EXPECT_TRUE(p.isShow()) << "a new manager waits for the tap";
  p.Close_btn->onClick.Invoke();
  EXPECT_TRUE(Shown(p.summary_obj)) << "a batch of more than one sums up at its end";
}

TEST_F(RecruitManagerPanelTest, TheSameUnownedManagerTwiceIsNewThenAPieceThatAdvancesByItself) {
  PlayerDataMgr::Ins()->AddHeroicRoleSave(1, 1);
  RecruitManagerPanel& p = Open(1, 2);
  // Manager 2 is the only one of rarity 1, so both draws give it. The second is a piece because
  // the first, though not written yet, already counts as owning it.
  ASSERT_EQ(p.randHeroID, (std::vector<std::pair<int, bool>>{{2, true}, {2, false}}));
  Seconds(2.2f);
  EXPECT_EQ(Pieces(2), 0);
  EXPECT_TRUE(Shown(p.CardBg2_obj)) << "the new manager's showcase";
  p.Close_btn->onClick.Invoke();
  Seconds(1);
  EXPECT_EQ(Pieces(2), 1) << "the second card is one piece";
  EXPECT_FALSE(Shown(p.summary_obj));
  // One second after the tap the piece is written without a summary; these 3 s bring the total to
  // 4 s and pass the automatic advance.
  Seconds(3);
  ASSERT_TRUE(Shown(p.summary_obj)) << "a piece advances about 3 s after its reveal";
  ASSERT_GE(p.cardItemList.size(), 2u);
  EXPECT_TRUE(Shown(p.cardItemList[0]->NewText_obj));
  EXPECT_FALSE(Shown(p.cardItemList[0]->X1_obj));
  EXPECT_TRUE(Shown(p.cardItemList[1]->X1_obj));
  EXPECT_FALSE(Shown(p.cardItemList[1]->NewText_obj));
}

TEST_F(RecruitManagerPanelTest, SkippingWritesTheRestAtClosingAndAFirstTopRarityOffersTheReview) {
  PlayerDataMgr::Ins()->AddHeroicRoleSave(1, 1);
  RecruitManagerPanel& p = Open(1, 10);
  Seconds(2.2f);
  p.Close_btn->onClick.Invoke();  // past the new manager
  Seconds(1.5f);                  // the piece is written
  p.skip_btn->onClick.Invoke();
  // Two of the ten cards have turned, the new manager and one piece. The other 8 stay pending, and
  // closing adds them: 1 + 8 = 9 pieces.
  EXPECT_EQ(Pending().Count(), 8);
  EXPECT_EQ(Pieces(2), 1);
  EXPECT_FALSE(p.CloseReady()) << "the close button waits 1.5 s";
  Seconds(1.6f);
  ASSERT_TRUE(p.CloseReady());
  p.Close_btn->onClick.Invoke();
  EXPECT_FALSE(p.isShow());
  EXPECT_EQ(Pieces(2), 9);
  EXPECT_TRUE(Pending().empty());
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<ExternalReviewsPanel>()) << "no top-rarity manager came";

  // Manager 4 is not owned yet, so one of the ten draws makes it a new manager with 0 pieces and
  // the other nine add one each. Being new and of the top rarity, it also brings up the review
  // panel.
  RecruitManagerPanel& gold = Open(3, 10);
  gold.skip_btn->onClick.Invoke();  // before the first card turns: all ten pending
  EXPECT_EQ(Pending().Count(), 10);
  Seconds(1.6f);
  gold.Close_btn->onClick.Invoke();
  EXPECT_EQ(Pieces(4), 9);
  EXPECT_TRUE(FunctionMerge::CheckUIIsShow<ExternalReviewsPanel>());
}

TEST_F(RecruitManagerPanelTest, DrawAgainShowsKeysOrGemsAndPaysOnce) {
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  GlobalFunction& g = *GlobalFunction::Ins();
  mgr.AddHeroicRoleSave(1, 1);
  // Manager 4 is the only result of chest 3; owning it beforehand turns the draws below into
  // pieces.
  mgr.AddHeroicRoleSave(4, 1);
  RecruitManagerPanel& p = Open(3, 10);
  // Like SetJewel, this adds to the count, so the difference to 10 leaves exactly 10 keys.
  g.SetGoldKeyCount(10 - g.GetGoldKeyCount());
  mgr.SetJewel(-mgr.GetJewel());
  p.SkipOpenBox();
  EXPECT_TRUE(Shown(p.ten_btn));
  EXPECT_FALSE(Shown(p.one_btn));
  EXPECT_EQ(p.tenKey_Text->text, "<color=#04FF39>10</color>/10");
  EXPECT_EQ(SpriteName(p.tenkey_Nimg->image()), "Res_12") << "the gold key";
  p.ten_btn->onClick.Invoke();
  EXPECT_EQ(g.GetGoldKeyCount(), 0);
  EXPECT_EQ(p.randHeroID.size(), 10u);

  // Five keys do not cover ten draws, so the price changes to the 900 gems of StoreConfig. Keys
  // and gems are not mixed: the 5 keys must remain.
  g.SetGoldKeyCount(5);
  mgr.SetJewel(900);
  p.SkipOpenBox();
  EXPECT_EQ(p.tenKey_Text->text.rfind("<color=#04FF39>", 0), 0u) << p.tenKey_Text->text;
  EXPECT_NE(p.tenKey_Text->text.find("/900"), std::string::npos);
  EXPECT_EQ(SpriteName(p.tenkey_Nimg->image()), "Res_2") << "the gems";
  p.ten_btn->onClick.Invoke();
  EXPECT_EQ(mgr.GetJewel(), 0);
  EXPECT_EQ(g.GetGoldKeyCount(), 5) << "gems paid, the keys kept";

  p.SkipOpenBox();
  EXPECT_EQ(p.tenKey_Text->text.rfind("<color=#E5432E>", 0), 0u);
  // Skipped draws stay pending until the panel closes, so the list need not be empty here; the
  // test compares the count before and after the tap.
  const int pending = Pending().Count();
  p.ten_btn->onClick.Invoke();
  EXPECT_EQ(Pending().Count(), pending) << "an unaffordable tap draws nothing";
  EXPECT_EQ(g.GetGoldKeyCount(), 5);
}

TEST_F(RecruitManagerPanelTest, ClosingTheFirstSingleDrawAsksTheManagerStepOnce) {
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  mgr.data->CurGameGuide = static_cast<int32_t>(GuideStep::guideOver);
  // The guide's queue and current step are static and outlive a test, so they are cleared here
  // before counting and again at the end for the tests that follow.
  GuideMgr::triggerGuideQue().clear();
  GuideMgr::curTriggerGuide = GuideStep::GuideNull;
  RecruitManagerPanel& p = Open(1, 1);
  Seconds(2.2f);
  p.Close_btn->onClick.Invoke();
  EXPECT_FALSE(p.isShow()) << "a single draw closes after its card";
  // Looks at the running step as well as the queue, since the request may have started at once or
  // may still be waiting. Exactly 1 also rules out a duplicate.
  auto asked = [] {
    int n = GuideMgr::curTriggerGuide == GuideStep::UpShopManager;
    for (const GuideQueue& q : GuideMgr::triggerGuideQue()) n += q.guideStep == GuideStep::UpShopManager;
    return n;
  };
  EXPECT_EQ(asked(), 1);
  GuideMgr::triggerGuideQue().clear();
  GuideMgr::curTriggerGuide = GuideStep::GuideNull;
}

TEST_F(RecruitManagerPanelTest, PendingIdsFromTheSaveAreWrittenFirstAndUnknownOnesDropped) {
  // Id 99 has no row in the StoreManager sheet and must be dropped with a log line. Id 1 must be
  // written before the draw: otherwise no manager would be owned and the draw would give manager 1
  // again.
  Pending().Add(99);
  Pending().Add(1);
  RecruitManagerPanel& p = Open(1, 1);
  EXPECT_EQ(Pieces(1), 0) << "the id drawn before the restart is written by the next opening";
  EXPECT_FALSE(PlayerDataMgr::Ins()->GetHeroicRoleSave(99));
  EXPECT_TRUE(log_.Contains("招募：待写入的店长99不存在，已丢弃"));
  ASSERT_EQ(p.randHeroID.size(), 1u);
  EXPECT_EQ(p.randHeroID[0].first, 2) << "with a manager owned, the chest draws";
}

TEST_F(RecruitManagerPanelTest, ABatchOfTenCreditsAnOpenRecruitQuestWithTen) {
  // The goal of 30 is above the batch of 10, so the quest stays open and its progress can be read
  // as a plain count.
  WriteSheet("Quest", R"([{"TaskPhaseId":1,"Sorting":1,"Type":12,"objNum":[30]}])");
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  mgr.data->CurGameGuide = 6;
  TaskDataSave& t = *mgr.GetTaskData(-1);
  t.phase = 1;
  t.taskId = NetArray<int32_t>{static_cast<int32_t>(TaskType::Recruit), -1, -1};
  t.taskIndex = NetArray<int32_t>{1, -1, -1};
  t.state = NetArray<int32_t>{0, 3, 3};
  t.completionNum = NetArray<BigInt>{0, 0, 0};
  QuestManage& q = *QuestManage::Ins();
  // The manager must let go of its old record and start again, because the sheet and the slots
  // were changed after the game began.
  q.taskSave = nullptr;
  q.OnInit();
  Open(3, 10);
  EXPECT_EQ(t.completionNum[0], 10) << "the batch paid for, though the first recruitment gives one manager";
}

}  // namespace

TEST_F(RecruitManagerPanelTest, TheChestWearsItsKindAndTheShowcaseFitsAndGradesTheNewManager) {
  PlayerDataMgr::Ins()->AddHeroicRoleSave(1, 1);
  RecruitManagerPanel& p = Open(3, 1);  // rarity 3 only: manager 4, new
  ASSERT_TRUE(p.box_spine && p.box_spine->valid() && p.grade_Nimg && p.CardBg_nimg && p.clickBox_Nimg);
  // Returns the animation on track 0, or an empty string when none plays, so a stopped chest gives
  // a failed comparison and not a null access.
  auto playing = [&p] {
    auto e = p.box_spine->AnimationState().GetCurrent(0);
    return e ? e->animationName : std::string();
  };
  EXPECT_EQ(p.box_spine->skin(), "3");
  EXPECT_EQ(playing(), "Open2") << "a batch's first card opens with the long animation";
  // Sprite indices count from 0 while rarities and sprite names count from 1: rarity 3 is index 2
  // and "CardBg_3". The grade picture below follows the same rule.
  EXPECT_EQ(p.CardBg_nimg->curSpriteIndex, 2);
  EXPECT_EQ(p.clickBox_Nimg->curSpriteIndex, 2);
  EXPECT_EQ(SpriteName(p.CardBg_nimg->image()), "CardBg_3");
  EXPECT_EQ(SpriteName(p.clickBox_Nimg->image()), "CardFrame_3");
  EXPECT_EQ(SpriteName(p.roleCard_img.get()), "roleCard_4");
  EXPECT_EQ(SpriteName(p.oneCard_img.get()), "roleCard_4");
  Seconds(1);
  EXPECT_EQ(playing(), "Open_Idle");
  // Together with the second before, 2.2 s have passed since the opening; by then the chest has
  // made way for the showcase and the panel accepts the closing tap.
  Seconds(1.2f);
  EXPECT_FALSE(Shown(p.box_spine)) << "the showcase replaces the chest";
  EXPECT_EQ(p.grade_Nimg->curSpriteIndex, 2);
  EXPECT_EQ(SpriteName(p.grade_Nimg->image()), "Grade_3");
  EXPECT_FLOAT_EQ(p.roleSpine->transform()->localScale().x, 0.5f);
  ASSERT_TRUE(p.CloseReady());
  EXPECT_TRUE(p.isStartCoroutine);
  Seconds(0.3f);
  EXPECT_LT(p.Close_text->color.a, 0.9f) << "the close text fades while it waits for the tap";

  // Every id the showcase knows, and the ones that keep the template's scale.
  const std::vector<std::pair<int, float>> scales{{1, 0.75f}, {2, 0.65f}, {3, 0.65f}, {4, 0.5f}, {8, 0.5f}, {9, 0}, {0, 0}};
  for (const auto& [id, scale] : scales) EXPECT_FLOAT_EQ(RecruitManagerPanel::ShowcaseScale(id), scale) << id;
  EXPECT_STREQ(RecruitManagerPanel::ChestOpenAnimation(10, 10), "Open2");
  EXPECT_STREQ(RecruitManagerPanel::ChestOpenAnimation(1, 10), "Open2");
  EXPECT_STREQ(RecruitManagerPanel::ChestOpenAnimation(10, 1), "Open");
}
