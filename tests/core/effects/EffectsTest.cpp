// The animation and effect components on hand-built objects.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "game/core/effects/ClipAnimations.h"
#include "game/core/effects/ParticleEffects.h"
#include "game/core/effects/ShaderAnimations.h"
#include "game/core/effects/SpineHelp_SkeletonGraphic.h"
#include "game/core/effects/SpriteAnimations.h"
#include "game/core/effects/TextGradient.h"
#include "tests/support/EngineTest.h"

using namespace Korvel;
using engine::GameObject;

namespace {

class EffectsTest : public korvel::test::EngineTest {
 protected:
  // The tests tell these sprites apart by pointer, since they all have the same 4 by 4 rectangle.
  static std::vector<std::shared_ptr<engine::Sprite>> Sprites(int n) {
    std::vector<std::shared_ptr<engine::Sprite>> out;
    for (int i = 0; i < n; ++i) out.push_back(engine::Sprite::Create(nullptr, {0, 0, 4, 4}));
    return out;
  }
};

TEST_F(EffectsTest, ParticleSpeedIsClampedAndAppliedToEveryEmitter) {
  GameObject* fx = GameObject::Create("Fx");
  auto* a = fx->AddComponent<engine::ParticleSystem>();
  auto* b = GameObject::Create("Sparks", fx->transform())->AddComponent<engine::ParticleSystem>();
  // The emitters get different speeds before the controller is added, because adding it sets both
  // to 1. ResetSpeed later has to bring back 1 and 3, which shows that the first speed of each
  // emitter was kept.
  a->main.simulationSpeed = 1;
  b->main.simulationSpeed = 3;
  auto* speed = fx->AddComponent<ParticleSpeedController>();
  ASSERT_EQ(speed->particleSystems.size(), 2u);
  EXPECT_EQ(b->main.simulationSpeed, 1.0f) << "made with playbackSpeed 1: every emitter at 1";

  struct Case {
    const char* what;
    std::function<void()> act;
    float expected;
  };
  // The cases run in order and build on one another, so they cannot be reordered. SpeedUp
  // multiplies the current speed, 2 * 3 = 6, and SlowDown divides it, 6 / 4 = 1.5. Results are
  // held between 0.1 and 10, so 1.5 / 1000 = 0.0015 becomes 0.1.
  const std::vector<Case> cases = {
      {"SetSpeed(20)", [&] { speed->SetSpeed(20); }, 10},
      {"SetSpeed(0)", [&] { speed->SetSpeed(0); }, 0.1f},
      {"SetSpeed(2)", [&] { speed->SetSpeed(2); }, 2},
      {"SpeedUp(3)", [&] { speed->SpeedUp(3); }, 6},
      {"SlowDown(4)", [&] { speed->SlowDown(4); }, 1.5f},
      {"SlowDown(1000)", [&] { speed->SlowDown(1000); }, 0.1f},
  };
  for (const Case& c : cases) {
    c.act();
    EXPECT_FLOAT_EQ(speed->playbackSpeed, c.expected) << c.what;
    EXPECT_FLOAT_EQ(a->main.simulationSpeed, c.expected) << c.what;
    EXPECT_FLOAT_EQ(b->main.simulationSpeed, c.expected) << c.what;
  }
  speed->ResetSpeed();
  EXPECT_EQ(a->main.simulationSpeed, 1.0f);
  EXPECT_EQ(b->main.simulationSpeed, 3.0f);
  EXPECT_EQ(speed->playbackSpeed, 1.0f);

  speed->TogglePlayPause();
  EXPECT_FALSE(speed->isPlaying);
  EXPECT_TRUE(a->isPaused() && b->isPaused());
  speed->TogglePlayPause();
  EXPECT_TRUE(a->isPlaying() && b->isPlaying());
}

TEST_F(EffectsTest, ABurstPlaysForTwoSecondsAfterARandomPause) {
  GameObject* fx = GameObject::Create("Burst");
  auto* emitter = GameObject::Create("Sparks", fx->transform())->AddComponent<engine::ParticleSystem>();
  auto* burst = fx->AddComponent<PlayOncePartice>();
  Frames(1);
  // The pause is drawn at random, so the test reads it after the first frame and times its later
  // steps from it.
  const float pause = burst->playTime;
  EXPECT_GE(pause, 3.0f);
  EXPECT_LE(pause, 8.0f);
  EXPECT_FALSE(emitter->isPlaying());
  engine::Runtime::Get().RunFor(pause - 0.1f, 0.02f);
  EXPECT_FALSE(emitter->isPlaying());
  // The check before this one falls 0.1 s before the pause ends, and the next about 0.1 s after
  // it. The further 2 s therefore end about 0.1 s past the end of the burst.
  engine::Runtime::Get().RunFor(0.2f, 0.02f);
  EXPECT_TRUE(emitter->isPlaying());
  EXPECT_TRUE(burst->StrtStoped);
  engine::Runtime::Get().RunFor(2.0f, 0.02f);
  EXPECT_FALSE(emitter->gameObject()->activeSelf()) << "hidden after 2 s";
  EXPECT_TRUE(burst->StartPlay);
}

TEST_F(EffectsTest, ANonLoopingFrameAnimationShowsEachSpriteThenEndsAndHides) {
  GameObject* g = engine::RectTransform::CreateObject("Anim");
  auto* image = g->AddComponent<engine::Image>();
  auto* anim = g->AddComponent<UIAnimation>();
  anim->SpriteArray = Sprites(10);
  int ended = 0;
  anim->_CallBackAction = [&] { ++ended; };
  anim->PlayAnitiom(0);
  std::vector<int> shownAt;  // frame of each change of sprite
  std::shared_ptr<engine::Sprite> last = image->overrideSprite;
  EXPECT_EQ(last, anim->SpriteArray[0]);
  // The loop stops when the object hides itself. Ten sprites at three frames each need 30 frames,
  // and the limit of 40 keeps an animation that never ends from hanging the test.
  for (int frame = 1; frame <= 40 && g->activeSelf(); ++frame) {
    Frames(1, 0.02f);
    if (image->overrideSprite != last) {
      last = image->overrideSprite;
      shownAt.push_back(frame);
    }
  }
  // 0.02 s frames: each sprite stays three frames (0.06 s, just over 0.05 s).
  EXPECT_EQ(shownAt, (std::vector<int>{3, 6, 9, 12, 15, 18, 21, 24, 27}));
  EXPECT_EQ(image->overrideSprite, anim->SpriteArray[9]);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(g->activeSelf());

  // Looping, it wraps to the first sprite and never ends.
  g->SetActive(true);
  anim->isLoop = true;
  // The index is put back to 0 by hand for the second run. Thirty frames make ten steps of three
  // frames, which pass sprites 1 to 9 and land on 0 again.
  anim->m_curFrame = 0;
  anim->PlayAnitiom(0);
  Frames(30, 0.02f);
  EXPECT_EQ(image->overrideSprite, anim->SpriteArray[0]);
  EXPECT_TRUE(g->activeSelf());
  EXPECT_EQ(ended, 1);
}

TEST_F(EffectsTest, AWhiteTextWithTheDefaultGradientIsWhiteOnTopAndMidGreyBelow) {
  GameObject* g = engine::RectTransform::CreateObject("Title");
  static_cast<engine::RectTransform*>(g->transform())->setSizeDelta({200, 40});
  auto* text = g->AddComponent<engine::Text>();
  text->text = "Ab";
  text->color = engine::Color(1, 1, 1, 0.5f);
  g->AddComponent<TextGradient>();
  const std::vector<engine::UIVertex> mesh = engine::TextMesh::Build(*text);
  // Two letters give four vertices each. The next line needs mesh[1] to lie on the upper edge,
  // since its height decides which vertices are expected to be white.
  ASSERT_EQ(mesh.size(), 8u);
  const float top = mesh[1].position.y;
  for (const engine::UIVertex& v : mesh) {
    const uint8_t expected = v.position.y == top ? 255 : 127;
    // The expected alpha is 255 although the text's own is 0.5, so the text's transparency does
    // not survive the gradient. 127 is half of 255, rounded down.
    EXPECT_EQ(v.color, (engine::Color32{expected, expected, expected, 255})) << v.position.y;
  }
  // Without vertices nothing happens.
  std::vector<engine::UIVertex> none;
  g->GetComponent<TextGradient>()->ModifyMesh(none);
  EXPECT_TRUE(none.empty());
}

TEST_F(EffectsTest, IdleAndAttackClipsAlternateAndNoAttackClipMeansNoStart) {
  auto clips = std::make_shared<engine::AnimatorController>("Guard");
  clips->clips = {{"Idle", 1, false, {}}, {"Attack", 0.5f, false, {}}};
  GameObject* none = GameObject::Create("NoAttack");
  none->AddComponent<engine::Animation>()->clips = clips;
  auto* idle = none->AddComponent<SwitchTwoAnimation>();
  idle->Init("Idle", "");
  // 600 frames of 0.02 s are 12 s, more than the longest idle time of 8 s, so an attack that was
  // going to start would have done so by now.
  Frames(600, 0.02f);
  EXPECT_FALSE(idle->m_startAnimation);
  EXPECT_FALSE(none->GetComponent<engine::Animation>()->isPlaying());

  GameObject* g = GameObject::Create("Guard");
  auto* player = g->AddComponent<engine::Animation>();
  player->clips = clips;
  auto* both = g->AddComponent<SwitchTwoAnimation>();  // Awake ran with empty names
  both->m_init = false;
  both->Init("Idle", "Attack");
  ASSERT_TRUE(both->m_startAnimation);
  EXPECT_TRUE(player->loopClips);
  EXPECT_TRUE(player->IsPlaying("Idle"));
  // The attack lasts as long as its clip, 0.5 s here, while the idle time below is random.
  EXPECT_EQ(both->m_recordAttckTime, 0.5f);
  const float idleFor = both->m_idleTime;
  EXPECT_GE(idleFor, 4.0f);
  EXPECT_LE(idleFor, 8.0f);
  // The extra 0.05 s is two and a half frames past the switch. The next run of 0.55 s outlasts the
  // 0.5 s attack but stays far below the 4 s that the following idle takes at least.
  engine::Runtime::Get().RunFor(idleFor + 0.05f, 0.02f);
  EXPECT_TRUE(player->IsPlaying("Attack"));
  engine::Runtime::Get().RunFor(0.55f, 0.02f);
  EXPECT_TRUE(player->IsPlaying("Idle"));
}

TEST_F(EffectsTest, AClipIsReplayedOnTheFirstFrameAfterInitThenEveryEightToSixteenSeconds) {
  auto clips = std::make_shared<engine::AnimatorController>("Flag");
  clips->clips = {{"Wave", 0.5f, false, {}}};
  GameObject* g = GameObject::Create("Flag");
  auto* player = g->AddComponent<engine::Animation>();
  player->clips = clips;
  auto* replay = g->AddComponent<PlayOnecAnim>();
  replay->Init("Wave");
  Frames(1, 0.02f);
  EXPECT_TRUE(player->IsPlaying("Wave"));
  const float wait = replay->m_nextPlayTime;
  EXPECT_GE(wait, 8.0f);
  EXPECT_LE(wait, 16.0f);
  // The 0.5 s clip is over after 1 s, which shows that it plays once and does not loop. The wait
  // counts from the first play, so this second is taken off the next run, and the added 0.05 s
  // catches the replay while it is still going.
  engine::Runtime::Get().RunFor(1, 0.02f);
  EXPECT_FALSE(player->isPlaying());
  engine::Runtime::Get().RunFor(wait - 1 + 0.05f, 0.02f);
  EXPECT_TRUE(player->IsPlaying("Wave"));
}

TEST_F(EffectsTest, TheBobbingStartsWithinOneAndAHalfSecondsAndStaysWithinHalfAUnit) {
  GameObject* g = GameObject::Create("Coin");
  g->transform()->setLocalPosition({0, 2, 0});
  g->AddComponent<UpDownAnim>();
  float low = 2, high = 2;
  // -1 means that no movement has been seen yet. After the loop it also makes the first check fail
  // if the object never moved.
  float firstMove = -1;
  // 400 frames are 8 s. The latest start, at 1.5 s, and the slowest rise, of 2 s, end at 3.5 s, so
  // the top is reached well within the loop.
  for (int frame = 1; frame <= 400; ++frame) {
    Frames(1, 0.02f);
    const float y = g->transform()->localPosition().y;
    if (firstMove < 0 && y != 2) firstMove = frame * 0.02f;
    low = std::min(low, y);
    high = std::max(high, y);
  }
  EXPECT_GT(firstMove, 0);
  EXPECT_LE(firstMove, 1.5f + 0.05f);
  EXPECT_GE(low, 2.0f - 1e-4f);
  EXPECT_LE(high, 2.5f + 1e-4f);
  EXPECT_GT(high, 2.45f) << "up by half a unit within one to two seconds";
}

TEST_F(EffectsTest, AMissingSkeletalAnimationHasNoLengthAndIsLogged) {
  GameObject* g = engine::RectTransform::CreateObject("Hero");
  auto* graphic = g->AddComponent<engine::SkeletonGraphic>();
  auto data = std::make_shared<engine::SkeletonData>("Hero_1");
  data->animations = {{"Idle", 1.5f, true, {}}};
  graphic->skeletonData = data;
  auto* spine = g->AddComponent<SpineHelp_SkeletonGraphic>();
  EXPECT_EQ(spine->GetAnimationLenth("Idle"), 1.5f);
  // An unknown name gives length 0 and a log line that names it, with no exception.
  EXPECT_EQ(spine->GetAnimationLenth("Run"), 0.0f);
  EXPECT_TRUE(log_.Contains("找不到对应的动画名：Run"));

  // Without a bundle name there is nothing to load.
  GameObject* other = engine::RectTransform::CreateObject("Villain");
  other->AddComponent<engine::SkeletonGraphic>();
  EXPECT_EQ(other->AddComponent<SpineHelp_SkeletonGraphic>()->LoadSpine(), nullptr);
  EXPECT_TRUE(log_.Contains("Villain的Spine ab包名为空"));
}

TEST_F(EffectsTest, ShaderSheetAnimationsPauseAndResumeThroughTheMaterial) {
  GameObject* g = GameObject::Create("Torch");
  auto* renderer = g->AddComponent<engine::SpriteRenderer>();
  auto original = std::make_shared<engine::Material>(engine::Shader::Find("UI/Default"));
  renderer->material = original;
  auto* anim = g->AddComponent<SecqueAnimation>();
  anim->rol = 4;
  anim->col = 2;
  Frames(1);  // Start: plays
  EXPECT_TRUE(anim->isPlaying);
  // The values are read from original, so the component writes into the very material the renderer
  // was given and not into a copy.
  EXPECT_EQ(original->GetInt("_Rol"), 4);
  EXPECT_EQ(original->GetInt("_Col"), 2);
  EXPECT_EQ(original->GetInt("_Speed"), 10);
  const float started = original->GetFloat("_StartTime");
  Frames(30, 0.1f);
  anim->ToggleAnimation();
  EXPECT_FALSE(anim->isPlaying);
  EXPECT_EQ(original->GetInt("_Speed"), 0);
  // Pausing sets _Speed to 0 and stores in _ElapsedTime how long the animation had run, which
  // resuming needs.
  EXPECT_NEAR(original->GetFloat("_ElapsedTime"), engine::Time::time() - started, 1e-4);
  // Writing 12 here, where the animation started with 10, shows that resuming takes its speed from
  // _Speed_Backup in the material.
  original->SetInt("_Speed_Backup", 12);
  Frames(10, 0.1f);
  anim->ToggleAnimation();
  EXPECT_EQ(original->GetInt("_Speed"), 12);
  // The start time moves forward by the length of the pause, so the animation goes on where it
  // stopped. Paused 3 s after its start and resumed 1 s later, it counts as started 1 s later than
  // before.
  EXPECT_NEAR(original->GetFloat("_StartTime"), engine::Time::time() - original->GetFloat("_ElapsedTime"), 1e-4);

  // The sequence-frame helpers need their shader.
  SequenceFrameAnimation::StopUISecqueAnimation(renderer);
  EXPECT_TRUE(log_.Contains("找不到UI动画材质"));
  EXPECT_EQ(renderer->material, original);
  // Once the name is registered, the next call can put a material of that shader on the renderer.
  // From there on the checks read renderer->material, since original is no longer the one in use.
  engine::Shader::Register(SequenceFrameAnimation::kShaderName);
  SequenceFrameAnimation::PlayUISecqueAnimation(renderer, 4, 8);
  ASSERT_NE(renderer->material, original) << "a material of the shader replaces the other";
  EXPECT_EQ(renderer->material->shader()->name(), SequenceFrameAnimation::kShaderName);
  EXPECT_EQ(renderer->material->GetFloat("_RowCount"), 4.0f);
  SequenceFrameAnimation::StopUISecqueAnimation(renderer->material.get());
  EXPECT_EQ(renderer->material->GetFloat("_Pause"), 1.0f);
  EXPECT_EQ(renderer->material->GetFloat("_Stop"), 1.0f);
  SequenceFrameAnimation::ResumeUISecqueAnimation(renderer->material.get());
  EXPECT_EQ(renderer->material->GetFloat("_Pause"), 0.0f);
  EXPECT_EQ(renderer->material->GetFloat("_Stop"), 0.0f);
}

}  // namespace
