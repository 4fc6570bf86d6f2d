/*
 * Sets up a small fight that a test can step by hand: a few sheet rows, one point with two near
 * and two far positions, an animated monster, and warriors that hold positions. The constructor
 * writes the sheets, and Point() builds the scene once and makes it the director's current point.
 * MakeMonster and MakeWarrior both go through Point(), so they can be called in either order, and
 * each returns a unit that is already fighting. FloatTexts reads what the fight showed back from
 * the pool.
 */
#include "tests/battle/RoomFightFixture.h"

#include "engine/util/Files.h"
#include "game/battle/CombatFloatText.h"
#include "game/core/pool/PoolMgr.h"
#include "game/shop/ctrl/RoomMgrController.h"

namespace korvel::test {

using namespace Korvel;

RoomFightFixture::RoomFightFixture() {
  WriteSheet("AppConst", R"({"UnitWalkSpeed":2,"UnitRunSpeed":6,"shoppingWaitTimeout":5})");
  WriteSheet("SoldierAtkConst", R"([{"AttackID":1,"AttackCD":1,"BlockRate":20,"ArmorBonus":0.1}])");
  WriteSheet("Monster", R"([
    {"Id":1,"prefab":"Monster_1000","NormalAtkCD":1,"SkillNeedAtkNum":2,"Offset":[0.5,0.2],"Scale":[2,3]},
    {"Id":2,"prefab":"Monster_1105","NormalAtkCD":1,"SkillNeedAtkNum":0},
    {"Id":3,"prefab":"Monster_1305","NormalAtkCD":1,"SkillNeedAtkNum":0}])");
  // Both rows have id 2, the group of room index 1. The first is the mob's; the second, being
  // last, is the boss's and holds the goal of ten kills.
  WriteSheet("MonsterGroup", R"([
    {"id":2,"monsterId":1,"monsterPower":500,"monsterHit":100,"SkillAtkCob":2,"skillTargetNum":1,
     "AtFrontCoe":1,"AtFrontBack":0.5,"mobssize":1,"monsterDieGetGold":7,"atkBossTime":100},
    {"id":2,"monsterId":1,"monsterPower":900,"monsterHit":100,"SkillAtkCob":2,"skillTargetNum":1,
     "AtFrontCoe":1,"AtFrontBack":0.5,"mobssize":1.5,"monsterNum":10,"atkBossTime":100}])");
  Pooled("CombatFloatText", R"({"name":"CombatFloatText","components":[{"type":"CombatFloatText",
    "monster_text":"monster","warrior_text":"warrior","monsterText_obj":"monster","warriorText_obj":"warrior"}],
    "children":[{"name":"monster","components":[{"type":"Text"}]},{"name":"warrior","components":[{"type":"Text"}]}]})");
}

MapCombat* RoomFightFixture::Point() {
  // Built on the first call and reused afterwards, so monsters and warriors made separately meet
  // at the same point.
  if (point_) return point_;
  Save();
  auto* director = engine::GameObject::Create("BattleSystem")->AddComponent<BattleSystem>();
  auto* site = engine::GameObject::Create("Point1", director->transform());
  auto* room = engine::GameObject::Create("RoomPos", site->transform());
  auto* mobs = engine::GameObject::Create("Mobs", room->transform());
  auto* boss = engine::GameObject::Create("Boss", room->transform());
  mobs->transform()->setPosition({0, 0, 0});
  boss->transform()->setPosition({0, 0, 1});
  for (int i = 0; i < 2; ++i) {
    // The near positions are children of the mobs' spot at x = 2 and the far ones children of the
    // boss's spot at x = 6. The tree has to be complete before Init, which takes the rings from
    // it.
    engine::GameObject::Create("Near" + std::to_string(i), mobs->transform())->transform()->setPosition({2, 0, float(i)});
    engine::GameObject::Create("Far" + std::to_string(i), boss->transform())->transform()->setPosition({6, 0, float(i)});
  }
  point_ = site->AddComponent<MapCombat>();
  point_->Init(1);
  director->battleTab = point_;
  return point_;
}

std::shared_ptr<engine::AnimatorController> RoomFightFixture::States(std::initializer_list<const char*> states,
                                                                     float length) {
  auto controller = std::make_shared<engine::AnimatorController>("Fight");
  for (const char* state : states) {
    controller->clips.push_back({state, length, false, {}});
    controller->states.push_back({state, state, 1});
  }
  // The first name becomes the default state, so the list must not be empty.
  controller->defaultState = *states.begin();
  return controller;
}

std::shared_ptr<engine::AnimatorController> RoomFightFixture::Shipped(const std::string& relative) {
  const auto bytes = engine::Files::Read(std::filesystem::path(KORVEL_SOURCE_DIR) / "content/animations" / relative);
  // A file that cannot be read gives null without failing the test, while one that cannot be
  // decoded fails it with the decoder's message and gives null too. Callers have to check the
  // result.
  if (!bytes) return nullptr;
  std::string error;
  auto controller = engine::AnimatorController::Decode(relative, *bytes, &error);
  EXPECT_TRUE(controller) << error;
  return controller;
}

Ai_Enemy* RoomFightFixture::MakeMonster(int32_t monsterId, int32_t groupRow, MonsterType type) {
  MapCombat* point = Point();
  auto* root = engine::GameObject::Create("AI_Basic_Monster");
  engine::GameObject::Create("uipos", root->transform())->transform()->setLocalPosition({0, 3, 0});
  engine::GameObject::Create("shadow", root->transform());
  auto* eff = engine::GameObject::Create("effPos", root->transform());
  auto* hit = engine::GameObject::Create("hitPos", root->transform());
  hit->transform()->setLocalPosition({0, 1, 0});
  monster_ = root->AddComponent<Ai_Enemy>();
  // The anchors are handed over before Init and BeginBattle, since no prefab fills them in here.
  monster_->effPos = eff->transform();
  monster_->hitPos = hit->transform();
  auto* model = engine::GameObject::Create(Monster_DataGetter::GetDataByID(monsterId).prefab, root->transform());
  model->AddComponent<engine::Animator>()->setRuntimeAnimatorController(
      States({"Idle", "Act1", "Act2", "Act3", "Die"}, 1));
  point->monsterPosPath.monster = monster_;
  // at() throws for a row the point does not have; with the sheet above, 0 and 1 are valid. The
  // point's current index is set to the same row so that both agree.
  const MonsterGroup_PropertyBase& row = point->MonsterRoomProper.at(static_cast<size_t>(groupRow));
  point->curMonsterIndex = groupRow;
  monster_->Init(type, model->transform(), monsterId, row);
  monster_->BeginBattle(row);
  return monster_;
}

Ai_WarriorBase* RoomFightFixture::MakeWarrior(bool melee, int32_t hp, int32_t hit) {
  MapCombat* point = Point();
  AiMove_Warrior* ai = MakeCustomer(melee);
  Ai_WarriorBase* w = ai->ai_Battle.get();
  // Sets both values, so the warrior starts at full health.
  w->battleInfo.curHp = w->battleInfo.maxHp = hp;
  w->battleInfo.hit = hit;
  // Gives the warrior its combatPos, which the next line reads. Each ring has two positions, so a
  // third warrior of one kind is refused here.
  EXPECT_TRUE(point->CheckCombat(ai));
  ai->transform()->setPosition(ai->combatPos->position());
  w->BeginCombat();
  return w;
}

std::vector<std::string> RoomFightFixture::FloatTexts() const {
  std::vector<std::string> texts;
  for (const auto& t : PoolMgr::Ins()->poolItemDic["CombatFloatText"].spwanedList) {
    auto* number = t ? t->GetComponent<CombatFloatText>() : nullptr;
    if (!number) continue;
    // The template holds a text for each side; the one whose object is active is the one on show.
    const engine::Text* shown = number->warrior_text->gameObject()->activeSelf() ? number->warrior_text.get()
                                                                                : number->monster_text.get();
    texts.push_back(shown->text);
  }
  return texts;
}

}  // namespace korvel::test
