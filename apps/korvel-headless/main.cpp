// Runs the game with no window: boots it as the phone would, then plays for a
// number of simulated minutes as fast as the machine allows, printing one
// status line per simulated minute, the screens that show and hide, the
// analytics events and what the script asks for.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "GameWatch.h"
#include "Options.h"
#include "SaveCommands.h"
#include "Script.h"
#include "ScriptRunner.h"
#include "Status.h"
#include "Timeline.h"
#include "engine/Engine.h"
#include "game/core/boot/ContentSelfCheck.h"
#include "game/core/boot/GameConfig.h"
#include "game/core/paths/PlayerDataPath.h"
#include "game/core/scene/GameScenes.h"
#include "game/core/serialize/FileWriteQueue.h"
#include "game/save/PlayerDataMgr.h"

namespace {

constexpr int kFramesPerSecond = 60;

// The first scene holds the loading screen and the entry component; creating
// the entry runs the start-up.
void Boot() {
  Korvel::GameScenes::RegisterAll();
  engine::SceneManager::LoadScene(Korvel::GameScenes::kFirstScene);
}

std::optional<std::vector<korvel::headless::ScriptLine>> ReadScript(const std::string& path, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    error = "the script " + path + " is not a file that can be read";
    return std::nullopt;
  }
  std::ifstream in(path);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  if (!in && !in.eof()) {
    error = "cannot read the script " + path;
    return std::nullopt;
  }
  return korvel::headless::ParseScript(text, error);
}

// A save that could not be written, once until saving works again; every
// later save tries again.
void ReportFailedSave() {
  if (auto failure = Korvel::FileWriteQueue::TakeNewFailure())
    korvel::headless::PrintLine("korvel-headless: the game could not be saved to " + failure->path + " (" + failure->why +
                                "); it tries again at the next save");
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
  std::vector<ScriptLine> lines;
  if (options->scriptFile) {
    auto parsed = ReadScript(*options->scriptFile, error);
    if (!parsed) {
      std::cerr << "korvel-headless: " << error << "\n";
      return 2;
    }
    lines = std::move(*parsed);
  }
  if (options->dataDir) engine::Paths::SetPersistentDataPath(*options->dataDir);
  if (options->assetsDir) engine::Paths::SetStreamingAssetsPath(*options->assetsDir);
  // A folder that cannot hold the save would let the game play and keep nothing.
  if (std::string why; !engine::Files::CheckWritableFolder(engine::Paths::persistentDataPath(), &why)) {
    std::cerr << "korvel-headless: the data folder cannot hold the saved game: " << why << "\n";
    return 1;
  }
  const auto realNow = engine::WallClock::Clock::now();
  const auto stamp = NewestSaveStamp();
  auto start = RunStart(realNow, stamp, options->awayMinutes, error);
  if (!start) {
    std::cerr << "korvel-headless: " << error << "\n";
    return 2;
  }
  PrintLine(StartLine(*start, stamp, options->awayMinutes));
  engine::Random::SeedGlobal(options->seed);
  engine::WallClock::UseSimulated(*start);
  engine::Time::setTargetFrameRate(kFramesPerSecond);

  // Broken content would play on as a frozen or moneyless town: refuse it.
  // The check runs before the start-up switches the log by the game model, so
  // it switches it first: the player's build says only the reason.
  engine::Log::SetEnabled(Korvel::GameConfig::IsDebugModel());
  if (auto faults = Korvel::ContentSelfCheck::Faults(); !faults.empty()) {
    std::cerr << "korvel-headless: the packed content is broken: " << faults.front();
    if (faults.size() > 1) std::cerr << " (and " << faults.size() - 1 << " more)";
    std::cerr << "\n";
    return 3;
  }

  GameWatch watch;
  Boot();
  std::cerr << "korvel-headless: saved game in " << Korvel::PlayerDataPath::PlayerDataSaveDir() << "\n";
  if (const std::string& notice = Korvel::PlayerDataMgr::Ins()->loadNotice; !notice.empty()) PrintLine("korvel-headless: " + notice);
  watch.PollScreens();

  const float dt = 1.0f / kFramesPerSecond;
  const long totalFrames = static_cast<long>(options->minutes) * 60 * kFramesPerSecond;
  const long framesPerMinute = 60L * kFramesPerSecond;
  ScriptRunner script(std::move(lines));
  bool waitsMet = true;
  for (long f = 1; f <= totalFrames && !engine::Application::quitRequested(); ++f) {
    if (!(waitsMet = script.Advance(static_cast<double>(f - 1) / kFramesPerSecond))) break;
    // What the game does during a frame is stamped with the time at its end.
    watch.SetTime(static_cast<double>(f) / kFramesPerSecond);
    engine::Runtime::Get().RunFrame(dt);
    watch.PollScreens();
    ReportFailedSave();
    if (f % framesPerMinute == 0) PrintLine("[minute " + std::to_string(f / framesPerMinute) + "] " + StatusFields());
  }
  // A run of no minutes still says where the game stands.
  if (totalFrames == 0) PrintLine("[minute 0] " + StatusFields());
  script.ReportUnmetWaits();
  engine::Application::Quit();
  ReportFailedSave();
  return waitsMet ? 0 : 1;
}
