#pragma once
// One head icon of the profile screen's picker: its picture and quality
// frame, the lock mask while the player does not own it, the outline while it
// is previewed or worn.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/tables/sheets/StoreManager.h"
#include "game/tables/sheets/TacticalDossier.h"

namespace engine {
class FieldIO;
}

namespace Korvel {

class PlayerProfileAndSettingsPanel;

class PlayerInfoSelectHeroItem : public engine::Component {
 public:
  std::string TypeName() const override { return "PlayerInfoSelectHeroItem"; }
  static void Fields(PlayerInfoSelectHeroItem& e, engine::FieldIO& io);

  int32_t iconID = 0;
  engine::Ref<engine::Button> SelectBtn;
  engine::Ref<engine::Image> CellImg;
  engine::Ref<engine::Image> HeroIconImg;
  engine::Ref<engine::GameObject> CurrSelectOutLineObj;
  engine::Ref<engine::GameObject> BlackMaskObj;
  std::optional<StoreManager_PropertyBase> heroExcleData_proper;
  std::optional<TacticalDossier_PropertyBase> tacticalDossier_proper;
  int32_t curclickSoldierID = -1;
  engine::Ref<PlayerProfileAndSettingsPanel> panel;

  void FlashItem();
  void OnClick();
  void HideOutLine();
  void HideSelectMask() { HideOutLine(); }
  bool Locked() const;

  void Awake() override;
};

// The first soldier dossier row whose head icon is the id; none when no row has it.
const TacticalDossier_PropertyBase* DossierByHeadIcon(int32_t iconID);

}  // namespace Korvel
