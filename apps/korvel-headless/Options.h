#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvel::headless {

struct Options {
  double minutes = 3;
  uint64_t seed = 1;
  std::optional<std::string> dataDir;
  std::optional<std::string> assetsDir;
  std::optional<std::string> scriptFile;
  bool help = false;
};

// Parses the command line; on a bad flag returns nothing and sets error.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string Usage();

}  // namespace korvel::headless
