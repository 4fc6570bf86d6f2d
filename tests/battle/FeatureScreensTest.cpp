// The locked-feature notice, the unlock banner with its fly-in, the arena
// rules, the lineup notices and the arena enemy rows.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/BattlePanel_PVPRules.h"
#include "game/battle/BattlePanel_PVP_Battle.h"
#include "game/battle/BattlePanel_PVP_Tips.h"
#include "game/battle/BattlePanel_PVP_Unlock.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/guide/GuideMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/HomeScreenPanel.h"
#include "game/core/ui/UIMgr.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScreenSupport.h"
#include "tests/tables/SheetTest.h"

using namespace Korvel;

namespace {

// Every text is "section.index", notices with their arguments appended.
std::string Languages() {
  // Builds 70 sections of 40 entries. Entry 1 of section 44 reads "44.1 {0} {1}", so a label's
  // prefix tells which entry the screen chose, and the placeholders reveal the arguments put into
  // it.
  std::string json = R"({"_languageData": {)";
  for (int section = 1; section <= 70; ++section) {
    // The comma goes before every section but the first, which keeps the JSON valid.
    json += (section > 1 ? "," : "") + std::string("\"") + std::to_string(section) + "\": [";
    for (int i = 1; i <= 40; ++i)
      json += (i > 1 ? "," : "") + std::string("\"") + std::to_string(section) + "." + std::to_string(i) + " {0} {1}\"";
    json += "]";
  }
  return json + "}}";
}

class FeatureScreensTest : public korvel::test::SheetTest {
 protected:
  // Tables and texts are in place before the screens start, so a panel opened by a test finds
  // both.
  FeatureScreensTest() {
    // These numbers come back in the notices: Tower needs room 2, Arena room 3 and 4 heroes,
    // Techtree room 4, Hero room 5. The coefficients 1, 2 and 0 serve the enemy row test.
    WriteSheet("AppConst", R"({"NoOperation": 600, "TowerFloorsUnlocked": 2, "ArenaFloorsUnlocked": 3, "ArenaUnlockHeroCount": 4,
                               "HeroUnlockedRooms": 5, "TechnologyTreesUnlocked": 4, "HeroRarityCoefficient": [1, 2, 0]})");
    // Each room's name is entry [20, ID], so room 3 shows up in a notice as "20.3".
    WriteSheet("StoreBasicInfo", R"([{"ID":2,"StoreName":[20,2]},{"ID":3,"StoreName":[20,3]},{"ID":4,"StoreName":[20,4]},{"ID":5,"StoreName":[20,5]}])");
    std::string error;
    LanguageMgr::SetLanguageData(LanguageData::FromJson(Languages(), error));
    korvel::test::StartScreens();
  }
  // A missing text becomes a string that matches no expected prefix, so the check fails instead of
  // crashing.
  static std::string Text(engine::Text* t) { return t ? t->text : "<none>"; }
};

TEST_F(FeatureScreensTest, NoticeShowsTheFeatureAndClosesAfterTwoSecondsOfGameTime) {
  // Expected texts are prefixes. For Arena, entry 10.21 takes the room name "20.3 {0} {1}" as its
  // first argument and the hero count 4 as its second; placeholders inside an inserted name are
  // not filled again.
  struct Case {
    EActiveType kind;
    int sprite;
    const char *name, *notice;
  } cases[] = {
      {EActiveType::Arena, 0, "44.1", "10.21 20.3 {0} {1} 4"},
      {EActiveType::Tower, 1, "43.1", "10.20 20.2 {0} {1}"},
      // Locked, and unlocked by its room (not the windmill's unlock message).
      {EActiveType::Techtree, 2, "35.34", "10.19 20.4 {0} {1}"},
      {EActiveType::Hero, 3, "13.6", "10.19 20.5 {0} {1}"},
  };
  for (const Case& c : cases) {
    auto* tips = FunctionMerge::ShowUI<BattlePanel_PVP_Tips>(std::make_shared<BattlePanel_PVP_TipsData>(c.kind));
    ASSERT_TRUE(tips);
    EXPECT_EQ(tips->Arena_Nimg->curSpriteIndex, c.sprite);
    EXPECT_EQ(Text(tips->Name_Text.get()).rfind(c.name, 0), 0u) << c.name;
    EXPECT_EQ(Text(tips->Notice_Text.get()).rfind(c.notice, 0), 0u) << Text(tips->Notice_Text.get());
    // 115 frames are about 1.92 s and the 10 after them make 2.08 s, so the closing is caught
    // between the two.
    Frames(115);
    EXPECT_TRUE(FunctionMerge::CheckUIIsShow<BattlePanel_PVP_Tips>()) << "1.9 s";
    Frames(10);
    EXPECT_FALSE(FunctionMerge::CheckUIIsShow<BattlePanel_PVP_Tips>()) << "2.1 s";
  }
}

TEST_F(FeatureScreensTest, NoticeWithoutARecordFirstShowsTheTowerThenRepeatsTheLastFeature) {
  korvel::test::LogCapture log;
  auto* tips = FunctionMerge::ShowUI<BattlePanel_PVP_Tips>();
  EXPECT_TRUE(log.Contains("需要传参数"));
  // Sprite 1 is the tower's, shown when no feature has been given yet.
  EXPECT_EQ(tips->Arena_Nimg->curSpriteIndex, 1);
  FunctionMerge::HideUI<BattlePanel_PVP_Tips>();
  FunctionMerge::ShowUI<BattlePanel_PVP_Tips>(std::make_shared<BattlePanel_PVP_TipsData>(EActiveType::Hero));
  // Hidden and opened again without a record, the panel must keep Hero from the call before
  // instead of falling back to the tower.
  FunctionMerge::HideUI<BattlePanel_PVP_Tips>();
  FunctionMerge::ShowUI<BattlePanel_PVP_Tips>();
  // The pointer from the first opening is still read here, so the hidden panel has to be the one
  // that is shown again.
  EXPECT_EQ(tips->Arena_Nimg->curSpriteIndex, 3);
  EXPECT_EQ(Text(tips->Name_Text.get()).rfind("13.6", 0), 0u);
}

TEST_F(FeatureScreensTest, RulesSetTheirTextsAndClose) {
  auto* rules = FunctionMerge::ShowUI<BattlePanel_PVPRules>();
  ASSERT_TRUE(rules);
  EXPECT_EQ(Text(rules->Title_Text.get()).rfind("44.8", 0), 0u);
  EXPECT_EQ(Text(rules->RuleDesc_Text.get()).rfind("44.7", 0), 0u);
  EXPECT_EQ(Text(rules->Rule3_Text.get()).rfind("44.11", 0), 0u);
  // The box is sized to its text; a fixed height would cut off or space out a longer translation.
  EXPECT_FLOAT_EQ(rules->Rule1_Text->rectTransform()->sizeDelta().y, rules->Rule1_Text->preferredHeight());
  rules->Close_btn->onClick.Invoke();
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<BattlePanel_PVPRules>());
}

class UnlockBannerTest : public FeatureScreensTest {
 protected:
  // Prepares a save by hand with the guide finished and its queue empty, so that any step found
  // later was queued by the banner.
  UnlockBannerTest() {
    auto save = std::make_unique<PlayerData>();
    // Init is not called on this save, so the two parts are made here one by one.
    save->techSkillSave = Box<TechSkillSave>::Make();
    save->battleComData = Box<BattleCommonData>::Make(0);
    PlayerDataMgr::Ins()->data = std::move(save);
    PlayerDataMgr::Ins()->SetCurGuideRate(GuideStep::guideOver);
    // The queue is static and outlives a test, so steps left by an earlier one must go.
    GuideMgr::triggerGuideQue().clear();
  }
  // Keeps the queue's order, which the test with two banners compares.
  std::vector<GuideStep> Queued() const {
    std::vector<GuideStep> steps;
    for (const auto& q : GuideMgr::triggerGuideQue()) steps.push_back(q.guideStep);
    return steps;
  }
  // The flying copy of an icon, under the banner's layer; none when it has landed.
  static engine::GameObject* Flying(BattlePanel_PVP_Unlock& banner, const std::string& icon) {
    // The copy hangs on the banner's layer, not under the banner itself. It is found by name
    // prefix, and one already queued for destruction counts as landed even if it is still among
    // the children.
    engine::Transform* parent = UIMgr::Ins()->GetPanelParen(banner.uiLevel);
    for (int i = 0; i < parent->childCount(); ++i)
      if (engine::GameObject* g = parent->GetChild(i)->gameObject(); g->name().rfind(icon, 0) == 0 && !g->isDestroyQueued())
        return g;
    return nullptr;
  }
};

TEST_F(UnlockBannerTest, IconFliesIntoItsButtonAfterTheBannerAndQueuesTheFeaturesStep) {
  struct Case {
    EActiveType kind;
    const char* icon;
    GuideStep step;
  } cases[] = {{EActiveType::Hero, "Hero_obj", GuideStep::unlockShopManager},
               {EActiveType::Techtree, "Tech_obj", GuideStep::unlockTechnical},
               {EActiveType::Arena, "Arena_obj", GuideStep::unlockArena}};
  // The home screen must be open first, because its buttons are the targets the icons fly to.
  HomeScreenPanel* home = FunctionMerge::ShowUI<HomeScreenPanel>();
  ASSERT_TRUE(home);
  const auto now = engine::WallClock::Clock::from_time_t(1'700'000'000);
  // With the clock fixed, the time stored on unlocking the tech tree can be compared exactly.
  engine::WallClock::UseFixed(now);
  for (const Case& c : cases) {
    GuideMgr::triggerGuideQue().clear();
    TechSkillSave& tech = *PlayerDataMgr::Ins()->data->techSkillSave;
    // Set back for each case, so a level of 1 afterwards can only come from this unlock.
    tech.techPointlv = 0;
    GlobalFunction::Ins()->ShowUnlockTip(c.kind);
    auto* banner = FunctionMerge::GetUI<BattlePanel_PVP_Unlock>();
    ASSERT_TRUE(banner);
    EXPECT_TRUE(banner->BG_obj->activeSelf());
    EXPECT_TRUE(banner->AllObjs_obj->activeSelf());
    // Exactly the icon of this feature may be on; Tower is in the list although no case unlocks
    // it.
    for (engine::GameObject* icon : {banner->Hero_obj.get(), banner->Tech_obj.get(), banner->Arena_obj.get(), banner->Tower_obj.get()})
      EXPECT_EQ(icon->activeSelf(), icon->name() == c.icon) << icon->name();
    Frames(104);  // 1.73 s
    EXPECT_TRUE(banner->AllObjs_obj->activeSelf()) << c.icon;
    EXPECT_FALSE(Flying(*banner, c.icon));
    Frames(3);  // 1.78 s: the copy sets off
    EXPECT_FALSE(banner->AllObjs_obj->activeSelf());
    engine::GameObject* copy = Flying(*banner, c.icon);
    ASSERT_TRUE(copy) << c.icon;
    // The step waits for the landing: taking off must not queue it yet.
    EXPECT_TRUE(Queued().empty());
    const engine::Transform* target = c.kind == EActiveType::Hero       ? home->GetHeroBtnTrans()
                                      : c.kind == EActiveType::Techtree ? home->GetTechBtnTrans()
                                                                        : home->GetArenaBtnTrans();
    // Measured just after take-off and used as the yardstick for the rest of the flight.
    const float startGap = engine::Vector3::Distance(copy->transform()->position(), target->position());
    Frames(13);  // nearly there, about 0.25 s into the flight
    const float gap = engine::Vector3::Distance(copy->transform()->position(), target->position());
    // Less than a fifth of the way is left, yet the gap above 0 shows that the copy has not
    // arrived.
    EXPECT_LT(gap, startGap * 0.2f);
    EXPECT_GT(gap, 0);
    EXPECT_NEAR(copy->transform()->localScale().x, 0.69f, 0.08f);
    // The copy shrinks towards 0.69 while it flies, so shortly before landing its scale is still
    // slightly above that, at most 0.77.
    EXPECT_GT(copy->transform()->localScale().x, 0.69f);
    EXPECT_TRUE(Queued().empty());
    // Frame 125 since the banner opened, about 2.08 s, by which time the copy has landed.
    Frames(5);
    EXPECT_FALSE(Flying(*banner, c.icon)) << "destroyed on landing";
    EXPECT_FALSE(banner->BG_obj->activeSelf());
    EXPECT_EQ(Queued(), std::vector<GuideStep>{c.step});
    // The first tech point belongs to the Techtree unlock; the other features must leave the level
    // at 0.
    EXPECT_EQ(tech.techPointlv, c.kind == EActiveType::Techtree ? 1 : 0);
    if (c.kind == EActiveType::Techtree) EXPECT_EQ(tech.reveneTime, NetDateTime::FromTimePoint(now));
    EXPECT_TRUE(FunctionMerge::CheckUIIsShow<BattlePanel_PVP_Unlock>()) << "stays open, its content hidden";
  }
}

TEST_F(UnlockBannerTest, ASecondBannerReplacesTheIconAndEachFliesOnItsOwnClock) {
  FunctionMerge::ShowUI<HomeScreenPanel>();
  GlobalFunction::Ins()->ShowUnlockTip(EActiveType::Hero);
  auto* banner = FunctionMerge::GetUI<BattlePanel_PVP_Unlock>();
  Frames(60);
  // Opened 60 frames after the first banner, while the hero's icon is still waiting to take off.
  GlobalFunction::Ins()->ShowUnlockTip(EActiveType::Arena);
  EXPECT_FALSE(banner->Hero_obj->activeSelf());
  EXPECT_TRUE(banner->Arena_obj->activeSelf());
  EXPECT_EQ(Text(banner->Name_Text.get()).rfind("44.1", 0), 0u);
  // The hero's banner is now 140 frames old and past its landing at about 125. The arena's is 80
  // frames old, short of its take-off at about 105.
  Frames(80);  // the hero's fly-in has landed, the arena's has not started
  EXPECT_EQ(Queued(), std::vector<GuideStep>{GuideStep::unlockShopManager});
  // Now the arena's banner is 170 frames old and has landed too. The hero's step is still first
  // and has not been queued twice.
  Frames(90);
  EXPECT_EQ(Queued(), (std::vector<GuideStep>{GuideStep::unlockShopManager, GuideStep::unlockArena}));
}

TEST_F(UnlockBannerTest, WithoutAHomeScreenNothingShowsAndNoStepStarts) {
  GlobalFunction::Ins()->ShowUnlockTip(EActiveType::Hero);
  auto* banner = FunctionMerge::GetUI<BattlePanel_PVP_Unlock>();
  ASSERT_TRUE(banner);
  EXPECT_FALSE(banner->BG_obj->activeSelf());
  EXPECT_FALSE(banner->AllObjs_obj->activeSelf());
  // Three seconds are well past the 2.08 s in which a normal fly-in lands, so a step that was
  // merely late would show.
  Frames(180);
  EXPECT_TRUE(Queued().empty());
}

TEST_F(FeatureScreensTest, ArenaLineupNoticeFollowsOnlyAnArenaBattle) {
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  mgr.data = std::make_unique<PlayerData>();
  mgr.data->Init();
  ArenaRankData& arena = *mgr.data->arenaRankData;
  arena.ArenaRankActive = true;
  arena.arenaRobotDataList = NetList<Shared<ArenaRobotData>>::New();
  // The power 77 matches neither lineup, so any update of the entry is visible.
  arena.arenaRobotDataList.Add(Shared<ArenaRobotData>::Make(1001, 1, 1000, 77, "me", 1, true));
  const ArenaRobotData& me = *arena.arenaRobotDataList[0];
  // The lineup's power of 0 is the value an arena update must write over the 77.
  ASSERT_EQ(mgr.GetArenaTeamPower(), BigInt(0)) << "an empty arena lineup";
  // The battle kind is static and read by the update calls, so it is set before each group of
  // them.
  BattlePanel_PVP_BattleData::battleType() = BattleType::B_Monster5v5;
  GlobalFunction::HeroLineupUpdate();
  GlobalFunction::HeroLineupUpdate_RoomBoss();
  EXPECT_EQ(me.robotPower, 77);
  BattlePanel_PVP_BattleData::battleType() = BattleType::B_PVP;
  GlobalFunction::HeroLineupUpdate();
  EXPECT_EQ(me.robotPower, 0) << "the ladder power is the arena lineup's";
}

TEST_F(FeatureScreensTest, ArenaEnemyRowsDivideTheShareByEachHerosCoefficientInTurn) {
  // Rarity counts from 1 into the coefficients {1, 2, 0}: hero 1 has 1 and hero 2 has 2. Hero 3
  // has 0 and hero 4's rarity 9 lies beyond the list, and both are treated as 1.
  WriteSheet("StoreManager", R"([{"HeroID":1,"Rarity":1},{"HeroID":2,"Rarity":2},{"HeroID":3,"Rarity":3},
                                 {"HeroID":4,"Rarity":9}])");
  // A share takes the first row whose Power is at least as large: 500 gives lv 3, 250 gives lv 2,
  // and 125 also gives lv 2 because it is above 100.
  WriteSheet("Arena_HeroBattle", R"([{"Power":100,"lv":1},{"Power":250,"lv":2},{"Power":500,"lv":3},{"Power":900,"lv":4}])");
  // The power is first split evenly over the real heroes, then the share is divided by each
  // coefficient and carried on. For {1, 2, 2} and 1500 it goes 500, 250, 125, so the order of the
  // heroes matters.
  struct Case {
    std::vector<int32_t> ids;
    int32_t power;
    std::vector<int32_t> lv;
  } cases[] = {
      {{1, 1, 1}, 1500, {3, 3, 3}},          // coefficient 1: each gets 500
      {{1, 2, 2}, 1500, {3, 2, 2}},          // 500, 250, 125
      {{1, 0, -1, 1}, 1000, {3, 4, 4, 3}},   // empty places take the last row; 500 for 2 heroes
      {{1}, 5000, {4}},                      // beyond the table: its last row
      {{3, 4, 1}, 600, {2, 2, 2}},           // coefficient 0 and rarity 9 count as 1: 200 each
      {{}, 900, {}},
  };
  for (const Case& c : cases) {
    korvel::test::LogCapture log;
    BattlePanel_PVP_BattleData data(BattleType::B_Monster5v5);
    data.pvpEnemyIDList = c.ids;
    data.enemyFightPower = c.power;
    data.BuildArenaEnemyRows();
    std::vector<int32_t> lv;
    // Rows come out in the order of the ids, with one for each empty place too, so levels and ids
    // line up.
    for (const auto& row : data.pvpEnemyIDList_ArenaProper) lv.push_back(row.lv);
    EXPECT_EQ(lv, c.lv) << c.power;
  }
}

}  // namespace
