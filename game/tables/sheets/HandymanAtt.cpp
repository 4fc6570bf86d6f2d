#include "game/tables/sheets/HandymanAtt.h"

#include "game/tables/family/LoadedTable.h"

namespace Korvel {
KORVEL_SHEET_FAMILY_LOAD(HandymanAtt)
}  // namespace Korvel
