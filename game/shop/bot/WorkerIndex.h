#pragma once
// Slot and bed indices the workers take from the save or the layouts are
// checked against the list they index before any read.
#include <cstdint>

namespace Korvel {

template <class List>
bool InRange(const List& list, int32_t i) {
  return i >= 0 && i < static_cast<int32_t>(list.size());
}

}  // namespace Korvel
