#pragma once
// "Map_1" and "Map_2": one sheet per chapter, a list of ids and names, behind
// one getter that picks the sheet by chapter id. No code of the game calls it.
#include "game/tables/family/DeclareSheet.h"

#define KORVEL_COLUMNS_Map(COL, COL_NO_GETTER_LIST) \
  COL(int, ID)                                      \
  COL(std::string, Name)

namespace Korvel {

// One row type and one table type for both sheets; the miss texts name "Map".
KORVEL_SHEET_TABLE(Map, "Map", KORVEL_COLUMNS_Map, tables::kNoRuns)

class Map_1_Data : public Map_DataBase {
 public:
  using DataBase = Map_DataBase;
  static constexpr std::string_view kSheetName = "Map_1";
};

class Map_2_Data : public Map_DataBase {
 public:
  using DataBase = Map_DataBase;
  static constexpr std::string_view kSheetName = "Map_2";
};

class Map_DataGetter {
 public:
  Map_DataGetter() {}

  // The table of chapter 1 or 2, loading only that sheet; -1 is the saved
  // current chapter (the module-request record's curChapterID); any other
  // chapter logs "找不到数据" and gives nothing.
  static Map_DataBase* GetData(int chapterID = -1);
  // These need a table: for a chapter without one they answer from an empty
  // table (zero row, no rows) after the log above.
  static Map_PropertyBase& GetDataByID(int id, int chapterID = -1);
  static Map_PropertyBase& GetDataByIndex(int index, int chapterID = -1);
  static int GetArrayLenth(int chapterID = -1);
  static std::vector<Map_PropertyBase>& GetArray(int chapterID = -1);
  std::vector<int> GetIDProptyList(int chapterID = -1) { return TableOf(chapterID).GetIDProptyList(); }
  std::vector<std::string> GetNameProptyList(int chapterID = -1) { return TableOf(chapterID).GetNameProptyList(); }

 private:
  static Map_DataBase& TableOf(int chapterID);
};

}  // namespace Korvel
