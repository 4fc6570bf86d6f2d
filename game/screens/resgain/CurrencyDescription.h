#pragma once
// A tooltip over a tapped control (pools "Description_Currency" and
// "Description_String"): a currency's name in its quality colour and its
// description, or a free text whose line count sizes the background. Any key
// or touch closes it.
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace Korvel {

class CurrencyDescription : public engine::Component {
 public:
  std::string TypeName() const override { return "CurrencyDescription"; }

  engine::Ref<engine::Text> name_Text;
  engine::Ref<engine::Text> desc_Text;
  engine::Ref<engine::RectTransform> TipsBg_Trans;
  bool show = false;

  void Init(int32_t id);
  void Init(const std::string& desc);
  void SetTextColor(int32_t colorIndex);

  // The background's height and pivot y for a description of n lines.
  struct BgShape {
    float height;
    float pivotY;
  };
  static BgShape ShapeFor(int lines);

  void Update() override;

 private:
  // The description control's layout, taken at first use for its size then.
  std::optional<engine::TextLayout::Settings> textSettings;
  float textWidth = 0;
  // The frame it opened on: the touch that opened it does not close it.
  int shownFrame_ = -1;
};

}  // namespace Korvel
