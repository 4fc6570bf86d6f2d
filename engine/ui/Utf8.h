#pragma once
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace engine::Utf8 {

// The length in bytes of the UTF-8 character that starts at i (1 for a stray byte).
inline size_t CharLength(std::string_view s, size_t i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
  return n < s.size() - i ? n : s.size() - i;
}

// The length of the well-formed UTF-8 character at i, 0 when the bytes there
// are not one (stray, cut short, overlong, a surrogate or past U+10FFFF).
inline size_t ValidCharLength(std::string_view s, size_t i) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[i + k]); };
  const unsigned char c = b(0);
  if (c < 0x80) return 1;
  const size_t n = (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
  if (n == 0 || n > s.size() - i) return 0;
  for (size_t k = 1; k < n; ++k)
    if ((b(k) & 0xC0) != 0x80) return 0;
  if (n == 2 && c < 0xC2) return 0;
  if (n == 3 && ((c == 0xE0 && b(1) < 0xA0) || (c == 0xED && b(1) >= 0xA0))) return 0;
  if (n == 4 && ((c == 0xF0 && b(1) < 0x90) || c > 0xF4 || (c == 0xF4 && b(1) >= 0x90))) return 0;
  return n;
}

// The text for one line of a terminal: every byte that is not part of a
// well-formed character written as \xNN, and every control character too
// (NUL as \0), so that nothing in it moves the cursor, colours the screen or
// ends the line.
inline std::string Escaped(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const size_t n = ValidCharLength(s, i);
    if (n > 0 && c >= 0x20 && c != 0x7F) {
      out.append(s.substr(i, n));
      i += n;
      continue;
    }
    if (c == 0) {
      out += "\\0";
    } else {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    }
    ++i;
  }
  return out;
}

}  // namespace engine::Utf8
