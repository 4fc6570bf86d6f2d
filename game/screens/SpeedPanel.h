/*
 * Declares the panel's controls, the list that binds them and a single override, OnShow, which
 * stores the opening record. The controls are references filled through Fields, so a member
 * without a line there stays unbound.
 */
#pragma once
// The customer-flow speed-up layout: a screen shell that no code opens or
// drives; it keeps its open record and its controls as the template binds them.
#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UIBase.h"
#include "game/screens/widgets/ComButton.h"

namespace Korvel {

// Carries no values of its own; its type is what OnShow tests for.
struct SpeedPanelData : UIDataBase {};

class SpeedPanel : public UIBase {
 public:
  std::string TypeName() const override { return "SpeedPanel"; }
  // Shared ownership keeps the record alive for as long as the panel holds it, even after the
  // opener lets go.
  std::shared_ptr<SpeedPanelData> mPanelData;
  engine::Ref<engine::Button> closeBg_btn;
  engine::Ref<engine::Text> Head_Text;
  engine::Ref<engine::Image> icon_img;
  engine::Ref<engine::Text> custowFlowLv_Text;
  engine::Ref<engine::Text> headDec_Text;
  engine::Ref<engine::Text> nextCarrierEff_Text;
  engine::Ref<engine::Image> custowFlowLvFill_img;
  engine::Ref<ComButton> UpCarrierEff_Nbtn;
  engine::Ref<engine::Text> UpCarrierEff_text;
  engine::Ref<engine::Text> UpCarrierEffGold_text;
  engine::Ref<engine::GameObject> UpCarrierEffStar_obj;
  engine::Ref<engine::Text> UpCarrierEffStar_Text;
  engine::Ref<engine::GameObject> UpCarrierEffStarTips_obj;
  engine::Ref<engine::Text> CarrierEffName_Text;
  engine::Ref<engine::Text> CarrierEffNum_Text;
  engine::Ref<engine::Button> tips_btn;
  engine::Ref<engine::Text> effect_Text;
  engine::Ref<engine::Text> addSpeed1_text;
  engine::Ref<engine::Text> addSpeedDownTime1_Text;
  // The Nbtn members are ComButton, while closeBg_btn, tips_btn and goldIcon_Btn are plain engine
  // buttons.
  engine::Ref<ComButton> addSpeed1_Nbtn;
  engine::Ref<ComButton> addSpeed2_Nbtn;
  engine::Ref<ComButton> addSpeed3_Nbtn;
  engine::Ref<ComButton> addSpeed4_Nbtn;
  engine::Ref<engine::Image> addSpeed1Fill_img;
  engine::Ref<engine::Image> addSpeed2Fill_img;
  engine::Ref<engine::Image> addSpeed3Fill_img;
  engine::Ref<engine::Image> addSpeed4Fill_img;
  engine::Ref<engine::Text> upSpeedHead_Text;
  engine::Ref<ComButton> upSpeed_Nbtn;
  engine::Ref<engine::Text> upSpeedbtn_Text;
  engine::Ref<engine::GameObject> adsIcon_obj;
  engine::Ref<engine::Button> goldIcon_Btn;
  engine::Ref<engine::Text> upSpeedGold_Text;
  engine::Ref<engine::Text> propagandaIng_Text;

  // The controls as a template names them.
  static void Fields(SpeedPanel& p, engine::FieldIO& io);

 protected:
  void OnShow(const std::shared_ptr<UIDataBase>& data) override {
    // A null record or one of another type fails the cast and leaves the earlier record in place.
    // SkillPosInsufficienPanel and StoreRoomPanel differ here: they assign the cast result
    // directly and so end up with null.
    if (auto d = std::dynamic_pointer_cast<SpeedPanelData>(data)) mPanelData = d;
  }
};

}  // namespace Korvel
