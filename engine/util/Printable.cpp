/*
 * Steps by Utf8::CharLength so that the cut falls between characters, and cuts before escaping, so
 * the limit counts source characters, not escapes.
 */
#include "engine/util/Printable.h"

#include "engine/ui/Utf8.h"

namespace engine::Printable {

std::string Name(std::string_view name) {
  size_t end = 0;
  for (size_t chars = 0; end < name.size() && chars < kMostNameChars; ++chars) end += Utf8::CharLength(name, end);
  if (end == name.size()) return Utf8::Escaped(name);
  return Utf8::Escaped(name.substr(0, end)) + "... (" + std::to_string(name.size()) + " bytes in all)";
}

}  // namespace engine::Printable
