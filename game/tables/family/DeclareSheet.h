#pragma once
// Declaring a sheet once makes its whole family. A sheet header lists its
// columns in one X-macro, in the sheet's column order:
//
//   #define KORVEL_COLUMNS_Quest(COL, COL_NO_GETTER_LIST)  (backslash)
//     COL(int, TaskPhaseId)                                (backslash)
//     COL(IntArray, objID)
//   KORVEL_SHEET_FAMILY(Quest, "Quest", KORVEL_COLUMNS_Quest, tables::kWithRuns)
//
// COL_NO_GETTER_LIST marks a column whose list operation the static getter
// lacks (the loaded table still has it). The macro makes Quest_PropertyBase
// (one field per column), Quest_DataBase (lookups and one
// Get<Col>ProptyList per column), Quest_Data and Quest_DataGetter.
// GetDataByID exists when the first column is an int whose name contains "id"
// in any letter case; GetDataBySameID when the family is declared kWithRuns.
#include <string_view>
#include <tuple>

#include "game/tables/family/ColumnTypes.h"
#include "game/tables/family/SheetGetter.h"
#include "game/tables/family/SheetTable.h"
#include "game/tables/json/RecordReader.h"

namespace Korvel::tables {
inline constexpr bool kWithRuns = true;
inline constexpr bool kNoRuns = false;
}  // namespace Korvel::tables

#define KORVEL_COLUMN_FIELD(Type, Name) Type Name{};
#define KORVEL_COLUMN_SPEC(Type, Name)                                                                  \
  ::Korvel::tables::ColumnSpec{#Name, &::Korvel::tables::ReadMember<&Record::Name>,                      \
                               &::Korvel::tables::TakeMember<&Record::Name>},
#define KORVEL_COLUMN_MEMBER(Type, Name) &Record::Name,
#define KORVEL_COLUMN_TABLE_LIST(Type, Name) \
  auto Get##Name##ProptyList() { return this->template ColumnList<&Property::Name>(); }
#define KORVEL_COLUMN_GETTER_LIST(Type, Name) \
  auto Get##Name##ProptyList() { return GetData().Get##Name##ProptyList(); }
#define KORVEL_COLUMN_NONE(Type, Name)

// A record with one public field per column, and its column table for the
// JSON reader. Use inside namespace Korvel.
#define KORVEL_SHEET_RECORD(RecordName, COLUMNS)                                                      \
  struct RecordName {                                                                                 \
    COLUMNS(KORVEL_COLUMN_FIELD, KORVEL_COLUMN_FIELD)                                                 \
  };                                                                                                  \
  template <>                                                                                         \
  struct tables::RecordColumns<RecordName> {                                                          \
    using Record = RecordName;                                                                        \
    static constexpr ::Korvel::tables::ColumnSpec kSpecs[] = {COLUMNS(KORVEL_COLUMN_SPEC, KORVEL_COLUMN_SPEC)}; \
    static constexpr auto kMembers = std::tuple{COLUMNS(KORVEL_COLUMN_MEMBER, KORVEL_COLUMN_MEMBER)};    \
  };

// X_PropertyBase and X_DataBase; TableName goes into the miss texts.
#define KORVEL_SHEET_TABLE(X, TableName, COLUMNS, RUNS)                          \
  KORVEL_SHEET_RECORD(X##_PropertyBase, COLUMNS)                                 \
  class X##_DataBase : public ::Korvel::tables::SheetTable<X##_PropertyBase, RUNS> { \
   public:                                                                       \
    X##_DataBase() : SheetTable(TableName) {}                                    \
    COLUMNS(KORVEL_COLUMN_TABLE_LIST, KORVEL_COLUMN_TABLE_LIST)                  \
  };

// The four classes of a family whose getter loads the one sheet SheetName.
#define KORVEL_SHEET_FAMILY(X, SheetName, COLUMNS, RUNS)                         \
  KORVEL_SHEET_TABLE(X, SheetName, COLUMNS, RUNS)                                \
  class X##_Data : public X##_DataBase {                                         \
   public:                                                                       \
    using DataBase = X##_DataBase;                                               \
    static constexpr std::string_view kSheetName = SheetName;                    \
  };                                                                             \
  class X##_DataGetter : public ::Korvel::tables::SheetGetter<X##_Data> {        \
   public:                                                                       \
    X##_DataGetter() {}                                                          \
    COLUMNS(KORVEL_COLUMN_GETTER_LIST, KORVEL_COLUMN_NONE)                       \
  };
