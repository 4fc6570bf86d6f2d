// The battle's components as templates name them.
#include "engine/templates/ComponentRegistry.h"
#include "game/battle/AiBattleUI_HP.h"
#include "game/battle/AiBattle_ShopManager.h"
#include "game/battle/AiBattle_Soldier.h"
#include "game/battle/AiBattle_Enemy.h"
#include "game/battle/Ai_Enemy.h"
#include "game/battle/HeroicAnimtionEvent.h"
#include "game/battle/HeroicBattleMgr.h"
#include "game/battle/HeroicBattleSkill_Item.h"
#include "game/battle/HeroicPosUI.h"
#include "game/battle/ArrowParent.h"
#include "game/battle/BattlePanel_PVPRules.h"
#include "game/battle/BattlePVP_RankRewards_Items.h"
#include "game/battle/BattlePanel_PVP_Battle.h"
#include "game/battle/BattlePanel_PVP_DailyRewards.h"
#include "game/battle/BattlePanel_PVP_Main.h"
#include "game/battle/BattlePanel_PVP_RankRewards.h"
#include "game/battle/BattlePanel_PVP_SelectMatch.h"
#include "game/battle/BattlePanel_PVP_Success.h"
#include "game/battle/HeroicBattle_RoleItem.h"
#include "game/battle/BattlePanel_PVP_Tips.h"
#include "game/battle/BattlePanel_PVP_Unlock.h"
#include "game/battle/BattlePanel_Scene_Over.h"
#include "game/battle/BattleSystem.h"
#include "game/battle/BossBox.h"
#include "game/battle/BossProgre_UI.h"
#include "game/battle/BoxRewaedPanel.h"
#include "game/battle/CombatFloatText.h"
#include "game/battle/EnemyAnimaEvent.h"
#include "game/battle/EnemyBullet.h"
#include "game/battle/EnemyDialog.h"
#include "game/battle/MapCombat.h"
#include "game/battle/HomePageEventPanel_SceneMonster.h"
#include "game/battle/MonsterDefeatedPanel.h"
#include "game/battle/SceneMonsterBase.h"
#include "game/battle/WarriorUI_Atk.h"
#include "game/battle/Scene5v5Mgr.h"
#include "game/battle/SoldierCardInfor.h"
#include "game/battle/SoldierCard_Tab.h"
#include "game/battle/SoldierCatalogPanel.h"
#include "game/core/templates/GameComponents.h"
#include "game/core/ui/ScreenRegistry.h"

namespace Korvel::GameComponents {

using engine::FieldIO;

namespace {
// Each binder lambda pairs a template key with a member of whichever instance it is handed; it
// captures nothing, so one binder serves any number of instances. The keys are plain strings that
// the compiler cannot check against the templates: a member can be renamed freely while its key
// stays, but changing a key alone cuts the field off from its template value.
void RegisterHeroBattle() {
  // The list all_Arrow is left out on purpose of binding: ArrowParent adds and removes its entries
  // during play, so a template has no value to give it.
  engine::ComponentRegistry::Register<HeroicBattleMgr>("HeroicBattleMgr", [](HeroicBattleMgr& m, FieldIO& io) {
    io("_camera", m._camera);
    io("battleModel", m.battleModel);
    io("HeroicPos_main", m.HeroicPos_main);
    io("HeroicPos_emeny", m.HeroicPos_emeny);
    io("HeroicPos_monster", m.HeroicPos_monster);
    io("MyHeroicModel_parent", m.MyHeroicModel_parent);
    io("EmenyHeroicModel_parent", m.EmenyHeroicModel_parent);
    io("MonsterPosModel_parent", m.MonsterPosModel_parent);
    io("heroicPosUI", m.heroicPosUI);
  });
  engine::ComponentRegistry::Register<HeroicPosUI>("HeroicPosUI", [](HeroicPosUI& w, FieldIO& io) {
    io("Bg", w.Bg);
    io("Bg_sprite", w.Bg_sprite);
    io("move_ui", w.move_ui);
    io("heroJobIcon", w.heroJobIcon);
    io("BattleLvUI", w.BattleLvUI);
    // A key has to be unique only within its own binder: lv_text is used here and again for
    // HeroicBattle_RoleItem, where it means another member.
    io("lv_text", w.lv_text);
    io("canUp_obj", w.canUp_obj);
  });
  // Four health bars, for role, soldier, mobs and boss, each with a base key, an _img and an
  // _img2. Only the boss bar also has a text, so code that prints hit points cannot expect one for
  // the other three.
  engine::ComponentRegistry::Register<AiBattleUI_HP>("AiBattleUI_HP", [](AiBattleUI_HP& b, FieldIO& io) {
    io("RoleHp", b.RoleHp);
    io("soldierHp", b.soldierHp);
    io("mobsHp", b.mobsHp);
    io("bossHp", b.bossHp);
    io("RoleHp_img", b.RoleHp_img);
    io("soldierHp_img", b.soldierHp_img);
    io("mobsHp_img", b.mobsHp_img);
    io("bossHp_img", b.bossHp_img);
    io("bossHp_Text", b.bossHp_Text);
    io("RoleHp_img2", b.RoleHp_img2);
    io("soldierHp_img2", b.soldierHp_img2);
    io("mobsHp_img2", b.mobsHp_img2);
    io("bossHp_img2", b.bossHp_img2);
    io("animat", b.animat);
    io("playSkillAnimat", b.playSkillAnimat);
    io("skillIcon", b.skillIcon);
    io("roleHpUI", b.roleHpUI);
    io("sodlierHpUI", b.sodlierHpUI);
  });
  // The empty braces stand in for the binder: a template can name the component, but no fields of
  // it are bound here.
  engine::ComponentRegistry::Register<HeroicAnimtionEvent>("HeroicAnimtionEvent", {});
  engine::ComponentRegistry::Register<HeroicBattleSkill_Item>("HeroicBattleSkill_Item", [](HeroicBattleSkill_Item& s, FieldIO& io) {
    io("clickBtn", s.clickBtn);
    io("waitChoseBg", s.waitChoseBg);
    io("jobIcon_img", s.jobIcon_img);
    io("jobSpirte_normal", s.jobSpirte_normal);
    io("roleIcon_img", s.roleIcon_img);
    io("skillIcon_img", s.skillIcon_img);
    io("CDfilled_Fill", s.CDfilled_Fill);
    io("CDfilled2_Fill", s.CDfilled2_Fill);
    io("CD_text", s.CD_text);
    io("bg_trans", s.bg_trans);
    io("skillAnimat", s.skillAnimat);
  });
  // ArrowParent reads arrowPos and m_RoleID from this type at launch. Neither is bound here, so
  // they have to be set in another way before the unit shoots.
  engine::ComponentRegistry::Register<AiBattle_ShopManager>("AiBattle_ShopManager", {});
  engine::ComponentRegistry::Register<AiBattle_Soldier>("AiBattle_Soldier", {});
  engine::ComponentRegistry::Register<AiBattle_Enemy>("AiBattle_Enemy", {});
}
// Two kinds of registration are mixed here. Item types go through ComponentRegistry::Register with
// a name string that templates use, while the BattlePanel screens go through RegisterScreen, which
// takes only the type and the binder. A new item therefore needs a name that agrees with its
// templates; a new screen has none to spell out at the call.
void RegisterArenaScreens() {
  engine::ComponentRegistry::Register<BattlePvp_Main_Item>("BattlePvp_Main_Item", [](BattlePvp_Main_Item& r, FieldIO& io) {
    io("RobotMainBG_Nimg", r.RobotMainBG_Nimg);
    io("scoreBG_Nimg", r.scoreBG_Nimg);
    io("LevelBG_Nimg", r.LevelBG_Nimg);
    io("HeroIcon", r.HeroIcon);
    io("LevelText", r.LevelText);
    io("NameText", r.NameText);
    // The firepower backgrounds for player and robot are separate members, and both are bound
    // whichever of the two an item ends up showing.
    io("PlayerFirePowerBG_Obj", r.PlayerFirePowerBG_Obj);
    io("RobotFirePowerBG_Obj", r.RobotFirePowerBG_Obj);
    io("fightPowerText", r.fightPowerText);
    io("ScoreText", r.ScoreText);
  });
  RegisterScreen<BattlePanel_PVP_Main>([](BattlePanel_PVP_Main& p, FieldIO& io) {
    // Template keys count from 1 and the array from 0, so topItems[0] is bound to topItem1 and
    // topItems[1] to topItem2. The loop follows the array's own size: enlarging the array asks for
    // more keys, and the template needs an entry for each of them.
    for (size_t k = 0; k < p.topItems.size(); ++k) io("topItem" + std::to_string(k + 1), p.topItems[k]);
    io("playerItem", p.playerItem);
    io("ArenaChallengeCount_Text", p.ArenaChallengeCount_Text);
    io("ArenaName_Text", p.ArenaName_Text);
    io("Info_btn", p.Info_btn);
    io("CountDown_Text", p.CountDown_Text);
    io("AddTickCountDebug_btn", p.AddTickCountDebug_btn);
    io("FlashtDebug_btn", p.FlashtDebug_btn);
    io("MiddleRobotList_Trans", p.MiddleRobotList_Trans);
    io("Close_Btn", p.Close_Btn);
    io("Challenge_Btn", p.Challenge_Btn);
    io("ChallengeName_Text", p.ChallengeName_Text);
    io("ChallengeCount_Text", p.ChallengeCount_Text);
    io("DailyCountDownTime_Text", p.DailyCountDownTime_Text);
    io("RewardPriview_Btn", p.RewardPriview_Btn);
  });
  RegisterScreen<BattlePanel_PVP_Success>([](BattlePanel_PVP_Success& p, FieldIO& io) {
    io("spine", p.spine);
    io("MidIBG_Nimg", p.MidIBG_Nimg);
    io("CurScore_Text", p.CurScore_Text);
    io("ScoreUp_Text", p.ScoreUp_Text);
    io("randingBg_nimg", p.randingBg_nimg);
    io("randling_Text", p.randling_Text);
    io("oldRandlingCount_Text", p.oldRandlingCount_Text);
    io("newRandlingCount_Text", p.newRandlingCount_Text);
    io("up_nimg", p.up_nimg);
    io("Line_Nimg", p.Line_Nimg);
    io("winReward_obj", p.winReward_obj);
    io("awardNum_Text", p.awardNum_Text);
    // FaliiDes_obj, upRoleLv_Text and advRole_Text appear under the same keys in
    // BattlePanel_PVP_Battle. The two screens share the names but not the members, so a change to
    // this group in one has to be repeated by hand in the other.
    io("FaliiDes_obj", p.FaliiDes_obj);
    io("upRoleLv_Text", p.upRoleLv_Text);
    io("advRole_Text", p.advRole_Text);
    io("Confirm_Btn", p.Confirm_Btn);
    io("Confirm_Text", p.Confirm_Text);
  });
  // These are the three parts that the small item's Init fills in: the background from the
  // reward's Quality, the icon from its id and the text from the amount. They have to be bound on
  // the template cell, because NewRewardCell copies that cell and calls Init on the copy.
  engine::ComponentRegistry::Register<BattlePVP_RankRewards_SmallItem>(
      "BattlePVP_RankRewards_SmallItem", [](BattlePVP_RankRewards_SmallItem& c, FieldIO& io) {
        io("cellBgType", c.cellBgType);
        io("rewardIcon", c.rewardIcon);
        io("amountText", c.amountText);
      });
  engine::ComponentRegistry::Register<BattlePVP_RankRewards_BigItem>(
      "BattlePVP_RankRewards_BigItem", [](BattlePVP_RankRewards_BigItem& r, FieldIO& io) {
        io("rankLevelText", r.rankLevelText);
        io("levelBGType", r.levelBGType);
        // This member does two jobs in the big item's Init: the cell template is taken from it,
        // and the finished cells are placed under it. Without a small item there, the row still
        // shows its rank but gets no reward cells.
        io("smallItemParent", r.smallItemParent);
      });
  RegisterScreen<BattlePanel_PVP_DailyRewards>([](BattlePanel_PVP_DailyRewards& p, FieldIO& io) {
    io("Title_Text", p.Title_Text);
    io("RankLevel_Text", p.RankLevel_Text);
    io("TodayRewardDesc_Text", p.TodayRewardDesc_Text);
    io("GetReward_Text", p.GetReward_Text);
    io("LayoutParent_Trans", p.LayoutParent_Trans);
    io("Confirm_btn", p.Confirm_btn);
    io("Confirm_Text", p.Confirm_Text);
  });
  // Five keys, from HeroIcon to ScoreText, match those of BattlePvp_Main_Item, yet this is a type
  // of its own with a challenge button and its text. Template rows of the two kinds are not
  // interchangeable.
  engine::ComponentRegistry::Register<BattlePVP_Match_Item>("BattlePVP_Match_Item", [](BattlePVP_Match_Item& r, FieldIO& io) {
    io("PlayerLevelBGType_Nimg", r.PlayerLevelBGType_Nimg);
    io("HeroIcon", r.HeroIcon);
    io("LevelText", r.LevelText);
    io("NameText", r.NameText);
    io("fightPowerText", r.fightPowerText);
    io("ScoreText", r.ScoreText);
    io("ChallengeText", r.ChallengeText);
    io("ChallengeBtn", r.ChallengeBtn);
  });
  RegisterScreen<BattlePanel_PVP_SelectMatch>([](BattlePanel_PVP_SelectMatch& p, FieldIO& io) {
    io("flashBtnImg", p.flashBtnImg);
    // The case of the suffix varies between screens: Close_Btn here, Close_btn in
    // BattlePanel_PVPRules. Take a key from the screen's own template rather than from a
    // neighbouring binder.
    io("Close_Btn", p.Close_Btn);
    io("Title_Text", p.Title_Text);
    io("TickCount_Text", p.TickCount_Text);
    io("Flash_Btn", p.Flash_Btn);
    io("FlashTime_Text", p.FlashTime_Text);
    io("MiddleRobotList_Trans", p.MiddleRobotList_Trans);
    io("FlashDebug_btn", p.FlashDebug_btn);
  });
  // Daily and season rewards have parallel members: a list, a show button, a hide button and a
  // description each. The daily list key begins with Daily but its buttons and description with
  // Dayil, so a search for one spelling finds only part of the group.
  RegisterScreen<BattlePanel_PVP_RankRewards>([](BattlePanel_PVP_RankRewards& p, FieldIO& io) {
    io("scrollRect", p.scrollRect);
    io("Title_Text", p.Title_Text);
    io("Close_Btn", p.Close_Btn);
    io("RankLevel_Text", p.RankLevel_Text);
    io("TodayRewardDesc_Text", p.TodayRewardDesc_Text);
    io("DailyMiddleRobotList_Trans", p.DailyMiddleRobotList_Trans);
    io("SeasonMiddleRobotList_Trans", p.SeasonMiddleRobotList_Trans);
    io("DayilShow_btn", p.DayilShow_btn);
    io("DayilHide_btn", p.DayilHide_btn);
    io("DayilRewardDesc_Text", p.DayilRewardDesc_Text);
    io("SeasonShow_btn", p.SeasonShow_btn);
    io("SeasonHide_btn", p.SeasonHide_btn);
    io("SeasonRewardDesc_Text", p.SeasonRewardDesc_Text);
    io("GetReward_Text", p.GetReward_Text);
    io("TodayLayout_trans", p.TodayLayout_trans);
    io("RewardTime_Text", p.RewardTime_Text);
  });
}
}  // namespace

// The one function here that other code can call; the two helpers above are in the unnamed
// namespace and run only through it. A battle component added to this file has to be registered
// somewhere on this path, or templates cannot find it by name.
void RegisterBattle() {
  RegisterHeroBattle();
  RegisterArenaScreens();
  // The three soldier card types keep their key lists in their own Fields functions, so a new
  // field of theirs is added in the class and this call stays as it is.
  engine::ComponentRegistry::Register<SoldierCatalogPanel>("SoldierCatalogPanel", &SoldierCatalogPanel::Fields);
  engine::ComponentRegistry::Register<SoldierCard_Tab>("SoldierCard_Tab", &SoldierCard_Tab::Fields);
  engine::ComponentRegistry::Register<SoldierCardInfor>("SoldierCardInfor", &SoldierCardInfor::Fields);
  // Monster, warrior and gold numbers each have their own text and object, and the keys are not
  // built alike: monster_text stands beside goldText_text. The four colours are bound as well, so
  // a template can change them without a change in code.
  engine::ComponentRegistry::Register<CombatFloatText>("CombatFloatText", [](CombatFloatText& c, FieldIO& io) {
    io("_warrColor", c._warrColor);
    io("_MissColor", c._MissColor);
    io("_addHPColor", c._addHPColor);
    io("_addShieldColor", c._addShieldColor);
    io("monster_text", c.monster_text);
    io("monsterText_obj", c.monsterText_obj);
    io("warrior_text", c.warrior_text);
    io("warriorText_obj", c.warriorText_obj);
    io("goldText_text", c.goldText_text);
    io("goldText_obj", c.goldText_obj);
    io("CritImg_Nbtn", c.CritImg_Nbtn);
    io("MissImg_Nbtn", c.MissImg_Nbtn);
  });
  engine::ComponentRegistry::Register<BattleSystem>("BattleSystem",
                                                    [](BattleSystem& b, FieldIO& io) { io("modelParent", b.modelParent); });
  engine::ComponentRegistry::Register<Ai_Enemy>("Ai_Enemy", [](Ai_Enemy& m, engine::FieldIO& io) {
    io("effPos", m.effPos);
    // The point a warrior's arrow aims at. It may stay unset, in which case ArrowParent aims at
    // the monster's own transform.
    io("hitPos", m.hitPos);
    io("Normalarray", m.Normalarray);
  });
  engine::ComponentRegistry::Register<EnemyAnimaEvent>("EnemyAnimaEvent", {});
  engine::ComponentRegistry::Register<EnemyAnimatGuideAction>("EnemyAnimatGuideAction", {});
  engine::ComponentRegistry::Register<EnemyBullet>("EnemyBullet", {});
  // An arrow gets its state at launch, when an OnInit writes the shooter, the target point and the
  // flags, so there is nothing to bind. Values that keep their class default, such as the
  // angleSpeed of 40, are therefore changed in the class and not in a template.
  engine::ComponentRegistry::Register<ArrowParent>("ArrowParent", {});
  // Two health displays share this component, one for the boss and one for mobs, each with a text,
  // an object and two fill images. Most mobs keys are the boss keys with _mobs at the end, but the
  // object breaks the pattern with _mobsHp_obj. The countdown members have no mobs counterpart.
  engine::ComponentRegistry::Register<EnemyDialog>("EnemyDialog", [](EnemyDialog& d, engine::FieldIO& io) {
    io("bossHp_text", d.bossHp_text);
    io("downTime_text", d.downTime_text);
    io("bossHp_obj", d.bossHp_obj);
    io("bossCD_obj", d.bossCD_obj);
    io("HpFill_img", d.HpFill_img);
    io("HpFillBg_img", d.HpFillBg_img);
    io("CdFill_img", d.CdFill_img);
    io("bossHp_text_mobs", d.bossHp_text_mobs);
    io("_mobsHp_obj", d._mobsHp_obj);
    io("HpFill_img_mobs", d.HpFill_img_mobs);
    io("HpFillBg_img_mobs", d.HpFillBg_img_mobs);
  });
  engine::ComponentRegistry::Register<WarriorUI_Atk>("WarriorUI_Atk",
                                                    [](WarriorUI_Atk& w, engine::FieldIO& io) {
                                                      io("text", w.text);
                                                      io("textVariation", w.textVariation);
                                                    });
  // This and the next three calls leave the binder argument out altogether, where others pass
  // empty braces; no field keys are listed for them either way.
  engine::ComponentRegistry::Register<MapCombat>("MapCombat");
  engine::ComponentRegistry::Register<Scene5v5Mgr>("Scene5v5Mgr");
  engine::ComponentRegistry::Register<SceneMonsterBase>("SceneMonsterBase");
  engine::ComponentRegistry::Register<MonsterWander_Check>("MonsterWander_Check");
  engine::ComponentRegistry::Register<BossBox>("BossBox", [](BossBox& b, FieldIO& io) { io("box_spine", b.box_spine); });
  engine::ComponentRegistry::Register<BossProgre_UI>("BossProgre_UI", [](BossProgre_UI& p, FieldIO& io) {
    io("atkBossButton", p.atkBossButton);
    io("showAward_btn", p.showAward_btn);
    io("lvBg", p.lvBg);
    io("MonsterProgess_text", p.MonsterProgess_text);
    io("MonsterLevel_text", p.MonsterLevel_text);
    io("Progress_text", p.Progress_text);
    io("MonsterProgess_fill", p.MonsterProgess_fill);
    io("CanAtkBossUI", p.CanAtkBossUI);
    // The three award slots are spelled out one by one, not looped, and the case changes within a
    // slot: Award1_obj goes with award1Num_Text. A fourth slot takes two new members and two new
    // lines.
    io("AwardBG_obj", p.AwardBG_obj);
    io("Award1_obj", p.Award1_obj);
    io("award1Num_Text", p.award1Num_Text);
    io("Award2_obj", p.Award2_obj);
    io("award2Num_Text", p.award2Num_Text);
    io("Award3_obj", p.Award3_obj);
    io("award3Num_Text", p.award3Num_Text);
  });
  RegisterScreen<BoxRewaedPanel>([](BoxRewaedPanel& p, FieldIO& io) {
    io("bg_btn", p.bg_btn);
    io("BG_obj", p.BG_obj);
    // Goods slots count from 1 and each pairs a background with a number text; both members of a
    // slot have to be added together when the box is to show more goods.
    io("goods1Bg_Nimg", p.goods1Bg_Nimg);
    io("goods1Num_Text", p.goods1Num_Text);
    io("goods2Bg_Nimg", p.goods2Bg_Nimg);
    io("goods2Num_Text", p.goods2Num_Text);
    io("goods3Bg_Nimg", p.goods3Bg_Nimg);
    io("goods3Num_Text", p.goods3Num_Text);
    io("GetGoods_Text", p.GetGoods_Text);
    io("double_btn", p.double_btn);
    io("doubleAds_Text", p.doubleAds_Text);
    io("receive_Text", p.receive_Text);
    io("receive_btn", p.receive_btn);
  });
  // The parts for winning and for losing are bound together on one screen, so its template has to
  // hold both panels and the choice between WinPanel_obj and FallPanel_obj is made after binding.
  // Each side has its own level text.
  RegisterScreen<BattlePanel_Scene_Over>([](BattlePanel_Scene_Over& p, FieldIO& io) {
    io("winAward", p.winAward);
    io("winText", p.winText);
    io("fallAward", p.fallAward);
    io("fallText", p.fallText);
    io("WinPanel_obj", p.WinPanel_obj);
    io("Award1Num_text", p.Award1Num_text);
    io("Award2Num_text", p.Award2Num_text);
    io("levelNum_Text", p.levelNum_Text);
    io("FallPanel_obj", p.FallPanel_obj);
    io("levelFallNum_Text", p.levelFallNum_Text);
  });
  // One screen carries a whole fight, and the keys roughly follow its course: ReadinessPanel_obj
  // before it, BeginBattle_obj at the start, InBattle_obj while it runs, then Victory_obj or
  // FaillBG_obj. All of these are bound in one go, whichever phase is shown first.
  RegisterScreen<BattlePanel_PVP_Battle>([](BattlePanel_PVP_Battle& p, FieldIO& io) {
    io("heroicBattle_RoleItem", p.heroicBattle_RoleItem);
    io("victoryAward_Item", p.victoryAward_Item);
    io("Skill_Item", p.Skill_Item);
    io("RoomBossTitle_obj", p.RoomBossTitle_obj);
    io("myIcon_img", p.myIcon_img);
    io("myCombatTower_Text", p.myCombatTower_Text);
    io("level_Text", p.level_Text);
    io("EnemyIcon_nimg", p.EnemyIcon_nimg);
    io("EnemyCombatTower_Text", p.EnemyCombatTower_Text);
    io("ReadinessPanel_obj", p.ReadinessPanel_obj);
    io("roleItemBg_Rect", p.roleItemBg_Rect);
    io("onclickChose_btn", p.onclickChose_btn);
    io("oneclickChose_Text", p.oneclickChose_Text);
    io("fight_btn", p.fight_btn);
    io("fight_Text", p.fight_Text);
    io("Close_btn", p.Close_btn);
    io("BeginBattle_obj", p.BeginBattle_obj);
    io("BeginBattle_Alpha", p.BeginBattle_Alpha);
    io("vs_spine", p.vs_spine);
    io("InBattle_obj", p.InBattle_obj);
    io("DoubleSpeed_btn", p.DoubleSpeed_btn);
    io("DoubleSpeedIcon_btn", p.DoubleSpeedIcon_btn);
    io("DoubleSpeedIcon_nimg", p.DoubleSpeedIcon_nimg);
    io("lockDoubleSpeed_btn", p.lockDoubleSpeed_btn);
    io("jumpBattle_btn", p.jumpBattle_btn);
    io("autoBattle_nbtn", p.autoBattle_nbtn);
    io("returnBattle_btn", p.returnBattle_btn);
    io("returnPanel_obj", p.returnPanel_obj);
    io("returnTittle_Text", p.returnTittle_Text);
    io("returnDesc_Text", p.returnDesc_Text);
    io("return1_btn", p.return1_btn);
    io("return1_Text", p.return1_Text);
    io("return2_btn", p.return2_btn);
    io("return2_Text", p.return2_Text);
    io("Victory_obj", p.Victory_obj);
    io("win_spine", p.win_spine);
    io("VictoryAward_obj", p.VictoryAward_obj);
    io("otherSkillAward_text", p.otherSkillAward_text);
    io("FaillBG_obj", p.FaillBG_obj);
    io("FaliiDes_obj", p.FaliiDes_obj);
    io("upRoleLv_Text", p.upRoleLv_Text);
    io("advRole_Text", p.advRole_Text);
    io("VictoryRewardX2_btn", p.VictoryRewardX2_btn);
    io("ads_obj", p.ads_obj);
    io("VictoryRewardX2_text", p.VictoryRewardX2_text);
    io("OverReturn_btn", p.OverReturn_btn);
    io("FaillReturn_Text", p.FaillReturn_Text);
    // The count is a literal here, unlike the topItems loop, so Chose_btn and ChoseNbtn2_obj both
    // need at least four elements. Index 0 gives the keys Chose1_btn and Chose1Nbtn2_obj, index 3
    // gives Chose4_btn and Chose4Nbtn2_obj. As the digit is put in at run time, a search of the
    // code for a full key finds nothing.
    for (size_t k = 0; k < 4; ++k) {
      const std::string n = std::to_string(k + 1);
      io("Chose" + n + "_btn", p.Chose_btn[k]);
      io("Chose" + n + "Nbtn2_obj", p.ChoseNbtn2_obj[k]);
    }
  });
  engine::ComponentRegistry::Register<HeroicBattle_RoleItem>("HeroicBattle_RoleItem", [](HeroicBattle_RoleItem& r, FieldIO& io) {
    io("click_btn", r.click_btn);
    io("bg_img", r.bg_img);
    io("icon_img", r.icon_img);
    io("job_img", r.job_img);
    io("job2_img", r.job2_img);
    io("lv_text", r.lv_text);
    io("bg_Sprite", r.bg_Sprite);
    io("choseUI_obj", r.choseUI_obj);
  });
  engine::ComponentRegistry::Register<VictoryAward_Item>("VictoryAward_Item", [](VictoryAward_Item& a, FieldIO& io) {
    io("icon_img", a.icon_img);
    io("num_text", a.num_text);
  });
  RegisterScreen<BattlePanel_PVP_Tips>([](BattlePanel_PVP_Tips& p, FieldIO& io) {
    io("Arena_Nimg", p.Arena_Nimg);
    io("Tower_obj", p.Tower_obj);
    io("Name_Text", p.Name_Text);
    io("Notice_Text", p.Notice_Text);
  });
  // Tech, arena, tower and hero each have an object of their own, while the title and name texts
  // are shared. A further kind of unlock needs its own member and key beside these four.
  RegisterScreen<BattlePanel_PVP_Unlock>([](BattlePanel_PVP_Unlock& p, FieldIO& io) {
    io("BG_obj", p.BG_obj);
    io("AllObjs_obj", p.AllObjs_obj);
    io("Title_Text", p.Title_Text);
    io("Tech_obj", p.Tech_obj);
    io("Arena_obj", p.Arena_obj);
    io("Tower_obj", p.Tower_obj);
    io("Hero_obj", p.Hero_obj);
    io("Name_Text", p.Name_Text);
  });
  RegisterScreen<BattlePanel_PVPRules>([](BattlePanel_PVPRules& p, FieldIO& io) {
    io("scrRectObj", p.scrRectObj);
    io("contentSizeFitter", p.contentSizeFitter);
    io("Close_btn", p.Close_btn);
    io("Title_Text", p.Title_Text);
    io("RuleDesc_Text", p.RuleDesc_Text);
    io("Rule1_Text", p.Rule1_Text);
    io("Rule2_Text", p.Rule2_Text);
    io("Rule3_Text", p.Rule3_Text);
  });
  // Passed without an address-of sign, which works for a member named through its class only
  // because Fields is static. As with the soldier cards, the key list lives in the class.
  RegisterScreen<HomePageEventPanel_SceneMonster>(HomePageEventPanel_SceneMonster::Fields);
  RegisterScreen<MonsterDefeatedPanel>([](MonsterDefeatedPanel& p, FieldIO& io) {
    io("closeBG_btn", p.closeBG_btn);
    io("dec_Text", p.dec_Text);
    io("Head_text", p.Head_text);
    io("confirm_btn", p.confirm_btn);
    io("confirm_Text", p.confirm_Text);
  });
}

}  // namespace Korvel::GameComponents
