// Runs the game with no window: boots it as the phone would, then plays for a
// number of simulated minutes as fast as the machine allows, printing one
// status line per simulated minute, the screens that show and hide, the
// analytics events and what the script asks for.
#include <iostream>
#include <string>
#include <vector>

#include "Options.h"
#include "SaveCommands.h"
#include "Timeline.h"
#include "apps/shared/Boot.h"
#include "apps/shared/GameWatch.h"
#include "apps/shared/Script.h"
#include "apps/shared/ScriptRunner.h"
#include "apps/shared/Status.h"
#include "engine/Engine.h"
#include "game/core/paths/PlayerDataPath.h"
#include "game/save/PlayerDataMgr.h"

namespace {

constexpr int kFramesPerSecond = 60;

// A save that could not be written, once until saving works again.
void ReportFailedSave() {
  if (auto failure = korvel::app::NewSaveFailure()) korvel::app::PrintLine("korvel-headless: " + *failure);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace korvel::app;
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
  UseFolders(options->dataDir, options->assetsDir);
  if (auto refused = CheckDataFolder()) {
    std::cerr << "korvel-headless: " << refused->why << "\n";
    return refused->status;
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

  if (auto refused = CheckContent()) {
    std::cerr << "korvel-headless: " << refused->why << "\n";
    return refused->status;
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
