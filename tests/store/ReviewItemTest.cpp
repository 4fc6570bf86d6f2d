// One customer review entry: its text, the room it names ("[" + name + "]",
// for a kind-20 review without a room the weakest room below level 1000),
// and the good or bad look of its mark.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "game/save/records/AppraiseSave.h"
#include "game/store/ReviewItem.h"
#include "tests/store/StoreTestSupport.h"

using namespace Korvel;

namespace {

// Builds one review entry by hand, feeds it reviews through OnInit and reads back the texts and
// looks it sets. The constructor writes small text, review and room tables, starts a game with
// three rooms and wires the entry's children. Levels changes the room levels, and Named shows a
// review and returns the room name. One entry serves all reviews of a test, so each OnInit has to
// replace what the one before it left.
class ReviewItemTest : public korvel::test::StoreTest {
 protected:
  ReviewItemTest() {
    Texts({{{70, 1}, "Great shields"}, {{70, 2}, "Too slow"}, {{10, 1}, "Armoury"}, {{10, 2}, "Forge"},
           {{10, 3}, "Tannery"}});
    // Both rows share ID 5 and form one run. A review's index counts from 0 inside the run, so
    // index 1 picks "Too slow" and soldier_2.
    WriteSheet("EvaluateTXT", R"([{"ID": 5, "Weight": 1, "icon": "soldier_1", "des": [70, 1]},
      {"ID": 5, "Weight": 1, "icon": "soldier_2", "des": [70, 2]}])");
    WriteSheet("StoreBasicInfo", R"([{"ID": 1, "StoreName": [10, 1]}, {"ID": 2, "StoreName": [10, 2]},
      {"ID": 3, "StoreName": [10, 3]}])");
    PlayerDataMgr& mgr = NewGame();
    // Levels dereferences the rooms with ids 1 to 3, so they have to be unlocked before it is
    // called.
    for (int id = 1; id <= 3; ++id) mgr.UnlockRoom(id);
    Levels(5, 3, 8);
    engine::GameObject* go = engine::GameObject::Create("ReviewItem");
    item_ = go->AddComponent<ReviewItem>();
    auto child = [go](const char* name) {
      engine::GameObject* c = engine::GameObject::Create(name);
      c->transform()->SetParent(go->transform(), false);
      return c;
    };
    item_->decText = child("decText")->AddComponent<engine::Text>();
    item_->roomNameText = child("roomNameText")->AddComponent<engine::Text>();
    item_->icon_img = child("icon_img")->AddComponent<engine::Image>();
    engine::GameObject* mark = child("appraise_Nbtn");
    mark->AddComponent<engine::Image>();
    mark->AddComponent<engine::Button>();
    item_->appraise_Nbtn = mark->AddComponent<ComButton>();
  }
  static void Levels(int a, int b, int c) {
    const int levels[] = {a, b, c};
    for (int id = 1; id <= 3; ++id) PlayerDataMgr::Ins()->GetShopRoom_ID(id)->roomLevel = levels[id - 1];
  }
  // The room name an entry shows now, or "-" when it shows none.
  std::string Named(int kind, int room) {
    AppraiseSave review(kind, 5, 1, room);
    review.goodReview = true;
    item_->OnInit(review);
    // The active state decides, since a hidden name may still hold the text of an earlier review.
    return item_->roomNameText->gameObject()->activeSelf() ? item_->roomNameText->text : "-";
  }
  ReviewItem* item_ = nullptr;
};

// With levels 5, 3, 8 room 2 is the weakest, and its StoreName [10, 2] reads "Forge". With 1000,
// 1200, 999 only room 3 is below the limit. Rooms 0 and -1 both stand for a review that names no
// room.
TEST_F(ReviewItemTest, TheRoomNamedByTheReviewOrByTheWeakestRoomForKindTwenty) {
  const struct {
    const char* what;
    int kind, room;
    int levels[3];
    std::string shown;
  } cases[] = {
      {"its own room, whatever the kind", 7, 3, {5, 3, 8}, "[Tannery]"},
      {"kind 20 without a room: the weakest", 20, 0, {5, 3, 8}, "[Forge]"},
      {"and it follows the levels", 20, 0, {5, 9, 8}, "[Armoury]"},
      {"the first of equal levels", 20, 0, {4, 9, 4}, "[Armoury]"},
      {"levels of 1000 and more do not count", 20, 0, {1000, 1200, 999}, "[Tannery]"},
      {"no room below 1000: no name", 20, -1, {1000, 1000, 1000}, "-"},
      {"another kind without a room: no name", 7, 0, {5, 3, 8}, "-"},
  };
  for (const auto& c : cases) {
    Levels(c.levels[0], c.levels[1], c.levels[2]);
    EXPECT_EQ(Named(c.kind, c.room), c.shown) << c.what;
  }
}

TEST_F(ReviewItemTest, TheTextOfItsRowAndTheGoodOrBadLook) {
  AppraiseSave review(7, 5, 1, 0);
  review.goodReview = false;
  item_->OnInit(review);
  EXPECT_EQ(item_->decText->text, "Too slow") << "the second row of run 5";
  EXPECT_EQ(item_->appraise2_Proper->icon, "soldier_2");
  EXPECT_EQ(item_->appraise_Nbtn->imgState, ImgState::gray);
  review.goodReview = true;
  // Index and flag change on the same review, so the second OnInit must replace text and look
  // together.
  review.index = 0;
  item_->OnInit(review);
  EXPECT_EQ(item_->decText->text, "Great shields");
  EXPECT_EQ(item_->appraise_Nbtn->imgState, ImgState::green);
}

}  // namespace
