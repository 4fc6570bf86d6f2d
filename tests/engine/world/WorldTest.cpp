// Navigation agents, sound sources and particle effects.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/nav/NavMeshAgent.h"
#include "tests/support/EngineTest.h"

namespace korvel::test {
namespace {

using namespace engine;

// Puts a component on a new game object, advances the engine by whole frames and checks the state
// it then reports. Agents are read through their own queries and the transform they move, sounds
// through the records and the output callback of the shared AudioSink, and particle effects
// through their playing state and particle count. Frame counts stand for times at 60 frames a
// second, so 30 frames are half a second.
class WorldTest : public EngineTest {};

TEST_F(WorldTest, AnAgentArrivesWithinItsStoppingDistance) {
  GameObject* g = GameObject::Create("soldier");
  auto* agent = g->AddComponent<NavMeshAgent>();
  agent->speed = 4;
  agent->stoppingDistance = 0.5f;
  Frames(1);
  ASSERT_TRUE(agent->SetDestination({10, 0, 0}));
  // The path is not ready on the frame of the request, so velocity is checked after one more
  // frame.
  EXPECT_TRUE(agent->pathPending());
  EXPECT_TRUE(std::isinf(agent->remainingDistance())) << "no distance before the path is ready";
  EXPECT_FALSE(agent->HasArrived());
  Frames(1);
  EXPECT_FALSE(agent->pathPending());
  EXPECT_GT(agent->velocity().x, 0);
  // At 4 units a second the 9.5 units to the stopping distance take about 2.4 s, well inside the
  // limit of 600 frames.
  EXPECT_TRUE(runtime().RunUntil([&] { return agent->HasArrived(); }, 1.0f / 60, 60 * 10));
  float x = g->transform()->position().x;
  EXPECT_GE(x, 9.5f - 1e-3f);
  EXPECT_LE(x, 10);
  Frames(30);
  // Exact equality on purpose: an agent that still crept towards 10 after arriving would fail
  // here.
  EXPECT_EQ(g->transform()->position().x, x) << "it stays once there";
  EXPECT_NEAR(g->transform()->eulerAngles().y, 90, 1) << "it faced its way";
}

TEST_F(WorldTest, WaypointsStopsAndWarps) {
  GameObject* g = GameObject::Create("worker");
  auto* agent = g->AddComponent<NavMeshAgent>();
  agent->speed = 10;
  // This passes the speed of 10 within one frame (1000 / 60 is about 16.7), so the distances below
  // are simply speed times time.
  agent->acceleration = 1000;
  agent->SetPath({{0, 0, 5}, {5, 0, 5}});
  Frames(1);
  EXPECT_NEAR(agent->remainingDistance(), 10 - 10.0f / 60, 1e-3f) << "the path is ready and the walk begins";
  Frames(30);  // half a second: 5 units, the first corner
  // The path from the origin is 5 + 5 units long; 31 frames walk about 5.17 of them and leave
  // 4.83, inside the tolerance.
  EXPECT_NEAR(agent->remainingDistance(), 5, 0.2f);
  agent->setIsStopped(true);
  Vector3 held = g->transform()->position();
  Frames(30);
  EXPECT_EQ(g->transform()->position(), held);
  agent->Resume();
  Frames(60);
  EXPECT_TRUE(agent->HasArrived()) << agent->remainingDistance() << " " << g->transform()->position().x << "," << g->transform()->position().z;
  EXPECT_NEAR(g->transform()->position().x, 5, 1e-3f);
  agent->Warp({-3, 0, 0});
  EXPECT_EQ(g->transform()->position(), (Vector3{-3, 0, 0}));
  EXPECT_FALSE(agent->hasPath());
  agent->setEnabled(false);
  EXPECT_FALSE(agent->SetDestination({1, 1, 1})) << "a disabled agent takes no destination";
}

TEST_F(WorldTest, TheSinkKeepsTheLatestPlaysNotEveryOne) {
  GameObject* g = GameObject::Create("Effects");
  auto* source = g->AddComponent<AudioSource>();
  auto click = std::make_shared<AudioClip>("M_click", 0.5f, 1, 8000);
  std::vector<AudioPlay> heard;
  AudioSink::SetOutput([&](const AudioPlay& p) { heard.push_back(p); });
  // The volumes cycle from 0 to 0.9, so a kept list that is off by one play shows up in the
  // comparison below.
  for (int i = 0; i < 5000; ++i) source->PlayOneShot(click, static_cast<float>(i % 10) / 10);
  EXPECT_EQ(heard.size(), 5000u) << "the output hears every play";
  const auto& kept = AudioSink::Records();
  EXPECT_GE(kept.size(), 1024u);
  EXPECT_LE(kept.size(), 2048u);
  // The newest, in order.
  for (size_t k = 0; k < kept.size(); ++k)
    EXPECT_FLOAT_EQ(kept[kept.size() - 1 - k].volume, heard[heard.size() - 1 - k].volume) << k;
  // The callback refers to the local heard, so it must be removed before the test returns.
  AudioSink::SetOutput(nullptr);
}

TEST_F(WorldTest, TheSinkRecordsWhatSourcesPlay) {
  GameObject* g = GameObject::Create("Effects");
  auto* source = g->AddComponent<AudioSource>();
  auto click = std::make_shared<AudioClip>("M_click", 0.5f, 1, 8000);
  auto bgm = std::make_shared<AudioClip>("BGM_1", 2.0f, 2, 44100);
  source->setVolume(0.8f);
  source->PlayOneShot(click, 0.5f);
  source->clip = bgm;
  source->loop = true;
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  // 180 frames are 3 s, past the 2 s of the clip.
  Frames(180);
  EXPECT_TRUE(source->isPlaying()) << "a looping clip plays on";
  // Muted before Stop, so the stop is recorded with volume 0 while the source's own volume is
  // still 0.8.
  source->mute = true;
  source->Stop();
  const auto& r = AudioSink::Records();
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].kind, AudioPlay::Kind::OneShot);
  EXPECT_EQ(r[0].clip, "M_click");
  EXPECT_EQ(r[0].channel, "Effects");
  // The source's volume times the shot's own: 0.8 * 0.5.
  EXPECT_FLOAT_EQ(r[0].volume, 0.4f);
  EXPECT_FALSE(r[0].loop);
  EXPECT_EQ(r[1].kind, AudioPlay::Kind::Play);
  EXPECT_TRUE(r[1].loop);
  EXPECT_EQ(r[2].kind, AudioPlay::Kind::Stop);
  EXPECT_EQ(r[2].volume, 0) << "muted";

  source->loop = false;
  source->mute = false;
  source->clip = click;
  source->Play();
  Frames(40);
  EXPECT_FALSE(source->isPlaying()) << "a clip played once ends with its length";
  source->setVolume(3);
  EXPECT_EQ(source->volume(), 1);
}

TEST_F(WorldTest, AParticleEffectPlaysStopsAndClears) {
  GameObject* g = GameObject::Create("Boss_Enter");
  auto* fx = g->AddComponent<ParticleSystem>();
  GameObject* child = GameObject::Create("sparks", g->transform());
  auto* sparks = child->AddComponent<ParticleSystem>();
  // The child keeps its defaults and loops, which the checks near the end rely on.
  fx->main.loop = false;
  fx->main.duration = 1;
  fx->main.startLifetime = 0.5f;
  EXPECT_TRUE(fx->isPlaying()) << "plays on awake";
  fx->Stop();
  fx->Clear();
  EXPECT_TRUE(fx->isStopped());
  EXPECT_FALSE(sparks->isPlaying());
  fx->Play();
  EXPECT_TRUE(sparks->isPlaying()) << "children play too";
  Frames(30);
  EXPECT_GT(fx->particleCount(), 0);
  // Half a second of emission and up to 0.5 s of particle life remain; 60 frames at double speed
  // simulate 2 s.
  fx->main.simulationSpeed = 2;
  Frames(60);  // the rest of the second, twice as fast, and the last particles' lives
  EXPECT_FALSE(fx->isPlaying());
  EXPECT_TRUE(sparks->isPlaying()) << "the looping child goes on";
  sparks->Stop(false, ParticleSystem::StopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(sparks->isStopped());
}

}  // namespace
}  // namespace korvel::test
