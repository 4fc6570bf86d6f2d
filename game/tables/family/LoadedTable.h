#pragma once
// The first-use load of a family's table; included by the family's .cpp only:
//   KORVEL_SHEET_FAMILY_LOAD(Quest)
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "game/tables/family/SheetGetter.h"
#include "game/tables/loader/SheetLoader.h"

namespace Korvel::tables {

// The loaded table of one X_Data, kept with the running world.
template <class Data>
struct LoadedTableSlot {
  std::unique_ptr<Data> table;
};

// The empty table is stored before its sheet is read, so a load is never run
// twice, not even after a failed read.
template <class Data>
Data& LoadedTable() {
  auto& slot = engine::Runtime::Get().Extension<LoadedTableSlot<Data>>();
  if (!slot.table) {
    slot.table = std::make_unique<Data>();
    using Row = typename Data::Property;
    slot.table->AdoptRows(SheetLoader::Get().GetExcleData<std::vector<Row>>(std::string(Data::kSheetName)));
  }
  return *slot.table;
}

}  // namespace Korvel::tables

// Instantiates the load of X_Data; use inside namespace Korvel.
#define KORVEL_SHEET_FAMILY_LOAD(X) template X##_Data& tables::LoadedTable<X##_Data>();
