#pragma once
// The colour and size runs of a text with rich-text tags (<color=#rrggbb[aa]>
// or a colour name, <size=N>, and their closing tags; other tags take no
// room), fitted onto the lines TextLayout made of the stripped text.
#include <string_view>
#include <vector>

#include "engine/draw/DrawList.h"

namespace engine::Draw {

// lines: TextLayout::Lines of the same text. scale: pixels per text unit.
std::vector<std::vector<Run>> StyledLines(std::string_view text, bool richText, const std::vector<std::string>& lines,
                                          Color base, float baseSize, float scale);
// "#rrggbb", "#rrggbbaa" or one of the common colour names; false otherwise.
bool ParseColor(std::string_view value, Color& out);

}  // namespace engine::Draw
