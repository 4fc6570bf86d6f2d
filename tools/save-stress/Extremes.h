#pragma once
// The extreme values of every saved field, numbered in the order the fields
// of a save are walked: case k of a save sets one field to one extreme.
#include <cstddef>
#include <string>
#include <vector>

#include "game/save/records/PlayerData.h"

namespace korvel::stress {

struct Case {
  std::string field;  // the field's path
  std::string value;  // the extreme it is set to
  // The child starts its clock from the save, as korvel-headless does (the
  // later of the real time and the save's newest stamp), not at the real time.
  bool ClockFromSave() const;
};

// The number of cases of a save.
size_t CountCases(Korvel::PlayerData& save);
// Every case of a save, in order, without applying any.
std::vector<Case> ListCases(Korvel::PlayerData& save);
// Applies case `index` to the save (walked afresh from the same save) and says what it set.
Case ApplyCase(Korvel::PlayerData& save, size_t index);

}  // namespace korvel::stress
