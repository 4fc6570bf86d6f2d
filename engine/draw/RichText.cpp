/*
 * Turns a tagged text into runs of one colour and size that follow line breaks already decided by
 * the layout. StyledLines first has StyledChars strip the tags and give each remaining character
 * its own style, then walks the given lines beside that list and joins neighbours that look alike.
 * ParseColor reads the value of a colour tag and can also be called by itself.
 */
#include "engine/draw/RichText.h"

#include <cstdlib>
#include <string>

#include "engine/ui/TextLayout.h"

namespace engine::Draw {

namespace {

struct Styled {
  char c;
  Color color;
  float size;
};

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Each character of the text with its style, tags removed.
std::vector<Styled> StyledChars(std::string_view text, bool richText, Color base, float baseSize) {
  std::vector<Styled> out;
  // Open tags form two separate stacks, so colour and size may overlap freely. The base style at
  // the bottom is never popped, which keeps back() valid and lets a stray closing tag vanish
  // without effect.
  std::vector<Color> colors{base};
  std::vector<float> sizes{baseSize};
  for (size_t i = 0; i < text.size();) {
    size_t end = 0;
    if (richText && TextLayout::TagAt(text, i, &end)) {
      // end is taken as one past the closing bracket: "<size=20>" at 0 ends at 9, so seven
      // characters from 1 give "size=20".
      const std::string_view tag = text.substr(i + 1, end - i - 2);
      Color c;
      // A tag that matches no branch, or a colour that can't be read, changes no style but is
      // still removed from the text.
      if (tag.rfind("color=", 0) == 0 && ParseColor(tag.substr(6), c))
        colors.push_back(c);
      else if (tag == "/color" && colors.size() > 1)
        colors.pop_back();
      else if (tag.rfind("size=", 0) == 0)
        sizes.push_back(std::strtof(std::string(tag.substr(5)).c_str(), nullptr));
      else if (tag == "/size" && sizes.size() > 1)
        sizes.pop_back();
      i = end;
      continue;
    }
    out.push_back({text[i++], colors.back(), sizes.back()});
  }
  return out;
}

}  // namespace

bool ParseColor(std::string_view v, Color& out) {
  if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
  static const std::pair<std::string_view, Color> kNames[] = {
      {"white", Color::white()}, {"black", Color::black()}, {"red", Color::red()}, {"green", Color::green()},
      {"blue", {0, 0, 1, 1}}, {"yellow", {1, 0.92f, 0.016f, 1}}, {"orange", {1, 0.65f, 0, 1}},
      {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}}};
  for (const auto& [name, c] : kNames)
    if (v == name) {
      out = c;
      return true;
    }
  if (v.empty() || v[0] != '#' || (v.size() != 7 && v.size() != 9)) return false;
  float ch[4] = {1, 1, 1, 1};
  // Seven characters give three channels and leave alpha at 1; nine give four. "ff" becomes 15 *
  // 16 + 15 = 255, hence 1.0. out is written only after every digit has passed.
  for (size_t k = 0; k * 2 + 1 < v.size(); ++k) {
    const int hi = Hex(v[1 + 2 * k]), lo = Hex(v[2 + 2 * k]);
    if (hi < 0 || lo < 0) return false;
    ch[k] = (hi * 16 + lo) / 255.0f;
  }
  out = {ch[0], ch[1], ch[2], ch[3]};
  return true;
}

std::vector<std::vector<Run>> StyledLines(std::string_view text, bool richText, const std::vector<std::string>& lines,
                                          Color base, float baseSize, float scale) {
  const std::vector<Styled> chars = StyledChars(text, richText, base, baseSize);
  std::vector<std::vector<Run>> out;
  // Runs on across all the lines and never goes back, so the lines must come in text order.
  size_t at = 0;
  for (const std::string& line : lines) {
    std::vector<Run> runs;
    for (char c : line) {
      // The layout drops the spaces and line breaks it breaks at.
      while (at < chars.size() && chars[at].c != c) ++at;
      // A character not found ahead leaves at on the end of the list, so it and all later ones get
      // the base style.
      const Styled st = at < chars.size() ? chars[at++] : Styled{c, base, baseSize};
      const float px = st.size * scale;
      if (runs.empty() || !(runs.back().color == st.color) || runs.back().size != px) runs.push_back({"", st.color, px});
      runs.back().text += c;
    }
    out.push_back(std::move(runs));
  }
  return out;
}

}  // namespace engine::Draw
