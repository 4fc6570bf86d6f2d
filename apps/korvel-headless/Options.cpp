#include "Options.h"

#include <charconv>
#include <cmath>

namespace korvel::headless {

namespace {
bool ParseDouble(const std::string& s, double& out) {
  try {
    size_t used = 0;
    out = std::stod(s, &used);
    return used == s.size() && std::isfinite(out);
  } catch (...) {
    return false;
  }
}
bool ParseU64(const std::string& s, uint64_t& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

std::string Usage() {
  return "usage: korvel-headless [--minutes N] [--seed S] [--data-dir DIR] [--assets-dir DIR] [--script FILE]\n"
         "  --minutes N     simulated minutes to play (default 3)\n"
         "  --seed S        seed of the game's random source (default 1)\n"
         "  --data-dir DIR  folder of the saved game and settings\n"
         "  --assets-dir DIR  folder of the packed content\n"
         "  --script FILE   taps at simulated times, one a line:\n"
         "                  at SECONDS [every SECONDS] tap object NAME | tap point X Y\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = "missing value after " + a;
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--minutes") {
      if (!value(v)) return std::nullopt;
      if (!ParseDouble(v, o.minutes) || o.minutes < 0) {
        error = "--minutes needs a number of minutes of 0 or more, not '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      if (!ParseU64(v, o.seed)) {
        error = "--seed needs a whole number of 0 or more, not '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--data-dir") {
      if (!value(v)) return std::nullopt;
      o.dataDir = v;
    } else if (a == "--assets-dir") {
      if (!value(v)) return std::nullopt;
      o.assetsDir = v;
    } else if (a == "--script") {
      if (!value(v)) return std::nullopt;
      o.scriptFile = v;
    } else {
      error = "unknown option '" + a + "'";
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace korvel::headless
