#pragma once
#include <cstddef>
#include <string_view>

namespace engine::Utf8 {

// The length in bytes of the UTF-8 character that starts at i (1 for a stray byte).
inline size_t CharLength(std::string_view s, size_t i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
  return n < s.size() - i ? n : s.size() - i;
}

}  // namespace engine::Utf8
