/*
 * Drives the UI manager through opening, hiding, preloading, queueing and clearing screens. Each
 * screen class is paired by its bare type name with a JSON template that sets its layer, show mode
 * and animation, while the manager's tables use that name in lower case. Calls go through
 * FunctionMerge or straight to UIMgr, and frames are run only where an animation or timer has to
 * advance. Hide events go to a shared journal, so their order can be compared as well as their
 * outcome.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/ui/TestPanel.h"
#include "game/core/ui/UIMgr.h"
#include "tests/core/BundleTest.h"
#include "tests/support/ScreenSupport.h"

using namespace Korvel;

// Screens of the tests; their templates give each its layer, show mode and animation.
namespace screen_test {

// One list shared by all the screens and tests of the process, which is why the fixture empties it
// before each test.
std::vector<std::string>& Journal() {
  static std::vector<std::string> events;
  return events;
}

class Noted : public TestPanel {
 protected:
  void OnHide() override {
    // The base runs first, so TestPanel's own handling of a hide still takes place.
    TestPanel::OnHide();
    Journal().push_back(gameObject()->name() + ".OnHide");
  }
};
class BottomBar : public Noted {};
class MainView : public Noted {};
class Popup : public Noted {};
class FrontTip : public Noted {};
class Overlay : public Noted {};
class Shop : public Noted {};
class Slider : public Noted {};
class Dropper : public Noted {};
class Fader : public Noted {};
class Zoomer : public Noted {};
class TopDataPanel : public Noted {};
class Preloaded : public Noted {};
// Not a screen: it gives the NoScreen template a component that can be built but that the manager
// cannot use as a panel.
class Plain : public engine::Component {};

struct ShopData : UIDataBase {
  explicit ShopData(int t) : tab(t) {}
  int tab;
};

}  // namespace screen_test

using namespace screen_test;

namespace {

// The settings are pasted in unchecked, so they must be empty or valid JSON members without a
// leading comma. For Popup with a uiLevel of Dialog, the component becomes {"type": "Popup",
// "uiLevel": "Dialog"}. The stretched anchors make the screen fill its layer.
std::string ScreenJson(const std::string& type, const std::string& settings) {
  return R"({"name": ")" + type + R"(", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
             "components": [{"type": ")" + type + "\"" + (settings.empty() ? "" : ", " + settings) + "}]}";
}

class ScreenMgrTest : public korvel::test::BundleTest {
 protected:
  ScreenMgrTest() {
    Journal().clear();
    engine::ComponentRegistry::Register<Plain>("Plain");
    // The preload test reaches this screen by a name string before any call mentions its type, so
    // the type is registered here.
    RegisterScreen<Preloaded>();
    Template("BottomBar", ScreenJson("BottomBar", R"("uiLevel": "Bottom")"));
    Template("MainView", ScreenJson("MainView", R"("uiLevel": "View")"));
    Template("Popup", ScreenJson("Popup", R"("uiLevel": "Dialog")"));
    Template("FrontTip", ScreenJson("FrontTip", R"("uiLevel": "Front", "AlwaysDisplayed": true)"));
    Template("Overlay", ScreenJson("Overlay", R"("uiLevel": "Dialog", "showMode": "HideAll")"));
    Template("Shop", ScreenJson("Shop", R"("uiLevel": "View", "showMode": "HideAllExceptTop")"));
    Template("Slider", ScreenJson("Slider", R"("animType": "DoHoriz")"));
    Template("Dropper", ScreenJson("Dropper", R"("animType": "DoVertl")"));
    Template("Fader", ScreenJson("Fader", R"("animType": "DoFade", "closeHeadPanelWhenClose": true)"));
    Template("Zoomer", ScreenJson("Zoomer", R"("animType": "DoScale", "refresh": true, "refresh_Time": 0.5)"));
    Template("TopDataPanel", ScreenJson("TopDataPanel", R"("uiLevel": "Bottom")"));
    Template("Preloaded", ScreenJson("Preloaded", ""));
    Template("NoScreen", R"({"name": "NoScreen", "rect": {}, "components": [{"type": "Plain"}]})");
    // Comes last, so the templates and types are all in place before the UI starts.
    StartScreens();
  }
  UIMgr* Mgr() { return UIMgr::Ins(); }
  // Returns the lower-case keys of the open screens in the table's own order, which the
  // comparisons below rely on.
  std::vector<std::string> Showing() {
    std::vector<std::string> keys;
    for (const auto& e : Mgr()->dicShowingUI.entries()) keys.push_back(e.first);
    return keys;
  }
};

TEST_F(ScreenMgrTest, ScreensLieStretchedOnTheirLayersUnderTheUIRoot) {
  EXPECT_EQ(engine::GameObject::Find("UIRoot")->GetComponent<UIMgr>(), Mgr());
  for (UILevel level : {UILevel::WorldToScreen, UILevel::Bottom, UILevel::View, UILevel::Dialog, UILevel::Front,
                        UILevel::Guide, UILevel::Tips})
    EXPECT_NE(Mgr()->GetPanelParen(level), nullptr);
  // The seven layers above are all there are, so 7 names none and gives null, not a default layer.
  EXPECT_EQ(Mgr()->GetPanelParen(static_cast<UILevel>(7)), nullptr);
  EXPECT_NE(Mgr()->GetUICamera(), nullptr);
  EXPECT_FALSE(engine::GameObject::Find("UIRoot/Canvas/DesignObj"));  // hidden at start

  Popup* popup = FunctionMerge::ShowUI<Popup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->gameObject()->name(), "Popup");
  EXPECT_EQ(popup->transform()->parent(), Mgr()->GetPanelParen(UILevel::Dialog));
  auto* rect = static_cast<engine::RectTransform*>(popup->transform());
  EXPECT_NEAR(rect->rect().width, 720, 1e-3);  // a 1080 x 1920 screen on the 720 x 1280 design
  EXPECT_NEAR(rect->rect().height, 1280, 1e-3);
  EXPECT_EQ(FunctionMerge::GetUI<Popup>(), popup);
  EXPECT_EQ(FunctionMerge::GetShowingUI<Popup>(), popup);
  FunctionMerge::HideUI<Popup>();
  EXPECT_EQ(FunctionMerge::GetShowingUI<Popup>(), nullptr);
  EXPECT_EQ(FunctionMerge::GetUI<Popup>(), popup);  // kept, only hidden
  EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(ScreenMgrTest, ShowModesHideTheOtherLayersOrAllButTheBottom) {
  FunctionMerge::ShowUI<BottomBar>();
  FunctionMerge::ShowUI<MainView>();
  FunctionMerge::ShowUI<Popup>();
  FunctionMerge::ShowUI<FrontTip>();
  // FrontTip is marked AlwaysDisplayed, so it counts among the four but not among the three.
  EXPECT_EQ(Mgr()->GetShowUICount(), 4);
  EXPECT_EQ(Mgr()->GetShowUICount_NotUp(), 3);  // the permanent display is not counted

  // Shop clears everything outside the Bottom layer. FrontTip goes too: AlwaysDisplayed keeps it
  // out of the count but does not protect it from a show mode.
  FunctionMerge::ShowUI<Shop>();
  EXPECT_EQ(Showing(), (std::vector<std::string>{"bottombar", "shop"}));
  EXPECT_FALSE(FunctionMerge::GetUI<MainView>()->gameObject()->activeSelf());
  EXPECT_TRUE(FunctionMerge::GetUI<BottomBar>()->gameObject()->activeSelf());
  // The hides arrive in the order in which the three were opened.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"MainView.OnHide", "Popup.OnHide", "FrontTip.OnHide"}));

  FunctionMerge::ShowUI<MainView>();
  // Bottom bar, shop and main view are open at this point, and HideAll closes all three, the
  // Bottom layer included.
  FunctionMerge::ShowUI<Overlay>();
  EXPECT_EQ(Showing(), (std::vector<std::string>{"overlay"}));
  EXPECT_FALSE(FunctionMerge::GetUI<BottomBar>()->gameObject()->activeSelf());

  // HideAll acts only when Overlay opens, so screens opened later stand beside it.
  FunctionMerge::ShowUI<BottomBar>();
  FunctionMerge::ShowUI<MainView>();
  // Closing Overlay does not bring back what it hid: Shop stays closed, and the other two are
  // showing only because they were opened again.
  Mgr()->HideUILevel(UILevel::Dialog);
  EXPECT_EQ(Showing(), (std::vector<std::string>{"bottombar", "mainview"}));
  // The argument says whether the Bottom layer is hidden too.
  FunctionMerge::HideAllUI(false);
  EXPECT_EQ(Showing(), (std::vector<std::string>{"bottombar"}));
  FunctionMerge::HideAllUI(true);
  EXPECT_TRUE(Showing().empty());
}

TEST_F(ScreenMgrTest, ASecondShowOfAnOpenScreenOnlyLogsAndInitRunsOnce) {
  auto first = std::make_shared<ShopData>(1);
  Shop* shop = FunctionMerge::ShowUI<Shop>(first);
  // The new data is dropped with the call: the screen keeps the first object and its show count
  // stays at 1.
  FunctionMerge::ShowUI<Shop>(std::make_shared<ShopData>(2));
  EXPECT_TRUE(log_.Contains("shop:该面板已经显示出来了!"));
  EXPECT_EQ(shop->showCount, 1);
  EXPECT_EQ(shop->lastData, first);
  // One earlier show and five here make 6. The tabs passed are 3 to 7, so the last data holds 7,
  // while Init ran only at the first show.
  for (int i = 0; i < 5; ++i) {
    FunctionMerge::HideUI<Shop>();
    FunctionMerge::ShowUI<Shop>(std::make_shared<ShopData>(3 + i));
  }
  EXPECT_EQ(FunctionMerge::GetUI<Shop>(), shop);
  EXPECT_EQ(shop->initCount, 1);
  EXPECT_EQ(shop->showCount, 6);
  // The cast is unchecked and holds only because this test gives Shop nothing but ShopData.
  EXPECT_EQ(std::static_pointer_cast<ShopData>(shop->lastData)->tab, 7);
}

TEST_F(ScreenMgrTest, APreloadedScreenIsMadeHiddenAndInitialisedAtItsFirstOpening) {
  // Empty names are passed over without ending the list, so the one in the middle is still made.
  Mgr()->PreLoadPanelName = {"", "Preloaded", ""};
  Mgr()->InitPreLoadPanel();
  auto* screen = static_cast<Preloaded*>(Mgr()->GetUIByAllUIDic("preloaded"));
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(log_.Contains("预加载面板:Preloaded"));
  EXPECT_FALSE(screen->gameObject()->activeSelf());
  EXPECT_EQ(screen->preLoadCount, 1);
  EXPECT_EQ(screen->initCount, 0);
  // A second pass over the same list only logs. It neither builds another copy nor preloads the
  // screen again.
  Mgr()->InitPreLoadPanel();
  EXPECT_TRUE(log_.Contains("preloaded:该面板已经预加载过!"));
  FunctionMerge::ShowUI<Preloaded>();
  FunctionMerge::HideUI<Preloaded>();
  FunctionMerge::ShowUI<Preloaded>();
  EXPECT_EQ(screen->initCount, 1);
  EXPECT_EQ(screen->showCount, 2);
}

// Hiding has a fixed order: OnHide, the callback, removal from the showing table, then the top
// bar, which Fader takes along through closeHeadPanelWhenClose. All of that happens inside the
// call, and only the fade needs frames.
TEST_F(ScreenMgrTest, TheHideCallbackRunsAtOnceBeforeTheClosingAnimationEnds) {
  FunctionMerge::ShowUI<TopDataPanel>();
  Fader* fader = FunctionMerge::ShowUI<Fader>();
  // 40 frames are 0.67 s, longer than the 0.5 s animation.
  Frames(40);  // opened
  bool showingInCallback = false;
  FunctionMerge::HideUI<Fader>([&] {
    showingInCallback = FunctionMerge::CheckUIIsShow<Fader>();
    Journal().push_back("callback");
  });
  EXPECT_TRUE(showingInCallback);  // it leaves the showing table after the callback
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<Fader>());
  // The callback comes after OnHide and before the top bar closes with it.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Fader.OnHide", "callback", "TopDataPanel.OnHide"}));
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<TopDataPanel>());
  EXPECT_TRUE(fader->gameObject()->activeSelf());  // still fading out
  // From here the screen counts as closed although its object is still active, so activeSelf
  // cannot tell whether a screen is open.
  EXPECT_FALSE(fader->isShow());
  Frames(40);
  EXPECT_FALSE(fader->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(fader->animCanvasGroup->alpha, 0);

  // A screen without animation is inactive as soon as Hide returns.
  MainView* view = FunctionMerge::ShowUI<MainView>();
  FunctionMerge::HideUI<MainView>();
  EXPECT_FALSE(view->gameObject()->activeSelf());
}

TEST_F(ScreenMgrTest, OpeningAnimationsStartFromTheirPlaces) {
  Slider* slider = FunctionMerge::ShowUI<Slider>();
  auto* rect = static_cast<engine::RectTransform*>(slider->transform());
  EXPECT_NEAR(rect->rect().width, 720, 1e-3);
  // The start lies one width and two units to the left, -(720 + 2), so nothing of the screen is
  // visible at first.
  EXPECT_NEAR(rect->anchoredPosition().x, -722, 1e-3);
  // 31 frames are 0.517 s, just past the 0.5 s animation.
  Frames(31);
  EXPECT_NEAR(rect->anchoredPosition().x, 0, 1e-3);
  FunctionMerge::HideUI<Slider>();
  Frames(31);
  EXPECT_NEAR(rect->anchoredPosition().x, -722, 1e-3);
  EXPECT_FALSE(slider->gameObject()->activeSelf());

  Dropper* dropper = FunctionMerge::ShowUI<Dropper>();
  // The vertical one starts above by its height and the same two units: 1280 + 2.
  EXPECT_NEAR(static_cast<engine::RectTransform*>(dropper->transform())->anchoredPosition().y, 1282, 1e-3);

  Zoomer* zoomer = FunctionMerge::ShowUI<Zoomer>();
  EXPECT_EQ(zoomer->transform()->localScale(), engine::Vector3::zero());
  EXPECT_FLOAT_EQ(zoomer->animCanvasGroup->alpha, 0);
  Frames(31);
  EXPECT_EQ(zoomer->transform()->localScale(), engine::Vector3::one());
  EXPECT_FLOAT_EQ(zoomer->animCanvasGroup->alpha, 1);

  // Reopening while it closes turns it back.
  FunctionMerge::HideUI<Zoomer>();
  // Five frames are 0.08 s, so the closing is cut short. It must not finish later and switch off
  // the reopened screen.
  Frames(5);
  FunctionMerge::ShowUI<Zoomer>();
  Frames(31);
  EXPECT_TRUE(zoomer->gameObject()->activeSelf());
  EXPECT_EQ(zoomer->transform()->localScale(), engine::Vector3::one());
}

TEST_F(ScreenMgrTest, TimedRefreshCountsGameTimeWhileActive) {
  Zoomer* zoomer = FunctionMerge::ShowUI<Zoomer>();
  MainView* view = FunctionMerge::ShowUI<MainView>();  // refresh off
  // The interval alone does nothing: the template leaves refresh off, so this screen's count has
  // to stay 0.
  view->refresh_Time = 0.5f;
  // Steps of 0.125 s add up without rounding, so the timer reaches exactly 0.5 s on the fourth
  // frame and again on the eighth.
  Frames(3, 0.125f);
  EXPECT_EQ(zoomer->refreshCount, 0);
  Frames(1, 0.125f);  // 0.5 s reached
  EXPECT_EQ(zoomer->refreshCount, 1);
  Frames(3, 0.125f);
  EXPECT_EQ(zoomer->refreshCount, 1);
  Frames(1, 0.125f);
  EXPECT_EQ(zoomer->refreshCount, 2);
  EXPECT_EQ(view->refreshCount, 0);
  FunctionMerge::HideUI<Zoomer>();
  Frames(8, 0.125f);  // closed after its 0.5 s animation: no more refreshes
  // Read only after the closing animation, because the screen is still active during it and may
  // refresh once more.
  const int atClose = zoomer->refreshCount;
  Frames(8, 0.125f);
  EXPECT_EQ(zoomer->refreshCount, atClose);
}

// IsCanShowUI answers whether the open screens are just the named ones. When it says no while
// something is open, it also queues the screen, and each later close looks through that queue
// again.
TEST_F(ScreenMgrTest, WaitingScreensOpenWhenOnlyTheirConditionsShow) {
  const std::vector<std::string> onlyBottom{"BottomBar"};
  // Nothing open: no, and nothing recorded.
  EXPECT_FALSE(Mgr()->IsCanShowUI<Popup>(nullptr, onlyBottom));
  EXPECT_TRUE(UIMgr::WaitingShowList().empty());
  EXPECT_TRUE(Mgr()->IsCanShowUI<Popup>(nullptr, {}));

  FunctionMerge::ShowUI<BottomBar>();
  EXPECT_TRUE(Mgr()->IsCanShowUI<Popup>(nullptr, onlyBottom));
  FunctionMerge::ShowUI<MainView>();
  EXPECT_FALSE(Mgr()->IsCanShowUI<Shop>(std::make_shared<ShopData>(1), onlyBottom));
  auto latest = std::make_shared<ShopData>(2);
  // Asking again for a queued screen replaces its data instead of adding a second entry.
  EXPECT_FALSE(Mgr()->IsCanShowUI<Shop>(latest, onlyBottom));
  EXPECT_FALSE(Mgr()->IsCanShowUI<FrontTip>(nullptr, {"BottomBar", "Shop"}));
  ASSERT_EQ(UIMgr::WaitingShowList().size(), 2u);  // one entry per screen, the latest data

  // One close examines both entries, each against the screens showing at its
  // turn: the first opens with its latest data, which the second's condition allows.
  FunctionMerge::HideUI<MainView>();
  EXPECT_TRUE(FunctionMerge::CheckUIIsShow<Shop>());
  EXPECT_EQ(FunctionMerge::GetUI<Shop>()->lastData, latest);
  EXPECT_TRUE(FunctionMerge::CheckUIIsShow<FrontTip>());
  EXPECT_TRUE(UIMgr::WaitingShowList().empty());

  // Scene loads empty the list.
  FunctionMerge::ShowUI<MainView>();
  // The answer is ignored: the call is made to leave an entry in the queue for the scene load to
  // clear.
  Mgr()->IsCanShowUI<Popup>(nullptr, onlyBottom);
  engine::SceneManager::RegisterScene("Next", [](engine::Scene&) {});
  engine::SceneManager::LoadScene("Next");
  EXPECT_TRUE(UIMgr::WaitingShowList().empty());
  EXPECT_TRUE(FunctionMerge::CheckUIIsShow<MainView>());  // the UI root lives on
}

TEST_F(ScreenMgrTest, MissingTemplatesAndTemplatesWithoutAScreenAreLoggedAndAbandoned) {
  // A class local to the test works as a screen type because only its bare name matters, and no
  // template bears this one.
  class Missing : public TestPanel {};
  EXPECT_EQ(FunctionMerge::ShowUI<Missing>(), nullptr);
  EXPECT_TRUE(log_.Contains("加载:missing失败!"));
  EXPECT_TRUE(log_.Contains("加载Missing失败！"));
  EXPECT_EQ(Mgr()->GetShowUICount(), 0);

  class NoScreen : public TestPanel {};
  EXPECT_EQ(FunctionMerge::ShowUI<NoScreen>(), nullptr);
  EXPECT_TRUE(log_.Contains("请在noscreen上挂载脚本！"));
  // The template is copied before the missing screen component is noticed, so the copy has to be
  // destroyed again and nothing may be entered in the tables.
  EXPECT_EQ(engine::GameObject::Find("NoScreen(Clone)"), nullptr);  // the copy is not left behind
  EXPECT_EQ(Mgr()->dicAllUI.size(), 0u);

  // Closing what is not open does nothing.
  FunctionMerge::HideUI<Popup>([] { FAIL() << "not open"; });
}

TEST_F(ScreenMgrTest, ClearingTheRootDestroysTheScreensAndTheyAreMadeAgain) {
  Popup* popup = FunctionMerge::ShowUI<Popup>();
  // The raw pointer dangles once the root is cleared. The Ref turns false instead, so it can still
  // be asked.
  engine::Ref<Popup> old(popup);
  // A plain object under the WorldToScreen layer has to survive the clearing that destroys the
  // screens.
  auto* keep = engine::GameObject::Create("Marker", Mgr()->GetPanelParen(UILevel::WorldToScreen));
  // Popup is open, so this unmet condition leaves an entry in the queue, which the clearing must
  // drop too.
  Mgr()->IsCanShowUI<Shop>(nullptr, {"Nothing"});
  Mgr()->ClearUIRoot();
  EXPECT_FALSE(old);
  EXPECT_TRUE(engine::Alive(keep));
  EXPECT_EQ(Mgr()->GetShowUICount(), 0);
  EXPECT_TRUE(UIMgr::WaitingShowList().empty());
  Popup* again = FunctionMerge::ShowUI<Popup>();
  ASSERT_NE(again, nullptr);
  // The count belongs to the new object, so 1 shows that its own Init has run.
  EXPECT_EQ(again->initCount, 1);
}

TEST_F(ScreenMgrTest, AScreenMadeAnewRunsItsInitAgain) {
  Popup* popup = FunctionMerge::ShowUI<Popup>();
  FunctionMerge::HideUI<Popup>();
  Mgr()->RemoveDic("Popup");  // names are forgotten exactly as given: no such key
  EXPECT_EQ(FunctionMerge::GetUI<Popup>(), popup);
  Mgr()->RemoveDic("popup");
  EXPECT_EQ(FunctionMerge::GetUI<Popup>(), nullptr);
  EXPECT_TRUE(engine::Alive(popup));  // the object stays in the scene
  Popup* remade = FunctionMerge::ShowUI<Popup>();
  ASSERT_NE(remade, nullptr);
  // The forgotten object is still alive, so the two cannot share an address and the comparison is
  // sound.
  EXPECT_NE(remade, popup);
  EXPECT_EQ(remade->initCount, 1);

  // Destroyed behind the manager's back while hidden: made, preloaded and initialised anew.
  FunctionMerge::HideUI<Popup>();
  // The tables still hold an entry for the destroyed object. Preloading must see that it is dead
  // and build a new screen, not report it as already preloaded.
  engine::DestroyImmediate(remade->gameObject());
  Mgr()->PreLoadPanelName = {"Popup"};
  Mgr()->InitPreLoadPanel();
  Popup* third = FunctionMerge::ShowUI<Popup>();
  ASSERT_NE(third, nullptr);
  // Only counters are compared here, since a new object may reuse the address of the destroyed
  // one.
  EXPECT_EQ(third->preLoadCount, 1);
  EXPECT_EQ(third->initCount, 1);
}

// The game's own test screen, from its packed bundle, under the shipped UI root.
class ShippedScreenTest : public korvel::test::EngineTest {
 protected:
  // No templates are supplied here, so the panel's layer, animation and refresh time come from the
  // game's own data.
  ShippedScreenTest() { korvel::test::StartScreens(); }
};

// The shipped panel must behave like the sliding test screen: in from -(720 + 2), the hide
// callback at once, and the object active until it has slid back out.
TEST_F(ShippedScreenTest, TheTestScreenSlidesInOnItsLayerAndRefreshes) {
  TestPanel* panel = FunctionMerge::ShowUI<TestPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->transform()->parent(), UIMgr::Ins()->GetPanelParen(UILevel::Dialog));
  auto* rect = static_cast<engine::RectTransform*>(panel->transform());
  EXPECT_NEAR(rect->rect().width, 720, 1e-3);
  EXPECT_NEAR(rect->anchoredPosition().x, -722, 1e-3);
  Frames(31);  // past 0.5 s: in place, refreshed once
  EXPECT_NEAR(rect->anchoredPosition().x, 0, 1e-3);
  EXPECT_EQ(panel->refreshCount, 1);
  bool called = false;
  FunctionMerge::HideUI<TestPanel>([&] { called = true; });
  EXPECT_TRUE(called);
  EXPECT_TRUE(panel->gameObject()->activeSelf());  // sliding out
  Frames(31);
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  EXPECT_NEAR(rect->anchoredPosition().x, -722, 1e-3);
  EXPECT_EQ(panel->initCount, 1);
  EXPECT_EQ(panel->hideCount, 1);
}

}  // namespace
