// The resource-gain effect: the burst's popup and fifteen icons, where they
// fly and what their arrival rolls, the button copy, the three coins, and the
// tooltip's size by its line count.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/language/LanguageMgr.h"
#include "game/screens/GetResEffPanel.h"
#include "game/screens/HomeScreenPanel.h"
#include "game/screens/TopDataPanel.h"
#include "game/screens/resgain/CurrencyDescription.h"
#include "game/screens/resgain/GoldItem.h"
#include "game/screens/resgain/GoldOrJewel.h"
#include "game/screens/resgain/GoldPanelResBtnIcon.h"
#include "game/shop/TipsMgr.h"
#include "tests/save/SaveAccessorTest.h"

using namespace Korvel;

namespace {

// Each test starts from a new game with 100 gems and three screens open: the top bar with the
// counters, the home screen with the buttons, and the effect panel that launches icons at both. A
// test starts an effect, steps frames to chosen moments, and compares the active children of the
// panel's center with the state of the target. Finished icons stay there as inactive children for
// reuse, so activity and not child count tells what is flying. Waits within a test add up, so
// changing one shifts each later check.
class ResGainTest : public korvel::test::SaveAccessorTest {
 protected:
  ResGainTest() {
    PlayerDataMgr& mgr = NewGame();
    // SetJewel adds its argument to the balance, so passing the difference leaves exactly 100.
    mgr.SetJewel(100 - mgr.GetJewel());
    bar_ = FunctionMerge::ShowUI<TopDataPanel>();
    home_ = FunctionMerge::ShowUI<HomeScreenPanel>();
    panel_ = FunctionMerge::ShowUI<GetResEffPanel>();
  }
  // The burst icons and coins flying now.
  std::vector<GoldItem*> Flying() const {
    std::vector<GoldItem*> out;
    for (engine::Transform* child : panel_->center_trans->children())
      if (child->gameObject()->activeSelf()) out.push_back(child->gameObject()->GetComponent<GoldItem>());
    return out;
  }
  int ButtonCopies() const {
    int n = 0;
    // A copy may hang beside the center or inside it, so both levels are searched. Each loop sees
    // direct children only, so no copy is counted twice.
    for (engine::Transform* child : panel_->center_trans->parent()->children())
      if (auto* copy = child->gameObject()->GetComponent<GoldPanelResBtnIcon>(); copy && child->gameObject()->activeSelf()) ++n;
    for (engine::Transform* child : panel_->center_trans->children())
      if (child->gameObject()->GetComponent<GoldPanelResBtnIcon>() && child->gameObject()->activeSelf()) ++n;
    return n;
  }
  // The save holds the amount XORed with jewelKey. Writing the field directly bypasses SetJewel,
  // so a counter that later shows the new amount must have read it from the save itself.
  void SetGemsSilently(int64_t gems) {
    PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
    mgr.data->Jewel = gems ^ mgr.data->jewelKey;
  }
  // Steps 60 frames a second, and the added half rounds to the nearest frame: 0.33 s is 19.8
  // frames and runs 20, where plain truncation would run 19.
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

  TopDataPanel* bar_;
  HomeScreenPanel* home_;
  GetResEffPanel* panel_;
};

TEST_F(ResGainTest, AGemBurstFliesFifteenIconsToTheCounterAndIconFourteenRollsItToTheCountOfThatMoment) {
  panel_->SetEffShow(2, 50);
  EXPECT_EQ(korvel::test::ResPopups(), std::vector<std::string>{"50"});
  const std::vector<GoldItem*> icons = Flying();
  ASSERT_EQ(icons.size(), 15u);
  for (GoldItem* icon : icons) {
    EXPECT_EQ(icon->posCom.get(), bar_->Jewel_text->transform());
    EXPECT_FALSE(icon->IconBtn) << "a counter is not copied";
  }
  Seconds(0.9f);  // spread, none arrived yet
  EXPECT_FALSE(bar_->_jewelCount_Text->isStartChange);
  // Changed after launch and before arrival: a roll to 100 would mean the amount was taken at
  // launch, a roll to 150 that it was read on arrival.
  SetGemsSilently(150);
  Seconds(0.7f);  // every icon has arrived
  EXPECT_TRUE(Flying().empty());
  EXPECT_EQ(bar_->_jewelCount_Text->endNum, 150) << "the count at icon 14's arrival";
  EXPECT_TRUE(bar_->jewel_eff->gameObject()->activeSelf()) << "icon 1 made the counter pulse";
  EXPECT_EQ(ButtonCopies(), 0);
  // The popup outlives the icons: they are gone 1.6 s after launch, while the popup is only
  // required to be gone by 2.6 s.
  Seconds(1);
  EXPECT_TRUE(korvel::test::ResPopups().empty()) << "the popup faded and went back";
}

TEST_F(ResGainTest, TwoBurstsInQuickSuccessionFlyThirtyIconsAndTheBurstRunsWhileTheGameIsPaused) {
  // The scale is global. Only EXPECT checks stand between here and the reset to 1, so a failed
  // check cannot end the test with time still stopped.
  engine::Time::setTimeScale(0);
  TipsMgr::Ins()->SetResEff(1, 10);
  Seconds(0.1f);
  // The first burst's icons are still in use 0.1 s in, so the second has to add fifteen of its
  // own.
  TipsMgr::Ins()->SetResEff(1, 20);
  EXPECT_EQ(Flying().size(), 30u);
  Seconds(1.6f);
  EXPECT_TRUE(Flying().empty()) << "unscaled time finishes them";
  engine::Time::setTimeScale(1);
  // All thirty icons are inactive by now, so this burst can take its fifteen from them and the
  // child count must not grow.
  TipsMgr::Ins()->SetResEff(1, 30);
  EXPECT_EQ(Flying().size(), 15u);
  EXPECT_LE(panel_->center_trans->childCount(), 30) << "the pooled icons are used again";
}

TEST_F(ResGainTest, AHeroExperienceBurstFliesToTheHeroesButtonAndIconOneLeavesAHalfSecondCopyOfIt) {
  panel_->SetEffShow(4, 500);
  for (GoldItem* icon : Flying()) {
    EXPECT_EQ(icon->posCom.get(), home_->Card_Btn->transform());
    EXPECT_EQ(icon->IconBtn.get(), home_->Card_Btn->transform());
  }
  // The copy exists at 0.85 s. As it lives 0.5 s, the 0.6 s wait below outlasts it whenever before
  // this check it was made.
  Seconds(0.85f);  // the spread is over
  ASSERT_EQ(ButtonCopies(), 1);
  Seconds(0.6f);
  EXPECT_EQ(ButtonCopies(), 0) << "gone after 0.5 s";
  EXPECT_FALSE(bar_->_jewelCount_Text->isStartChange);
}

TEST_F(ResGainTest, ResourcesWithoutATargetSpreadAndReturnWithoutFlyingOrRolling) {
  for (int id : {6, 7, 16}) {
    panel_->SetEffShow(id, 1);
    ASSERT_EQ(Flying().size(), 15u) << id;
    for (GoldItem* icon : Flying()) EXPECT_FALSE(icon->posCom) << id;
    Seconds(0.85f);
    EXPECT_TRUE(Flying().empty()) << id << ": back in the pool after the spread";
    EXPECT_EQ(ButtonCopies(), 0) << id;
    for (auto* counter : {bar_->_GoldCount_Text.get(), bar_->_jewelCount_Text.get(), bar_->_starCount_Text.get()})
      EXPECT_FALSE(counter->isStartChange) << id;
    Seconds(1.5f);
  }
  // Stopped first, so that finding it playing afterwards can only be the burst's doing.
  home_->techEff->Stop();
  panel_->SetEffShow(5, 3);
  Seconds(1.6f);
  EXPECT_TRUE(home_->techEff->isPlaying()) << "technology points pulse the technology button";
}

TEST_F(ResGainTest, ThreeCoinsLeaveAFifteenthApartRiseAndFlyToTheCounter) {
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  Chapter().BuildingValue = 30;
  // The second argument is the world position the coins start from, which is why the first one is
  // found at y = 2.
  panel_->PlayEffAnima2(3, {1, 2, 0});
  ASSERT_EQ(Flying().size(), 1u);
  auto* first = static_cast<engine::RectTransform*>(Flying()[0]->transform());
  const float startY = first->anchoredPosition().y;
  // Only the size of the scale is checked, since its x may be negative.
  EXPECT_NEAR(std::abs(first->localScale().x), 0.5f, 1e-6);
  EXPECT_NEAR(first->position().y, 2, 1e-4);
  Seconds(0.1f);
  EXPECT_EQ(Flying().size(), 1u);
  Seconds(0.1f);
  EXPECT_EQ(Flying().size(), 2u) << "the second after 0.15 s";
  Seconds(0.15f);
  EXPECT_EQ(Flying().size(), 3u);
  // The coins leave at 0, 0.15 and 0.3 s; each rises for 0.7 s and then flies for 0.3 s. They
  // therefore arrive at about 1.0, 1.15 and 1.3 s, and the checks below fall at 0.7, 1.03 and 1.43
  // s.
  Seconds(0.35f);  // 0.7 s after the first left
  EXPECT_NEAR(first->anchoredPosition().y, startY + 120, 1);
  EXPECT_FALSE(bar_->_starCount_Text->isStartChange);
  Seconds(0.33f);  // its 0.3 s flight is over
  EXPECT_EQ(Flying().size(), 2u);
  EXPECT_TRUE(bar_->_starCount_Text->isStartChange);
  EXPECT_EQ(bar_->_starCount_Text->endNum, mgr.GetBuildingVlue(-1)) << "the current chapter's value";
  EXPECT_TRUE(bar_->star_eff->gameObject()->activeSelf());
  Seconds(0.4f);
  EXPECT_TRUE(Flying().empty());

  // With game time stopped the first coin still appears at once, but it never arrives and the
  // other two never leave, so one is left after a second. The icon burst, by contrast, ignores the
  // scale.
  engine::Time::setTimeScale(0);
  panel_->PlayEffAnima2(1, {0, 0, 0});
  Seconds(1);
  EXPECT_EQ(Flying().size(), 1u) << "coins run in game time";
  engine::Time::setTimeScale(1);
}

TEST_F(ResGainTest, ATooltipsBackgroundFollowsItsLineCount) {
  struct Case {
    int lines;
    float height, pivotY;
  } cases[] = {{1, 80, -0.6f}, {2, 80, -0.6f}, {3, 100, -0.5f}, {4, 130, -0.4f},
               {5, 150, -0.3f}, {6, 170, -0.2f}, {0, 50, -0.8f}};
  // One and two lines share a shape, and zero lines has its own, smaller one.
  for (const Case& c : cases) {
    const CurrencyDescription::BgShape shape = CurrencyDescription::ShapeFor(c.lines);
    EXPECT_FLOAT_EQ(shape.height, c.height) << c.lines;
    EXPECT_NEAR(shape.pivotY, c.pivotY, 1e-6) << c.lines;
  }
  engine::GameObject* tip = FunctionMerge::Spawn("Description_String", panel_->transform());
  ASSERT_TRUE(tip);
  auto* desc = tip->GetComponent<CurrencyDescription>();
  desc->Init("one\ntwo\nthree\nfour\nfive");
  EXPECT_TRUE(desc->show);
  EXPECT_FLOAT_EQ(desc->TipsBg_Trans->sizeDelta().y, 150);
  EXPECT_NEAR(desc->TipsBg_Trans->pivot().y, -0.3f, 1e-6);
  // A second Init on the same object must shrink the background again, from 150 for five lines to
  // 80 for two.
  desc->Init("one\ntwo");
  EXPECT_FLOAT_EQ(desc->TipsBg_Trans->sizeDelta().y, 80);
  EXPECT_NEAR(desc->TipsBg_Trans->pivot().x, 0.5f, 1e-6);
  engine::Input::Tap({10, 10});
  Frames(2);
  EXPECT_FALSE(tip->activeSelf()) << "a touch closes it";

  // Opened by a tap on a control, it stays until the next touch.
  engine::GameObject* canvas = engine::RectTransform::CreateObject("Canvas");
  canvas->AddComponent<engine::Canvas>()->sortingOrder = 100;
  engine::GameObject* control = engine::RectTransform::CreateObject("Info", canvas->transform());
  static_cast<engine::RectTransform*>(control->transform())->setSizeDelta({200, 200});
  control->AddComponent<engine::Image>();
  engine::GameObject* opened = nullptr;
  control->AddComponent<engine::Button>()->onClick.AddListener([&] {
    opened = FunctionMerge::Spawn("Description_String", control->transform());
    opened->GetComponent<CurrencyDescription>()->Init("about");
  });
  engine::Input::Tap(engine::EventSystem::ScreenCenterOf(control));
  // One frame more than the two that are enough for a touch to close a tooltip, so a close caused
  // by the opening tap would show here.
  Frames(3);
  ASSERT_TRUE(opened);
  EXPECT_TRUE(opened->activeSelf()) << "the tap that opened it does not close it";
  engine::Input::Tap({10, 10});
  Frames(2);
  EXPECT_FALSE(opened->activeSelf());

  // A text is given as group and position, counted from 1: [1, 1] is "Gold" and [1, 2] is "Coins".
  // Init with a number looks up this row, while Init with a string shows the string itself.
  WriteSheet("ResMoney", R"([{"ID": 1, "Quality": 4, "Name": [1, 1], "Des": [1, 2]}])");
  std::string error;
  LanguageMgr::SetLanguageData(LanguageData::FromJson(R"({"_languageData": {"1": ["Gold", "Coins"]}})", error));
  engine::GameObject* currency = FunctionMerge::Spawn("Description_Currency", panel_->transform());
  ASSERT_TRUE(currency);
  auto* named = currency->GetComponent<CurrencyDescription>();
  named->Init(1);
  EXPECT_EQ(named->name_Text->text, "<color=#FFD83D>Gold</color>");
  EXPECT_EQ(named->desc_Text->text, "Coins");
}

TEST_F(ResGainTest, TheIconSwitchLeavesTheIconWhenItsSpriteIsNotSet) {
  engine::GameObject* g = engine::GameObject::Create("Icon");
  auto* image = g->AddComponent<engine::Image>();
  // The checks compare sprite pointers only, so named sprites with no picture are enough.
  auto sprite = [](const char* n) {
    return std::make_shared<engine::Sprite>(n, nullptr, engine::Rect{}, engine::Vector2{0.5f, 0.5f}, 100.0f);
  };
  auto* icon = g->AddComponent<GoldOrJewel>();
  icon->gold_icon = sprite("gold");
  icon->jewel_icon = sprite("gem");
  icon->SetJewel();
  EXPECT_EQ(image->sprite, icon->jewel_icon);
  // Called while the gem is showing, so that a switch which cleared the image would be noticed.
  icon->Setstart();
  EXPECT_EQ(image->sprite, icon->jewel_icon) << "no star sprite: unchanged";
  icon->SetGold();
  EXPECT_EQ(image->sprite, icon->gold_icon);
}

}  // namespace
