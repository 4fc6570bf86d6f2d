#include "game/tables/family/KeyIndex.h"

namespace Korvel::tables {

void KeyIndex::Build(std::span<const int32_t> keys) {
  entries_.clear();
  entries_.reserve(keys.size());
  for (size_t i = 0; i < keys.size(); ++i) {
    auto [it, fresh] = entries_.try_emplace(keys[i], Entry{static_cast<int>(i), 1});
    // Later rows extend the first run only while they follow it directly.
    if (!fresh && it->second.first + it->second.runLength == static_cast<int>(i)) ++it->second.runLength;
  }
}

}  // namespace Korvel::tables
