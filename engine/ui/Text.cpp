/*
 * Hands the control's text, font and wrap settings to TextLayout, which does the measuring;
 * nothing is cached, so each call lays the text out again.
 */
#include "engine/ui/Text.h"

namespace engine {

TextLayout::Settings Text::layoutSettings() const {
  TextLayout::Settings s;
  // Without a font the default metrics of Settings stay.
  if (font) s.metrics = font->metrics();
  s.fontSize = fontSize;
  s.lineSpacing = lineSpacing;
  s.richText = supportRichText;
  s.wrap = horizontalOverflow == WrapMode::Wrap;
  return s;
}

int Text::GetLineCount(float width) const { return TextLayout::LineCount(text, width, layoutSettings()); }

int Text::lineCount() const {
  RectTransform* rt = rectTransform();
  return GetLineCount(rt ? rt->rect().width : 0);
}

float Text::preferredWidth() const { return TextLayout::PreferredWidth(text, layoutSettings()); }

float Text::preferredHeight() const {
  RectTransform* rt = rectTransform();
  return TextLayout::PreferredHeight(text, rt ? rt->rect().width : 0, layoutSettings());
}

}  // namespace engine
