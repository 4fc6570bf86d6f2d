// Taps on the town: which presses count as taps, and what a tap on each kind
// of tagged object opens.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/battle/BattlePanel_PVP_Tips.h"
#include "game/battle/BoxRewaedPanel.h"
#include "game/battle/HeroicBattleMgr.h"
#include "game/battle/HomePageEventPanel_SceneMonster.h"
#include "game/battle/SceneMonsterBase.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/pool/PoolMgr.h"
#include "game/core/ui/UIMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/CraftsmanHousePanel.h"
#include "game/screens/HomeScreenPanel.h"
#include "game/screens/RecruitmentSpeedPanel.h"
#include "game/screens/StoreRoomPanel.h"
#include "game/screens/TechSkillPointOutputPanel.h"
#include "game/screens/TopDataPanel.h"
#include "game/shop/camera/RaycastMgr.h"
#include "game/shop/widgets/WindmillUI.h"
#include "game/shop/widgets/WitchToggle.h"
#include "game/store/DivinationPanel.h"
#include "game/store/HomePageEventPanel_RightAds.h"
#include "game/store/LuckySpinPanel.h"
#include "tests/shop/support/ShopTest.h"
#include "tests/support/EffectSounds.h"
#include "tests/support/ScreenSupport.h"

using namespace Korvel;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

namespace {

// Screen pixels, the middle of a 1080 by 1920 screen. Target puts its box on the ray through this
// point, so a press here meets the box unless something else takes the touch first.
constexpr Vector2 kCentre{540, 960};

// A perspective camera at the origin looking down +z, with tap picking, the
// top bar, the sound table, two texts and a saved game past the tutorial.
class TapPickingTest : public korvel::test::ShopTest {
 protected:
  TapPickingTest() {
    // The two unlock values are room counts that the lottery and wish house tests step across,
    // going from 2 to 3 rooms and from 3 to 4. NoOperation is set far beyond the length of a test,
    // so idle mode does not start in the middle of one.
    WriteSheet("AppConst", R"({"LottoUnlockedRooms":3,"DivinationUnlocked":4,"NoOperation":100000})");
    // StoreName holds a language group and a position counted from 1. Room 4 has [5,4], the fourth
    // text of group 5, "Sword shop", which the wish house tip puts in place of {0}.
    WriteSheet("StoreBasicInfo", R"([{"ID":1,"StoreName":[5,1]},{"ID":2,"StoreName":[5,2]},{"ID":3,"StoreName":[5,3]},
                                     {"ID":4,"StoreName":[5,4]}])");
    std::string error;
    // The empty texts are there for position alone: lookups go by place in the group, so removing
    // one would shift the texts that the tips are compared with.
    LanguageMgr::SetLanguageData(LanguageData::FromJson(
        R"({"_languageData":{"2":["","","","","","","No plays left"],"5":["Shield","Helm","Armour","Sword shop"],
             "10":["","","","","","","","","","{0} opens the wish house"]}})",
        error));
    korvel::test::StartScreens();
    PlayerData& save = Save();
    // The settings and lottery records are filled in before any screen is shown. The lottery test
    // later writes its play count straight into the second one.
    save.gameSettingSave = Box<GameSetting>::Make(0);
    save.lotterySave = Box<LotterySave>::Make(0);
    korvel::test::HearEffectSounds();
    // Shown for the whole fixture because the finger marks are children of this bar. The test of
    // those marks hides it again to see that they stop.
    bar_ = FunctionMerge::ShowUI<TopDataPanel>();

    // Picks go through the camera tagged MainCamera. It keeps its default place and direction, so
    // an object with a positive z and x and y of 0 lies under the screen centre.
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->setTag("MainCamera");
    eye->AddComponent<engine::Camera>();
    picker_ = engine::GameObject::Create("RaycastMgr")->AddComponent<RaycastMgr>();
    // At 60 frames a second, 100 frames are about 1.67 s, just past the longer of the two waits.
    // With a shorter run the first press or tip of a test could be swallowed.
    Frames(100);  // past the first 1.5 s: taps count 1 s after the last click time, tips 1.5 s after the last
  }

  // A box in front of the camera under the screen centre, tagged.
  engine::GameObject* Target(const std::string& tag, const std::string& name = "Target",
                             engine::Transform* parent = nullptr) {
    engine::GameObject* g = engine::GameObject::Create(name, parent);
    // The box is 30 units wide at a distance of 20, so rays well away from the centre hit it too.
    // The press at y 1400 in the control test depends on that. Targets made without moving them
    // overlap at this place.
    g->transform()->setPosition({0, 0, 20});
    g->setTag(tag);
    g->AddComponent<engine::BoxCollider>()->size = {30, 30, 1};
    return g;
  }
  // A press at the centre that moves by `moved` pixels and lifts after `seconds`.
  void Press(float moved, float seconds, Vector2 at = kCentre) {
    // Adding one half before the cut rounds to the nearest frame, so a float just under a whole
    // number does not lose one: 1.4 s gives 84 frames and 0.1 s gives 6.
    const int frames = static_cast<int>(seconds * 60 + 0.5f);
    // The last argument of the later calls delays an event by that many frames. The move comes one
    // frame after the start, and the lift comes at the end of the hold.
    engine::Input::InjectTouch(0, TouchPhase::Began, at);
    engine::Input::InjectTouch(0, TouchPhase::Moved, {at.x + moved, at.y}, 1);
    engine::Input::InjectTouch(0, TouchPhase::Ended, {at.x + moved, at.y}, frames);
    // Two frames beyond the lift let the picker handle the release before the caller looks at the
    // screens.
    Frames(frames + 2);
  }
  // A pick of this object, as a tap's ray would hit it.
  void Hit(engine::GameObject* g) {
    // The old hit is cleared first so that nothing from an earlier pick is left in it. Calling
    // HandleCompareTag directly skips the ray and the press rules, so tests that use Hit check the
    // tag handling alone.
    picker_->raycastHit = {};
    picker_->raycastHit.collider = g->GetComponent<engine::Collider>();
    picker_->HandleCompareTag();
  }
  template <class T>
  bool Showing() {
    return FunctionMerge::CheckUIIsShow<T>();
  }
  template <class T>
  void Close() {
    // The check lets a loop close a screen after every case, including the cases that were not
    // meant to open it.
    if (Showing<T>()) FunctionMerge::HideUI<T>();
  }
  void OwnRooms(int n) {
    // Ids start from 1 at each call, so a later call with a larger n extends what is owned:
    // OwnRooms(2) and then OwnRooms(3) leaves rooms 1 to 3, not five rooms.
    for (int id = 1; id <= n; ++id) PlayerDataMgr::Ins()->UnlockRoom(id);
  }

  // Still read after HideUI in the finger mark test, so these tests rely on a hidden bar remaining
  // a live object.
  TopDataPanel* bar_;
  // Kept so that tests can read or fill its raycastHit, switch off its frame step and call its
  // steps by hand.
  RaycastMgr* picker_;
};

// Runs the whole path from injected touch to opened screen. The cases stand on both sides of each
// limit: 20 pixels still count and 21 do not, while the time limit lies between 1.4 s and 1.6 s.
// In each failing case one limit alone is broken.
TEST_F(TapPickingTest, OnlyShortStillPressesPick) {
  Target("Bellhouse");
  struct Case {
    const char* what;
    float moved, seconds;
    bool picks;
  };
  const Case cases[] = {
      {"19 pixels over 1.4 s", 19, 1.4f, true},
      {"21 pixels over 1.4 s", 21, 1.4f, false},
      {"19 pixels over 1.6 s", 19, 1.6f, false},
      {"a quick still tap", 0, 0.1f, true},
      {"20 pixels exactly", 20, 1.4f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Press(c.moved, c.seconds);
    EXPECT_EQ(Showing<RecruitmentSpeedPanel>(), c.picks);
    // A screen left open would make the next case that expects no pick fail.
    Close<RecruitmentSpeedPanel>();
    Close<HomeScreenPanel>();  // the statue screen's closing brings it back over the town
  }
}

TEST_F(TapPickingTest, TapsDoNothingInTheTutorialRightAfterAClickOrOverAControl) {
  Target("Bellhouse");
  PlayerData& save = Save();

  // One step below the value that allows taps. It goes back to 6 straight after the check, or the
  // later presses would be refused for this reason instead of their own.
  save.CurGameGuide = 5;
  Press(0, 0.2f);
  EXPECT_FALSE(Showing<RecruitmentSpeedPanel>()) << "tutorial rate below 6";
  save.CurGameGuide = 6;

  // clickTime is shared state returned by reference, so this acts as a click made now. The press
  // lifts after 12 frames, or 0.2 s, which is inside the 1 s wait.
  GlobalFunction::clickTime() = engine::Time::time();
  Press(0, 0.2f);
  EXPECT_FALSE(Showing<RecruitmentSpeedPanel>()) << "within 1 s of the last click time";
  // The refused press ran 14 frames, these are 60 more, and the next press lifts after another 12.
  // That is 86 frames, about 1.43 s after the click time.
  Frames(60);
  Press(0, 0.2f);
  EXPECT_TRUE(Showing<RecruitmentSpeedPanel>()) << "more than 1 s after it";
  Close<RecruitmentSpeedPanel>();

  engine::GameObject* hud = engine::RectTransform::CreateObject("Hud");
  hud->AddComponent<engine::Canvas>();
  engine::GameObject* button = engine::RectTransform::CreateObject("Button", hud->transform());
  static_cast<engine::RectTransform*>(button->transform())->setSizeDelta({100, 100});
  // A plain Image under a Canvas is enough to take the touch; no button component is needed.
  button->AddComponent<engine::Image>();
  Press(0, 0.2f);
  EXPECT_FALSE(Showing<RecruitmentSpeedPanel>()) << "a touch that starts on a control";
  // 440 pixels above the centre, while the control reaches 50 pixels from its middle. The ray
  // still meets the large box behind it.
  Press(0, 0.2f, {540, 1400});
  EXPECT_TRUE(Showing<RecruitmentSpeedPanel>()) << "beside the control (the box is large)";
  Close<RecruitmentSpeedPanel>();
  // The touch starts on the control, leaves it, comes back to within 2 pixels of its start and
  // lifts outside. The delays of 1 to 4 frames give each step a frame of its own.
  engine::Input::InjectTouch(0, TouchPhase::Began, kCentre);
  engine::Input::InjectTouch(0, TouchPhase::Moved, {540, 1300}, 1);
  engine::Input::InjectTouch(0, TouchPhase::Moved, {540, 1300}, 2);
  engine::Input::InjectTouch(0, TouchPhase::Moved, {540, 962}, 3);
  engine::Input::InjectTouch(0, TouchPhase::Ended, {540, 1300}, 4);
  Frames(6);
  EXPECT_FALSE(Showing<RecruitmentSpeedPanel>()) << "wherever it ends";
  // Without this the control would go on blocking the centre, and the next check would pass
  // whatever the battle flag did.
  hud->SetActive(false);

  HeroicBattleMgr::openBattlePanel() = true;
  Press(0, 0.2f);
  EXPECT_FALSE(Showing<RecruitmentSpeedPanel>()) << "the hero battle screen is open";
  // The flag is static, not part of the fixture, so it is put back by hand.
  HeroicBattleMgr::openBattlePanel() = false;
}

TEST_F(TapPickingTest, TheMouseVariantPicksUnlessTheMouseMovedWhateverTheTime) {
  Target("Bellhouse");
  // If the component stayed enabled, its own step would handle the same injected touches and could
  // open the screen in place of ShootRay_Mouse.
  picker_->setEnabled(false);  // the per-frame touch step stays out; the mouse step is run by hand
  auto click = [&](Vector2 to, int heldFrames) {
    // The frame has to advance first so that the event just injected is the current input when the
    // mouse step reads it. One such round follows the press, each held frame and the lift.
    auto frame = [&] {
      Frames(1);
      picker_->ShootRay_Mouse();
    };
    engine::Input::InjectTouch(0, TouchPhase::Began, kCentre);
    frame();
    engine::Input::InjectTouch(0, TouchPhase::Moved, to);
    for (int i = 0; i < heldFrames; ++i) frame();
    engine::Input::InjectTouch(0, TouchPhase::Ended, to);
    frame();
  };
  // 150 frames are 2.5 s, longer than the 1.6 s at which the touch step already refuses a press.
  click(kCentre, 150);
  EXPECT_TRUE(Showing<RecruitmentSpeedPanel>()) << "held 2.5 s without moving";
  Close<RecruitmentSpeedPanel>();
  // The touch step allows 20 pixels of movement; the mouse step allows none.
  click({541, 960}, 2);
  EXPECT_FALSE(Showing<RecruitmentSpeedPanel>()) << "a pixel of mouse movement makes it a drag";
}

TEST_F(TapPickingTest, ThePressLeavesFingerMarksOnTheTopBar) {
  // With this tag the press opens no screen, so the marks are all that changes.
  Target("Untagged");
  engine::Input::InjectTouch(0, TouchPhase::Began, kCentre);
  engine::Input::InjectTouch(0, TouchPhase::Moved, {600, 960}, 1);
  engine::Input::InjectTouch(0, TouchPhase::Moved, {700, 960}, 2);
  Frames(4);
  auto& clicks = PoolMgr::Ins()->poolItemDic["UI_click"].spwanedList;
  ASSERT_EQ(clicks.size(), 1u) << "one tap mark per press";
  EXPECT_EQ(clicks[0]->parent(), bar_->UI_click_trans.get());
  ASSERT_TRUE(bar_->dragEff);
  // The bar lets go of the trail on release, so the object is remembered here to check afterwards
  // that it was switched off.
  engine::GameObject* trail = bar_->dragEff.get();
  EXPECT_EQ(PoolMgr::Ins()->poolItemDic["UI_Drag"].spwanedList.size(), 1u) << "one trail, moved along";
  // The trail must be at the last touch point, not at the start or at 600. Using the bar's own
  // conversion keeps canvas scale out of the expected value.
  const Vector2 expected = bar_->ConvertMousePositionToUI({700, 960});
  EXPECT_EQ(static_cast<engine::RectTransform*>(trail->transform())->anchoredPosition(), expected);
  engine::Input::InjectTouch(0, TouchPhase::Ended, {700, 960});
  Frames(2);
  EXPECT_FALSE(bar_->dragEff) << "the release returns the trail";
  EXPECT_FALSE(trail->activeSelf());
  EXPECT_TRUE(clicks[0]->gameObject()->activeSelf());
  Frames(30);
  EXPECT_FALSE(clicks[0]->gameObject()->activeSelf()) << "the tap mark returns itself";

  FunctionMerge::HideUI<TopDataPanel>();
  // A movement of 30 pixels would draw a trail as well as a tap mark if the bar were showing, so
  // both are covered.
  Press(30, 0.2f);
  EXPECT_TRUE(clicks.empty()) << "no marks while the bar is hidden";
  EXPECT_FALSE(bar_->dragEff);
}

TEST_F(TapPickingTest, ATapPicksThroughTheMainCamerasRay) {
  engine::GameObject* near = Target("Bellhouse");
  engine::GameObject* far = Target("mache");
  // Both boxes are on the centre ray, at 20 and 40 units. If the order of creation or the farther
  // hit decided, the other screen would open.
  far->transform()->setPosition({0, 0, 40});
  Press(0, 0.1f);
  EXPECT_TRUE(Showing<RecruitmentSpeedPanel>()) << "the nearest hit decides";
  EXPECT_FALSE(Showing<HomePageEventPanel_RightAds>());
  EXPECT_EQ(picker_->raycastHit.gameObject(), near);
  Close<RecruitmentSpeedPanel>();

  // The order is now reversed: the mache box is the closer one at 4200, a little past the ray's
  // reach. Both remain on the centre ray, so distance is the reason for the miss.
  near->transform()->setPosition({0, 0, 5000});
  far->transform()->setPosition({0, 0, 4200});
  Press(0, 0.1f);
  EXPECT_FALSE(Showing<HomePageEventPanel_RightAds>()) << "rays reach 4096 units";
}

TEST_F(TapPickingTest, TheTagDecidesWhatOpens) {
  // Rooms: node / group / "room" and "forge"; the node's place among its siblings is the index.
  engine::GameObject* rooms = engine::GameObject::Create("Rooms");
  engine::GameObject* roomNode = nullptr;
  // The loop leaves roomNode at the last of three siblings, whose index is 2. That is the
  // room_index expected from both the room and the forge object.
  for (int i = 0; i < 3; ++i) roomNode = engine::GameObject::Create("Room" + std::to_string(i), rooms->transform());
  // This middle level makes roomNode the grandparent of the tapped object, which is where the
  // index is read.
  engine::GameObject* group = engine::GameObject::Create("Model", roomNode->transform());
  Hit(Target("ShopRoom", "room", group->transform()));
  ASSERT_TRUE(Showing<StoreRoomPanel>());
  EXPECT_EQ(FunctionMerge::GetUI<StoreRoomPanel>()->mPanelData->room_index, 2);
  EXPECT_TRUE(FunctionMerge::GetUI<StoreRoomPanel>()->mPanelData->room);
  Close<StoreRoomPanel>();
  Hit(Target("ShopRoom", "forge", group->transform()));
  ASSERT_TRUE(Showing<StoreRoomPanel>());
  EXPECT_EQ(FunctionMerge::GetUI<StoreRoomPanel>()->mPanelData->room_index, 2);
  EXPECT_FALSE(FunctionMerge::GetUI<StoreRoomPanel>()->mPanelData->room) << "the forge page";
  Close<StoreRoomPanel>();
  Hit(Target("ShopRoom", "sign", group->transform()));
  EXPECT_FALSE(Showing<StoreRoomPanel>()) << "other parts of a room";
  Hit(Target("ShopRoom", "room"));
  EXPECT_FALSE(Showing<StoreRoomPanel>()) << "a room object without a grandparent";

  engine::GameObject* houses = engine::GameObject::Create("Houses");
  engine::GameObject::Create("House0", houses->transform());
  // The second child of Houses, so its place among its siblings gives roomIndex 1.
  engine::GameObject* house = engine::GameObject::Create("House1", houses->transform());
  Hit(Target("CraftsmanHouse", "Roof", engine::GameObject::Create("Model", house->transform())->transform()));
  ASSERT_TRUE(Showing<CraftsmanHousePanel>());
  EXPECT_EQ(FunctionMerge::GetUI<CraftsmanHousePanel>()->mPanelData->roomIndex, 1);

  Hit(Target("mache"));
  ASSERT_TRUE(Showing<HomePageEventPanel_RightAds>());
  EXPECT_EQ(FunctionMerge::GetUI<HomePageEventPanel_RightAds>()->mPanelData->touchType, 1) << "extra customers";
  // Closed so that the next tag has to open the panel itself and touchType cannot be left from
  // this one.
  Close<HomePageEventPanel_RightAds>();
  Hit(Target("zhengshuiguan"));
  ASSERT_TRUE(Showing<HomePageEventPanel_RightAds>());
  EXPECT_EQ(FunctionMerge::GetUI<HomePageEventPanel_RightAds>()->mPanelData->touchType, 0) << "the reward";

  // A reference to the saved record, so the levels and points written below are what the next Hit
  // reads.
  TechSkillSave& tech = *PlayerDataMgr::Ins()->GetTechSkillSave();
  engine::GameObject* windmill = Target("windmill");
  Hit(windmill);
  ASSERT_TRUE(Showing<BattlePanel_PVP_Tips>()) << "no windmill built yet";
  EXPECT_EQ(FunctionMerge::GetUI<BattlePanel_PVP_Tips>()->mPanelData->eActiveType, EActiveType::Techtree);
  EXPECT_FALSE(Showing<TechSkillPointOutputPanel>());
  tech.techPointlv = 1;
  Hit(windmill);
  EXPECT_TRUE(Showing<TechSkillPointOutputPanel>());

  engine::GameObject* marker = engine::GameObject::Create("Marker");
  WindmillUI::Ins()->tipeUI = marker;
  // Seven gathered points move to the player's total and the store drops to 0. A second tap then
  // finds nothing, so the total stays 7 and the sound is not repeated.
  tech.cur_gatherTechPoint = 7;
  engine::GameObject* pile = Target("windmillUi");
  Hit(pile);
  EXPECT_EQ(PlayerDataMgr::Ins()->GetTechSkillPoint(), 7);
  EXPECT_EQ(tech.cur_gatherTechPoint, 0);
  EXPECT_FALSE(marker->activeSelf());
  EXPECT_EQ(korvel::test::TimesHeard(MusicEffType::M_receiveTechPoint), 1);
  Hit(pile);
  EXPECT_EQ(PlayerDataMgr::Ins()->GetTechSkillPoint(), 7) << "nothing left to collect";
  EXPECT_EQ(korvel::test::TimesHeard(MusicEffType::M_receiveTechPoint), 1);

  // Several screens from the steps above are still open, so the count is compared with its value
  // here and not with 0.
  const int open = UIMgr::Ins()->GetShowUICount();
  Hit(Target("Untagged"));
  Hit(Target("Monster"));
  EXPECT_EQ(UIMgr::Ins()->GetShowUICount(), open) << "other tags open nothing";
}

TEST_F(TapPickingTest, TheLotteryNeedsItsRoomAndPlaysLeft) {
  engine::GameObject* lottery = Target("lottery");
  // One room short of the three that the sheet asks for. The refusal is silent, unlike the one for
  // having no plays left.
  OwnRooms(2);
  Hit(lottery);
  EXPECT_FALSE(Showing<LuckySpinPanel>());
  EXPECT_TRUE(korvel::test::FloatingTips().empty()) << "before its room is owned the tap does nothing";
  EXPECT_EQ(korvel::test::TimesHeard(MusicEffType::M_Click_Error), 0);

  OwnRooms(3);
  PlayerDataMgr::Ins()->GetLotteryDataSave()->LotteryCount = 0;
  Hit(lottery);
  EXPECT_FALSE(Showing<LuckySpinPanel>());
  EXPECT_EQ(korvel::test::FloatingTips(), std::vector<std::string>{"No plays left"});
  EXPECT_EQ(korvel::test::TimesHeard(MusicEffType::M_Click_Error), 1);

  PlayerDataMgr::Ins()->GetLotteryDataSave()->LotteryCount = 2;
  Hit(lottery);
  EXPECT_TRUE(Showing<LuckySpinPanel>());
}

TEST_F(TapPickingTest, TheWishHouseTapReachesItsWidget) {
  engine::GameObject* house = Target("Augur");
  // Three rooms against the four required. The tip names the room still needed, number 4, through
  // its StoreName.
  OwnRooms(3);
  Hit(house);
  EXPECT_EQ(korvel::test::FloatingTips(), std::vector<std::string>{"Sword shop opens the wish house"});
  EXPECT_FALSE(Showing<DivinationPanel>());

  OwnRooms(4);
  WitchToggle::Ins()->downTime = -1;
  // A prize to draw, or the screen closes as it opens.
  WriteSheet("Divination", R"([{"ID": 1, "AwardMIN": [2.0, 20.0], "Weight": 1, "UnlockCh": 1}])");
  Hit(house);
  EXPECT_TRUE(Showing<DivinationPanel>());
}

TEST_F(TapPickingTest, MonstersAndBoxesOpenTheirOffersWhenTheyCarryThem) {
  // The tag alone is not enough: the offer comes from a component on the tapped object, and this
  // one has none.
  engine::GameObject* bare = Target("SceneMonster");
  Hit(bare);
  EXPECT_FALSE(Showing<HomePageEventPanel_SceneMonster>()) << "no scene monster on the object";
  auto* monster = Target("SceneMonster")->AddComponent<SceneMonsterBase>();
  SceneMonster record;
  // The panel must carry this same pointer, so the check below compares addresses and not
  // contents.
  monster->sceneMonster = &record;
  Hit(monster->gameObject());
  ASSERT_TRUE(Showing<HomePageEventPanel_SceneMonster>());
  EXPECT_EQ(FunctionMerge::GetUI<HomePageEventPanel_SceneMonster>()->mPanelData->sceneMonster, &record);

  engine::GameObject* stand = engine::GameObject::Create("BoxStand");
  // A box is looked for on the parent of the tapped lid, while a monster is looked for on the
  // tapped object itself.
  Hit(Target("BossBox", "Lid", stand->transform()));
  EXPECT_FALSE(Showing<BoxRewaedPanel>()) << "no box on the parent";
  auto* box = stand->AddComponent<BossBox>();
  Hit(Target("BossBox", "Lid", stand->transform()));
  ASSERT_TRUE(Showing<BoxRewaedPanel>());
  EXPECT_EQ(FunctionMerge::GetUI<BoxRewaedPanel>()->mPanelData->box.get(), box);
}

}  // namespace
