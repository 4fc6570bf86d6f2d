#pragma once
// Gives the text control of its object the font that suits the language.
#include <memory>

#include "engine/assets/Font.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace Korvel {

class AutoSetFont : public engine::Component {
 public:
  std::string TypeName() const override { return "AutoSetFont"; }

  // Set in the template: start with the font of language 1.
  bool Normal = false;
  engine::Ref<engine::Text> text;

  void Start() override;
  // 0 means the player's current language.
  void SetFontByID(int languageID);
  void SetFont() { SetFontByID(0); }

  // The asset manager's font for a language id (null when it failed to load).
  static std::shared_ptr<engine::Font> FontForLanguage(int languageID);
};

}  // namespace Korvel
