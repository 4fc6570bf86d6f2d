#pragma once
// Saved states of three sizes, filled field by field (no tables needed):
// a fresh game, a mid-game and a late-game player with every room, many
// heroes, the 1000-robot ladder and 50 reviews; and the mid-game player with
// all eight rooms of chapter 1 open.
#include "game/save/records/PlayerData.h"

namespace korvel::test {

Korvel::PlayerData FreshGameSave();
Korvel::PlayerData MidGameSave();
Korvel::PlayerData LateGameSave();
Korvel::PlayerData ChapterOneOpenSave();

}  // namespace korvel::test
