#pragma once
// The field types of the saved records: what the original classes hold as
// references (records, arrays, lists, maps, strings) may be null, and lists
// and maps keep the runtime's layout because it is part of the save format.
#include <cstdint>
#include <optional>
#include <string>

#include "game/core/numbers/BigInt.h"
#include "game/save/graph/Shapes.h"
#include "game/save/net/Box.h"
#include "game/save/net/NetArray.h"
#include "game/save/net/NetDateTime.h"
#include "game/save/net/NetDictionary.h"
#include "game/save/net/NetList.h"
#include "game/save/net/Shared.h"

namespace Korvel {

using SaveString = std::optional<std::string>;

}  // namespace Korvel
