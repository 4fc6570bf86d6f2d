/*
 * Fills numbered placeholders in a pattern with formatted arguments. The main loop copies literal
 * text, resolves doubled braces and hands the inside of each placeholder to a small parser; the
 * argument then renders itself with the parsed format, and the result is padded to the requested
 * width. Malformed input never stops the run: it is logged and its characters stay visible in the
 * output.
 */
#include "game/core/format/CompositeFormat.h"

#include "engine/util/Log.h"
#include "game/core/format/NumberFormat.h"

namespace Korvel {

// The format reaches the number types alone; booleans and strings ignore it. The final branch is
// left with just the string case, which is copied out.
std::string FormatArg::ToString(std::string_view format) const {
  return std::visit(
      [&](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, int64_t>) return NumberFormat::FormatInteger(v, format);
        else if constexpr (std::is_same_v<T, float>) return NumberFormat::FormatFloat(v, format);
        else if constexpr (std::is_same_v<T, double>) return NumberFormat::FormatDouble(v, format);
        else if constexpr (std::is_same_v<T, BigInt>) return NumberFormat::FormatInteger(v, format);
        else if constexpr (std::is_same_v<T, bool>) return v ? "True" : "False";
        else return v;
      },
      value_);
}

namespace {

struct Placeholder {
  int index = 0;
  int alignment = 0;
  // A view into the caller's pattern, valid only as long as that text lives.
  std::string_view format;
};

// Parses the inside of "{...}": index[,alignment][:format].
bool ParsePlaceholder(std::string_view body, Placeholder& out) {
  // For "1,-5:D2" this yields index 1, alignment -5 and format "D2". On failure out may be partly
  // filled, so it must not be used.
  size_t i = 0;
  auto skipSpaces = [&] {
    while (i < body.size() && body[i] == ' ') ++i;
  };
  if (i >= body.size() || body[i] < '0' || body[i] > '9') return false;
  int index = 0;
  while (i < body.size() && body[i] >= '0' && body[i] <= '9') {
    index = index * 10 + (body[i] - '0');
    // The limit also keeps the next multiplication by ten well inside an int.
    if (index > 1000000) return false;
    ++i;
  }
  out.index = index;
  skipSpaces();
  if (i < body.size() && body[i] == ',') {
    ++i;
    skipSpaces();
    bool negative = false;
    if (i < body.size() && body[i] == '-') {
      negative = true;
      ++i;
    }
    if (i >= body.size() || body[i] < '0' || body[i] > '9') return false;
    int width = 0;
    while (i < body.size() && body[i] >= '0' && body[i] <= '9') {
      width = width * 10 + (body[i] - '0');
      if (width > 100000) return false;
      ++i;
    }
    // Negative means left-aligned, with the padding behind the text.
    out.alignment = negative ? -width : width;
    skipSpaces();
  }
  if (i < body.size() && body[i] == ':') {
    out.format = body.substr(i + 1);
    return true;
  }
  // Leftover characters, as in "0x", make the whole placeholder invalid.
  return i == body.size();
}

}  // namespace

std::string CompositeFormat(std::string_view pattern, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(pattern.size() + 16);
  size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (c == '}') {
      if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
        out += '}';
        i += 2;
      } else {
        engine::Log::Error("格式文本有多余的右括号：" + std::string(pattern));
        out += '}';
        ++i;
      }
      continue;
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    // The first closing brace ends the placeholder, so a format cannot contain one.
    const size_t close = pattern.find('}', i + 1);
    Placeholder ph;
    if (close == std::string_view::npos || !ParsePlaceholder(pattern.substr(i + 1, close - i - 1), ph)) {
      engine::Log::Error("格式文本的占位符有误：" + std::string(pattern));
      out += '{';
      // Stepping over just the brace lets the rest be scanned as ordinary text, so "{x}" comes out
      // unchanged, though its closing brace is then logged as stray.
      ++i;
      continue;
    }
    if (ph.index >= static_cast<int>(args.size())) {
      // Too few arguments: keep the placeholder as written so the text still shows.
      engine::Log::Error("格式文本的参数不足：" + std::string(pattern) + "，缺少第" + std::to_string(ph.index) + "个参数");
      out.append(pattern.substr(i, close - i + 1));
      i = close + 1;
      continue;
    }
    std::string text = args[ph.index].ToString(ph.format);
    // Width is counted in bytes: "{0,5}" with 42 gives three spaces and "42". Longer text is never
    // cut.
    const size_t width = static_cast<size_t>(ph.alignment < 0 ? -ph.alignment : ph.alignment);
    if (text.size() < width) {
      if (ph.alignment > 0) text.insert(0, width - text.size(), ' ');
      else text.append(width - text.size(), ' ');
    }
    out += text;
    i = close + 1;
  }
  return out;
}

}  // namespace Korvel
