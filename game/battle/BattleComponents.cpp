// The battle's components as templates name them.
#include "engine/templates/ComponentRegistry.h"
#include "game/battle/Ai_Enemy.h"
#include "game/battle/ArrowParent.h"
#include "game/battle/BattleSystem.h"
#include "game/battle/EnemyAnimaEvent.h"
#include "game/battle/EnemyBullet.h"
#include "game/battle/EnemyDialog.h"
#include "game/battle/CombatFloatText.h"
#include "game/battle/MapCombat.h"
#include "game/battle/WarriorUI_Atk.h"
#include "game/battle/Scene5v5Mgr.h"
#include "game/core/templates/GameComponents.h"

namespace Korvel::GameComponents {

void RegisterBattle() {
  engine::ComponentRegistry::Register<CombatFloatText>("CombatFloatText", [](CombatFloatText& c, engine::FieldIO& io) {
    io("monster_text", c.monster_text);
    io("warrior_text", c.warrior_text);
  });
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
                                                    [](WarriorUI_Atk& w, engine::FieldIO& io) { io("text", w.text); });
  engine::ComponentRegistry::Register<BattleSystem>("BattleSystem");
  engine::ComponentRegistry::Register<MapCombat>("MapCombat");
  engine::ComponentRegistry::Register<Scene5v5Mgr>("Scene5v5Mgr");
}

}  // namespace Korvel::GameComponents
