// The combat numbers: still texts that live one second of engine time, and
// jumping numbers that fly to alternating sides.
#include "engine/time/Time.h"
#include "game/battle/CombatFloatText.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "tests/shop/town/TownTest.h"

using namespace Korvel;

namespace {

class CombatFloatTextTest : public korvel::test::TownTest {
 protected:
  // ASSERT needs a function that returns void, so a missing text is just recorded here and the
  // caller has to stop by itself.
  CombatFloatText* Take() {
    CombatFloatText* t = FunctionMerge::CombatFloatText();
    EXPECT_TRUE(t);
    return t;
  }
};

TEST_F(CombatFloatTextTest, JumpingNumbersFlyAlternatelyRightAndLeft) {
  // The side is shared between all numbers and flips with each one; starting from false makes the
  // first fly right whatever ran before.
  GlobalFunction::damageTextLeft() = false;
  std::vector<float> xs;
  for (int i = 0; i < 4; ++i) {
    CombatFloatText* t = Take();
    ASSERT_TRUE(t);
    t->SetText_monster(100, false);
    Frames(49);  // the 0.8 s jump nearly done
    xs.push_back(t->monsterText_obj->transform()->localPosition().x);
    // Makes 52 frames in all, about 0.87 s, which is past the 0.8 s jump.
    Frames(3);
    EXPECT_FALSE(t->gameObject()->activeInHierarchy()) << "back in the pool once the jump ends";
  }
  // The bound of 25 proves the side and a clear distance without fixing the exact landing point.
  EXPECT_GT(xs[0], 25);
  EXPECT_LT(xs[1], -25);
  EXPECT_GT(xs[2], 25);
  EXPECT_LT(xs[3], -25);
}

TEST_F(CombatFloatTextTest, ACriticalNumberShowsTheBadgeAndTheLargerFontTheNextOneNot) {
  CombatFloatText* t = Take();
  ASSERT_TRUE(t);
  t->SetText_monster(275, true);
  EXPECT_TRUE(t->CritImg_Nbtn->activeSelf());
  EXPECT_EQ(t->monster_text->fontSize, 100);
  EXPECT_EQ(t->monster_text->text, "275");
  // No frame has passed, so the first number is still out while this one is set up.
  CombatFloatText* u = Take();
  u->SetText_monster(110, false, engine::Color(1, 0, 0, 1));
  EXPECT_FALSE(u->CritImg_Nbtn->activeSelf());
  EXPECT_EQ(u->monster_text->fontSize, 80);
  EXPECT_EQ(u->monster_text->color.g, 0);
}

TEST_F(CombatFloatTextTest, AStillTextLivesJustOverOneSecondOfEngineTimeAndStaysPinned) {
  // At double speed 31 frames are about 0.52 s real but 1.03 s of engine time, which tells the two
  // clocks apart.
  engine::Time::setTimeScale(2.0f);
  CombatFloatText* t = Take();
  ASSERT_TRUE(t);
  // Placed before it plays, because the position read after the start must then hold for its whole
  // life.
  t->transform()->setPosition({3, 4, 5});
  t->PlayMissText();
  EXPECT_EQ(t->warrior_text->text, "MISS");
  EXPECT_FALSE(t->monsterText_obj->activeSelf());
  const engine::Vector3 at = t->transform()->position();
  Frames(29);  // 0.48 s real, 0.97 s of engine time
  EXPECT_TRUE(t->gameObject()->activeInHierarchy());
  EXPECT_EQ(t->transform()->position(), at);
  Frames(2);
  EXPECT_FALSE(t->gameObject()->activeInHierarchy());
  // The scale is global, so it is put back for the tests that follow.
  engine::Time::setTimeScale(1.0f);
}

TEST_F(CombatFloatTextTest, BlocksAndHealsShowTheirSignAndTheBadgeLook) {
  struct Case {
    bool block;
    const char* text;
    ImgState look;
  };
  for (const Case c : {Case{true, "-40", ImgState::ornge}, Case{false, "+40", ImgState::green}}) {
    CombatFloatText* t = Take();
    ASSERT_TRUE(t);
    ComButton& badge = *t->MissImg_Nbtn;
    ASSERT_TRUE(badge.m_NormalSprite && badge.m_orangSprite) << "both looks in the template";
    // Starting from the opposite look means that the right one cannot be a leftover of the
    // template.
    c.block ? badge.SetNormal() : badge.SetYellowBtn();  // the other look before
    c.block ? t->PlayDefenseText(40) : t->PlayAddHpText(40);
    EXPECT_EQ(t->warrior_text->text, c.text);
    EXPECT_TRUE(badge.gameObject()->activeSelf());
    EXPECT_EQ(badge.imgState, c.look);
    // A block pairs the orange state with the orange sprite, a heal the green state with the
    // normal one.
    EXPECT_EQ(badge.image()->sprite, c.block ? badge.m_orangSprite : badge.m_NormalSprite);
    EXPECT_TRUE(t->begin);
  }
}

}  // namespace
