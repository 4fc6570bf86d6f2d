/*
 * Builds one growing byte string by appending fixed-width integers, length-prefixed text and
 * single encoded characters, which land in the order of the calls.
 */
#pragma once
// Little-endian appends to a byte string.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace Korvel::nrbf {

class ByteWriter {
 public:
  std::string& bytes() { return out_; }
  void Reserve(size_t n) { out_.reserve(n); }
  void U8(uint8_t b) { out_.push_back(static_cast<char>(b)); }
  void I32(int32_t v) { Bits(static_cast<uint32_t>(v), 4); }
  // Copies the low n bytes of v, so n may be at most 8, the size of buf.
  void Bits(uint64_t v, size_t n) {
    char buf[8];
    std::memcpy(buf, &v, 8);  // little-endian machines, little-endian format
    out_.append(buf, n);
  }
  // Length-prefixed (7-bit encoded) UTF-8.
  void String(std::string_view s) {
    uint32_t len = static_cast<uint32_t>(s.size());
    // Seven bits go out per byte, lowest first, and a set high bit says more follow: 300 becomes
    // AC 02.
    while (len >= 0x80) {
      U8(static_cast<uint8_t>(len | 0x80));
      len >>= 7;
    }
    U8(static_cast<uint8_t>(len));
    out_.append(s);
  }
  // Covers code points up to FFFF, the reach of three bytes.
  void Char(uint32_t cp) {
    if (cp < 0x80) {
      U8(static_cast<uint8_t>(cp));
    } else if (cp < 0x800) {
      U8(static_cast<uint8_t>(0xC0 | (cp >> 6)));
      U8(static_cast<uint8_t>(0x80 | (cp & 0x3F)));
    } else {
      U8(static_cast<uint8_t>(0xE0 | (cp >> 12)));
      U8(static_cast<uint8_t>(0x80 | ((cp >> 6) & 0x3F)));
      U8(static_cast<uint8_t>(0x80 | (cp & 0x3F)));
    }
  }

 private:
  std::string out_;
};

}  // namespace Korvel::nrbf
