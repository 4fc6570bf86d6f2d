/*
 * Describes the ad-event sheet in one column list, from which KORVEL_SHEET_FAMILY builds the row
 * type and its getter.
 */
#pragma once
// "AdsBubble": the three right-hand home ad events, row = event type.
#include "game/tables/family/DeclareSheet.h"

// Each entry gives a member's type and name, and code reads the column by exactly this spelling.
// Name, Dec and RewardDec hold integers, not text. A line comment inside the list would swallow
// the entries after it, because the backslashes join the lines first.
#define KORVEL_COLUMNS_AdsBubble(COL, COL_NO_GETTER_LIST) \
  COL(int, ID)                                            \
  COL(std::string, bz)                                    \
  COL(IntArray, Name)                                     \
  COL(IntArray, Dec)                                      \
  COL(IntArray, RewardDec)                                \
  COL(float, Duration)                                    \
  COL(std::string, Icon)                                  \
  COL(float, AdsProb1)                                    \
  COL(float, AdsProb2)                                    \
  COL(FloatArray, RweardValue)                            \
  COL(float, ExtraGoldValue)                              \
  COL(BigInt, GuaranteedGold)                         \
  COL(float, AdsCooldown1)                                \
  COL(float, AdsCooldown2)                                \
  COL(float, FirstAdsCooldown)                            \
  COL(int, intervals)

namespace Korvel {
KORVEL_SHEET_FAMILY(AdsBubble, "AdsBubble", KORVEL_COLUMNS_AdsBubble, tables::kNoRuns)
}  // namespace Korvel
