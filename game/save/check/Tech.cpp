#include "game/save/check/Tech.h"

#include <algorithm>
#include <string>

#include "game/tables/sheets/TechUI.h"

namespace Korvel::SaveCheck {

// A level picks the skill's row of its level; past the last row the lookup
// falls back to the table's first row, whose effect type is another skill's.
// A skill the table does not know has no rows: it stays unlearnt.
void CheckTech(PlayerData& data, Mends& m) {
  // Without the table (not shipped, as in a test) nothing bounds the levels.
  if (!data.techSkillSave || data.techSkillSave->skillList.IsNull() || TechUI_DataGetter::GetArrayLenth() == 0) return;
  NetDictionary<int32_t, int32_t>& levels = data.techSkillSave->skillList;
  const auto& rows = TechUI_DataGetter::GetArray();
  for (int32_t id : levels.Keys()) {
    auto row = std::find_if(rows.begin(), rows.end(), [id](const TechUI_PropertyBase& r) { return r.ID == id; });
    const int most = row == rows.end() ? 0 : std::max(row->MaxLevel, 0);
    m.Clamp("techSkillSave.skillList[" + std::to_string(id) + "]", *levels.Find(id), 0, most);
  }
}

}  // namespace Korvel::SaveCheck
