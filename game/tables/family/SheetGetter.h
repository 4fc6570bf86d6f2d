#pragma once
// The entry point of a family (X_DataGetter derives from SheetGetter<X_Data>):
// class-wide lookups that load the table on first use and forward to it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "game/tables/loader/SheetLoader.h"

namespace Korvel::tables {

// The loaded table of one X_Data, kept with the running world.
template <class Data>
struct LoadedTableSlot {
  std::unique_ptr<Data> table;
};

// The table of Data, loaded on the first call: the empty table is stored
// before its sheet is read, so a load is never run twice, not even after a
// failed read.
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

template <class Data>
class SheetGetter {
 public:
  using LoadedData = Data;
  using DataBase = typename Data::DataBase;
  using Row = typename Data::Property;

  static DataBase& GetData() { return LoadedTable<Data>(); }
  static Row& GetDataByID(int id)
    requires Data::kHasIdKey
  {
    return LoadedTable<Data>().GetDataByID(id);
  }
  static Row& GetDataBySameID(int id, int lev)
    requires Data::kHasRuns
  {
    return LoadedTable<Data>().GetDataBySameID(id, lev);
  }
  static Row& GetDataByIndex(int index) { return LoadedTable<Data>().GetDataByIndex(index); }
  static int GetArrayLenth() { return LoadedTable<Data>().ArrayLenth; }
  static std::vector<Row>& GetArray() { return LoadedTable<Data>().DataArray(); }
};

}  // namespace Korvel::tables
