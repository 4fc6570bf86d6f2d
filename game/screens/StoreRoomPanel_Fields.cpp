// The room screen's controls as its template names them.
#include <string>

#include "game/core/effects/SpineHelp_SkeletonGraphic.h"
#include "game/screens/StoreRoomPanel.h"

namespace Korvel {

// Hands each control to io together with its key. The keys must match the template letter for
// letter, odd spellings such as Shill and witer included, so a member can be renamed freely but
// its string cannot unless the template changes with it.
void StoreRoomPanel::Fields(StoreRoomPanel& p, engine::FieldIO& io) {
  // The class gives both colours a default, white and a 0.6 grey, which stands unless io writes
  // another value.
  io("roomNameColor1", p.roomNameColor1);
  io("roomNameColor2", p.roomNameColor2);
  io("upRoomLvEff_AutoHide", p.upRoomLvEff_AutoHide);
  io("upRoomIconEff_AutoHide", p.upRoomIconEff_AutoHide);
  io("upTimeEff_AutoHide", p.upTimeEff_AutoHide);
  io("upFrogeEff_AutoHide", p.upFrogeEff_AutoHide);
  io("closeBg_btn", p.closeBg_btn);
  io("guideClose_trans", p.guideClose_trans);
  io("ChosePanel1_Nbtn", p.ChosePanel1_Nbtn);
  io("ChosePanel2_Nbtn", p.ChosePanel2_Nbtn);
  io("ChosePanel1Name_text", p.ChosePanel1Name_text);
  io("ChosePanel2Name_text", p.ChosePanel2Name_text);
  io("RoomUpPanel_obj", p.RoomUpPanel_obj);
  io("RoomWaiterPanel_obj", p.RoomWaiterPanel_obj);
  io("roomInfo_btn", p.roomInfo_btn);
  io("LvIconBG_btn", p.LvIconBG_btn);
  io("UpRoom_Nbtn", p.UpRoom_Nbtn);
  io("UpRoomBtn_Text", p.UpRoomBtn_Text);
  io("UpGold_Text", p.UpGold_Text);
  io("lv_Text", p.lv_Text);
  io("lv2_Text", p.lv2_Text);
  // m_RoomLvName_Text is a reference to this member, as m_LvIcon_img is to LvIcon_img, so binding
  // the one serves both and the alias needs no key.
  io("RoomLvName_Text", p.RoomLvName_Text);
  io("successRate_num_text", p.successRate_num_text);
  io("succRateDec_Text", p.succRateDec_Text);
  io("RoomLvDec_Text", p.RoomLvDec_Text);
  io("RoomAtkDec_Text", p.RoomAtkDec_Text);
  io("AddPower_Text", p.AddPower_Text);
  io("roomLvStar_Text", p.roomLvStar_Text);
  io("LvIcon_img", p.LvIcon_img);
  io("LvFill_img", p.LvFill_img);
  io("star_obj", p.star_obj);
  io("roomLvStarTips_obj", p.roomLvStarTips_obj);
  io("waiterTips_obj", p.waiterTips_obj);
  io("decIocn_Nimg", p.decIocn_Nimg);
  io("UpSit_Nbtn", p.UpSit_Nbtn);
  // The model that ShowDeskAndTimeLines copies for the desk marks. The list of copies,
  // sitIconList, starts empty and is filled there.
  io("sit_Nbtn", p.sit_Nbtn);
  io("UpTime_Nbtn", p.UpTime_Nbtn);
  io("UpSitBtn_Text", p.UpSitBtn_Text);
  io("upSitGold_Text", p.upSitGold_Text);
  io("SitNum_Text", p.SitNum_Text);
  io("UpTimeBtn_Text", p.UpTimeBtn_Text);
  io("UpTimeGold_Text", p.UpTimeGold_Text);
  io("TimeName_Text", p.TimeName_Text);
  io("Time_Text", p.Time_Text);
  io("timeFill_img", p.timeFill_img);
  io("timeFill2_img", p.timeFill2_img);
  // Keys count clerks from 1 while the arrays count from 0: entry 0 takes UpWaiter1_Nbtn and entry
  // 2 takes UpWaiter3_Nbtn.
  for (size_t i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    io("UpWaiter" + n + "_Nbtn", p.UpWaiter_Nbtn[i]);
    io("UpWaiter" + n + "Gold_Text", p.UpWaiterGold_Text[i]);
    io("UpWaiter" + n + "Head_Text", p.UpWaiterHead_Text[i]);
    io("UpWaiter" + n + "Btn_Text", p.UpWaiterBtn_Text[i]);
    io("witer" + n + "Lv_Text", p.witerLv_Text[i]);
    io("UpWaiter" + n + "Atk_Text", p.UpWaiterAtk_Text[i]);
    io("UpWaiter" + n + "NextAtk_Text", p.UpWaiterNextAtk_Text[i]);
    io("arrow" + n + "_obj", p.arrow_obj[i]);
    io("UpWaiter" + n + "Star_obj", p.UpWaiterStar_obj[i]);
    // ShowClerkSlot uses the lock, star number, icon background and icon for entries 1 and 2
    // alone.
    io("UpWaiter" + n + "Lock_obj", p.UpWaiterLock_obj[i]);
    io("UpWaiter" + n + "StarNum_Text", p.UpWaiterStarNum_Text[i]);
    io("UpWaiter" + n + "IconBG_Nimg", p.UpWaiterIconBG_Nimg[i]);
    io("UpWaiter" + n + "Icon_img", p.UpWaiterIcon_img[i]);
  }
  // These controls belong to one or two particular clerks, so they are bound singly instead of in
  // the loop.
  io("UpWaiter1Lv_Text", p.UpWaiter1Lv_Text);
  io("UpWaiter2_Text", p.UpWaiter2_Text);
  io("UpWaiter3_Text", p.UpWaiter3_Text);
  io("UpWaiter2Des_Text", p.UpWaiter2Des_Text);
  io("UpWaiter3Des_Text", p.UpWaiter3Des_Text);
  io("UpWaiter3LockIcon_obj", p.UpWaiter3LockIcon_obj);
  io("Worker_obj", p.Worker_obj);
  io("roleLock_obj", p.roleLock_obj);
  io("WorkerIcon_img", p.WorkerIcon_img);
  io("WorkerIcon_Btn", p.WorkerIcon_Btn);
  io("skeletonGraphic", p.skeletonGraphic);
  io("spine_rect", p.spine_rect);
  io("workerSkillNum_Text", p.workerSkillNum_Text);
  io("workerSkillNumGray_Text", p.workerSkillNumGray_Text);
  io("workerLV_Text", p.workerLV_Text);
  io("workerSkillDec_Text", p.workerSkillDec_Text);
  io("workerSkillDecGray_Text", p.workerSkillDecGray_Text);
  io("roleLock_Text", p.roleLock_Text);
  // Same counting for the five skills: entry 4 takes skillIcon5_img and Shill5_btn.
  for (size_t i = 0; i < 5; ++i) {
    const std::string n = std::to_string(i + 1);
    io("skillIcon" + n + "_img", p.skillIconList_img[i]);
    io("Shill" + n + "_btn", p.Shill_btn[i]);
    // The two arrays below have four entries, so the fifth skill must stop here; index 4 would run
    // past their end.
    if (i == 4) continue;
    io("skillLock" + n + "_obj", p.skillLockList_obj[i]);
    io("Skill" + n + "Lv2Bg_obj", p.SkillLv2Bg_obj[i]);
  }
  // The fifth skill's lock objects have members of their own in place of an array entry.
  io("Shill5Lock_obj", p.Shill5Lock_obj);
  io("Shill5Lock2_obj", p.Shill5Lock2_obj);
}

}  // namespace Korvel
