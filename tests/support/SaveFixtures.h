#pragma once
// Saved states of three sizes, filled field by field (no tables needed, but
// every id is one the shipped sheets hold): a fresh game, a mid-game player
// with six heroes and a late-game one with every room, all eight heroes at
// high stars, the 1000-robot ladder and 50 reviews; and the mid-game player
// with all eight rooms of chapter 1 open.
#include "game/save/records/PlayerData.h"

namespace korvel::test {

Korvel::PlayerData FreshGameSave();
Korvel::PlayerData MidGameSave();
Korvel::PlayerData LateGameSave();
Korvel::PlayerData ChapterOneOpenSave();

}  // namespace korvel::test
