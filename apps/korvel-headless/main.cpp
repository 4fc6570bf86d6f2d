// Runs the game with no window: boots it as the phone would, then plays for a
// number of simulated minutes as fast as the machine allows, printing one
// status line per simulated minute.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "Options.h"
#include "SaveCommands.h"
#include "Script.h"
#include "engine/Engine.h"
#include "game/core/scene/GameScenes.h"
#include "game/core/serialize/FileWriteQueue.h"
#include "game/save/PlayerDataMgr.h"
#include "game/shop/ctrl/TownCounts.h"

namespace {

constexpr int kFramesPerSecond = 60;

// The first scene holds the loading screen and the entry component; creating
// the entry runs the start-up.
void Boot() {
  Korvel::GameScenes::RegisterAll();
  engine::SceneManager::LoadScene(Korvel::GameScenes::kFirstScene);
}

// The town's numbers of the current chapter: gold, gems, building value,
// customers served and turned away, rooms owned, the scene level and its kills.
std::string TownStatus() {
  Korvel::PlayerDataMgr* mgr = Korvel::PlayerDataMgr::Ins();
  if (!mgr->data) return "";
  const auto* rooms = mgr->GetAllShopRoomData(-1);
  const Korvel::TownCounts& counts = Korvel::TownCounts::Get();
  return " gold=" + Korvel::BigIntToString(mgr->GetGold()) + " gems=" + std::to_string(mgr->GetJewel()) +
         " building=" + std::to_string(mgr->GetBuildingVlue()) +
         " level=" + std::to_string(mgr->GetGameSceneLevel(-1)) +
         " kills=" + std::to_string(mgr->GetGameSceneLevelProgress(-1)) +
         " served=" + std::to_string(counts.served) + " turned_away=" + std::to_string(counts.turnedAway) +
         " rooms=" + std::to_string(rooms && !rooms->IsNull() ? rooms->Count() : 0);
}

void PrintStatus(int minute) {
  const engine::Scene* scene = engine::SceneManager::GetActiveScene();
  std::printf("[minute %d] frames=%d game_time=%.2fs objects=%zu%s scene=%s\n", minute, engine::Time::frameCount(),
              engine::Time::timeAsDouble(), engine::Runtime::Get().objectCount(), TownStatus().c_str(),
              scene ? scene->name().c_str() : "-");
  std::fflush(stdout);
}

// A save that could not be written, once until saving works again; every
// later save tries again.
void ReportFailedSave() {
  if (auto failure = Korvel::FileWriteQueue::TakeNewFailure())
    std::printf("korvel-headless: the game could not be saved to %s (%s); it tries again at the next save\n",
                failure->path.c_str(), failure->why.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  using namespace korvel::headless;
  std::vector<std::string> args(argv + 1, argv + argc);
  if (IsSaveCommand(args)) return RunSaveCommand(args);
  std::string error;
  auto options = ParseOptions(args, error);
  if (!options) {
    std::cerr << "korvel-headless: " << error << "\n" << Usage();
    return 2;
  }
  if (options->help) {
    std::cout << Usage();
    return 0;
  }
  std::vector<ScriptTap> taps;
  if (options->scriptFile) {
    std::ifstream in(*options->scriptFile);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    auto parsed = in ? ParseScript(text, error) : std::nullopt;
    if (!in) error = "cannot read the script " + *options->scriptFile;
    if (!parsed) {
      std::cerr << "korvel-headless: " << error << "\n";
      return 2;
    }
    taps = std::move(*parsed);
  }
  if (options->dataDir) engine::Paths::SetPersistentDataPath(*options->dataDir);
  if (options->assetsDir) engine::Paths::SetStreamingAssetsPath(*options->assetsDir);
  // A folder that cannot hold the save would let the game play and keep nothing.
  if (std::string why; !engine::Files::CheckWritableFolder(engine::Paths::persistentDataPath(), &why)) {
    std::cerr << "korvel-headless: the data folder cannot hold the saved game: " << why << "\n";
    return 1;
  }
  engine::Random::SeedGlobal(options->seed);
  engine::WallClock::UseSimulated(engine::WallClock::Clock::now());
  engine::Time::setTargetFrameRate(kFramesPerSecond);

  Boot();
  if (const std::string& notice = Korvel::PlayerDataMgr::Ins()->loadNotice; !notice.empty())
    std::printf("korvel-headless: %s\n", notice.c_str());

  const float dt = 1.0f / kFramesPerSecond;
  const long totalFrames = std::lround(options->minutes * 60 * kFramesPerSecond);
  const long framesPerMinute = 60L * kFramesPerSecond;
  ScriptRunner script(std::move(taps));
  for (long f = 1; f <= totalFrames && !engine::Application::quitRequested(); ++f) {
    script.Advance(static_cast<double>(f - 1) / kFramesPerSecond);
    engine::Runtime::Get().RunFrame(dt);
    ReportFailedSave();
    if (f % framesPerMinute == 0) PrintStatus(static_cast<int>(f / framesPerMinute));
  }
  engine::Application::Quit();
  ReportFailedSave();
  return 0;
}
