#pragma once
// A text control. Rich-text tags stay in text() as written; layout ignores them.
#include <memory>
#include <string>

#include "engine/assets/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class WrapMode { Wrap, Overflow };

class Text : public Graphic {
 public:
  std::string TypeName() const override { return "Text"; }
  std::string text;
  std::shared_ptr<Font> font;
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool supportRichText = true;
  float lineSpacing = 1;
  WrapMode horizontalOverflow = WrapMode::Wrap;
  WrapMode verticalOverflow = WrapMode::Wrap;

  TextLayout::Settings layoutSettings() const;
  // Lines of the text laid out at a width (the rectangle's width by default).
  int GetLineCount(float width) const;
  int lineCount() const;
  float preferredWidth() const;
  float preferredHeight() const;
};

}  // namespace engine
