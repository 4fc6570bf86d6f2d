#pragma once
// The loaded rows of one sheet and the lookups on them (the X_DataBase of a
// family derives from SheetTable<X_PropertyBase, ...>).
//
// A table is never without a row array: a sheet that is missing, unreadable
// or empty gives an empty one, and a lookup that misses on it logs the miss
// and answers a row whose fields are all at zero. On a table with rows a miss
// answers row 0, which is a shared row like every other.
#include <cctype>
#include <memory>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "game/tables/family/ColumnTypes.h"
#include "game/tables/family/KeyIndex.h"
#include "game/tables/family/LookupMiss.h"
#include "game/tables/json/RecordReader.h"

namespace Korvel::tables {

constexpr bool NameContainsId(std::string_view name) {
  for (size_t i = 0; i + 1 < name.size(); ++i) {
    const char a = name[i], b = name[i + 1];
    if ((a == 'i' || a == 'I') && (b == 'd' || b == 'D')) return true;
  }
  return false;
}

// The first column of a row type, which the lookups by id and by run match on.
template <SheetRecord Row>
struct KeyColumn {
  static constexpr auto kMember = std::get<0>(RecordColumns<Row>::kMembers);
  using Type = typename MemberOf<kMember>::Type;
  // A family looks rows up by id only when its first column is an int whose
  // name contains "id" in any letter case.
  static constexpr bool kIsId =
      std::is_same_v<Type, int32_t> && NameContainsId(RecordColumns<Row>::kSpecs[0].name);
};

template <SheetRecord Row, bool HasRuns>
class SheetTable {
 public:
  using Property = Row;
  static constexpr bool kHasIdKey = KeyColumn<Row>::kIsId;
  static constexpr bool kHasRuns = HasRuns;
  static_assert(!HasRuns || kHasIdKey, "a run lookup needs an id key column");

  SheetTable(const SheetTable&) = delete;
  SheetTable& operator=(const SheetTable&) = delete;

  // The rows in sheet order: the table's own array, shared by every caller.
  std::vector<Row>& DataArray() { return *rows_; }
  // The number of rows, set once when the table is loaded.
  int ArrayLenth = 0;

  // The first row whose key column equals _id; a miss logs and answers row 0.
  Row& GetDataByID(int _id)
    requires kHasIdKey
  {
    if (const KeyIndex::Entry* e = index_.Find(_id); e && KeyOf(Row_(e->first)) == _id) return Row_(e->first);
    for (int i = 0; i < ArrayLenth; ++i) {
      if (KeyOf(Row_(i)) == _id) return Row_(i);
    }
    LogMissingId(tableName_, _id);
    return Fallback();
  }

  // The row at position _lev (from 0) of the first run of rows whose key
  // column equals _id; rows of that key after a gap are never reached.
  Row& GetDataBySameID(int _id, int _lev)
    requires kHasRuns
  {
    if (const KeyIndex::Entry* e = index_.Find(_id); e && _lev >= 0 && _lev < e->runLength) {
      const int at = e->first + _lev;
      if (KeyOf(Row_(e->first)) == _id && KeyOf(Row_(at)) == _id) return Row_(at);
    }
    int counter = 0;
    bool inRun = false;
    for (int i = 0; i < ArrayLenth; ++i) {
      if (KeyOf(Row_(i)) == _id) {
        inRun = true;
        if (counter == _lev) return Row_(i);
        ++counter;
      } else if (inRun) {
        break;
      }
    }
    LogMissingRunRow(tableName_, _id, _lev);
    return Fallback();
  }

  Row& GetDataByIndex(int _index) {
    if (_index >= 0 && _index < ArrayLenth) return Row_(_index);
    LogIndexOutOfRange(tableName_, _index);
    return Fallback();
  }

  // Takes the rows the loader gave (nothing: an empty table). Called once, by
  // the family's getter.
  void AdoptRows(std::shared_ptr<std::vector<Row>> rows) {
    rows_ = rows ? std::move(rows) : std::make_shared<std::vector<Row>>();
    ArrayLenth = static_cast<int>(rows_->size());
    if constexpr (kHasIdKey) {
      std::vector<int32_t> keys;
      keys.reserve(rows_->size());
      for (const Row& r : *rows_) keys.push_back(KeyOf(r));
      index_.Build(keys);
    }
  }

  std::string_view tableName() const { return tableName_; }

 protected:
  explicit SheetTable(std::string_view tableName) : tableName_(tableName) {}
  ~SheetTable() = default;

  // A new list of one column over all rows, in row order.
  template <auto Member>
  auto ColumnList() {
    using T = typename MemberOf<Member>::Type;
    std::vector<ColumnListItem<T>> list;
    list.reserve(ArrayLenth);
    for (Row& r : *rows_) list.emplace_back(r.*Member);
    return list;
  }

 private:
  static auto KeyOf(const Row& r) { return r.*(KeyColumn<Row>::kMember); }
  Row& Row_(int i) { return (*rows_)[i]; }
  Row& Fallback() { return rows_->empty() ? zeroRow_ : rows_->front(); }

  std::string_view tableName_;
  std::shared_ptr<std::vector<Row>> rows_ = std::make_shared<std::vector<Row>>();
  Row zeroRow_{};
  KeyIndex index_;
};

}  // namespace Korvel::tables
