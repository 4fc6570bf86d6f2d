// save-stress: sets every field of each given save to the extremes of its
// type, one field per case, writes the save through the codec, and boots the
// game on it for one simulated minute in a child process. Reports every crash,
// sanitizer report, hang and child that took more than the memory limit.
//
//   save-stress [--list] [--case K] [--sample N] [--shard I/N] [--summary FILE] [--jobs J] [--seconds S] [--minutes M] [--assets DIR] SAVE...
//
// --list prints every case of each save with its number and runs none.
// --case K runs only case K of each save, to replay a finding or check its
// mend, and keeps its save and output.
// --sample N runs N cases spread evenly over each save (the whole sweep without it).
// --shard I/N runs only the cases whose number k has k % N == I, so that runs
// on several machines, or one after another, share a sweep.
// --summary FILE appends one line per finished case to FILE and skips the
// cases FILE already holds: an interrupted sweep goes on where it stopped.
//
// The parent reads the sheets once before it forks: they are the same for
// every case, and each child then reads only its own save.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cctype>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Extremes.h"
#include "engine/Engine.h"
#include "game/core/scene/GameScenes.h"
#include "game/core/serialize/FileWriteQueue.h"
#include "game/save/SaveStamps.h"
#include "game/save/graph/PlayerDataStream.h"
#include "game/tables/AllSheets.h"

namespace fs = std::filesystem;

namespace {

// The mark a case's maker leaves for a child that starts its clock from the save.
constexpr const char* kClockFromSave = "clock-from-save";

struct Options {
  bool list = false;
  std::optional<size_t> only;  // --case
  size_t sample = 0;
  size_t shard = 0, shards = 1;
  std::string summary;
  int jobs = 1;
  // Limits of one case in processor time: on a machine loaded by other work a
  // sound case can take many times its usual wall-clock time, a loop does not
  // get faster. Ten times as long in wall-clock time catches a child that waits.
  int seconds = 20;
  int makerSeconds = 120;  // making a case is the tool's own work, not the game's: a long list of records takes a while
  static constexpr int kWallFactor = 10;
  double minutes = 1;
  long memoryMb = 256;  // above what the unchanged save takes (the sanitizers' own share)
  long baselineMb = 0;
  std::string assets;
  std::vector<std::string> saves;
};

struct Running {
  pid_t pid;
  std::string key;
  std::string label;
  fs::path dir;
};

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// SIGXCPU past `seconds` of processor time, SIGALRM past ten times that of wall-clock time.
void LimitTime(int seconds) {
  const rlim_t cpu = static_cast<rlim_t>(seconds);
  const rlimit limit{cpu, cpu + 5};
  ::setrlimit(RLIMIT_CPU, &limit);
  ::alarm(static_cast<unsigned>(seconds * Options::kWallFactor));
}

// What a time limit says when it stopped a child, empty when none did.
std::string OverTime(int status, int seconds) {
  if (!WIFSIGNALED(status)) return "";
  if (WTERMSIG(status) == SIGXCPU) return "over " + std::to_string(seconds) + " s of processor time";
  if (WTERMSIG(status) == SIGALRM) return "over " + std::to_string(seconds * Options::kWallFactor) + " s";
  return "";
}

// The child: the game from the save in dir, for the given simulated minutes.
[[noreturn]] void PlayChild(const Options& o, const fs::path& dir) {
  int err = ::open((dir / "output.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (err >= 0) {
    ::dup2(err, 1);
    ::dup2(err, 2);
  }
  LimitTime(o.seconds);
  engine::Paths::SetPersistentDataPath(dir / "data");
  engine::Random::SeedGlobal(1);
  // Some cases start the clock from the save, as a headless run does.
  const auto now = engine::WallClock::Clock::now();
  engine::WallClock::UseSimulated(fs::exists(dir / kClockFromSave)
                                      ? Korvel::SaveStamps::ClockStart(now, Korvel::SaveStamps::Of(ReadAll(dir / "data" / "PlayerData.data")).at)
                                      : now);
  engine::Time::setTargetFrameRate(60);
  Korvel::GameScenes::RegisterAll();
  engine::SceneManager::LoadScene(Korvel::GameScenes::kFirstScene);
  const long frames = std::lround(o.minutes * 3600);
  for (long f = 0; f < frames && !engine::Application::quitRequested(); ++f) engine::Runtime::Get().RunFrame(1.0f / 60);
  const engine::Scene* scene = engine::SceneManager::GetActiveScene();
  std::printf("played in scene=%s\n", scene ? scene->name().c_str() : "-");
  engine::Application::Quit();
  std::fflush(nullptr);
  std::_Exit(0);
}

// What went wrong with a finished child, empty when nothing did.
std::string Verdict(const Options& o, int status, const rusage& use, const fs::path& dir) {
  const std::string out = ReadAll(dir / "output.txt");
  std::string what;
  if (out.find("AddressSanitizer") != std::string::npos || out.find("LeakSanitizer") != std::string::npos ||
      out.find("runtime error:") != std::string::npos)
    what = "sanitizer report";
  else if (const std::string over = OverTime(status, o.seconds); !over.empty())
    what = "hang (" + over + ")";
  else if (WIFSIGNALED(status))
    what = "crash (signal " + std::to_string(WTERMSIG(status)) + ")";
  else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    what = "exit status " + std::to_string(WEXITSTATUS(status));
  else if (use.ru_maxrss / 1024 > o.baselineMb + o.memoryMb)
    what = "memory " + std::to_string(use.ru_maxrss / 1024) + " MB (the unchanged save takes " + std::to_string(o.baselineMb) + " MB)";
  if (what.empty()) return what;
  // The first line of the report says where.
  for (const char* marker : {"ERROR: AddressSanitizer", "runtime error:", "LeakSanitizer"}) {
    if (size_t at = out.find(marker); at != std::string::npos) {
      what += ": " + out.substr(at, out.find('\n', at) - at);
      break;
    }
  }
  return what;
}

// Why the child that makes a case failed.
std::string MakerVerdict(const Options& o, int status, const fs::path& dir) {
  std::string what;
  if (const std::string over = OverTime(status, o.makerSeconds); !over.empty()) what = over;
  else if (WIFSIGNALED(status)) what = "crash (signal " + std::to_string(WTERMSIG(status)) + ")";
  else what = "exit status " + std::to_string(WEXITSTATUS(status));
  const std::string out = ReadAll(dir / "maker.txt");
  for (const char* marker : {"ERROR: AddressSanitizer", "runtime error:", "LeakSanitizer"}) {
    if (size_t at = out.find(marker); at != std::string::npos) {
      what += ": " + out.substr(at, out.find('\n', at) - at);
      break;
    }
  }
  return what;
}

int Usage() {
  std::cerr << "usage: save-stress [--list] [--case K] [--sample N] [--shard I/N] [--summary FILE] [--jobs J] [--seconds S] [--minutes M] [--assets DIR] SAVE...\n";
  return 2;
}

// "I/N" with 0 <= I < N.
bool ParseShard(const std::string& text, Options& o) {
  const size_t slash = text.find('/');
  if (slash == std::string::npos) return false;
  try {
    o.shard = std::stoul(text.substr(0, slash));
    o.shards = std::stoul(text.substr(slash + 1));
  } catch (const std::exception&) {
    return false;
  }
  return o.shards > 0 && o.shard < o.shards;
}

// What a child reads at the start and never changes: every sheet. Each child
// works on its own copy of the pages, so a row a case changes stays its own.
void LoadSheets(const Options& o) {
  if (!o.assets.empty()) engine::Paths::SetStreamingAssetsPath(o.assets);
#define KORVEL_STRESS_LOAD_SHEET(X) (void)Korvel::X##_DataGetter::GetArrayLenth();
  KORVEL_FOR_EACH_SHEET_FAMILY(KORVEL_STRESS_LOAD_SHEET)
#undef KORVEL_STRESS_LOAD_SHEET
  (void)Korvel::Const_DataGetter::Data();
}

// The key of a case in the summary: the save's file name and the case number.
std::string CaseKey(const std::string& file, size_t index) { return fs::path(file).filename().string() + " #" + std::to_string(index); }

// The cases a summary already holds, by key.
std::set<std::string> FinishedCases(const std::string& summary) {
  std::set<std::string> done;
  std::ifstream in(summary);
  for (std::string line; std::getline(in, line);) {
    const size_t hash = line.find(" #");
    if (hash == std::string::npos) continue;
    size_t end = hash + 2;
    while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end]))) ++end;
    done.insert(line.substr(0, end));
  }
  return done;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    if (a == "--list") o.list = true;
    else if (a == "--case") o.only = std::stoul(next());
    else if (a == "--sample") o.sample = std::stoul(next());
    else if (a == "--jobs") o.jobs = std::max(1, std::stoi(next()));
    else if (a == "--seconds") o.seconds = std::stoi(next());
    else if (a == "--minutes") o.minutes = std::stod(next());
    else if (a == "--assets") o.assets = next();
    else if (a == "--shard") {
      if (!ParseShard(next(), o)) return Usage();
    } else if (a == "--summary") o.summary = next();
    else if (!a.empty() && a[0] == '-') return Usage();
    else o.saves.push_back(a);
  }
  if (o.saves.empty()) return Usage();
  if (o.list) {
    for (const std::string& file : o.saves) {
      Korvel::PlayerDataRead read = Korvel::DecodePlayerData(ReadAll(file));
      if (!read.data) {
        std::cerr << "save-stress: " << file << " does not load: " << read.error << "\n";
        return 2;
      }
      const std::vector<korvel::stress::Case> all = korvel::stress::ListCases(*read.data);
      for (size_t k = 0; k < all.size(); ++k) std::cout << CaseKey(file, k) << " " << all[k].field << " = " << all[k].value << "\n";
    }
    return 0;
  }
  LoadSheets(o);
  const std::set<std::string> finished = o.summary.empty() ? std::set<std::string>() : FinishedCases(o.summary);
  std::ofstream summary;
  if (!o.summary.empty()) summary.open(o.summary, std::ios::app);
  // One line per finished case, starting with its key, so that a later run skips it.
  auto record = [&](const std::string& line) {
    if (summary.is_open()) summary << line << "\n" << std::flush;
  };

  const auto start = std::chrono::steady_clock::now();
  const fs::path work = fs::temp_directory_path() / ("save-stress-" + std::to_string(::getpid()));
  size_t cases = 0, findings = 0;
  std::vector<Running> running;
  auto reap = [&](bool all) {
    while (!running.empty() && (all || static_cast<int>(running.size()) >= o.jobs)) {
      int status = 0;
      rusage use{};
      pid_t pid = ::wait4(-1, &status, 0, &use);
      if (pid <= 0) break;
      for (size_t k = 0; k < running.size(); ++k) {
        if (running[k].pid != pid) continue;
        running[k].label = ReadAll(running[k].dir / "case.txt");
        const std::string what = Verdict(o, status, use, running[k].dir);
        record(what.empty() ? running[k].key + ": ok" : running[k].label + ": " + what);
        if (!what.empty()) {
          ++findings;
          std::cout << running[k].label << ": " << what << " (output kept in " << running[k].dir.string() << ")\n" << std::flush;
        } else {
          // A replayed case keeps its save and output to look at.
          if (o.only) std::cout << running[k].label << ": ok (output kept in " << running[k].dir.string() << ")\n" << std::flush;
          else fs::remove_all(running[k].dir);
        }
        running.erase(running.begin() + static_cast<long>(k));
        break;
      }
    }
  };

  for (const std::string& file : o.saves) {
    const std::string bytes = ReadAll(file);
    Korvel::PlayerDataRead base = Korvel::DecodePlayerData(bytes);
    if (!base.data) {
      std::cerr << "save-stress: " << file << " does not load: " << base.error << "\n";
      return 2;
    }
    // The unchanged save first: what it takes is the memory every case starts from.
    {
      const fs::path dir = work / "unchanged";
      fs::create_directories(dir / "data");
      std::ofstream(dir / "data" / "PlayerData.data", std::ios::binary) << bytes;
      std::fflush(nullptr);
      const pid_t pid = ::fork();
      if (pid == 0) PlayChild(o, dir);
      int status = 0;
      rusage use{};
      ::wait4(pid, &status, 0, &use);
      const long was = o.baselineMb;
      o.baselineMb = 1L << 40;  // no memory finding for the baseline itself
      if (const std::string what = Verdict(o, status, use, dir); !what.empty()) {
        std::cerr << "save-stress: " << file << " itself fails: " << what << "\n";
        return 2;
      }
      o.baselineMb = std::max(was, use.ru_maxrss / 1024);
      // The last lines of its run show it reached the town.
      const std::string out = ReadAll(dir / "output.txt");
      if (out.find("played in scene=Chapter_") == std::string::npos) std::cout << file << ": warning: the unchanged save never reached a chapter\n";
      fs::remove_all(dir);
      std::cout << file << ": the unchanged save takes " << o.baselineMb << " MB\n";
    }
    const size_t total = korvel::stress::CountCases(*base.data);
    const size_t step = o.sample ? std::max<size_t>(1, total / o.sample) : 1;
    std::cout << file << ": " << total << " cases" << (o.sample ? ", running every " + std::to_string(step) + "th" : "")
              << (o.shards > 1 ? ", shard " + std::to_string(o.shard) + " of " + std::to_string(o.shards) : "") << "\n"
              << std::flush;
    if (o.only && *o.only >= total) {
      std::cerr << "save-stress: " << file << " has no case " << *o.only << "\n";
      return 2;
    }
    for (size_t index = o.only.value_or(0); index < (o.only ? *o.only + 1 : total); index += step) {
      if (index % o.shards != o.shard) continue;
      const std::string key = CaseKey(file, index);
      if (finished.count(key)) continue;
      const fs::path dir = work / std::to_string(cases);
      fs::create_directories(dir / "data");
      reap(false);
      std::fflush(nullptr);
      // One child makes the case and another plays it: the parent stays
      // small, and what the player takes is the game's alone (a case of
      // long lists costs its maker far more than the game that reads it).
      // The maker changes its own copy of the decoded save, never the parent's.
      const pid_t maker = ::fork();
      if (maker == 0) {
        if (int out = ::open((dir / "maker.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644); out >= 0) {
          ::dup2(out, 1);
          ::dup2(out, 2);
        }
        LimitTime(o.makerSeconds);
        Korvel::PlayerData& save = *base.data;
        const korvel::stress::Case c = korvel::stress::ApplyCase(save, index);
        std::ofstream(dir / "case.txt") << fs::path(file).filename().string() << " #" << index << " " << c.field << " = " << c.value;
        if (c.ClockFromSave()) std::ofstream(dir / kClockFromSave) << "\n";
        std::ofstream(dir / "data" / "PlayerData.data", std::ios::binary) << Korvel::EncodePlayerData(save);
        std::fflush(nullptr);
        std::_Exit(0);
      }
      int made = 0;
      ::waitpid(maker, &made, 0);
      if (!WIFEXITED(made) || WEXITSTATUS(made) != 0) {
        ++findings;
        const std::string why = MakerVerdict(o, made, dir);
        std::cout << key << ": the case could not be made: " << why << " (output kept in " << dir.string() << ")\n" << std::flush;
        record(key + ": the case could not be made: " + why);
        ++cases;
        continue;
      }
      const pid_t pid = ::fork();
      if (pid == 0) PlayChild(o, dir);
      running.push_back({pid, key, "", dir});
      ++cases;
    }
  }
  reap(true);
  const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cout << cases << " cases, " << findings << " findings, " << took << " s\n";
  if (findings == 0 && !o.only) fs::remove_all(work);
  return findings == 0 ? 0 : 1;
}
