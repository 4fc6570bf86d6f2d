// The manager detail screen's controls as its template names them.
#include <string>

#include "game/core/effects/SpineHelp_SkeletonGraphic.h"
#include "game/screens/HeroSkillItem.h"
#include "game/screens/ManagerDataPanel.h"

namespace Korvel {

// Pairs each control's key in the template with the member that holds it. The string is the
// contract: it has to match the template letter for letter, while the member beside it could be
// renamed freely. Most keys repeat the member's name; the exceptions are the numbered controls
// gathered into arrays, whose keys are put together in the two loops.
void ManagerDataPanel::Fields(ManagerDataPanel& p, engine::FieldIO& io) {
  io("base_obj", p.base_obj);
  io("lvPanel_obj", p.lvPanel_obj);
  io("upStarPanel_obj", p.upStarPanel_obj);
  io("skillPanel_obj", p.skillPanel_obj);
  io("skillMsg_obj", p.skillMsg_obj);
  io("power_obj", p.power_obj);
  io("upCombat_obj", p.upCombat_obj);
  io("upStarEff_obj", p.upStarEff_obj);
  io("allInfoTips_obj", p.allInfoTips_obj);
  io("typeTips_obj", p.typeTips_obj);
  io("typeTips_trans", p.typeTips_trans);
  io("lvTips_obj", p.lvTips_obj);
  io("spineHelp", p.spineHelp);
  io("spine_rect", p.spine_rect);
  io("shopBonus_Text", p.shopBonus_Text);
  io("level_Text", p.level_Text);
  io("soldierCombatPower_Text", p.soldierCombatPower_Text);
  io("uplv_Text", p.uplv_Text);
  io("skillUpDec_Text", p.skillUpDec_Text);
  io("skillUp_Text", p.skillUp_Text);
  io("BaseDataBtn_Text", p.BaseDataBtn_Text);
  io("SkillDataBtn_Text", p.SkillDataBtn_Text);
  io("upstarData1Dec_Text", p.upstarData1Dec_Text);
  io("upstarData2Dec_Text", p.upstarData2Dec_Text);
  io("upstarData3Dec_Text", p.upstarData3Dec_Text);
  io("upStar_Text", p.upStar_Text);
  io("boost_Text", p.boost_Text);
  io("allInfoTipsHead_Text", p.allInfoTipsHead_Text);
  io("baseInfoDec_Text", p.baseInfoDec_Text);
  // The spelling of this key is part of the match, so changing the letters here alone would part
  // the member from its control.
  io("ohterInfoDec_Text", p.ohterInfoDec_Text);
  io("soldierNumName_Text", p.soldierNumName_Text);
  io("GoToStore_Text", p.GoToStore_Text);
  io("newSkill_Text", p.newSkill_Text);
  // Keys count from 1 and the arrays from 0: i = 0 pairs InfoValue1Name_Text with
  // InfoValueName_Text[0], and i = 6 pairs InfoValue7Num_Text with InfoValueNum_Text[6]. The 7 has
  // to fit both arrays, as the index is not checked.
  for (size_t i = 0; i < 7; ++i) {
    const std::string n = std::to_string(i + 1);
    io("InfoValue" + n + "Name_Text", p.InfoValueName_Text[i]);
    io("InfoValue" + n + "Num_Text", p.InfoValueNum_Text[i]);
  }
  io("name_text", p.name_text);
  io("Job_text", p.Job_text);
  io("allValueNum_Text", p.allValueNum_Text);
  // Differs from allValueNum_Text above by one underscore and is a control of its own.
  // UpCombatValueText and the later UpCombatValue_Text are such a pair too, so neither name can
  // stand in for the other.
  io("allValueNumText", p.allValueNumText);
  io("UpCombatValueText", p.UpCombatValueText);
  io("shopBonusNum_Text", p.shopBonusNum_Text);
  io("lv_Text", p.lv_Text);
  io("soldierCombatPowerNum_Text", p.soldierCombatPowerNum_Text);
  io("Up_Text", p.Up_Text);
  io("UpGoldNum_Text", p.UpGoldNum_Text);
  io("soldierNum_Text", p.soldierNum_Text);
  // The star arrays go in whole under one key each, unlike the numbered controls, which have a key
  // per element.
  io("starArr_lv", p.starArr_lv);
  io("starArr_upStar", p.starArr_upStar);
  io("type1Icon_nbtn", p.type1Icon_nbtn);
  io("type2Icon_nbtn", p.type2Icon_nbtn);
  io("type3Icon_nbtn", p.type3Icon_nbtn);
  io("Up_NBtn", p.Up_NBtn);
  io("advIconUpbtnBg_Nbtn", p.advIconUpbtnBg_Nbtn);
  io("advIconBg_Nbtn", p.advIconBg_Nbtn);
  io("upStar_NBtn", p.upStar_NBtn);
  io("gold_obj", p.gold_obj);
  io("upLvTips_obj", p.upLvTips_obj);
  io("adv2Tips_obj", p.adv2Tips_obj);
  io("skillUpTips_obj", p.skillUpTips_obj);
  io("adv2_btn", p.adv2_btn);
  // One pass fills the same position in four arrays, which keeps a step's old number, new number,
  // arrow and object together. For i = 1 the keys are upstarData2OldNum_Text,
  // upstarData2NuwNum_Text, upstarArrow2_obj and upStar2_obj; the last one lands in
  // upStarStep_obj[1].
  for (size_t i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    io("upstarData" + n + "OldNum_Text", p.upstarDataOldNum_Text[i]);
    io("upstarData" + n + "NuwNum_Text", p.upstarDataNuwNum_Text[i]);
    io("upstarArrow" + n + "_obj", p.upstarArrow_obj[i]);
    io("upStar" + n + "_obj", p.upStarStep_obj[i]);
  }
  io("waitUpStar_obj", p.waitUpStar_obj);
  io("roleClipNum_Text", p.roleClipNum_Text);
  io("oldCombat_Text", p.oldCombat_Text);
  io("newCombat_Text", p.newCombat_Text);
  io("UpCombatValue_Text", p.UpCombatValue_Text);
  io("advIcon_img", p.advIcon_img);
  io("boostStarFill_img", p.boostStarFill_img);
  io("newSkillIcon_img", p.newSkillIcon_img);
  io("UpCombatValue_Nimg", p.UpCombatValue_Nimg);
  io("typeTipsHead_Text", p.typeTipsHead_Text);
  io("typeTipsDec_Text", p.typeTipsDec_Text);
  io("lvTipsDec_Text", p.lvTipsDec_Text);
  io("BaseData_btn", p.BaseData_btn);
  io("SkillData_btn", p.SkillData_btn);
  io("left_btn", p.left_btn);
  io("right_btn", p.right_btn);
  io("Close_Btn", p.Close_Btn);
  io("CloseUpStar_Btn", p.CloseUpStar_Btn);
  io("allInfo_btn", p.allInfo_btn);
  io("type2_btn", p.type2_btn);
  io("type3_btn", p.type3_btn);
  io("shopBonusTips_btn", p.shopBonusTips_btn);
  io("soldierTips_btn", p.soldierTips_btn);
  io("allInfoTipsClose_btn", p.allInfoTipsClose_btn);
  io("skillUp_btn", p.skillUp_btn);
  io("closeUpStarEff_btn", p.closeUpStarEff_btn);
  io("GoToStore_btn", p.GoToStore_btn);
  // The order inside this array matters: the skill tab hands each entry its position as its index
  // and later finds the entry to redraw by that position.
  io("skillItemArr", p.skillItemArr);
  io("SkillMax_obj", p.SkillMax_obj);
  io("skillName_Text", p.skillName_Text);
  io("skillLv_Text", p.skillLv_Text);
  io("skillType_Text", p.skillType_Text);
  io("skillNewDec_Text", p.skillNewDec_Text);
  io("skillOldDec_Text", p.skillOldDec_Text);
  io("skillUpTips_Text", p.skillUpTips_Text);
  io("skillUpNum_Text", p.skillUpNum_Text);
}

}  // namespace Korvel
