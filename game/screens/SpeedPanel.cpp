/*
 * Pairs each control of SpeedPanel with the string key under which a template sets it; there is no
 * other logic here.
 */
#include "game/screens/SpeedPanel.h"

namespace Korvel {

// Static, so that RegisterScreens can pass it as the callback, and it therefore works on the panel
// it is given instead of on this. Every key equals its member's name.
void SpeedPanel::Fields(SpeedPanel& p, engine::FieldIO& io) {
  io("closeBg_btn", p.closeBg_btn);
  io("Head_Text", p.Head_Text);
  io("icon_img", p.icon_img);
  io("custowFlowLv_Text", p.custowFlowLv_Text);
  io("headDec_Text", p.headDec_Text);
  io("nextCarrierEff_Text", p.nextCarrierEff_Text);
  io("custowFlowLvFill_img", p.custowFlowLvFill_img);
  io("UpCarrierEff_Nbtn", p.UpCarrierEff_Nbtn);
  io("UpCarrierEff_text", p.UpCarrierEff_text);
  io("UpCarrierEffGold_text", p.UpCarrierEffGold_text);
  io("UpCarrierEffStar_obj", p.UpCarrierEffStar_obj);
  io("UpCarrierEffStar_Text", p.UpCarrierEffStar_Text);
  io("UpCarrierEffStarTips_obj", p.UpCarrierEffStarTips_obj);
  io("CarrierEffName_Text", p.CarrierEffName_Text);
  io("CarrierEffNum_Text", p.CarrierEffNum_Text);
  io("tips_btn", p.tips_btn);
  io("effect_Text", p.effect_Text);
  io("addSpeed1_text", p.addSpeed1_text);
  io("addSpeedDownTime1_Text", p.addSpeedDownTime1_Text);
  // The four speed buttons and the four fill images below are single members, so a fifth speed
  // needs a new member and a new line for each.
  io("addSpeed1_Nbtn", p.addSpeed1_Nbtn);
  io("addSpeed2_Nbtn", p.addSpeed2_Nbtn);
  io("addSpeed3_Nbtn", p.addSpeed3_Nbtn);
  io("addSpeed4_Nbtn", p.addSpeed4_Nbtn);
  io("addSpeed1Fill_img", p.addSpeed1Fill_img);
  io("addSpeed2Fill_img", p.addSpeed2Fill_img);
  io("addSpeed3Fill_img", p.addSpeed3Fill_img);
  io("addSpeed4Fill_img", p.addSpeed4Fill_img);
  io("upSpeedHead_Text", p.upSpeedHead_Text);
  io("upSpeed_Nbtn", p.upSpeed_Nbtn);
  io("upSpeedbtn_Text", p.upSpeedbtn_Text);
  io("adsIcon_obj", p.adsIcon_obj);
  io("goldIcon_Btn", p.goldIcon_Btn);
  io("upSpeedGold_Text", p.upSpeedGold_Text);
  io("propagandaIng_Text", p.propagandaIng_Text);
}

}  // namespace Korvel
