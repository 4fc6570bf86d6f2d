#pragma once
// A wandering scene monster of the town as it runs. Here: what the hero
// battle against it reads, its saved record and its group row; its spawn
// point, model and event row come with the scene monsters' own work.
#include "game/save/records/SceneMonsterSave.h"
#include "game/tables/sheets/SceneMonsterGroup.h"

namespace Korvel {

struct SceneMonster {
  SceneMonster_Data* sceneMonster_Data = nullptr;  // the entry of the chapter's save
  SceneMonsterGroup_PropertyBase sceneMonsterGroup_Proper;
};

}  // namespace Korvel
