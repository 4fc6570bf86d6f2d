/*
 * Matches type names and member types read from a save against the known ones. SameMemberTypes
 * walks two lists in step and hands pairs that are not plainly equal to SameMemberType, which
 * compares names through SameTypeName.
 */
#include "game/save/graph/TypeNames.h"

namespace Korvel::savegraph {

std::string WithoutLibraries(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  // Open brackets: true for an argument's own bracket, false for the list of arguments.
  std::vector<bool> open;
  for (size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (c == '[') {
      if (i + 1 < name.size() && name[i + 1] == ']') {  // an array suffix
        out += "[]";
        ++i;
        continue;
      }
      // Levels alternate: in "A[[B, L],[C, L]]" the outer bracket pushes false and the inner ones
      // true, so the comma between arguments stays and the result is "A[[B],[C]]".
      open.push_back(!open.empty() && !open.back());
    } else if (c == ']') {
      if (!open.empty()) open.pop_back();
    } else if (c == ',' && !open.empty() && open.back()) {
      // The argument's library runs to its closing bracket.
      while (i + 1 < name.size() && name[i + 1] != ']') ++i;
      // The skip stops just before the bracket, so the next pass still pops and copies it.
      continue;
    }
    out += c;
  }
  return out;
}

bool SameTypeName(std::string_view found, std::string_view known) {
  return found == known || WithoutLibraries(found) == WithoutLibraries(known);
}

bool SameMemberType(const nrbf::MemberType& found, const nrbf::MemberType& known) {
  if (found.kind != known.kind || found.primitive != known.primitive) return false;
  return SameTypeName(found.className, known.className);
}

bool SameMemberTypes(const std::vector<nrbf::MemberType>& found, const std::vector<nrbf::MemberType>& known) {
  if (found.size() != known.size()) return false;
  for (size_t i = 0; i < found.size(); ++i)
    if (!(found[i] == known[i]) && !SameMemberType(found[i], known[i])) return false;
  return true;
}

}  // namespace Korvel::savegraph
