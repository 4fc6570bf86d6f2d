#pragma once
// One language of the profile screen's chooser: its own name in its own font,
// highlighted while it is the saved language or the one just tapped.
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/tables/sheets/LanguageConfig.h"

namespace engine {
class FieldIO;
}

namespace Korvel {

class PlayerProfileAndSettingsPanel;

class LanguageSettingItem : public engine::Component {
 public:
  std::string TypeName() const override { return "LanguageSettingItem"; }
  static void Fields(LanguageSettingItem& e, engine::FieldIO& io);

  engine::Ref<engine::Text> countryNameText;
  engine::Ref<engine::Button> selectBtn;
  engine::Ref<engine::GameObject> curSelectBG;
  int32_t languageID = 0;

  void Init(PlayerProfileAndSettingsPanel* gameSetting, const LanguageConfig_PropertyBase& property);
  void FlashItem();
  void LaterSetFont();
  void HideSelectBG();

 private:
  bool wired_ = false;
};

}  // namespace Korvel
