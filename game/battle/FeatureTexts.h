#pragma once
// The locked features' names and locked notices, shared by the notice and the
// unlock banner.
#include <string>

#include "game/core/global/GlobalFunction.h"

namespace Korvel::FeatureTexts {

// The feature's name; empty for a value outside the four features.
std::string Name(EActiveType kind);
// What unlocks the feature, with the rooms and counts of the constants row.
std::string LockedNotice(EActiveType kind);

}  // namespace Korvel::FeatureTexts
