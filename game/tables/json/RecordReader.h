#pragma once
// Maps a JSON object onto a record by column name: each key is matched to a
// column by exact name (letter case and invisible characters included); keys
// that name no column are skipped; columns the object leaves out keep their
// zero value.
#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/tables/json/CellReader.h"
#include "game/tables/json/FastSheet.h"

namespace Korvel::tables {

// One column of a record: its name and how to read a cell into it, by the
// careful reader (read) and by the quick one (take, FastSheet.h).
struct ColumnSpec {
  std::string_view name;
  void (*read)(void* record, const nlohmann::json& cell, const CellSite& site);
  bool (*take)(void* record, const FastCell& cell);
};

template <auto Member>
struct MemberOf;
template <class Owner, class T, T Owner::*Member>
struct MemberOf<Member> {
  using Record = Owner;
  using Type = T;
};

template <auto Member>
void ReadMember(void* record, const nlohmann::json& cell, const CellSite& site) {
  ReadCell(cell, static_cast<typename MemberOf<Member>::Record*>(record)->*Member, site);
}

template <auto Member>
bool TakeMember(void* record, const FastCell& cell) {
  return TakeCell(cell, static_cast<typename MemberOf<Member>::Record*>(record)->*Member);
}

// The columns of a record type in declaration order (kSpecs) and their
// member pointers (kMembers, a tuple); each sheet declaration specialises it.
template <class Record>
struct RecordColumns;

template <class Record>
concept SheetRecord = requires { RecordColumns<Record>::kSpecs; };

// The columns sorted by name, made once per record type: a JSON object's
// members come sorted the same way, so one merge walk matches them.
std::vector<ColumnSpec> SortColumns(std::span<const ColumnSpec> specs);

template <class Record>
const std::vector<ColumnSpec>& SortedColumnsOf() {
  static const std::vector<ColumnSpec> sorted = SortColumns(RecordColumns<Record>::kSpecs);
  return sorted;
}

// Reads the members of object into record. row is the row's position, or -1
// for a single-record sheet (it only goes into log lines).
void ReadRecord(const nlohmann::json& object, void* record, const std::vector<ColumnSpec>& sortedColumns,
                std::string_view sheet, int row);

}  // namespace Korvel::tables
