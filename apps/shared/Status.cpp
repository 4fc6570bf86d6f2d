#include "Status.h"

#include <cstdio>

#include "engine/Engine.h"
#include "engine/ui/Utf8.h"
#include "game/save/PlayerDataMgr.h"
#include "game/shop/ctrl/TownCounts.h"

namespace korvel::app {

namespace {

// The town's numbers of the current chapter: gold, gems, building value, the
// scene level and its kills, the first-run tutorial's step, customers served
// and turned away, rooms owned.
std::string TownStatus() {
  Korvel::PlayerDataMgr* mgr = Korvel::PlayerDataMgr::Ins();
  if (!mgr->data) return "";
  const auto* rooms = mgr->GetAllShopRoomData(-1);
  const Korvel::TownCounts& counts = Korvel::TownCounts::Get();
  return " gold=" + Korvel::BigIntToString(mgr->GetGold()) + " gems=" + std::to_string(mgr->GetJewel()) +
         " building=" + std::to_string(mgr->GetBuildingVlue()) +
         " level=" + std::to_string(mgr->GetGameSceneLevel(-1)) +
         " kills=" + std::to_string(mgr->GetGameSceneLevelProgress(-1)) +
         " guide=" + std::to_string(mgr->data->CurGameGuide) +
         " served=" + std::to_string(counts.served) + " turned_away=" + std::to_string(counts.turnedAway) +
         " rooms=" + std::to_string(rooms && !rooms->IsNull() ? rooms->Count() : 0);
}

}  // namespace

std::string StatusFields() {
  const engine::Scene* scene = engine::SceneManager::GetActiveScene();
  char head[128];
  std::snprintf(head, sizeof head, "frames=%d game_time=%.2fs objects=%zu", engine::Time::frameCount(),
                engine::Time::timeAsDouble(), engine::Runtime::Get().objectCount());
  return head + TownStatus() + " scene=" + (scene ? scene->name() : "-");
}

void PrintLine(const std::string& line) {
  // Names and texts in it come from files and scripts: one line whatever they hold.
  const std::string printed = engine::Utf8::Escaped(line) + "\n";
  std::fwrite(printed.data(), 1, printed.size(), stdout);
  std::fflush(stdout);
}

}  // namespace korvel::app
