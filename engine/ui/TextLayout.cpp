/*
 * Breaks text into lines and measures it with two advances per font, one for single-byte
 * characters and one for longer ones. Lines does the work: it strips tags, then places words,
 * spaces and wide characters one unit at a time. Count, width and height are all derived from its
 * result.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <array>

#include "engine/ui/Utf8.h"

namespace engine::TextLayout {

namespace {

using Utf8::CharLength;

float Advance(std::string_view ch, const Settings& s) {
  float em = float(s.fontSize);
  return (ch.size() == 1 ? s.metrics.narrowAdvance : s.metrics.wideAdvance) * em;
}

}  // namespace

// The position must lie inside the text, and end is written only when a tag is found. "</b>" loses
// its slash and "<color=red>" is cut at "=" to "color" before the lookup. An unknown name such as
// "<bold>" stays ordinary text.
bool TagAt(std::string_view text, size_t at, size_t* end) {
  static const std::array<std::string_view, 6> names{"b", "i", "color", "size", "material", "quad"};
  if (text[at] != '<') return false;
  size_t close = text.find('>', at);
  if (close == std::string_view::npos) return false;
  std::string_view inner = text.substr(at + 1, close - at - 1);
  if (!inner.empty() && inner[0] == '/') inner.remove_prefix(1);
  size_t stop = inner.find_first_of("= ");
  std::string_view name = inner.substr(0, stop);
  if (std::find(names.begin(), names.end(), name) == names.end()) return false;
  *end = close + 1;
  return true;
}

std::string StripTags(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    size_t end;
    if (TagAt(text, i, &end)) {
      i = end;
      continue;
    }
    out += text[i++];
  }
  return out;
}

std::vector<std::string> Lines(std::string_view raw, float width, const Settings& s) {
  std::string text = s.richText ? StripTags(raw) : std::string(raw);
  std::vector<std::string> lines;
  std::string line;
  float lineWidth = 0;
  size_t i = 0;
  auto flush = [&] {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    lines.push_back(line);
    line.clear();
    lineWidth = 0;
  };
  while (i < text.size()) {
    if (text[i] == '\n') {
      flush();
      ++i;
      continue;
    }
    // A unit: a run of narrow non-space characters (a word), a space, or one wide character.
    size_t n = CharLength(text, i);
    size_t end = i + n;
    if (n == 1 && text[i] != ' ')
      while (end < text.size() && CharLength(text, end) == 1 && text[end] != ' ' && text[end] != '\n') ++end;
    std::string_view unit(text.data() + i, end - i);
    float w = 0;
    for (size_t k = 0; k < unit.size(); k += CharLength(unit, k)) w += Advance(unit.substr(k, CharLength(unit, k)), s);
    // The lineWidth test keeps a unit wider than the whole line from leaving an empty line before
    // it; the small margin absorbs float rounding. With advance 1 and width 5, "aaa bbb" reaches 4
    // + 3 and breaks before "bbb".
    if (s.wrap && lineWidth > 0 && lineWidth + w > width + 1e-3f) {
      if (unit == " ") {
        flush();
        i = end;
        continue;
      }
      flush();
    }
    // Only a run of single-byte characters may be cut byte by byte. With advance 1 and width 3,
    // "abcdefg" becomes "abc", "def" and "g".
    if (s.wrap && w > width + 1e-3f && unit.size() > 1 && n == 1) {
      // A word longer than the line breaks between its characters.
      for (char c : unit) {
        float cw = Advance(std::string_view(&c, 1), s);
        if (lineWidth > 0 && lineWidth + cw > width + 1e-3f) flush();
        line += c;
        lineWidth += cw;
      }
    } else if (!(unit == " " && line.empty() && !lines.empty() && s.wrap)) {
      line += unit;
      lineWidth += w;
    }
    i = end;
  }
  // Runs even with nothing pending, so a text ending in "\n" gets a last empty line.
  flush();
  return lines;
}

int LineCount(std::string_view text, float width, const Settings& s) {
  // Lines returns one empty line for an empty text, which must count as none here.
  if (text.empty()) return 0;
  return int(Lines(text, width, s).size());
}

float PreferredWidth(std::string_view raw, const Settings& s) {
  Settings noWrap = s;
  noWrap.wrap = false;
  float best = 0;
  for (const std::string& line : Lines(raw, 0, noWrap)) {
    float w = 0;
    for (size_t k = 0; k < line.size(); k += CharLength(line, k)) w += Advance(std::string_view(line).substr(k, CharLength(line, k)), s);
    best = std::max(best, w);
  }
  return best;
}

float PreferredHeight(std::string_view text, float width, const Settings& s) {
  return float(LineCount(text, width, s)) * s.metrics.lineHeight * float(s.fontSize) * s.lineSpacing;
}

}  // namespace engine::TextLayout
