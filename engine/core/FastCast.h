#pragma once
// dynamic_cast for the frame's hot lookups (GetComponent and its kin, a
// rectangle asking for its parent's): the cast from an object of a given
// most-derived type to T always fails or lands at the same offset, so the
// type walk, name comparisons included, runs once per type and the calls
// after it cost one table probe. The answer is the one dynamic_cast gives.
// From must be a base the object holds once (as Component and Transform are).
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

template <class T, class From>
T* FastCast(From* p) {
  if constexpr (std::is_base_of_v<std::remove_cv_t<T>, std::remove_cv_t<From>>) {
    return p;
  } else {
    if (!p) return nullptr;
    constexpr std::intptr_t kFails = INTPTR_MIN;
    struct Entry {
      const std::type_info* type;
      std::intptr_t offset;
    };
    static thread_local Entry cache[16] = {};
    const std::type_info* type = &typeid(*p);
    const auto key = reinterpret_cast<std::uintptr_t>(type) * UINT64_C(0x9E3779B97F4A7C15);
    Entry& e = cache[key >> 60];
    const auto address = reinterpret_cast<std::uintptr_t>(p);
    if (e.type != type) {
      T* cast = dynamic_cast<T*>(p);
      e.type = type;
      e.offset = cast ? static_cast<std::intptr_t>(reinterpret_cast<std::uintptr_t>(cast) - address) : kFails;
    }
    if (e.offset == kFails) return nullptr;
    return reinterpret_cast<T*>(address + static_cast<std::uintptr_t>(e.offset));
  }
}

}  // namespace engine
