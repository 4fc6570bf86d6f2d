// Tips and banners through the general tips screen, the shortage reactions,
// the resource-gain effect's sound and the task pointer's shimmer.
#include <gtest/gtest.h>

#include "game/core/facade/FunctionMerge.h"
#include "game/core/language/LanguageMgr.h"
#include "game/screens/GeneralTipsPanel.h"
#include "game/screens/GetResEffPanel.h"
#include "game/screens/TopDataPanel.h"
#include "game/screens/widgets/ComButton.h"
#include "game/shop/QuestManage.h"
#include "game/shop/TipsMgr.h"
#include "game/store/PayTheDifferencePanel.h"
#include "tests/save/SaveAccessorTest.h"
#include "tests/support/EffectSounds.h"

using namespace Korvel;

namespace {

// Gives the tips their texts and a new game, and listens for effect sounds, so the tests can check
// what the player would see and hear.
class TipsMgrTest : public korvel::test::SaveAccessorTest {
 protected:
  TipsMgrTest() {
    WriteSheet("AppConst", R"({"AutoFillRoomID": 2})");
    std::string error;
    // Texts are picked by list and position: the shortage tips use the first and third entries of
    // list 2, the finished-quests banner the eighth of list 36. The fillers keep those positions
    // right.
    LanguageMgr::SetLanguageData(LanguageData::FromJson(
        R"({"_languageData": {"2": ["Building value {0} needed", "b", "Not enough gems"], "36": ["", "", "", "", "", "", "", "All quests done"]}})",
        error));
    NewGame();
    korvel::test::HearEffectSounds();
  }
  static std::vector<std::string> TipsShown() { return korvel::test::FloatingTips(); }
  // Counts 60 frames to the second. Adding 0.5 rounds to the nearest frame, so a product just
  // below a whole number does not lose one.
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
};

// The tip at 2 s opens the gap. The one at 3 s is dropped, and the one at 3.6 s is past 1.5 s and
// shows.
TEST_F(TipsMgrTest, CommonTipsShowAtMostOncePerOneAndAHalfSecondsOfGameTime) {
  TipsMgr& tips = *TipsMgr::Ins();
  tips.OpenTips("too early");  // the gap is counted from the game's start
  EXPECT_TRUE(TipsShown().empty());
  Seconds(2);
  tips.OpenTips("first");
  Seconds(1);
  tips.OpenTips("1.0 s later");
  // Tips of other types neither float up here nor restart the gap, as the tip at 1.6 s still gets
  // through right after a task tip.
  tips.OpenTips(TipsType::buildComplete, "not a common tip");
  Seconds(0.6f);
  tips.OpenTips(TipsType::task, "a task tip");
  tips.OpenTips("1.6 s after the first");
  EXPECT_EQ(TipsShown(), (std::vector<std::string>{"first", "1.6 s after the first"}));

  // Three seconds of frames pass with the game clock stopped, so the gap since the last tip has
  // not grown and the next tip is dropped.
  engine::Time::setTimeScale(0);
  Seconds(3);
  tips.OpenTips("while the game stands still");
  engine::Time::setTimeScale(1);
  EXPECT_EQ(TipsShown().size(), 2u) << "the gap is game time";
}

// After 3.1 s in all the message is gone from the list but its object stays under the parent,
// inactive, ready for the next tip.
TEST_F(TipsMgrTest, AFloatingTipDriftsUpAndReturnsToThePool) {
  TipsMgr& tips = *TipsMgr::Ins();
  Seconds(2);
  tips.OpenTips("first");
  engine::Transform* parent = tips.tipsPanel()->tipsParent_trans.get();
  ASSERT_EQ(parent->childCount(), 1);
  // Kept to compare later: the second tip must come back on this same object.
  engine::Transform* tip = parent->GetChild(0);
  Seconds(1);
  EXPECT_GT(tip->localPosition().y, 0);
  Seconds(2.1f);
  EXPECT_TRUE(TipsShown().empty());
  EXPECT_FALSE(tip->gameObject()->activeSelf()) << "back in the pool";
  tips.OpenTips("second");
  ASSERT_EQ(parent->childCount(), 1);
  EXPECT_EQ(parent->GetChild(0), tip) << "the pooled message is used again";
  // The first showing left the object higher up, so reuse has to put it back at the start.
  EXPECT_EQ(tip->localPosition(), engine::Vector3::zero());
  EXPECT_EQ(TipsShown(), (std::vector<std::string>{"second"}));
}

TEST_F(TipsMgrTest, ShortagesSpeakTheirTexts) {
  TipsMgr& tips = *TipsMgr::Ins();
  Seconds(2);
  tips.OpenTips_StarNotEnough(3);
  // Longer than the 1.5 s gap, so the second shortage tip is not dropped. The first is still on
  // screen afterwards, which is why both are listed.
  Seconds(2);
  tips.OpenTips_JewelNotEnough();
  EXPECT_EQ(TipsShown(), (std::vector<std::string>{"Building value 3 needed", "Not enough gems"}));

  // A first-chapter player with fewer rooms than AutoFillRoomID gets no offer.
  tips.OpenTips_GoldNotEnough(500);
  EXPECT_EQ(FunctionMerge::GetShowingUI<PayTheDifferencePanel>(), nullptr);
  ChapterData& c = Chapter();
  // The list can still be null in a new chapter, so it is made before rooms are added up to the
  // two that AutoFillRoomID asks for.
  if (c.shopRoomSaveList.IsNull()) c.shopRoomSaveList = NetList<Box<ShopRoomSave>>::New();
  while (c.shopRoomSaveList.Count() < 2) c.shopRoomSaveList.Add(Box<ShopRoomSave>::Make());
  // The same call as before now opens the offer; only the room count has changed. The missing
  // amount, 500, is handed on to the panel.
  tips.OpenTips_GoldNotEnough(500);
  auto* offer = FunctionMerge::GetShowingUI<PayTheDifferencePanel>();
  ASSERT_NE(offer, nullptr);
  ASSERT_TRUE(offer->mPanelData);
  EXPECT_EQ(offer->mPanelData->gold, 500);
}

TEST_F(TipsMgrTest, TheBannersRestartAndTheTaskBannerWaitsForTheTutorial) {
  TipsMgr& tips = *TipsMgr::Ins();
  PlayerDataMgr::Ins()->data->CurGameGuide = 2;
  // The argument is the same in both calls, so the guide step alone decides: nothing at 2, sound
  // and banner at 3.
  tips.Taskfinish(18);
  EXPECT_EQ(korvel::test::TimesHeard(MusicEffType::M_TaskComp), 0) << "during the first two tutorial steps";
  PlayerDataMgr::Ins()->data->CurGameGuide = 3;
  tips.Taskfinish(18);
  EXPECT_EQ(korvel::test::TimesHeard(MusicEffType::M_TaskComp), 1);
  GeneralTipsPanel& panel = *FunctionMerge::GetUI<GeneralTipsPanel>();
  EXPECT_TRUE(panel.TaskTipsBg_obj->activeSelf());
  EXPECT_EQ(panel.TaskTipsDec_Text->text, "All quests done");

  // The icon sits in a group, and the group is what gets switched. It has to start hidden, or the
  // first task banner could not show that it leaves it alone.
  engine::GameObject* iconGroup = panel.roomIcon_img->transform()->parent()->gameObject();
  ASSERT_FALSE(iconGroup->activeSelf());
  tips.ShowUnlockRoomTips(static_cast<int>(TipsType::task), "room_2", "Armoury", "unlocked");
  EXPECT_TRUE(panel.roomUnlockTips_obj->activeSelf());
  EXPECT_EQ(panel.roomName_Text->text, "Armoury");
  EXPECT_EQ(panel.roomUnlockTips_Text->text, "unlocked");
  EXPECT_FALSE(iconGroup->activeSelf()) << "only a build-complete banner shows the icon";
  // No time passes since the previous banner, so the new text must replace the old one at once
  // instead of waiting for it to end.
  tips.ShowUnlockRoomTips(static_cast<int>(TipsType::buildComplete), "room_2", "Armoury", "built");
  EXPECT_TRUE(iconGroup->activeSelf());
  EXPECT_EQ(panel.roomUnlockTips_Text->text, "built");
  tips.ShowUnlockRoomTips(static_cast<int>(TipsType::task), "room_3", "Forge", "unlocked");
  EXPECT_TRUE(iconGroup->activeSelf()) << "a task banner leaves the icon group as it was";
  EXPECT_EQ(panel.roomName_Text->text, "Forge");
}

// Only the sound depends on the running time; the popup does not. Three effects therefore give
// three popups but two sounds.
TEST_F(TipsMgrTest, TheRewardSoundPlaysForEachEffectOnceTheGameHasRunHalfASecond) {
  TipsMgr& tips = *TipsMgr::Ins();
  tips.SetResEff(2, 30);
  EXPECT_EQ(korvel::test::TimesHeard(MusicEffType::M_receiveAward), 0) << "0.5 s after playResSound at most";
  Seconds(1);
  tips.SetResEff(2, 30);
  // Just 0.2 s apart, yet both effects sound: there is no minimum gap between sounds as there is
  // between common tips.
  Seconds(0.2f);
  tips.SetResEff(1, 40);
  EXPECT_EQ(korvel::test::TimesHeard(MusicEffType::M_receiveAward), 2);
  EXPECT_EQ(korvel::test::ResPopups(), (std::vector<std::string>{"30", "30", "40"})) << "each effect shows";
}

TEST_F(TipsMgrTest, ThePointerMovesTheShimmerFromButtonToButton) {
  // Shown first because the pointer object is placed in the layer that holds the top bar.
  FunctionMerge::ShowUI<TopDataPanel>();
  engine::GameObject* screen = engine::GameObject::Create("Screen");
  auto* first = engine::GameObject::Create("Up", screen->transform())->AddComponent<engine::Image>();
  auto* second = engine::GameObject::Create("Hire", screen->transform())->AddComponent<engine::Image>();
  auto* button = second->gameObject()->AddComponent<engine::Button>();
  // For a plain button the shimmer goes to its target graphic, so this must be set for the pointer
  // to reach the image.
  button->targetGraphic = second;
  auto* third = engine::GameObject::Create("Raise", screen->transform())->AddComponent<engine::Image>();
  auto* comButton = third->gameObject()->AddComponent<ComButton>();
  TipsMgr& tips = *TipsMgr::Ins();

  // The pointer takes two forms: an image or button gets the shimmer material, while a bare
  // transform gets the pointer object placed on it. That object stays inactive as long as a UI
  // image is the target.
  tips.SetTaskTipsUiPos(first);
  ASSERT_TRUE(first->material);
  EXPECT_EQ(first->material->shader()->name(), "UI/Shimmer");
  EXPECT_FLOAT_EQ(first->material->GetFloat("duration"), 0.7f);
  ASSERT_TRUE(tips.taskTipsUI);
  EXPECT_EQ(tips.taskTipsUI->parent(), FunctionMerge::GetUI<TopDataPanel>()->transform()->parent()) << "the top bar's layer";
  EXPECT_FALSE(tips.taskTipsUI->gameObject()->activeSelf());

  tips.SetTaskTipsUiPos(first);
  EXPECT_TRUE(first->material) << "asked again, it keeps shimmering";
  tips.SetTaskTipsUiPos(button);
  // Moving on must take the material off the previous image, so that one button at a time
  // shimmers.
  EXPECT_FALSE(first->material);
  EXPECT_EQ(second->material, tips.CustomUI_Mat);
  tips.SetTaskTipsUiPos(comButton);
  EXPECT_FALSE(second->material);
  EXPECT_EQ(third->material, tips.CustomUI_Mat) << "a shared button passes its image";

  engine::GameObject* place = engine::GameObject::Create("Place");
  place->transform()->setPosition({4, 5, 6});
  // A plain transform has no image to shimmer, so the pointer object is switched on, moved to the
  // same world position and made the first sibling in its layer.
  tips.SetTaskTipsUiPos(place->transform());
  EXPECT_TRUE(tips.taskTipsUI->gameObject()->activeSelf());
  EXPECT_EQ(tips.taskTipsUI->position(), (engine::Vector3{4, 5, 6}));
  EXPECT_EQ(tips.taskTipsUI->GetSiblingIndex(), 0);

  // Set to a real task so that hiding can be seen to reset it. Hiding undoes both forms together,
  // the material on the last image and the pointer object.
  QuestManage::taskTipsType = TaskType::UpRoomLv;
  tips.HideTaskTipsUi();
  EXPECT_FALSE(third->material);
  EXPECT_FALSE(tips.taskTipsUI->gameObject()->activeSelf());
  EXPECT_EQ(QuestManage::taskTipsType, TaskType::None);
}

// The pointer object is put in place beforehand without children, so no material can be found. The
// call then logs the problem and leaves the image untouched and Custom_img unset, so no target is
// remembered that never shimmered.
TEST_F(TipsMgrTest, APointerWithoutAShimmerMaterialSaysSo) {
  TipsMgr& tips = *TipsMgr::Ins();
  tips.taskTipsUI = engine::GameObject::Create("TaskTips")->transform();  // no first child
  auto* image = engine::GameObject::Create("Up")->AddComponent<engine::Image>();
  tips.SetTaskTipsUiPos(image);
  EXPECT_TRUE(log_.Contains("未找到流光Shader"));
  EXPECT_FALSE(image->material);
  EXPECT_FALSE(tips.Custom_img);
}

}  // namespace
