/*
 * Sets up, starts, times, resets and clears the hero battle. OnInit comes first, since the battle
 * type it stores decides which saved lineup is used; GoIntoBattlePos then fills the player's
 * slots, and SetEmenyBattle or SetEmenyBattle_monster5V5 fills All_Emeny. BeginBattle raises the
 * shared BeginSceneBattle flag and CountFightTime runs only while it is up. Afterwards
 * ResetBattleUnil puts the same units back at their start, or BattleOver returns them to the pool.
 * All_heroic is indexed by slot, while All_Emeny is a plain list of the opponents that were made.
 */
#include "game/battle/HeroicBattleMgr.h"

#include "engine/core/Runtime.h"
#include "engine/templates/Template.h"
#include "engine/time/Time.h"
#include "engine/util/Log.h"
#include "game/battle/AiBattleUI_HP.h"
#include "game/battle/AiBattle_Enemy.h"
#include "game/battle/AiBattle_ShopManager.h"
#include "game/battle/AiBattle_Soldier.h"
#include "game/battle/ArrowParent.h"
#include "game/battle/BodyPartsCol.h"
#include "game/battle/EnemyBullet.h"
#include "game/battle/HeroicPosUI.h"
#include "game/battle/SceneMonster.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/save/PlayerDataMgr.h"
#include "game/tables/sheets/AppConst.h"

namespace Korvel {

namespace {
// Without a save, or without its battle part, the step is 1, the normal speed.
int SavedSpeedStep() {
  PlayerData* save = PlayerDataMgr::Ins()->data.get();
  return save && save->battleComData ? save->battleComData->speedx2 : 1;
}

// The hero's row, or none when no row names it.
const StoreManager_PropertyBase* ManagerRow(int32_t id) {
  // Searches by hand so that an unknown id comes back as null, which callers test before they
  // build a hero. The pointer leads into the sheet's own array.
  for (const auto& row : StoreManager_DataGetter::GetArray())
    if (row.HeroID == id) return &row;
  return nullptr;
}

// An entry that names a hero the battle can make: owned and with a row.
bool Fields(int32_t id) { return id >= 1 && PlayerDataMgr::Ins()->GetHeroicRoleSave(id) && ManagerRow(id); }

// A pooled object may still carry the mover of its last use, and two of them would drive one body.
// The removal has to be immediate, or the loop would keep finding the same component.
engine::GameObject* UnitObject() {
  engine::GameObject* obj = FunctionMerge::Spawn("AIRole_Basic");
  if (!obj) return nullptr;
  // A town agent, or a unit of an earlier fight.
  while (auto* old = obj->GetComponent<AiMove_Base>()) engine::DestroyImmediate(old);
  return obj;
}

engine::Transform* ModelUnder(const std::string& name, engine::Transform* unit) {
  engine::GameObject* model = FunctionMerge::Spawn(name, unit);
  if (!model) return nullptr;
  // A pooled model keeps the offset and size of its last use, so both are reset under the new
  // unit.
  model->transform()->setLocalPosition(engine::Vector3::zero());
  model->transform()->setLocalScale(engine::Vector3::one());
  return model->transform();
}

void ToPool(engine::Transform* t) {
  if (t) FunctionMerge::Despawn(t);
}

// Bar, model and unit are pooled objects of their own and go back one by one, the model before the
// unit it hangs under. The bar's reference is cleared so that the unit, when used again, does not
// hold a bar that may by then belong to another.
void RemoveUnit(AiBattle_Base* unit) {
  if (!unit) return;
  if (AiBattleUI_HP* bar = unit->battleHpUI.get()) ToPool(bar->transform());
  unit->battleHpUI = nullptr;
  ToPool(unit->m_modelTrans.get());
  ToPool(unit->transform());
}
}  // namespace

float HeroicBattleMgr::SteppedDeltaTime(float dt) {
  const int step = SavedSpeedStep();
  // At step 2 a frame of 0.02 s counts as 0.01 s; steps below 2 leave it unchanged.
  return step >= 2 ? dt / static_cast<float>(step) : dt;
}

NetArray<int32_t>* HeroicBattleMgr::myHeroicId() {
  PlayerData* save = PlayerDataMgr::Ins()->data.get();
  if (!save || !save->battleComData) return nullptr;
  // Points into the save itself, so a write to the lineup changes the player's data. The arena and
  // the other fights keep separate lineups.
  return curBattleType == BattleType::B_PVP ? &save->battleComData->myHeroicId_pvp : &save->battleComData->myHeroicId_room;
}

engine::Transform* HeroicBattleMgr::Spot(const std::vector<engine::Ref<engine::Transform>>& list, size_t slot,
                                         int child) const {
  // A child of -1 asks for the slot's own transform. In the position lists child 0 is the hero's
  // place and children 1 and up are the soldiers'. A slot or child out of range gives null, which
  // Place accepts.
  engine::Transform* t = slot < list.size() ? list[slot].get() : nullptr;
  if (!t || child < 0) return t;
  return child < t->childCount() ? t->GetChild(child) : nullptr;
}

void HeroicBattleMgr::Place(engine::Transform* unit, engine::Transform* spot) {
  // Without a spot the unit stays where it is.
  if (!unit || !spot) return;
  unit->setPosition(spot->position());
  unit->setRotation(spot->rotation());
}

void HeroicBattleMgr::OnInit(BattleType kind) {
  curBattleType = kind;
  // The first widget serves as slot 0 and as the pattern for the others.
  if (heroicPosUIList.empty() && heroicPosUI) heroicPosUIList.push_back(heroicPosUI);
  if (HeroicPosUI* first = heroicPosUI.get()) {
    heroicPosUIList.resize(kSlots);
    // Only empty slots get a clone, so a second OnInit reuses the widgets of the first.
    for (size_t slot = 1; slot < kSlots; ++slot)
      if (!heroicPosUIList[slot])
        if (engine::GameObject* clone = engine::Instantiate(first->gameObject(), first->transform()->parent()))
          heroicPosUIList[slot] = clone->GetComponent<HeroicPosUI>();
  }
  for (size_t slot = 0; slot < heroicPosUIList.size(); ++slot)
    if (HeroicPosUI* widget = heroicPosUIList[slot].get()) {
      widget->OnInit();
      if (engine::Transform* at = Spot(HeroicPos_main, slot, -1)) widget->transform()->setPosition(at->position());
    }
  // An unset camera is looked for on the second child of this object's parent.
  if (!_camera)
    if (engine::Transform* parent = transform()->parent(); parent && parent->childCount() > 1)
      _camera = parent->GetChild(1)->GetComponent<engine::Camera>();
  if (battleModel.size() > 1 && battleModel[1]) battleModel[1]->SetActive(kind == BattleType::B_PVP);
  if (battleModel.size() > 2 && battleModel[2]) battleModel[2]->SetActive(kind != BattleType::B_PVP);
  if (engine::Camera* cam = _camera.get()) cam->gameObject()->SetActive(false);
}

// Makes the hero with its model but without combat numbers; the caller still has to place it and
// call SetBattleInfo. The side is passed on inverted, as Init asks whether the hero is the
// player's.
AiBattle_ShopManager* HeroicBattleMgr::CreateHeroicRole(const StoreManager_PropertyBase& row, bool enemy) {
  engine::GameObject* obj = UnitObject();
  if (!obj) return nullptr;
  auto* hero = obj->AddComponent<AiBattle_ShopManager>();
  hero->Init(ModelUnder(row.PrefabName, obj->transform()), row.HeroID, !enemy);
  return hero;
}

AiBattle_Soldier* HeroicBattleMgr::CreateSoldier(const StoreManager_PropertyBase& row, AiBattle_ShopManager* hero, bool mine) {
  engine::GameObject* obj = UnitObject();
  if (!obj) return nullptr;
  auto* soldier = obj->AddComponent<AiBattle_Soldier>();
  // Class 1 fights with the "Soldier" model, every other class with "Sagittary".
  soldier->Init(ModelUnder(row.Class == 1 ? "Soldier" : "Sagittary", obj->transform()), hero,
                static_cast<SoldierType>(row.Class), mine);
  if (row.Class == 1) {
    // Weapon level 0, or no first room yet: no sword (index -1 is none; no piece of that name exists).
    const ShopRoomSave* room = PlayerDataMgr::Ins()->GetShopRoom_ID(1);
    // Weapon levels count from 1 and sword pieces from 0, so level 3 shows piece 2.
    if (room && room->weap_lv >= 1) soldier->SetBodyItem(bodyItem::sword, room->weap_lv - 1);
  } else {
    soldier->SetBodyItem(bodyItem::shield, 0);
    soldier->SetBodyItem(bodyItem::sword, 0);
  }
  return soldier;
}

// Makes one soldier and ties it to the hero's BattleUnit in both directions. The combat numbers
// are left to the caller, because the player's soldiers take them from a level row and the
// opponents' from their hero.
AiBattle_Soldier* HeroicBattleMgr::AddSoldier(const std::shared_ptr<BattleUnit>& unit, const StoreManager_PropertyBase& row,
                                              bool mine, engine::Transform* parent, engine::Transform* spot) {
  AiBattle_Soldier* soldier = CreateSoldier(row, unit->Ai_heroic.get(), mine);
  if (!soldier) return nullptr;
  soldier->transform()->SetParent(parent, true);
  Place(soldier->transform(), spot);
  // Set after SetParent, which keeps the world size and would otherwise rewrite the local scale.
  soldier->transform()->setLocalScale(engine::Vector3::one() * 0.8f);
  unit->AllAi_soldier.push_back(soldier);
  soldier->curBattleUnit = unit;
  return soldier;
}

AiBattle_Enemy* HeroicBattleMgr::CreateMonster(const Monster_PropertyBase& row, MonsterType type) {
  engine::GameObject* obj = UnitObject();
  if (!obj) return nullptr;
  auto* monster = obj->AddComponent<AiBattle_Enemy>();
  monster->Init(ModelUnder(row.prefab, obj->transform()), type);
  return monster;
}

// Spot is an index into both the parent list and the position list. The monster joins All_Emeny
// and knows its BattleUnit before its numbers are set.
void HeroicBattleMgr::AddMonster(const SceneMonster& sceneMonster, int32_t monsterId, MonsterType type, size_t spot) {
  const Monster_PropertyBase row = Monster_DataGetter::GetDataByID(monsterId);
  AiBattle_Enemy* monster = CreateMonster(row, type);
  if (!monster) return;
  monster->transform()->SetParent(Spot(MonsterPosModel_parent, spot, -1), true);
  Place(monster->transform(), Spot(HeroicPos_monster, spot, -1));
  auto unit = BattleUnit::OfMonster(monster);
  All_Emeny.push_back(unit);
  monster->curBattleUnit = unit;
  monster->SetBattleInfo(sceneMonster, row);
}

// monsterID is the boss and MonsterID the mobs; the two fields differ only in case. A MonsterNum
// of 4 makes five monsters on spots 0 to 4. Entries are appended, so All_Emeny has to be empty
// beforehand: ResetBattleUnil later uses the list index as the spot.
void HeroicBattleMgr::SetEmenyBattle_monster5V5(const SceneMonster& sceneMonster) {
  curBattleType = BattleType::B_Monster5v5;
  const SceneMonsterGroup_PropertyBase& group = sceneMonster.sceneMonsterGroup_Proper;
  AddMonster(sceneMonster, group.monsterID, MonsterType::M_Boss, 0);
  for (int32_t j = 1; j <= group.MonsterNum; ++j)
    AddMonster(sceneMonster, group.MonsterID, MonsterType::M_Mobs, static_cast<size_t>(j));
}

// Works as a switch: a hero already standing is taken out, any other is put in. True means only
// that the hero now stands in a slot; taking one out returns false, as does every failure.
bool HeroicBattleMgr::GoIntoBattlePos(int32_t roleId, bool playEff, int32_t posIndex) {
  NetArray<int32_t>* lineup = myHeroicId();
  if (!lineup) return false;
  const size_t slots = std::min<size_t>(kSlots, lineup->size());
  for (size_t i = 0; i < slots; ++i) {
    if ((*lineup)[i] != roleId) continue;
    (*lineup)[i] = -1;
    // A saved lineup can name the hero before any unit has been made for it. No unit matches then,
    // so the search runs on and the hero is created below.
    for (auto& unit : All_heroic) {
      if (!unit || !unit->Ai_heroic || unit->Ai_heroic->m_RoleID != roleId) continue;
      DestroyRole(*unit);
      unit.reset();
      if (HeroicPosUI* widget = i < heroicPosUIList.size() ? heroicPosUIList[i].get() : nullptr) widget->OnInit();
      // Adding a hero moves the slot's parent to its widget, so the emptied slot is put back on
      // its own place.
      Place(Spot(MyHeroicModel_parent, i, -1), Spot(HeroicPos_main, i, -1));
      return false;
    }
  }
  // An entry naming a hero not owned or without a row holds no hero: the lineup came from an older save or other sheets.
  if (!Fields(roleId)) {
    engine::Log::Error("阵容中的英雄不存在：" + std::to_string(roleId));
    return false;
  }
  // A negative posIndex asks for the first free slot, where an entry naming no usable hero counts
  // as free. With {3, -1, 7} and heroes 3 and 7 owned, that is slot 1. Any other index is taken as
  // given, so the caller has to choose a free one.
  int32_t slot = posIndex;
  if (slot < 0)
    for (size_t i = 0; i < slots && slot < 0; ++i)
      if (!Fields((*lineup)[i])) slot = static_cast<int32_t>(i);
  if (slot < 0 || static_cast<size_t>(slot) >= slots) return false;
  const size_t s = static_cast<size_t>(slot);

  // Fields has confirmed both the row and the save record, so neither lookup can give null here.
  const StoreManager_PropertyBase& row = *ManagerRow(roleId);
  const StoreManagerLevel_PropertyBase level =
      StoreManagerLevel_DataGetter::GetDataBySameID(roleId, PlayerDataMgr::Ins()->GetHeroicRoleSave(roleId)->starLv);
  AiBattle_ShopManager* hero = CreateHeroicRole(row, false);
  // Nothing has been entered for the hero up to this point, so a failed spawn leaves the slot
  // empty in the lineup and in All_heroic.
  if (!hero) return false;
  engine::Transform* parent = Spot(MyHeroicModel_parent, s, -1);
  HeroicPosUI* widget = s < heroicPosUIList.size() ? heroicPosUIList[s].get() : nullptr;
  hero->transform()->SetParent(parent, true);
  // Done before the hero and soldiers are placed, because moving the parent carries its children
  // along.
  if (parent && widget) parent->setPosition(widget->transform()->position());
  Place(hero->transform(), Spot(HeroicPos_main, s, 0));
  hero->SetChooseUI(widget);
  auto unit = BattleUnit::OfHero(hero);
  All_heroic[s] = unit;
  hero->SetBattleInfo(level, 1);
  hero->curBattleUnit = unit;
  (*lineup)[s] = roleId;
  // Starts at 1 because child 0 of the slot is the hero's place; a SoldierLimit of 3 uses children
  // 1, 2 and 3.
  for (int k = 1; k <= level.SoldierLimit; ++k)
    if (AiBattle_Soldier* soldier = AddSoldier(unit, row, true, parent, Spot(HeroicPos_main, s, k))) soldier->SetBattleInfo(level);
  if (playEff)
    if (engine::GameObject* eff = FunctionMerge::Spawn("Hero_combat", hero->transform()->position())) {
      eff->transform()->setRotation(engine::Quaternion::identity());
      eff->transform()->setLocalScale(engine::Vector3::one() * 0.5f);
    }
  return true;
}

void HeroicBattleMgr::SetEmenyBattle(const std::vector<int32_t>& enemyID, const std::vector<Arena_HeroBattle_PropertyBase>& rows) {
  // Only the entries go; the units behind them are returned to the pool by BattleOver, which
  // therefore belongs before a new line-up of opponents.
  All_Emeny.clear();
  curBattleType = BattleType::B_PVP;
  for (size_t i = 0; i < enemyID.size(); ++i) {
    const int32_t id = enemyID[i];
    // Ids of 0 or less are empty places, and an id without a matching arena row is passed over
    // too. The index i still counts them, so the other heroes keep their own spots.
    if (id <= 0 || i >= rows.size()) continue;
    const StoreManager_PropertyBase* row = ManagerRow(id);
    if (!row) {
      engine::Log::Error("阵容中的英雄不存在：" + std::to_string(id));
      continue;
    }
    AiBattle_ShopManager* hero = CreateHeroicRole(*row, true);
    if (!hero) continue;
    engine::Transform* parent = Spot(EmenyHeroicModel_parent, i, -1);
    hero->transform()->SetParent(parent, true);
    Place(hero->transform(), Spot(HeroicPos_emeny, i, 0));
    auto unit = BattleUnit::OfHero(hero);
    All_Emeny.push_back(unit);
    hero->curBattleUnit = unit;
    // The hero gets its numbers first: the row this returns gives the soldier count, and each
    // soldier is then set up from the hero.
    const int32_t soldiers = hero->SetBattleInfo(id, rows[i]).SoldierLimit;
    for (int k = 1; k <= soldiers; ++k)
      if (AiBattle_Soldier* soldier = AddSoldier(unit, *row, false, parent, Spot(HeroicPos_emeny, i, k))) soldier->SetBattleInfo(hero);
  }
}

void HeroicBattleMgr::BeginBattle() {
  Role_Harm.clear();
  Role_Def.clear();
  fightTime = 0;
  for (const auto& widget : heroicPosUIList)
    if (HeroicPosUI* w = widget.get()) w->BeginBattle();
  // Raised before any unit is started, so units that read the flag in their own BeginBattle find
  // the fight running.
  BeginSceneBattle() = true;
  // Only heroes and monsters are started here; soldiers get no call from this method.
  for (const auto& slot : All_heroic)
    if (slot && slot->Ai_heroic) slot->Ai_heroic->BeginBattle();
  for (const auto& entry : All_Emeny) {
    if (!entry) continue;
    if (AiBattle_ShopManager* hero = entry->Ai_heroic.get()) hero->BeginBattle();
    else if (AiBattle_Base* monster = entry->Ai_monster.get()) monster->BeginBattle();
  }
}

template <class F>
void HeroicBattleMgr::ForEachUnit(const BattleUnit& unit, F&& f) {
  // Visits the hero, then the soldiers, then the monster, and skips whichever no longer exists. A
  // BattleUnit may hold a hero with soldiers or a lone monster, so callers need not tell them
  // apart.
  if (AiBattle_ShopManager* hero = unit.Ai_heroic.get()) f(static_cast<AiBattle_Base*>(hero));
  for (const auto& s : unit.AllAi_soldier)
    if (AiBattle_Soldier* soldier = s.get()) f(static_cast<AiBattle_Base*>(soldier));
  if (AiBattle_Base* monster = unit.Ai_monster.get()) f(monster);
}

// Tells the living units of the opposite side that this one has died, so that they can react if it
// was their target. The dead unit's own side hears nothing.
void HeroicBattleMgr::AiDeath(AiBattle_Base* unit, bool isMyRole) {
  auto tell = [unit](AiBattle_Base* other) {
    if (Living(other)) other->TargetDeath(unit);
  };
  if (isMyRole) {
    for (const auto& entry : All_Emeny)
      if (entry) ForEachUnit(*entry, tell);
  } else {
    for (const auto& slot : All_heroic)
      if (slot) ForEachUnit(*slot, tell);
  }
}

void HeroicBattleMgr::DestroyRole(BattleUnit& unit) {
  // Weapon and shield pieces are pooled on their own and have to leave the body before the model
  // goes back, or they would go into the pool attached to it. The references are cleared so that
  // the body does not keep pieces that may be handed to another.
  for (const auto& s : unit.AllAi_soldier)
    if (AiBattle_Soldier* soldier = s.get())
      if (BodyPartsCol* body = soldier->bodyPartsCol.get())
        for (auto& piece : body->bodyItem_pool) {
          ToPool(piece.get());
          piece = nullptr;
        }
  ForEachUnit(unit, [](AiBattle_Base* u) { RemoveUnit(u); });
}

void HeroicBattleMgr::DestroyArrows() {
  // The lists are moved out first because EnemyBullet::Destory erases from all_Bullet, which would
  // upset a loop running over it. A moved-from vector has no promised content, hence the clear.
  const auto flying = std::move(all_Arrow);
  all_Arrow.clear();
  for (const auto& a : flying)
    if (ArrowParent* arrow = a.get()) arrow->Destory();
  const auto shots = std::move(all_Bullet);
  all_Bullet.clear();
  for (const auto& b : shots)
    if (EnemyBullet* shot = b.get()) shot->Destory();
}

void HeroicBattleMgr::BattleOver() {
  // The flag drops first, so the units are taken apart with the fight already marked as over.
  BeginSceneBattle() = false;
  fightTime = 0;
  DestroyMyHeroier();
  for (const auto& entry : All_Emeny)
    if (entry) DestroyRole(*entry);
  DestroyArrows();
  All_Emeny.clear();
  // Puts game time back to normal whatever speed the fight ran at.
  engine::Time::setTimeScale(1);
}

float HeroicBattleMgr::FightLimit() { return static_cast<float>(Const_DataGetter::Data().ChallengeBattleDuration); }

void HeroicBattleMgr::CountFightTime() {
  if (!BeginSceneBattle()) return;
  fightTime += engine::Time::deltaTime();
  const float limit = FightLimit();
  // A limit of 0 or less means no limit. With a limit of 60 the fight ends in the first frame that
  // brings fightTime to 60 or more.
  if (limit <= 0 || fightTime < limit) return;
  // Time is up with both sides standing: the opponents hold the field, as a
  // challenge whose time runs out is lost. Their first unit ends the fight the
  // way a side with no opponent left does, and the result follows 3 s later.
  for (const auto& entry : All_Emeny) {
    AiBattle_Base* unit = entry ? (entry->Ai_heroic ? entry->Ai_heroic.get() : entry->Ai_monster.get()) : nullptr;
    if (!unit) continue;
    // This is the unit's own BattleOver, not the manager's, so the field is not cleared here.
    unit->BattleOver();
    return;
  }
  // Reached only when no opponent is left to end the fight; lowering the flag also stops this
  // count.
  BeginSceneBattle() = false;
}

void HeroicBattleMgr::DestroyMyHeroier() {
  for (auto& slot : All_heroic) {
    if (slot) DestroyRole(*slot);
    // Empties the slot but leaves the saved lineup alone, so the same heroes can be put in again
    // for the next fight.
    slot.reset();
  }
}

// Brings a hero back to its state before the fight, on the same object and model. It is switched
// on first, as a fallen unit may be inactive, and the bar comes last because it shows the restored
// maximum health.
void HeroicBattleMgr::ResetHero(AiBattle_ShopManager* hero, engine::Transform* spot, HeroicPosUI* widget) {
  hero->gameObject()->SetActive(true);
  hero->Init(hero->m_modelTrans.get(), hero->m_RoleID, hero->isMyHeroic);
  if (widget) hero->SetChooseUI(widget);
  Place(hero->transform(), spot);
  hero->DespawnEff();
  // The set-up numbers, not the fight's: the next start applies the passives once more.
  hero->RestoreSetUpNumbers();
  hero->Skill1Downtime = -1;
  if (AiBattleUI_HP* bar = hero->battleHpUI.get())
    bar->DieHp(static_cast<float>(hero->battleInfo.maxHp), hero->battleInfo.maxHp);
}

void HeroicBattleMgr::ResetMonster(AiBattle_Enemy* monster, engine::Transform* spot) {
  // Set up again as well: a monster killed in the given-up fight stands and fights in the next one.
  monster->gameObject()->SetActive(true);
  monster->Init(monster->m_modelTrans.get(), monster->monsterTy);
  Place(monster->transform(), spot);
  monster->DespawnEff();
  // Has to come before the bar is refilled below, which reads maxHp.
  monster->RestoreSetUpNumbers();
  monster->atkAnimatNum = 0;
  if (AiBattleUI_HP* bar = monster->battleHpUI.get())
    bar->DieHp(static_cast<float>(monster->battleInfo.maxHp), monster->battleInfo.maxHp);
}

// Gives up the running fight but keeps both sides, so that BeginBattle can start it afresh. Units
// are set up again in place and not made anew.
void HeroicBattleMgr::ResetBattleUnil() {
  BeginSceneBattle() = false;
  fightTime = 0;
  auto resetSoldiers = [this](BattleUnit& unit, const std::vector<engine::Ref<engine::Transform>>& spots, size_t slot) {
    AiBattle_ShopManager* hero = unit.Ai_heroic.get();
    for (size_t k = 0; k < unit.AllAi_soldier.size(); ++k) {
      AiBattle_Soldier* soldier = unit.AllAi_soldier[k].get();
      if (!soldier || !hero) continue;
      soldier->gameObject()->SetActive(true);
      soldier->Init(soldier->m_modelTrans.get(), hero, static_cast<SoldierType>(hero->heroic_Proper.Class), soldier->isMyHeroic);
      // Soldier k stands on child k + 1, after the hero's child 0. A missing soldier is skipped
      // but still counted, so the others return to their own places.
      Place(soldier->transform(), Spot(spots, slot, static_cast<int>(k) + 1));
      soldier->DespawnEff();
      soldier->RestoreSetUpNumbers();
      if (AiBattleUI_HP* bar = soldier->battleHpUI.get())
        bar->DieHp(static_cast<float>(soldier->battleInfo.maxHp), soldier->battleInfo.maxHp);
    }
  };
  for (size_t slot = 0; slot < All_heroic.size(); ++slot) {
    BattleUnit* unit = All_heroic[slot].get();
    AiBattle_ShopManager* hero = unit ? unit->Ai_heroic.get() : nullptr;
    if (!hero) {
      if (HeroicPosUI* widget = slot < heroicPosUIList.size() ? heroicPosUIList[slot].get() : nullptr) widget->OnInit();
      continue;
    }
    HeroicPosUI* widget = hero->heroicPosUI.get();
    // The slot comes from the widget's place among its siblings, not from the index in All_heroic:
    // a hero in entry 0 whose widget is third goes to the spots of slot 2. This holds only while
    // the widgets are the first children of their parent.
    const size_t s = widget ? static_cast<size_t>(widget->transform()->GetSiblingIndex()) : slot;
    ResetHero(hero, Spot(HeroicPos_main, s, 0), widget);
    resetSoldiers(*unit, HeroicPos_main, s);
  }
  for (size_t i = 0; i < All_Emeny.size(); ++i) {
    BattleUnit* unit = All_Emeny[i].get();
    if (!unit) continue;
    if (AiBattle_ShopManager* hero = unit->Ai_heroic.get()) {
      // Opponents have no position widget, so their list index serves as the slot.
      ResetHero(hero, Spot(HeroicPos_emeny, i, 0), nullptr);
      resetSoldiers(*unit, HeroicPos_emeny, i);
    } else if (auto* monster = dynamic_cast<AiBattle_Enemy*>(unit->Ai_monster.get())) {
      ResetMonster(monster, Spot(HeroicPos_monster, i, -1));
    }
  }
  // Shots still in the air are removed, or they could land on the units just restored.
  DestroyArrows();
  Role_Harm.clear();
  Role_Def.clear();
}

}  // namespace Korvel
