/*
 * Makes random numbers and default names, drawing from the global random generator and taking the
 * words from the language table, which must be loaded first.
 */
#include "engine/util/Random.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/tables/sheets/RandomRobotName.h"

namespace Korvel {

// The upper bound is exclusive, so results run from 10000 to 99999999, five to eight digits.
int GlobalFunction::GetRandomNum() { return engine::Random::Global().IntHalfOpen(10000, 100000000); }

std::string GlobalFunction::GetRandomName() {
  auto& random = engine::Random::Global();
  const int n = RandomRobotName_DataGetter::GetArrayLenth();
  const int first = random.IntHalfOpen(0, n);
  // A second, independent draw lets the first part of one row join the second part of another, so
  // n rows give up to n * n pairs.
  const int second = random.IntHalfOpen(0, n);
  return LanguageMgr::GetTranstion(RandomRobotName_DataGetter::GetDataByIndex(first).Name1) +
         LanguageMgr::GetTranstion(RandomRobotName_DataGetter::GetDataByIndex(second).Name2);
}

// Joins entry 33 of section 1 with a number from 81000000 to 89999998. If that entry is missing,
// GetTranstion returns an empty string and the name is digits only.
std::string GlobalFunction::GetPlayerName() {
  return LanguageMgr::GetTranstion(1, 33) + std::to_string(engine::Random::Global().IntHalfOpen(81000000, 89999999));
}

}  // namespace Korvel
