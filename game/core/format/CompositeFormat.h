#pragma once
// The one composite formatter for patterns such as "{0}", "{1:D2}", "{0:N0}",
// "{0,5}" and "{{" / "}}" for literal braces, with .NET's numeric formats
// (NumberFormat.h). A placeholder whose index has no argument is logged and
// left in the text as written; a stray brace is logged and kept.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/core/numbers/BigInt.h"

namespace Korvel {

// One argument of a pattern. Integers keep their width, so 32- and 64-bit
// values print alike but floats print with their own precision.
class FormatArg {
 public:
  using Value = std::variant<int64_t, float, double, BigInt, std::string, bool>;

  FormatArg(int v) : value_(static_cast<int64_t>(v)) {}
  FormatArg(long v) : value_(static_cast<int64_t>(v)) {}
  FormatArg(long long v) : value_(static_cast<int64_t>(v)) {}
  FormatArg(unsigned v) : value_(static_cast<int64_t>(v)) {}
  FormatArg(float v) : value_(v) {}
  FormatArg(double v) : value_(v) {}
  FormatArg(BigInt v) : value_(std::move(v)) {}
  FormatArg(std::string v) : value_(std::move(v)) {}
  FormatArg(std::string_view v) : value_(std::string(v)) {}
  FormatArg(const char* v) : value_(std::string(v)) {}
  FormatArg(bool v) : value_(v) {}

  const Value& value() const { return value_; }
  // The text of the value with a format string ("" gives the default text).
  std::string ToString(std::string_view format = {}) const;

 private:
  Value value_;
};

// Fills the pattern's placeholders from args.
std::string CompositeFormat(std::string_view pattern, std::span<const FormatArg> args);
inline std::string CompositeFormat(std::string_view pattern, std::initializer_list<FormatArg> args) {
  return CompositeFormat(pattern, std::span<const FormatArg>(args.begin(), args.size()));
}
inline std::string CompositeFormat(std::string_view pattern, const std::vector<FormatArg>& args) {
  return CompositeFormat(pattern, std::span<const FormatArg>(args.data(), args.size()));
}

}  // namespace Korvel
