/*
 * Runs the loading screen from the first scene to a chapter and checks the login gate in front of
 * it. The SDK's answers are set through PlayerPrefs keys before the step that asks for them. A
 * success starts the bar, the bar's end loads the chapter, and a refusal or cancelled login leaves
 * the button showing. A probe that outlives scene changes records the bar on the way, so its whole
 * course can be examined once the loading screen is gone.
 */
#include <string>
#include <vector>

#include "engine/camera/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "game/core/boot/GameEntry.h"
#include "game/core/scene/GameScenes.h"
#include "game/core/scene/SceneLoadingMgr.h"
#include "game/platform/taptap/LocalTapTapSdk.h"
#include "game/platform/taptap/TapTapLoading.h"
#include "game/platform/taptap/TapTapSetting.h"
#include "game/save/PlayerDataMgr.h"
#include "tests/support/EngineTest.h"

using namespace Korvel;
using engine::PlayerPrefs::GetInt;
using engine::PlayerPrefs::SetInt;
using engine::PlayerPrefs::SetString;

namespace {

// Watches the loading screen after each frame's updates: the fill values and
// the texts it showed.
class LoadingProbe : public engine::Component {
 public:
  std::vector<float> values;
  std::vector<std::string> texts;
  void LateUpdate() override {
    // The manager is looked up anew each frame, because the probe lives on after the loading scene
    // and its manager are gone.
    auto* mgr = engine::FindObjectOfType<SceneLoadingMgr>();
    if (!mgr || !mgr->loadingParm) return;
    // The first entry waits for a value above zero, and later ones are added only on a change.
    // Frames that leave the bar still add nothing, so an index counts steps of the bar, not
    // frames.
    if (values.empty() ? mgr->curLoadedValue > 0 : mgr->curLoadedValue != values.back()) {
      values.push_back(mgr->curLoadedValue);
      texts.push_back(mgr->loadingParm->PrecenText->text);
    }
  }
};

class LoadingScreenTest : public korvel::test::EngineTest {
 protected:
  void Boot() {
    GameScenes::RegisterAll();
    engine::SceneManager::LoadScene(GameScenes::kFirstScene);
    auto* probeObject = engine::GameObject::Create("Probe");
    // Without this the change to the chapter would destroy the probe and leave probe_ dangling
    // just when its records are read.
    engine::DontDestroyOnLoad(probeObject);
    probe_ = probeObject->AddComponent<LoadingProbe>();
  }
  std::string SceneName() const { return engine::SceneManager::GetActiveScene()->name(); }
  bool RunUntilScene(const std::string& name, int maxFrames = 600) {
    // 600 frames are 10 s, about twice the 253 x 0.02 = 5.06 s the bar needs.
    return runtime().RunUntil([&] { return SceneName() == name; }, 1.0f / 60, maxFrames);
  }
  SceneLoadingMgr* Loading() const { return engine::FindObjectOfType<SceneLoadingMgr>(); }
  // Needs a live loading screen with a canvas: once a chapter is active Loading() is null, so this
  // and the helpers built on it may only be used before that.
  SceneLoadingParm* Canvas() const { return Loading()->loadingParm.get(); }
  bool LoginShown() const { return Canvas()->LoginBtn->gameObject()->activeSelf(); }
  bool BarShown() const { return Canvas()->ProgramBG->activeSelf(); }
  void TapLogin() {
    engine::Input::Tap(engine::EventSystem::ScreenCenterOf(Canvas()->LoginBtn->gameObject()));
    Frames(5);  // press, release, the login's answer, the compliance answer
  }
  LoadingProbe* probe_ = nullptr;
};

TEST_F(LoadingScreenTest, ANewPlayerPassesTheGateFillsTheBarAndEntersChapter1) {
  Boot();
  ASSERT_NE(Loading(), nullptr);
  EXPECT_TRUE(LoginShown());  // until the gate answers
  EXPECT_FALSE(BarShown());
  ASSERT_TRUE(RunUntilScene("Chapter_1"));
  EXPECT_TRUE(log_.Contains("开始初始化 TapTap"));
  EXPECT_TRUE(log_.Contains("认证成功，开始游戏"));
  EXPECT_FALSE(log_.Contains("未登录，开启登录流程"));

  // With the fixed step of 0.02 s: past 30 after 36 steps, 99.99 on step 253.
  const auto& v = probe_->values;
  // A frame of 1/60 s is shorter than a step of 0.02 s, so no frame holds two steps and the probe
  // sees every one. Index 35 is therefore the 36th step and index 252 the 253rd.
  ASSERT_EQ(v.size(), 253u);
  EXPECT_LT(v[34], 30);
  EXPECT_GE(v[35], 30);
  EXPECT_LT(v[251], 99.99f);
  EXPECT_EQ(v[252], 100);
  const auto& texts = probe_->texts;
  EXPECT_EQ(texts.back(), "Loading...100%");
  // The percentage is cut off, not rounded: 99.9 still reads 99%, and 100% appears only when the
  // value itself becomes 100.
  EXPECT_EQ(texts[251], "Loading...99%");
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Loading...30%"), texts.end());
  for (size_t i = 0; i < v.size(); ++i)
    if (v[i] >= 99 && v[i] < 99.99f) EXPECT_EQ(texts[i], "Loading...99%") << v[i];

  // The game keeps running in the chapter; the start-up's kept managers live on.
  Frames(600);
  EXPECT_EQ(SceneName(), "Chapter_1");
  EXPECT_EQ(Loading(), nullptr);
  EXPECT_FALSE(GameEntry::Ins()->m_isLoadingScene);
  EXPECT_NE(engine::GameObject::Find("UIRoot"), nullptr);
  EXPECT_NE(engine::GameObject::Find("Chapter_1"), nullptr);

  // A late result finds no loading screen and makes none.
  TapTapLoading::Ins()->LoginEnd(TapTapLoading::ELoginResult::Success);
  EXPECT_EQ(Loading(), nullptr);

  // The client's credentials never reach the log.
  auto setting = TapTapSetting::Load();
  ASSERT_TRUE(setting);
  for (const auto& e : log_.entries()) {
    EXPECT_EQ(e.message.find(setting->clientId), std::string::npos) << e.message;
    EXPECT_EQ(e.message.find(setting->clientToken), std::string::npos) << e.message;
  }
}

TEST_F(LoadingScreenTest, ARefusedComplianceCheckKeepsTheLoginButtonAndNoChapterLoads) {
  // Set before Boot, since the check runs during start-up without any tap.
  SetInt(LocalTapTapSdk::kComplianceKey, 1030);
  Boot();
  // These 10 s would let a whole bar fill and the chapter open, so a load started by mistake would
  // show.
  Frames(600);
  EXPECT_EQ(SceneName(), "Loading");
  EXPECT_TRUE(log_.Contains("认证失败，返回登录界面"));
  EXPECT_TRUE(LoginShown());
  EXPECT_FALSE(BarShown());
  EXPECT_FALSE(Loading()->startLoad);
  EXPECT_TRUE(probe_->values.empty());
}

TEST_F(LoadingScreenTest, ASignedOutPlayerLogsInOnlyThroughTheButton) {
  SetInt(LocalTapTapSdk::kSignedOutKey, 1);
  SetString(LocalTapTapSdk::kUnionIdKey, "0123456789abcdef");
  SetString(LocalTapTapSdk::kLoginKey, "cancel");
  Boot();
  Frames(120);
  EXPECT_TRUE(log_.Contains("未登录，开启登录流程"));
  // The log keeps its earlier lines, so what must not have happened yet is checked before the
  // first tap.
  EXPECT_FALSE(log_.Contains("认证"));  // no check without an account
  EXPECT_FALSE(log_.Contains("用户取消登录"));  // and no login until the button is pressed
  EXPECT_TRUE(LoginShown());

  TapLogin();
  EXPECT_TRUE(log_.Contains("用户取消登录"));
  EXPECT_TRUE(LoginShown());
  // The key is changed between taps within one run, so each attempt gets its own answer and a
  // failed one must leave the button usable.
  SetString(LocalTapTapSdk::kLoginKey, "fail");
  TapLogin();
  EXPECT_TRUE(log_.Contains("登录失败，出现异常："));
  EXPECT_TRUE(LoginShown());
  EXPECT_EQ(SceneName(), "Loading");

  SetString(LocalTapTapSdk::kLoginKey, "success");
  TapLogin();
  EXPECT_TRUE(log_.Contains("登录成功，当前用户 ID：0123456789abcdef"));  // the debug model logs the id
  EXPECT_FALSE(LoginShown());
  EXPECT_TRUE(BarShown());
  ASSERT_TRUE(RunUntilScene("Chapter_1"));
  EXPECT_EQ(GetInt(LocalTapTapSdk::kSignedOutKey), 0);  // the device keeps the account signed in
}

TEST_F(LoadingScreenTest, TheCanvasFollowsTheScreensShape) {
  struct Case {
    int width, height;
    const char* canvas;
    float distance;
  } cases[] = {{1080, 2400, "HightCanvas", 720}, {1080, 2160, "NormalCanvas", 541}};
  for (const auto& c : cases) {
    engine::Runtime::Reset();
    engine::Screen::SetResolution(c.width, c.height);
    Boot();
    EXPECT_EQ(Canvas()->gameObject()->name(), c.canvas);
    EXPECT_EQ(Loading()->distance, c.distance);
    const int active = static_cast<int>(Loading()->normalCanvasObj->activeSelf()) +
                       static_cast<int>(Loading()->hightCanvasObj->activeSelf());
    // Exactly one of the two canvases is active, never both or neither.
    EXPECT_EQ(active, 1);
    Frames(100);
    const float v = Loading()->curLoadedValue;
    EXPECT_GT(v, 30);
    // The particle travels with the fill: at a value of 50 and a distance of 720 it stands at x =
    // 360.
    EXPECT_FLOAT_EQ(Canvas()->ParticTrans->localPosition().x, c.distance * v / 100);
    EXPECT_FLOAT_EQ(Canvas()->LoadFillImage->fillAmount(), v / 100);
  }
}

TEST_F(LoadingScreenTest, TheSavedChapterIsLoadedAndAnEarlySuccessStartsTheBarAtOnce) {
  GameScenes::RegisterChapterScenes();
  auto save = std::make_unique<PlayerData>();
  save->curChapter = 2;
  // The save must be in place before StartLoading, which takes the chapter to load from it.
  PlayerDataMgr::Ins()->data = std::move(save);
  // A loading screen without canvases still runs its course.
  SceneLoadingMgr* mgr = engine::GameObject::Create("SceneLoadingMgr")->AddComponent<SceneLoadingMgr>();
  mgr->StartLoading();
  EXPECT_EQ(mgr->sceneID, 2);
  mgr->OnLoginEnd(0);  // before the check has answered
  EXPECT_TRUE(mgr->startLoad);
  Frames(1);
  EXPECT_GT(mgr->curLoadedValue, 0);
  const float early = mgr->curLoadedValue;
  // A second success must not restart the bar, so the value has to keep rising past the one noted
  // before.
  Frames(5);  // the check's own success arrives meanwhile and changes nothing
  EXPECT_TRUE(log_.Contains("认证成功，开始游戏"));
  EXPECT_GT(mgr->curLoadedValue, early);
  ASSERT_TRUE(RunUntilScene("Chapter_2"));
}

}  // namespace
