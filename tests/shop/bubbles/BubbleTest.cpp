// Countdown bars, weapon signs, emoticons and comments over the figures.
#include <algorithm>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ui/Image.h"
#include "game/battle/Ai_WarriorBase.h"
#include "game/battle/HeroicBattleMgr.h"
#include "game/battle/WarriorUI_Dialog.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/pool/PoolMgr.h"
#include "game/shop/TechSkillManage.h"
#include "game/shop/bubbles/AiBubble.h"
#include "game/shop/bubbles/AiUISet.h"
#include "game/shop/bubbles/WarriorUI_Emj.h"
#include "game/shop/bubbles/WarriorUI_Weap.h"
#include "game/shop/effects/WordUIMgr.h"
#include "tests/shop/support/ShopTest.h"

using namespace Korvel;

namespace {

// The second argument, a null pointer, is enough because the tests never draw a picture. They tell
// pictures apart by the pointer kept from this call, so a second call with the same name would not
// match the first.
std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
  return std::make_shared<engine::Sprite>(name, nullptr, engine::Rect{0, 0, 8, 8}, engine::Vector2{0.5f, 0.5f}, 100);
}

class BubbleTest : public korvel::test::ShopTest {
 protected:
  BubbleTest() {
    // ShopAdBonusDuration is the share of a countdown that remains while the boost runs: at 0.5, a
    // 20 s countdown becomes 10 s.
    WriteSheet("AppConst", R"({"UnitWalkSpeed":2,"UnitRunSpeed":6,"ShopAdBonusDuration":0.5})");
    WriteSheet("SoldierAtkConst", R"([{"AttackID":1}])");
    // Rooms 1 to 40, all named by language text (4, 1); read before the first comment.
    std::string rooms = "[";
    // The comma goes in front of the later rows, so the array has no trailing comma. Forty rooms
    // let the tests below use a fresh room on each pass and so stay clear of the cool-downs.
    for (int id = 1; id <= 40; ++id)
      rooms += std::string(id > 1 ? "," : "") + R"({"ID":)" + std::to_string(id) + R"(,"StoreName":[4,1]})";
    WriteSheet("StoreBasicInfo", rooms + "]");
    // The component's fields name child nodes: CDFilled is bound to the Image on the child called
    // Fill, so renaming one without the other breaks the bar.
    Pooled("Ai_shoppingCD", R"({"name":"Ai_shoppingCD","components":[{"type":"AiBubble","CDFilled":"Fill"}],
      "children":[{"name":"Fill","components":[{"type":"Image"}]}]})");
    // The icon is the Image on the Weap node itself, so hiding that node for the no-weapon sign
    // hides the weapon picture with it.
    Pooled("Ai_Weap", R"({"name":"Ai_Weap","components":[{"type":"WarriorUI_Weap","Weap_obj":"Weap",
      "notWeap_obj":"NotWeap","icon":"Weap"}],
      "children":[{"name":"Weap","components":[{"type":"Image"}]},{"name":"NotWeap"}]})");
    Pooled("Ai_Emo", R"({"name":"Ai_Emo","components":[{"type":"WarriorUI_Emj","icon":"Icon"}],
      "children":[{"name":"Icon","components":[{"type":"Image"}]}]})");
    Pooled("Ai_bubble1", R"({"name":"Ai_bubble1","components":[{"type":"WarriorUI_Dialog","text":"Text","bgRect":"Bg"}],
      "children":[{"name":"Bg","rect":{"sizeDelta":[200,10]}},
                  {"name":"Text","rect":{"sizeDelta":[200,30]},"components":[{"type":"Text"}]}]})");
    // With this setting off ShowBubble refuses every comment, so the fixture turns it on and the
    // tests about refusal turn it off themselves.
    Save().DialogueDisplay = true;
    ai = MakeCustomer();
    // A borrowed pointer: the customer holds the set, so ui must not be used after the customer is
    // gone.
    ui = ai->aiBase_Col.get();
  }
  // Bars, signs, emoticons and bubbles now handed out.
  static size_t Out(const std::string& pool) {
    size_t n = 0;
    // The list can hold empty entries and inactive objects, so its size alone would not give the
    // number now in use.
    for (auto& t : PoolMgr::Ins()->poolItemDic[pool].spwanedList)
      if (t && t->gameObject()->activeSelf()) ++n;
    return n;
  }
  void StartBoost() {
    // The state is changed in the player's own data and stays on for the rest of the test. No
    // helper here switches it off again.
    auto& events = *PlayerDataMgr::Ins()->GetAllTouchAdSaveList(-1);
    events.Find(AdsEventType_Right::T_Celebration)->get()->touchAdState = AdState_Right::inProgress;
  }
  AiMove_Warrior* ai = nullptr;
  AiUISet* ui = nullptr;
};

TEST_F(BubbleTest, ACountdownLastsAtLeastOneSecondOnTheShopClock) {
  struct Case {
    float cd;
    bool boost;
    float lasts;
  };
  // The boost halves the time first and the one-second floor comes after: 20 s gives 10 s, while
  // 1.5 s gives 0.75 s and is raised to 1 s. The boosted cases must stay last, since StartBoost is
  // not undone between passes.
  for (const Case& c : {Case{0.2f, false, 1}, Case{3, false, 3}, Case{20, true, 10}, Case{1.5f, true, 1}}) {
    if (c.boost) StartBoost();
    int done = 0;
    ui->SetCDTime(c.cd);
    ui->BeginRunCD([&](AiMove_Base* who) {
      EXPECT_EQ(who, ai);
      ++done;
    });
    AiBubble* bar = ui->_aiBubble.get();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->m_TimeCD, c.lasts) << c.cd;
    EXPECT_EQ(bar->transform()->parent(), WordUIMgr::Ins()->transform());
    // Sixty frames make a second, and adding 0.5 rounds to the nearest whole frame. A 1 s
    // countdown is checked at frame 58 and again at frame 61, which leaves room for rounding in
    // the summed frame times.
    const int frames = static_cast<int>(c.lasts * 60 + 0.5f);
    Frames(frames - 2);
    EXPECT_EQ(done, 0) << c.cd;
    EXPECT_GT(bar->CDFilled->fillAmount(), 0.9f);
    Frames(3);
    EXPECT_EQ(done, 1) << c.cd;
    // At the end the figure lets go of its bar and the bar returns to the pool, so the next pass
    // starts with none.
    EXPECT_EQ(ui->_aiBubble.get(), nullptr);
    EXPECT_EQ(Out("Ai_shoppingCD"), 0u);
  }
}

TEST_F(BubbleTest, TheBoostShowsItsPictureAndCutsWhatIsLeft) {
  auto normal = Picture("normal");
  auto fast = Picture("fast");
  ui->SetCDTime(20);
  // A null callback is accepted: the countdown still runs out and clears the figure's bar, as
  // checked further down.
  ui->BeginRunCD(nullptr);
  AiBubble* bar = ui->_aiBubble.get();
  // Position 0 is the ordinary fill picture and position 1 the one shown during the boost.
  bar->filledSprite = {normal, fast};
  Frames(12 * 60);  // 8 s left
  bar->AddSpeed();
  EXPECT_FLOAT_EQ(bar->Cur_CDDownTime, 0.5f);
  EXPECT_EQ(bar->CDFilled->sprite, fast);
  // Ending the boost restores the picture but gives no time back: the remaining 0.5 s is 30
  // frames, so 31 frames finish the countdown.
  bar->AddSpeedOver();
  EXPECT_EQ(bar->CDFilled->sprite, normal);
  Frames(31);
  EXPECT_EQ(ui->_aiBubble.get(), nullptr);

  // A boost with less than the share left leaves the time alone.
  ui->SetCDTime(5);
  ui->BeginRunCD(nullptr);
  bar = ui->_aiBubble.get();
  // 288 frames are 4.8 s of the 5 s, which leaves less than the 0.5 s that a boost would cut down
  // to.
  Frames(288);  // 0.2 s left
  const float left = bar->Cur_CDDownTime;
  bar->AddSpeed();
  EXPECT_FLOAT_EQ(bar->Cur_CDDownTime, left);
}

TEST_F(BubbleTest, ACountdownKeepsItsPaceDuringAFastFight) {
  Save().battleComData->speedx2 = 3;
  // The call returns a reference, so this assignment sets the battle flag itself.
  HeroicBattleMgr::BeginSceneBattle() = true;
  // Entry 2 of timeScale belongs to the speed step 3 set above, so change the two together. At 2/3
  // of normal pace the 2 s need 180 frames, and the checks sit two frames to either side.
  engine::Time::setTimeScale(HeroicBattleMgr::timeScale[2]);
  bool done = false;
  ui->SetCDTime(2);
  ui->BeginRunCD([&](AiMove_Base*) { done = true; });
  // Time scale 2 divided by step 3: 2 s of shop time take 3 s.
  Frames(178);
  EXPECT_FALSE(done);
  Frames(4);
  EXPECT_TRUE(done);
}

TEST_F(BubbleTest, TheWeaponSignSwitchesItsPartsAndTellsTheBattleSide) {
  auto sword = Picture("sword");
  ui->ShowEmj_NotWeaps();
  WarriorUI_Weap* sign = ui->warriorUI_Weap();
  ASSERT_NE(sign, nullptr);
  EXPECT_FALSE(sign->Weap_obj->activeSelf());
  EXPECT_TRUE(sign->notWeap_obj->activeSelf());
  // The sign and the battle side's notWeap flag change in the same call, so the picture over the
  // figure and the state used in battle agree.
  EXPECT_TRUE(ai->ai_Battle->notWeap);
  ui->ShowEmj_Weaps(sword);
  EXPECT_EQ(ui->warriorUI_Weap(), sign);  // one sign per figure
  EXPECT_TRUE(sign->Weap_obj->activeSelf());
  EXPECT_FALSE(sign->notWeap_obj->activeSelf());
  EXPECT_EQ(sign->icon->sprite, sword);
  EXPECT_FALSE(ai->ai_Battle->notWeap);
  // It follows the figure's anchor.
  ai->transform()->setPosition({4, 0, 1});
  // The sign takes its new place during a frame, not at the moment the figure is moved. The
  // expected point is 2 units above the figure.
  Frames(1);
  EXPECT_EQ(sign->transform()->position(), (engine::Vector3{4, 2, 1}));
  ui->ShowEmj_Despawn();
  EXPECT_EQ(Out("Ai_Weap"), 0u);
}

TEST_F(BubbleTest, WeightedReviewChoice) {
  // A bubble type picks its row here by ID, and des leads to the text rows that share that ID.
  // NotGoods reaches the three rows with ID 5, whose weights 1 + 3 + 6 give ten equally likely
  // draws.
  WriteSheet("EvaluateShow", R"([{"ID":11,"Weight":100,"des":5},{"ID":12,"Weight":100,"des":6},
                                 {"ID":13,"Weight":100,"des":7}])");
  WriteSheet("EvaluateTXT", R"([{"ID":5,"Weight":1},{"ID":5,"Weight":3},{"ID":5,"Weight":6},
                                {"ID":6,"Weight":0},{"ID":9,"Weight":4}])");
  // Draws 0, 1-3 and 4-9 pick positions 0, 1 and 2: about 10, 30 and 60 in 100.
  std::vector<int> picked(3);
  for (int i = 0; i < 1000; ++i) {
    // The result is a position among the rows of that type's text ID, counted from 0, not a
    // position in the whole sheet.
    const int k = ui->GetBubbleAppraise(BubbleType::NotGoods);
    ASSERT_GE(k, 0);
    ASSERT_LT(k, 3);
    ++picked[static_cast<size_t>(k)];
  }
  // The margins are about four standard deviations for 1000 draws, so chance alone rarely fails
  // the test while a shifted weight boundary still shows.
  EXPECT_NEAR(picked[0], 100, 40);
  EXPECT_NEAR(picked[1], 300, 60);
  EXPECT_NEAR(picked[2], 600, 60);
  // All weights 0, or no rows at all.
  EXPECT_EQ(ui->GetBubbleAppraise(BubbleType::NotWarrior), -1);
  EXPECT_EQ(ui->GetBubbleAppraise(BubbleType::lock_Room), -1);
}

// Replaces the sheets with weights of 100 or 0, so whether a comment passes is certain and just
// the choice between emoticon and text stays random.
class CommentTest : public BubbleTest {
 protected:
  CommentTest() {
    WriteSheet("EvaluateShow", R"([{"ID":1,"Weight":100,"des":1,"YESorNO":0,"CooldownTxt":30},
                                   {"ID":11,"Weight":100,"des":2,"YESorNO":1,"CooldownTxt":30},
                                   {"ID":12,"Weight":0,"des":2,"YESorNO":1,"CooldownTxt":0},
                                   {"ID":14,"Weight":0,"des":2,"YESorNO":0,"CooldownTxt":0}])");
    // Emoji counts from 1, so 2 means the second picture. Makecomplaints names a language list and
    // a line in it, also counted from 1.
    WriteSheet("EvaluateTXT", R"([{"ID":1,"Weight":1,"Makecomplaints":[3,1],"YESorNO":0,"Emoji":2},
                                  {"ID":2,"Weight":1,"Makecomplaints":[3,2],"YESorNO":1,"Emoji":9}])");
  }
  size_t Reviews() { return PlayerDataMgr::Ins()->GetAppraiseSaveList(-1)->Count(); }
  // Needs at least one recorded review: with an empty list, Count() - 1 would not be a valid
  // position.
  const AppraiseSave& LastReview() {
    auto* list = PlayerDataMgr::Ins()->GetAppraiseSaveList(-1);
    return *(*list)[list->Count() - 1];
  }
  // A comment appears either as an emoticon or as a text bubble, so both pools have to be counted.
  size_t Shown() { return Out("Ai_Emo") + Out("Ai_bubble1"); }
};

TEST_F(CommentTest, WithTheSettingOffNothingIsMadeOrRecorded) {
  Save().DialogueDisplay = false;
  // A new room on each pass rules out the cool-down as the cause of the refusals.
  for (int i = 0; i < 20; ++i) EXPECT_FALSE(ui->ShowBubble(BubbleType::QueueTimeout_Room, i));
  EXPECT_EQ(Reviews(), 0u);
  EXPECT_EQ(Shown(), 0u);
  EXPECT_TRUE(BubbleCooldowns::Get().bubbleDialogueCD.empty());
}

TEST_F(CommentTest, TheCooldownIsKeptPerTypeAndRoom) {
  EXPECT_TRUE(ui->ShowBubble(BubbleType::QueueTimeout_Room, 1));
  // Emoticon or text, the same cool-down holds.
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(ui->ShowBubble(BubbleType::QueueTimeout_Room, 1));
  EXPECT_TRUE(ui->ShowBubble(BubbleType::QueueTimeout_Room, 2));
  EXPECT_TRUE(ui->ShowBubble(BubbleType::NotGoods, 1));
  // Three accepted comments leave three reviews; the ten refused ones recorded nothing. No frames
  // run here, so the 30 s cool-downs cannot expire midway.
  EXPECT_EQ(Reviews(), 3u);
  // Another figure shares the cool-downs.
  AiUISet* other = MakeCustomer(false, "Other")->aiBase_Col.get();
  EXPECT_FALSE(other->ShowBubble(BubbleType::QueueTimeout_Room, 2));
}

TEST_F(CommentTest, AShownCommentRecordsAReviewOfItsKind) {
  struct Case {
    BubbleType type;
    int room;
    bool good;
  };
  for (const Case& c : {Case{BubbleType::QueueTimeout_Room, 3, false}, Case{BubbleType::NotGoods, 4, true}}) {
    ASSERT_TRUE(ui->ShowBubble(c.type, c.room));
    const AppraiseSave& review = LastReview();
    EXPECT_EQ(review.id, static_cast<int>(c.type));
    EXPECT_EQ(review.roomId, c.room);
    EXPECT_EQ(review.index, 0);
    // The kind comes from YESorNO in the sheet: 0 is recorded as a bad review and 1 as a good one.
    EXPECT_EQ(review.goodReview, c.good);
    EXPECT_TRUE(review.MeleeWarr);
  }
}

TEST_F(CommentTest, ChanceByWeightAndTheTechnologyBonus) {
  // Weight 0 never passes; a good-review type gains the skill-7 bonus.
  for (int i = 0; i < 50; ++i) EXPECT_FALSE(ui->ShowBubble(BubbleType::NotWarrior, i));
  // The bonus is added to the row's weight, so 0 + 100 makes a NotWarrior comment certain.
  // GoodsFull has YESorNO 0 and gains nothing.
  TechSkillEff::skillEffList()[TechSkillType::skill_7] = 100;
  for (int i = 0; i < 20; ++i) EXPECT_FALSE(ui->ShowBubble(BubbleType::GoodsFull, i));
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(ui->ShowBubble(BubbleType::NotWarrior, i));
}

TEST_F(CommentTest, AnEmoticonIndexPastItsPicturesShowsNothing) {
  // Make the emoticon's pictures: two, so the text row's 9 is past them.
  engine::GameObject* emo = engine::GameObject::Find("Ai_Emo");
  if (!emo) emo = PoolMgr::Ins()->Spawn("Ai_Emo");
  auto* emj = emo->GetComponent<WarriorUI_Emj>();
  auto smile = Picture("smile");
  emj->Emoticons_arr = {Picture("frown"), smile};
  // Handing the object back lets the next emoticon reuse it together with the pictures just set.
  PoolMgr::Ins()->Despawn(emo->transform());

  int emoticons = 0;
  int texts = 0;
  for (int room = 0; room < 40; ++room) {
    // Even rooms use Emoji 2, which is picture 1. Odd rooms use Emoji 9, which is picture 8 and
    // outside the two pictures, yet ShowBubble still reports success.
    ASSERT_TRUE(ui->ShowBubble(room % 2 ? BubbleType::NotGoods : BubbleType::QueueTimeout_Room, room));
    // Text bubbles stay out during the loop, so a higher count than before means that this pass
    // chose text.
    if (Out("Ai_bubble1") > static_cast<size_t>(texts)) ++texts;
    if (emj->gameObject()->activeSelf()) {
      // Emoji 2 of the bad review: picture 1.
      EXPECT_EQ(emj->icon->sprite, smile);
      ++emoticons;
      // Without this the object would still be active on the next pass and be counted again, and a
      // later emoticon could not reuse it.
      PoolMgr::Ins()->Despawn(emj->transform());
    }
  }
  EXPECT_GT(emoticons, 0);
  EXPECT_GT(texts, 0);
  EXPECT_GT(log_.Count("表情下标越界：8，共2个"), 0);
  // A review is recorded on all 40 passes, including those where the picture was missing and
  // nothing appeared.
  EXPECT_EQ(Reviews(), 40u);
}

TEST_F(CommentTest, TextsNameTheRoomOnlyForRoomComplaints) {
  std::string error;
  LanguageMgr::SetLanguageData(*LanguageData::FromJson(
      R"({"_languageData": {"3": ["Too long a queue at {0}", "Nothing on the shelves {0}"], "4": ["the armoury"]}})",
      error));
  std::vector<std::string> said;
  for (int room = 1; room <= 40; ++room) {
    ASSERT_TRUE(ui->ShowBubble(room % 2 ? BubbleType::QueueTimeout_Room : BubbleType::NotGoods, room));
    auto& bubbles = PoolMgr::Ins()->poolItemDic["Ai_bubble1"].spwanedList;
    // The list grows only on passes that chose text, and the newest bubble is at its end. Passes
    // that chose an emoticon add nothing to check.
    if (bubbles.size() > said.size()) said.push_back(bubbles.back()->GetComponent<WarriorUI_Dialog>()->text->text);
  }
  ASSERT_FALSE(said.empty());
  for (const std::string& text : said)
    EXPECT_TRUE(text == "Too long a queue at the armoury" || text == "Nothing on the shelves {0}") << text;
}

TEST_F(BubbleTest, TheTutorialsBubblesSpeakLater) {
  std::string error;
  std::vector<std::string> lines(10, "x");
  // The tutorial's two lines are the ninth and tenth of language list 57, so the list needs ten
  // entries even though eight are filler.
  lines[8] = "Welcome";
  lines[9] = "This way";
  nlohmann::json texts = {{"_languageData", {{"57", lines}}}};
  LanguageMgr::SetLanguageData(*LanguageData::FromJson(texts.dump(), error));
  ui->SetBubble_Guide1();
  ui->SetBubble_Guide2();
  auto& bubbles = PoolMgr::Ins()->poolItemDic["Ai_bubble1"].spwanedList;
  // Both bubbles are requested at once but wait for different times. 269 frames are just short of
  // 4.5 s, 271 just past it, and 331 just past 5.5 s.
  Frames(269);
  EXPECT_TRUE(bubbles.empty());
  Frames(2);  // 4.5 s
  ASSERT_EQ(bubbles.size(), 1u);
  EXPECT_EQ(bubbles[0]->GetComponent<WarriorUI_Dialog>()->text->text, "Welcome");
  Frames(60);  // 5.5 s
  ASSERT_EQ(bubbles.size(), 2u);
  EXPECT_EQ(bubbles[1]->GetComponent<WarriorUI_Dialog>()->text->text, "This way");
}

TEST_F(BubbleTest, APreSeatedCustomerStartsPartWayThrough) {
  std::vector<float> left;
  for (int i = 0; i < 50; ++i) {
    ui->SetCDTime(20);
    ui->BeginRunCD(nullptr);
    AiBubble* bar = ui->_aiBubble.get();
    // Moves the remaining time to a random point and leaves the full length at 20 s, so the bar
    // starts partly filled instead of becoming a shorter countdown.
    bar->FakeData();
    left.push_back(bar->Cur_CDDownTime);
    EXPECT_FLOAT_EQ(bar->m_TimeCD, 20);
    PoolMgr::Ins()->Despawn(bar->transform());
  }
  EXPECT_GE(*std::min_element(left.begin(), left.end()), 0);
  EXPECT_LE(*std::max_element(left.begin(), left.end()), 20);
  // If the draws are even, 50 of them miss a given quarter of the range less than once in a
  // million runs.
  EXPECT_LT(*std::min_element(left.begin(), left.end()), 5);
  EXPECT_GT(*std::max_element(left.begin(), left.end()), 15);
}

TEST_F(BubbleTest, DialogHeightFollowsItsLines) {
  struct Case {
    int lines;
    float height;
  };
  // The heights do not grow evenly: the steps from one to six lines are 15, 20, 30, 20 and 20. A
  // single height per line cannot replace them, and zero lines still gives 60.
  for (const Case& c : {Case{1, 75}, Case{2, 90}, Case{3, 110}, Case{4, 140}, Case{5, 160}, Case{6, 180}, Case{0, 60}})
    EXPECT_FLOAT_EQ(WarriorUI_Dialog::HeightForLines(c.lines), c.height) << c.lines;
}

TEST_F(BubbleTest, TheNoGoodsReminderAsksEveryFiveSecondsUntilShown) {
  // A certain weight and no cool-down leave the dialogue setting as the one thing that can refuse
  // this comment.
  WriteSheet("EvaluateShow", R"([{"ID":11,"Weight":100,"des":2,"CooldownTxt":0}])");
  WriteSheet("EvaluateTXT", R"([{"ID":2,"Weight":1,"Makecomplaints":[3,2],"Emoji":1}])");
  Save().DialogueDisplay = false;
  ai->roomIndex = 2;
  ai->ShelvesIsEmpty();
  Frames(5 * 60 + 1);
  EXPECT_TRUE(ai->shelvesIsEmpty);  // refused: asks again in 5 s
  // The refusal restarts the wait at 5 s. The margin of 0.05 s covers the frame or so that has run
  // since.
  EXPECT_NEAR(ai->shelvesIsEmptyDownTime, 5, 0.05f);
  Save().DialogueDisplay = true;
  Frames(5 * 60 + 1);
  EXPECT_FALSE(ai->shelvesIsEmpty);
  EXPECT_EQ(PlayerDataMgr::Ins()->GetAppraiseSaveList(-1)->Count(), 1u);
  // roomIndex counts from 0 and the saved room number from 1, so index 2 is recorded as room 3.
  EXPECT_EQ((*PlayerDataMgr::Ins()->GetAppraiseSaveList(-1))[0]->roomId, 3);
}

}  // namespace
