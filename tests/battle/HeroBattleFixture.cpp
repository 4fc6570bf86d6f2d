/*
 * Builds the scene that the hero battle tests start from and reads the outcome back. Scene starts
 * a new game, loads the battle UI and keeps the manager in mgr_; Lineup, Opponents, Mine and
 * Theirs all go through that pointer, so Scene has to run first. Lineup and Opponents then fill
 * the two sides, Plain flattens a unit's numbers, and ArenaResult reads the panel that ends an
 * arena fight.
 */
#include "tests/battle/HeroBattleFixture.h"

#include "game/battle/BattlePanel_PVP_Battle.h"
#include "game/battle/BattlePanel_PVP_Success.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"

namespace korvel::test {

using namespace Korvel;

HeroicBattleMgr* HeroBattleFixture::Scene(const std::vector<int>& owned, BattleType kind) {
  PlayerDataMgr& game = NewGame(1);
  for (int id : owned) game.AddHeroicRoleSave(id, 1);
  if (kind == BattleType::B_PVP) ArenaOpponent();
  EXPECT_TRUE(FunctionMerge::LoadGameobj("HeroicCombatUI"));
  mgr_ = HeroicBattleMgr::Ins();
  BattlePanel_PVP_BattleData data(kind);
  mgr_->OnInit(kind);
  return mgr_;
}

void HeroBattleFixture::ArenaOpponent() {
  ArenaRankData& arena = *PlayerDataMgr::Ins()->data->arenaRankData;
  arena.ArenaRankActive = true;
  arena.arenaMatchRobotIdList = NetList<Shared<ArenaRobotData>>::New();
  arena.arenaRobotDataList = NetList<Shared<ArenaRobotData>>::New();
  arena.arenaRobotDataList.Add(Shared<ArenaRobotData>::Make(1001, 1, 1000, 0, "me", 1, true));
  arena.arenaRobotDataList.Add(Shared<ArenaRobotData>::Make(1, 2, 1000, 0, "robot", 1, false));
  // Index 1 is the robot, because the player's own row was added first.
  GlobalFunction::SetMatchRobotData(arena.arenaRobotDataList[1]);
}

void HeroBattleFixture::Lineup(const std::vector<int>& heroes) {
  // The position in the list is the slot: {2, 5} puts hero 2 on slot 0 and hero 5 on slot 1. A
  // refused hero is not reported here.
  for (size_t i = 0; i < heroes.size(); ++i) mgr_->GoIntoBattlePos(heroes[i], false, static_cast<int>(i));
}

void HeroBattleFixture::Opponents(const std::vector<int>& heroes, int arenaRow) {
  // One copy of the row per hero keeps both lists the same length.
  std::vector<Arena_HeroBattle_PropertyBase> rows(heroes.size(), Arena_HeroBattle_DataGetter::GetDataByIndex(arenaRow));
  mgr_->SetEmenyBattle(heroes, rows);
}

void HeroBattleFixture::Plain(AiBattle_Base* u, int32_t hit, int32_t hp) {
  u->battleInfo.hit = hit;
  // Current and full health are set together, so Lost starts from 0.
  u->battleInfo.curHp = u->battleInfo.maxHp = hp;
  u->battleInfo.Evasion = u->battleInfo.parry = u->battleInfo.criticalRate = 0;
  u->battleInfo.hit_bonus = 0;
  u->battleInfo.defensive = u->battleInfo.defensive_bounus = u->battleInfo.defDrop = 0;
}

AiBattle_ShopManager* HeroBattleFixture::Mine(int slot) const {
  // The slot must lie within All_heroic; an empty slot gives null.
  const auto& unit = mgr_->All_heroic[static_cast<size_t>(slot)];
  return unit ? unit->Ai_heroic.get() : nullptr;
}

AiBattle_ShopManager* HeroBattleFixture::Theirs(int index) const {
  return index < static_cast<int>(mgr_->All_Emeny.size()) ? mgr_->All_Emeny[static_cast<size_t>(index)]->Ai_heroic.get()
                                                           : nullptr;
}

std::optional<bool> HeroBattleFixture::ArenaResult() {
  const auto* screen = FunctionMerge::GetShowingUI<BattlePanel_PVP_Success>();
  // No value means no result yet, which keeps a lost fight (false) distinct from an unfinished
  // one.
  if (!screen || !screen->mPanelData) return std::nullopt;
  return screen->mPanelData->success;
}

bool HeroBattleFixture::FightUntilResult(float seconds) {
  return RunUntil([] { return ArenaResult().has_value(); }, seconds);
}

}  // namespace korvel::test
