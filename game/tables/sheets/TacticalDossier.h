/*
 * Declares the soldier catalogue from one column list, with a row for each soldier and so no runs.
 */
#pragma once
// "TacticalDossier": one row per soldier of the catalogue: looks, texts, unlock room and conditions, gem reward.
#include "game/tables/family/DeclareSheet.h"

// HeadIcon is an int while the full and half body icons are strings, so the three can't be handled
// by the same code. ReqRoomID and ReqRoomLv are arrays, which lets one soldier ask for several
// rooms; UnlockRoomID is a single room.
#define KORVEL_COLUMNS_TacticalDossier(COL, COL_NO_GETTER_LIST) \
  COL(int, ID)                                                  \
  COL(std::string, Note)                                        \
  COL(IntArray, HeroName)                                       \
  COL(IntArray, HeroDesc)                                       \
  COL(IntArray, UnlockCond)                                     \
  COL(int, Rarity)                                              \
  COL(int, Class)                                               \
  COL(std::string, SpineName)                                   \
  COL(int, HeadIcon)                                            \
  COL(std::string, FullBodyIcon)                                \
  COL(std::string, HalfBodyIcon)                                \
  COL(int, UnlockRoomID)                                        \
  COL(IntArray, ReqRoomID)                                      \
  COL(IntArray, ReqRoomLv)                                      \
  COL(int, UnlockRate)                                          \
  COL(int, RewardDia)

namespace Korvel {
// The first argument is an identifier and the second a string, so a rename has to touch both, and
// the column list's name too.
KORVEL_SHEET_FAMILY(TacticalDossier, "TacticalDossier", KORVEL_COLUMNS_TacticalDossier, tables::kNoRuns)
}  // namespace Korvel
