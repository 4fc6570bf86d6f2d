#pragma once
// Type names and member types compared as the saved classes know them: the
// library that a class lives in is left out, so a save written by another
// build of the game (or by the runtime under another program name) still
// reads. Class names, member names and member kinds must match.
#include <string>
#include <string_view>
#include <vector>

#include "game/save/nrbf/NrbfValue.h"

namespace Korvel::savegraph {

// The type name without the library part of its generic arguments:
// "List`1[[Korvel.X, Korvel, Version=...]]" gives "List`1[[Korvel.X]]".
std::string WithoutLibraries(std::string_view name);

bool SameTypeName(std::string_view found, std::string_view known);
bool SameMemberType(const nrbf::MemberType& found, const nrbf::MemberType& known);
bool SameMemberTypes(const std::vector<nrbf::MemberType>& found, const std::vector<nrbf::MemberType>& known);

}  // namespace Korvel::savegraph
