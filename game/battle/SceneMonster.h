#pragma once
// A wandering scene monster of the town as it runs: its record, spawn point,
// model and table rows come with the scene monsters' own work.

namespace Korvel {

struct SceneMonster {};

}  // namespace Korvel
