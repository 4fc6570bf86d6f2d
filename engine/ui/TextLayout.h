#pragma once
// Line breaking of a text for a given width, from the font's advances: words
// of narrow characters break at spaces, every wide character may start a new
// line, "\n" always does. Rich-text tags take no room.
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Font.h"

namespace engine::TextLayout {

struct Settings {
  FontMetrics metrics;
  int fontSize = 14;
  float lineSpacing = 1;
  bool richText = true;
  bool wrap = true;  // false: lines break only at "\n"
};

// Whether a rich-text tag starts at a place; end: just past it.
bool TagAt(std::string_view text, size_t at, size_t* end);
// The text without its rich-text tags (<b>, <i>, <color=..>, <size=..>, <material=..>, <quad ..>).
std::string StripTags(std::string_view text);
// The laid-out lines (tags removed when richText).
std::vector<std::string> Lines(std::string_view text, float width, const Settings& s);
int LineCount(std::string_view text, float width, const Settings& s);
float PreferredWidth(std::string_view text, const Settings& s);
float PreferredHeight(std::string_view text, float width, const Settings& s);

}  // namespace engine::TextLayout
