#pragma once
// The hero battle screen, its record (with the kind of the current battle,
// which the whole battle scene reads) and its award entry.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/battle/BattleEnums.h"
#include "game/battle/SceneMonster.h"
#include "game/save/records/ArenaRobotData.h"
#include "game/tables/sheets/Arena_HeroBattle.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/numbers/BigInt.h"
#include "game/core/ui/UIBase.h"

namespace Korvel {

struct BattlePanel_PVP_BattleData : UIDataBase {
  // The kind of the hero battle being shown, set when the data is made.
  static BattleType& battleType();

  std::vector<int32_t> pvpEnemyIDList;  // arena enemy hero ids; 0 or less = empty place
  int32_t enemyFightPower = 0;          // the opponent's power
  int32_t pvpIndex = 0;                 // never set
  std::string enemyName;
  ArenaRobotData robotData;  // the chosen ladder entry
  std::vector<Arena_HeroBattle_PropertyBase> pvpEnemyIDList_ArenaProper;  // one row per enemy id
  SceneMonster sceneMonster;
  SceneMonsterGroup_PropertyBase monsterGroup_proper;

  explicit BattlePanel_PVP_BattleData(BattleType type, std::string name = {});
  BattlePanel_PVP_BattleData(BattleType type, std::string name, ArenaRobotData robot);
  explicit BattlePanel_PVP_BattleData(const SceneMonster& monster);

  // Sets the kind in force and, for an arena battle, the enemy team's rows.
  void Init(BattleType type, std::string name);
  // The power rows of the arena enemy heroes, from pvpEnemyIDList and
  // enemyFightPower: the share of each hero is divided in turn by every
  // hero's rarity coefficient.
  void BuildArenaEnemyRows();
};

class HeroicBattle_RoleItem;
class HeroicBattleSkill_Item;
class ComButton;
class ComSprite;

// An award of the scene-monster victory overlay.
class VictoryAward_Item : public engine::Component {
 public:
  VictoryAward_Item() { DisableFrameCalls(); }
  std::string TypeName() const override { return "VictoryAward_Item"; }
  engine::Ref<engine::Image> icon_img;
  engine::Ref<engine::Text> num_text;
  void OnInit_prob(int32_t id, const BigInt& num);
};

// The screen of every hero battle: the readiness phase with the lineup, the
// VS splash, the running fight's controls and the scene-monster result.
class BattlePanel_PVP_Battle : public UIBase {
 public:
  std::string TypeName() const override { return "BattlePanel_PVP_Battle"; }

  // Lists seeded with their templates; entries are copies under the template's parent.
  std::vector<engine::Ref<HeroicBattle_RoleItem>> heroicBattle_RoleList;
  engine::Ref<HeroicBattle_RoleItem> heroicBattle_RoleItem;
  std::vector<engine::Ref<VictoryAward_Item>> victoryAward_ItemList;
  engine::Ref<VictoryAward_Item> victoryAward_Item;
  std::vector<engine::Ref<HeroicBattleSkill_Item>> Skill_ItemList;
  engine::Ref<HeroicBattleSkill_Item> Skill_Item;

  float alpha = -1;  // the VS splash countdown; -1 when idle
  bool isWin = false;
  bool victoryUnclaimed = false;  // a scene monster's won result shows and nothing of it is paid yet
  std::vector<int32_t> autoChoseHeroicID;
  std::shared_ptr<BattlePanel_PVP_BattleData> mPanelData;

  engine::Ref<engine::GameObject> RoomBossTitle_obj;
  engine::Ref<engine::Image> myIcon_img;
  engine::Ref<engine::Text> myCombatTower_Text;
  engine::Ref<engine::Text> level_Text;
  engine::Ref<ComSprite> EnemyIcon_nimg;
  engine::Ref<engine::Text> EnemyCombatTower_Text;

  engine::Ref<engine::GameObject> ReadinessPanel_obj;
  engine::Ref<engine::RectTransform> roleItemBg_Rect;
  std::array<engine::Ref<engine::Button>, 4> Chose_btn;          // Chose1_btn .. Chose4_btn
  std::array<engine::Ref<engine::GameObject>, 4> ChoseNbtn2_obj;  // their highlights
  engine::Ref<engine::Button> onclickChose_btn;
  engine::Ref<engine::Text> oneclickChose_Text;
  engine::Ref<engine::Button> fight_btn;
  engine::Ref<engine::Text> fight_Text;
  engine::Ref<engine::Button> Close_btn;

  engine::Ref<engine::GameObject> BeginBattle_obj;
  engine::Ref<engine::CanvasGroup> BeginBattle_Alpha;
  engine::Ref<engine::SkeletonGraphic> vs_spine;

  engine::Ref<engine::GameObject> InBattle_obj;
  engine::Ref<engine::Button> DoubleSpeed_btn;
  engine::Ref<engine::Button> DoubleSpeedIcon_btn;
  engine::Ref<ComSprite> DoubleSpeedIcon_nimg;
  engine::Ref<engine::Button> lockDoubleSpeed_btn;
  engine::Ref<engine::Button> jumpBattle_btn;
  engine::Ref<ComButton> autoBattle_nbtn;
  engine::Ref<engine::Button> returnBattle_btn;

  engine::Ref<engine::GameObject> returnPanel_obj;
  engine::Ref<engine::Text> returnTittle_Text, returnDesc_Text;
  engine::Ref<engine::Button> return1_btn;
  engine::Ref<engine::Text> return1_Text;
  engine::Ref<engine::Button> return2_btn;
  engine::Ref<engine::Text> return2_Text;

  engine::Ref<engine::GameObject> Victory_obj;
  engine::Ref<engine::SkeletonGraphic> win_spine;
  engine::Ref<engine::GameObject> VictoryAward_obj;
  engine::Ref<engine::Text> otherSkillAward_text;
  engine::Ref<engine::GameObject> FaillBG_obj;
  engine::Ref<engine::GameObject> FaliiDes_obj;
  engine::Ref<engine::Text> upRoleLv_Text, advRole_Text;
  engine::Ref<engine::Button> VictoryRewardX2_btn;
  engine::Ref<engine::GameObject> ads_obj;
  engine::Ref<engine::Text> VictoryRewardX2_text;
  engine::Ref<engine::Button> OverReturn_btn;
  engine::Ref<engine::Text> FaillReturn_Text;

  void ShowReadinessPanel();
  void RostRoleItem(int _index);
  void OneClickChoseHeroic();
  void StartBattle();
  void CheckCurHeroicConbatVlue();
  void CheckEnemyHeroicConbatVlue();
  void CheckEnemyMonsterVlue();
  void Refresh();
  void BattleVictory_5v5();
  void BattleFaill_5v5();
  void JumpBattle();
  void ReturnBattle();
  engine::Button* GetBtn_Guide(int index);
  void Update() override;

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;
  void OnHide() override;

 private:
  BattleType Kind() const { return BattlePanel_PVP_BattleData::battleType(); }
  void Fight();
  void ChangeSpeed();
  void ToggleAutoBattle();
  void PauseBattle();
  void ContinueBattle();
  void CloseBattle();
  void Claim(int32_t multiple);
  // Pays the monster's awards times multiple; above 1 the buff is lengthened too.
  void GrantVictory(int32_t multiple);
  void ApplySpeed(int32_t step);
  int32_t StrongestFree(int filter) const;
};

}  // namespace Korvel
