// The lineup before a hero battle, dragged by touch on the packed battle
// scene: press, hold, the hero moved aside, release with swap, move or
// return, and the saved lineup; the slot widget's level-up button.
#include <gtest/gtest.h>

#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/HeroicPosUI.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/screens/ManagerDataPanel.h"
#include "tests/battle/HeroBattleFixture.h"

namespace korvel::test {

using namespace Korvel;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

class LineupDragTest : public HeroBattleFixture {
 protected:
  // Heroes 1 and 2 on slots 0 and 1, slots 2 to 4 empty, the lineup shown.
  void SetUp() override {
    Scene({1, 2, 3});
    Lineup({1, 2});
    mgr_->canMoveRole = true;
  }
  Vector2 Over(Vector3 world) const {
    const Vector3 p = mgr_->_camera->WorldToScreenPoint(world);
    return {p.x, p.y};
  }
  Vector2 OverSlot(int slot) const { return Over(mgr_->HeroicPos_main[static_cast<size_t>(slot)]->position()); }
  // A press at the first point, moves through the others, a release at the last; then the glides end.
  void Drag(const std::vector<Vector2>& points) {
    engine::Input::InjectTouch(0, TouchPhase::Began, points.front());
    int frame = 1;
    for (size_t i = 1; i < points.size(); ++i) engine::Input::InjectTouch(0, TouchPhase::Moved, points[i], frame++);
    engine::Input::InjectTouch(0, TouchPhase::Ended, points.back(), frame);
    Frames(frame + 30);
  }
  std::vector<int32_t> Saved() const {
    const auto& l = *mgr_->myHeroicId();
    return {l.begin(), l.end()};
  }
  int HeroAt(int slot) const {
    const auto& unit = mgr_->All_heroic[static_cast<size_t>(slot)];
    return unit ? unit->Ai_heroic->m_RoleID : 0;
  }
  HeroicPosUI* Widget(int slot) const { return mgr_->heroicPosUIList[static_cast<size_t>(slot)].get(); }
  // Whether every slot object stands on its slot's spot.
  bool AllHome() const {
    for (size_t i = 0; i < 5; ++i)
      if (Vector3::Distance(mgr_->MyHeroicModel_parent[i]->position(), mgr_->HeroicPos_main[i]->position()) > 1e-3f) return false;
    return true;
  }
};

TEST_F(LineupDragTest, ASwapRewritesBothEntriesAndAMoveLeavesTheOldEntryEmpty) {
  const Vector2 ground = Over({-4, 0, 0});
  Drag({OverSlot(0), ground, OverSlot(1)});
  EXPECT_EQ(Saved(), (std::vector<int32_t>{2, 1, 0, 0, 0}));
  EXPECT_EQ(HeroAt(0), 2);
  EXPECT_EQ(HeroAt(1), 1);
  EXPECT_EQ(Widget(0)->Ai_Heroic(), Mine(0));
  EXPECT_EQ(Mine(0)->heroicPosUI.get(), Widget(0));
  EXPECT_EQ(Mine(1)->heroicPosUI.get(), Widget(1));
  EXPECT_TRUE(AllHome());

  Drag({OverSlot(1), ground, OverSlot(3)});
  EXPECT_EQ(Saved(), (std::vector<int32_t>{2, -1, 0, 1, 0}));
  EXPECT_EQ(HeroAt(3), 1);
  EXPECT_EQ(HeroAt(1), 0);
  EXPECT_FALSE(Widget(1)->Ai_Heroic());
  EXPECT_EQ(Widget(3)->Ai_Heroic(), Mine(3));
  EXPECT_LT(Vector3::Distance(Mine(3)->transform()->position(), mgr_->HeroicPos_main[3]->GetChild(0)->position()), 1e-3f);

  // A reset after the move puts the hero back on its new spot.
  mgr_->ResetBattleUnil();
  EXPECT_LT(Vector3::Distance(Mine(3)->transform()->position(), mgr_->HeroicPos_main[3]->GetChild(0)->position()), 1e-3f);
}

TEST_F(LineupDragTest, WhileHeldTheSlotFollowsThePointerAtHeightPointFourAndATakenSlotMovesAside) {
  const Vector2 ground = Over({-5, 0, -2});
  engine::Input::InjectTouch(0, TouchPhase::Began, OverSlot(0));
  engine::Input::InjectTouch(0, TouchPhase::Moved, ground, 1);
  engine::Input::InjectTouch(0, TouchPhase::Moved, OverSlot(1), 2);
  Frames(3);
  EXPECT_EQ(mgr_->curChoseDragRole.get(), mgr_->MyHeroicModel_parent[0].get());
  EXPECT_FLOAT_EQ(mgr_->curChoseDragRole->position().y, 0.4f);
  EXPECT_EQ(mgr_->tempAlternateRole.get(), mgr_->MyHeroicModel_parent[1].get());
  Frames(30);
  EXPECT_LT(Vector3::Distance(mgr_->MyHeroicModel_parent[1]->position(), mgr_->HeroicPos_main[0]->position()), 1e-3f)
      << "the other hero glides into the dragged one's slot";

  // Leaving the taken slot sends the other hero back; dropping on the ground changes nothing.
  engine::Input::InjectTouch(0, TouchPhase::Moved, ground, 0);
  engine::Input::InjectTouch(0, TouchPhase::Ended, ground, 1);
  Frames(40);
  EXPECT_FALSE(mgr_->tempAlternateRole);
  EXPECT_EQ(Saved(), (std::vector<int32_t>{1, 2, 0, 0, 0}));
  EXPECT_EQ(HeroAt(0), 1);
  EXPECT_TRUE(AllHome());
}

TEST_F(LineupDragTest, DroppingOnItsOwnSlotOrPressingOverAControlChangesNothing) {
  Drag({OverSlot(0), Over({-9.5f, 0, -8}), OverSlot(0)});
  EXPECT_EQ(Saved(), (std::vector<int32_t>{1, 2, 0, 0, 0}));
  EXPECT_TRUE(AllHome());

  engine::GameObject* hud = engine::RectTransform::CreateObject("Hud");
  hud->AddComponent<engine::Canvas>();
  engine::GameObject* cover = engine::RectTransform::CreateObject("Cover", hud->transform());
  static_cast<engine::RectTransform*>(cover->transform())->setSizeDelta({5000, 5000});
  cover->AddComponent<engine::Image>();
  Drag({OverSlot(0), Over({-4, 0, 0}), OverSlot(1)});
  EXPECT_TRUE(mgr_->clickUI);
  EXPECT_EQ(Saved(), (std::vector<int32_t>{1, 2, 0, 0, 0}));
  EXPECT_EQ(HeroAt(0), 1);
  EXPECT_TRUE(AllHome());
}

TEST_F(LineupDragTest, TheLevelUpButtonOpensTheManagerScreenWithTheSlotsHero) {
  engine::Button* up = Widget(1)->canUp_obj->GetComponent<engine::Button>();
  ASSERT_TRUE(up);
  up->onClick.Invoke();
  auto* panel = FunctionMerge::GetUI<ManagerDataPanel>();
  ASSERT_TRUE(panel && FunctionMerge::CheckUIIsShow<ManagerDataPanel>());
  ASSERT_TRUE(panel->mPanelData);
  EXPECT_EQ(panel->mPanelData->id, 2);
  FunctionMerge::HideUI<ManagerDataPanel>();
  Widget(3)->OnClickCanUp();
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<ManagerDataPanel>()) << "an empty slot";
}

}  // namespace korvel::test
