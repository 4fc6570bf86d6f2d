#pragma once
// One chapter of the save: its rooms, crews, scene level, customer flow and
// the building-value milestones, each within its table's range.
#include <cstdint>

#include "game/save/check/Mends.h"
#include "game/save/records/PlayerData.h"

namespace Korvel::SaveCheck {

void CheckChapter(int32_t id, ChapterData& chapter, Mends& m);

}  // namespace Korvel::SaveCheck
