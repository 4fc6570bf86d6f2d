#pragma once
// The soldier card's detail view over the catalogue: name, description,
// figure, level, the bonus now and at the next level, the next level's price
// with the upgrade, and the one-time gem reward. The highest level is 5.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/templates/FieldIO.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Korvel {

class SoldierCard_Tab;
class SoldierCatalogPanel;
class SpineHelp_SkeletonGraphic;
struct SoldierCardData;
struct SoldierGetAtt_PropertyBase;
struct TacticalDossier_PropertyBase;

class SoldierCardInfor : public engine::Component {
 public:
  std::string TypeName() const override { return "SoldierCardInfor"; }
  static void Fields(SoldierCardInfor& v, engine::FieldIO& io);
  static constexpr int kMaxLevel = 5;

  engine::Ref<engine::Text> Title_Text, Title2_Text, roleDec_text;
  engine::Ref<engine::Button> award_btn;
  engine::Ref<engine::Text> awardNum_text;
  engine::Ref<engine::Button> cloose_btn, BgCloose_btn;
  engine::Ref<engine::GameObject> Award_obj;
  engine::Ref<engine::Text> AtkPower_Text, AtkPower1_Text, AtkPower2_Text;
  engine::Ref<engine::Button> upSoldier_btn;
  engine::Ref<engine::Text> upSoldier_Text, upSoldierNum_Text;
  engine::Ref<engine::Image> upSoldierIcon_img;
  engine::Ref<engine::GameObject> Arrow_obj, max_obj;
  engine::Ref<SpineHelp_SkeletonGraphic> sodierSpine;
  engine::Ref<SoldierCatalogPanel> soldierPanel;
  SoldierCardData* curCarSave = nullptr;
  const TacticalDossier_PropertyBase* curCarProperty = nullptr;
  const SoldierGetAtt_PropertyBase* SoldierGetAtt_proper = nullptr;
  engine::Ref<SoldierCard_Tab> card_Tab;

  // Opens or refreshes the view for an owned card.
  void OnStart(SoldierCardData* _save, SoldierCard_Tab* tab);
  void ClickAward();
  // The next level's place in the level arrays: none at the top level, or
  // when the arrays hold no entry for the card's level.
  bool HasNextLevel() const;

  void Start() override { Wire(); }
  void OnDisable() override;

 private:
  void Wire();
  void UpSoldier();
  void Close();
  bool wired_ = false;
};

}  // namespace Korvel
