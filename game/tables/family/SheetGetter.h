#pragma once
// The entry point of a family (X_DataGetter derives from SheetGetter<X_Data>):
// class-wide lookups that load the table on first use and forward to it.
#include <vector>


namespace Korvel::tables {

// The table of Data, loaded on its first call (family/LoadedTable.h). Each
// family's own .cpp instantiates it, so the parsing code is compiled once.
template <class Data>
Data& LoadedTable();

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
