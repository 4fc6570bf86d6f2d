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

// Rows a family refuses when its sheet loads: a family whose readers cannot
// live with some values specialises this in its own .cpp, before the load
// macro, and mends them there.
template <class Data>
struct LoadedRowsCheck {
  static void Mend(std::vector<typename Data::Property>&) {}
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
    LoadedRowsCheck<Data>::Mend(slot.table->DataArray());
  }
  return *slot.table;
}

}  // namespace Korvel::tables

// Instantiates the load of X_Data; use inside namespace Korvel.
#define KORVEL_SHEET_FAMILY_LOAD(X) template X##_Data& tables::LoadedTable<X##_Data>();
