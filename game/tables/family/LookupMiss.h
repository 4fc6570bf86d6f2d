#pragma once
// The error lines of a lookup that finds no row; the table name is the one the
// family passes to the loader, invisible characters included.
#include <string_view>

namespace Korvel::tables {

void LogMissingId(std::string_view table, int id);
void LogMissingRunRow(std::string_view table, int id, int lev);
void LogIndexOutOfRange(std::string_view table, int index);

}  // namespace Korvel::tables
