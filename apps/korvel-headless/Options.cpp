/*
 * Turns the words of the command line into an Options value in one pass from left to right, and
 * holds the usage text. A flag that needs a value takes the next word through small lambdas that
 * fetch it, check it and store it. The first problem ends the parse with a message in error, and a
 * flag given twice keeps its last value. --help only sets a field, so a bad flag after it still
 * fails the parse.
 */
#include "Options.h"

#include <charconv>

namespace korvel::app {

namespace {
// Accepts a string only if the whole of it is a number that fits T. from_chars skips no spaces and
// stops at the first character it can't use, so "12x" leaves p on the x and fails the end test.
// For an unsigned T, such as the seed, a minus sign is refused here; for int64_t "-5" parses, and
// the caller's range test has to catch it.
template <class T>
bool ParseWhole(const std::string& s, T& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

std::string Usage() {
  return "usage: korvel-headless [--minutes N] [--seed S] [--data-dir DIR] [--assets-dir DIR] [--script FILE]\n"
         "                       [--away MINUTES]\n"
         "  --minutes N       simulated minutes to play, 0 to 525600 (default 3)\n"
         "  --seed S          seed of the game's random source (default 1)\n"
         "  --data-dir DIR    folder of the saved game and settings\n"
         "  --assets-dir DIR  folder of the packed content\n"
         "  --script FILE     what to do at simulated times, one line each:\n"
         "    at SECONDS [every SECONDS] tap object NAME | tap point X Y\n"
         "    at SECONDS tap object NAME when shown [after SECONDS] [within SECONDS]\n"
         "    at SECONDS [every SECONDS] print text NAME | print object NAME\n"
         "    at SECONDS print status\n"
         "    at SECONDS [every SECONDS] key NAME  (Escape is the back key)\n"
         "    at SECONDS type NAME TEXT\n"
         "    at SECONDS screenshot FILE  (the window only: a PNG of what it drew)\n"
         "    at SECONDS resize WIDTH HEIGHT  (the screen's new size in pixels)\n"
         "  --away MINUTES    start that many minutes, 0 to 525600, after the save's newest time stamp\n"
         "                    (otherwise at the later of that stamp and the real time)\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Steps i on to the value, so the loop's own ++i then moves past it: for "--seed 7" at index
    // 0, i becomes 1 here and 2 at the next round. The next word is taken whatever it looks like,
    // so "--seed --help" reads "--help" as the seed and fails there. The reference a still names
    // the flag, which the messages rely on.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = "missing value after " + a;
        return false;
      }
      out = args[++i];
      return true;
    };
    auto minutes = [&](int64_t& out) {
      std::string v;
      if (!value(v)) return false;
      if (!ParseWhole(v, out) || out < 0 || out > kMaxMinutes) {
        error = a + " needs a whole number of minutes from 0 to " + std::to_string(kMaxMinutes) + ", not '" + v + "'";
        return false;
      }
      return true;
    };
    // An empty folder or file name would quietly mean the current folder.
    auto path = [&](std::optional<std::string>& out) {
      std::string v;
      if (!value(v)) return false;
      if (v.empty()) {
        error = a + " needs a name, not an empty one";
        return false;
      }
      out = v;
      return true;
    };
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--minutes") {
      if (!minutes(o.minutes)) return std::nullopt;
    } else if (a == "--away") {
      // Parsed into a plain number first, because an empty awayMinutes means that no --away was
      // given. That differs from "--away 0", which starts exactly at the save's stamp.
      int64_t away = 0;
      if (!minutes(away)) return std::nullopt;
      o.awayMinutes = away;
    } else if (a == "--seed") {
      std::string v;
      if (!value(v)) return std::nullopt;
      if (!ParseWhole(v, o.seed)) {
        error = "--seed needs a whole number of 0 or more, not '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--data-dir") {
      if (!path(o.dataDir)) return std::nullopt;
    } else if (a == "--assets-dir") {
      if (!path(o.assetsDir)) return std::nullopt;
    } else if (a == "--script") {
      if (!path(o.scriptFile)) return std::nullopt;
    } else {
      error = "unknown option '" + a + "'";
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace korvel::app
