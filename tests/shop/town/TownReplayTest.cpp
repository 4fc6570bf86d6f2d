// The town played from the mid-game and late-game seed saves, with a tap on
// open ground every 20 s from the fifth (in the middle of the screen, where
// it goes through the screens' picking to the town's), on a fixed calendar
// and seed, must give the same
// numbers and the same saved game as the recorded run: the frame loop's
// speed-ups may change nothing the game computes. After a change that is
// meant to move the results, KORVEL_UPDATE_REPLAY=1 records the runs again.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "engine/Engine.h"
#include "engine/platform/Input.h"
#include "game/core/boot/GameConfig.h"
#include "game/core/scene/GameScenes.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/graph/PlayerDataStream.h"
#include "game/shop/ctrl/TownCounts.h"
#include "tests/support/TempDir.h"

using namespace Korvel;
namespace fs = std::filesystem;

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kSeconds = 120;
constexpr int kFirstTap = 5;
constexpr int kTapEvery = 20;
constexpr engine::Vector2 kOpenGround{360, 900};
constexpr int kStatusEvery = 30;

const fs::path kSeeds = fs::path(KORVEL_TEST_DATA_DIR) / "save-corpus" / "seeds";
const fs::path kRecorded = fs::path(KORVEL_TEST_DATA_DIR) / "town-replay";

std::string Status(int second) {
  PlayerDataMgr* mgr = PlayerDataMgr::Ins();
  const auto* rooms = mgr->GetAllShopRoomData(-1);
  const TownCounts& counts = TownCounts::Get();
  const engine::Scene* scene = engine::SceneManager::GetActiveScene();
  std::ostringstream s;
  s << "[second " << second << "] frames=" << engine::Time::frameCount() << " objects=" << engine::Runtime::Get().objectCount()
    << " gold=" << BigIntToString(mgr->GetGold()) << " gems=" << mgr->GetJewel() << " building=" << mgr->GetBuildingVlue()
    << " level=" << mgr->GetGameSceneLevel(-1) << " kills=" << mgr->GetGameSceneLevelProgress(-1)
    << " served=" << counts.served << " turned_away=" << counts.turnedAway
    << " rooms=" << (rooms && !rooms->IsNull() ? rooms->Count() : 0) << " scene=" << (scene ? scene->name() : "-") << "\n";
  return s.str();
}

// Boots the game on a copy of the seed, as korvel-headless does, and plays:
// the status lines, then the saved game as JSON.
std::string Play(const std::string& seed) {
  korvel::test::TempDir data;
  fs::copy_file(kSeeds / seed, data / "PlayerData.data");
  engine::Runtime::Reset();
  TownCounts::Get() = TownCounts{};
  engine::Paths::SetPersistentDataPath(data.path());
  engine::Paths::SetStreamingAssetsPath(KORVEL_ASSETS_DIR);
  GameConfig::SetGameSetting(nullptr);
  engine::Random::SeedGlobal(7);
  // A day after the seeds were written: offline earnings and daily resets
  // come out the same on every run.
  engine::WallClock::UseSimulated(engine::WallClock::Clock::from_time_t(1704240000));
  engine::Time::setTargetFrameRate(kFramesPerSecond);
  GameScenes::RegisterAll();
  engine::SceneManager::LoadScene(GameScenes::kFirstScene);
  std::string out;
  for (int f = 0; f < kSeconds * kFramesPerSecond; ++f) {
    if (f >= kFirstTap * kFramesPerSecond && (f - kFirstTap * kFramesPerSecond) % (kTapEvery * kFramesPerSecond) == 0)
      engine::Input::Tap(kOpenGround);
    engine::Runtime::Get().RunFrame(1.0f / kFramesPerSecond);
    if ((f + 1) % (kStatusEvery * kFramesPerSecond) == 0) out += Status((f + 1) / kFramesPerSecond);
  }
  const PlayerDataMgr* mgr = PlayerDataMgr::Ins();
  if (mgr->data) out += PlayerDataToJson(*mgr->data).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  engine::Runtime::Reset();
  return out + "\n";
}

std::string ReadText(const fs::path& path) {
  auto text = engine::Files::Read(path);
  return text ? *text : std::string();
}

// The first line where the two differ, for the failure message.
std::string FirstDifference(const std::string& want, const std::string& got) {
  std::istringstream a(want), b(got);
  std::string la, lb;
  for (int line = 1;; ++line) {
    const bool moreA = static_cast<bool>(std::getline(a, la)), moreB = static_cast<bool>(std::getline(b, lb));
    if (!moreA && !moreB) return "none";
    if (la != lb || moreA != moreB)
      return "line " + std::to_string(line) + ":\n  recorded: " + (moreA ? la : "(end)") + "\n  now:      " + (moreB ? lb : "(end)");
  }
}

class TownReplayTest : public testing::TestWithParam<const char*> {};

TEST_P(TownReplayTest, PlaysAsRecorded) {
  const std::string seed = GetParam();
  const fs::path recorded = kRecorded / (fs::path(seed).stem().string() + ".txt");
  const std::string now = Play(seed);
  ASSERT_NE(now.find("scene=Chapter_"), std::string::npos) << "the town never started:\n" << now.substr(0, 2000);
  if (std::getenv("KORVEL_UPDATE_REPLAY")) {
    fs::create_directories(kRecorded);
    ASSERT_TRUE(engine::Files::WriteAtomic(recorded, now));
    return;
  }
  const std::string want = ReadText(recorded);
  ASSERT_FALSE(want.empty()) << recorded << " is missing (KORVEL_UPDATE_REPLAY=1 records it)";
  EXPECT_TRUE(want == now) << "the run differs from the recorded one at " << FirstDifference(want, now);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TownReplayTest, testing::Values("mid.data", "late.data"),
                         [](const auto& info) { return fs::path(info.param).stem().string(); });

}  // namespace
