/*
 * Names the game's sounds by numbers that MusicMgr uses directly as indexes into its loaded sound
 * rows.
 */
#pragma once
#include <cstdint>

namespace Korvel {

// A sound by its row in the sound table "MusicFile" (the sheet keeps this order).
enum class MusicEffType : int32_t {
  // Values count up from 0, so M_Click is row 0 and M_openUIPanel row 3. A member inserted in the
  // middle shifts the sounds of those after it unless the sheet gets its row at the same place.
  M_Click, M_Click_grayBtn, M_Click_Error, M_openUIPanel, M_CloseUIPanel, M_receiveAward, M_BattleVictory_boss,
  M_BattleFaill_boss, M_BattleVictory_tower, M_BattleFaill_tower, M_BattleVictory_arena, M_BattleFaill_arena, M_Up,
  M_UpRoomLv, M_upGoodsShelf, M_upTime, M_upForger, M_upWaiter, M_OpenRoomUI, M_OpenWaiterUI, M_upSoldierSkill,
  M_unlockSoldierSkill, M_receiveTechPoint, M_upTechSkillPoint, M_BeginBattle, M_BattleVictory_room, M_BattleFaill_room,
  M_beginBattle_roomBoss, M_unlockRoom, M_ReceiveTaskBox, M_upRoleSkillUp, M_upRoleLvUp, M_upRoleStarUp,
  M_replaceRoleWeapon, M_WeaponSynthesis, M_TaskTips, M_TaskComp, M_unlockSoilder, M_startLottey, M_equipStrengthen,
  M_bellTower, M_unlockSystem, M_openBox1, M_openBox2, M_openBox3, M_S1atk, M_S2atk, M_S1skill_1, M_S2skill_1,
  M_ArenaBattle, M_TowerBattle, M_SceneBattleBG, M_CutTree, M_StartSceneMonsterBattle, M_strike, M_make_bow,
  M_make_leather, M_new_Role,
};

}  // namespace Korvel
