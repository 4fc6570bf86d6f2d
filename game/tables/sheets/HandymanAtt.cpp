#include "game/tables/sheets/HandymanAtt.h"

#include "engine/util/Log.h"
#include "game/tables/family/LoadedTable.h"

namespace Korvel {

// A log takes DropATKtoWood of chop damage; at 0 or less a chop would never
// stop counting logs, so such a row is taken as 1.
template <>
struct tables::LoadedRowsCheck<HandymanAtt_Data> {
  static void Mend(std::vector<HandymanAtt_PropertyBase>& rows) {
    for (HandymanAtt_PropertyBase& row : rows) {
      if (row.DropATKtoWood > 0) continue;
      engine::Log::Errorf("表格：HandymanAtt 中ID： {} 的 DropATKtoWood 为 {}，不能小于 1，按 1 处理", row.id,
                          row.DropATKtoWood);
      row.DropATKtoWood = 1;
    }
  }
};

KORVEL_SHEET_FAMILY_LOAD(HandymanAtt)
}  // namespace Korvel
