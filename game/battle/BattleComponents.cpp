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
#include "game/battle/MonsterDefeatedPanel.h"
#include "game/battle/WarriorUI_Atk.h"
#include "game/battle/Scene5v5Mgr.h"
#include "game/core/templates/GameComponents.h"
#include "game/core/ui/ScreenRegistry.h"

namespace Korvel::GameComponents {

using engine::FieldIO;

namespace {
void RegisterHeroBattle() {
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
    io("lv_text", w.lv_text);
    io("canUp_obj", w.canUp_obj);
  });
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
  engine::ComponentRegistry::Register<HeroicAnimtionEvent>("HeroicAnimtionEvent", {});
  engine::ComponentRegistry::Register<HeroicBattleSkill_Item>("HeroicBattleSkill_Item", {});
  engine::ComponentRegistry::Register<AiBattle_ShopManager>("AiBattle_ShopManager", {});
  engine::ComponentRegistry::Register<AiBattle_Soldier>("AiBattle_Soldier", {});
  engine::ComponentRegistry::Register<AiBattle_Enemy>("AiBattle_Enemy", {});
}
}  // namespace

void RegisterBattle() {
  RegisterHeroBattle();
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
    io("hitPos", m.hitPos);
    io("Normalarray", m.Normalarray);
  });
  engine::ComponentRegistry::Register<EnemyAnimaEvent>("EnemyAnimaEvent", {});
  engine::ComponentRegistry::Register<EnemyAnimatGuideAction>("EnemyAnimatGuideAction", {});
  engine::ComponentRegistry::Register<EnemyBullet>("EnemyBullet", {});
  engine::ComponentRegistry::Register<ArrowParent>("ArrowParent", {});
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
  engine::ComponentRegistry::Register<MapCombat>("MapCombat");
  engine::ComponentRegistry::Register<Scene5v5Mgr>("Scene5v5Mgr");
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
  RegisterScreen<BattlePanel_Scene_Over>([](BattlePanel_Scene_Over& p, FieldIO& io) {
    io("WinPanel_obj", p.WinPanel_obj);
    io("Award1Num_text", p.Award1Num_text);
    io("Award2Num_text", p.Award2Num_text);
    io("levelNum_Text", p.levelNum_Text);
    io("FallPanel_obj", p.FallPanel_obj);
    io("levelFallNum_Text", p.levelFallNum_Text);
  });
  RegisterScreen<MonsterDefeatedPanel>([](MonsterDefeatedPanel& p, FieldIO& io) {
    io("closeBG_btn", p.closeBG_btn);
    io("dec_Text", p.dec_Text);
    io("Head_text", p.Head_text);
    io("confirm_btn", p.confirm_btn);
    io("confirm_Text", p.confirm_Text);
  });
}

}  // namespace Korvel::GameComponents
