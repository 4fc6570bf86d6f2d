#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvel::app {

// The longest run and the longest absence a run takes: a year of minutes.
inline constexpr int64_t kMaxMinutes = 525'600;

struct Options {
  int64_t minutes = 3;
  uint64_t seed = 1;
  std::optional<std::string> dataDir;
  std::optional<std::string> assetsDir;
  std::optional<std::string> scriptFile;
  // Minutes between the save's newest time stamp and the start of this run.
  std::optional<int64_t> awayMinutes;
  bool help = false;
};

// Parses the command line; on a bad flag returns nothing and sets error.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string Usage();

}  // namespace korvel::app
