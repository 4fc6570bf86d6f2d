#pragma once
// Little-endian reads from a byte span that fail with a text instead of
// reading past the end.
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Korvel::nrbf {

class DecodeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  size_t position() const { return pos_; }
  size_t remaining() const { return bytes_.size() - pos_; }
  size_t size() const { return bytes_.size(); }

  void Need(size_t n, const char* what) const {
    if (n > remaining()) throw DecodeError(std::string("the stream ends inside ") + what);
  }
  uint8_t U8(const char* what) {
    Need(1, what);
    return bytes_[pos_++];
  }
  template <class T>
  T Fixed(const char* what) {
    Need(sizeof(T), what);
    T v;
    std::memcpy(&v, bytes_.data() + pos_, sizeof(T));
    pos_ += sizeof(T);
    return v;  // the machines we run on are little-endian, as the format is
  }
  void Skip(size_t n, const char* what) {
    Need(n, what);
    pos_ += n;
  }
  int32_t I32(const char* what) { return Fixed<int32_t>(what); }
  uint64_t Bits(size_t n, const char* what) {
    Need(n, what);
    uint64_t v = 0;
    std::memcpy(&v, bytes_.data() + pos_, n);
    pos_ += n;
    return v;
  }
  // A count that must be non-negative; each counted item takes at least
  // minBytesEach bytes, so a count the rest of the input cannot hold is refused.
  int32_t Count(const char* what, size_t minBytesEach) {
    int32_t n = I32(what);
    if (n < 0) throw DecodeError(std::string("negative ") + what);
    if (minBytesEach > 0 && static_cast<uint64_t>(n) * minBytesEach > remaining())
      throw DecodeError(std::string(what) + " " + std::to_string(n) + " is more than the stream holds");
    return n;
  }
  // A length-prefixed UTF-8 string (7-bit encoded length).
  std::string String(const char* what) { return std::string(View(what)); }
  // The same, left in the bytes.
  std::string_view View(const char* what) {
    uint32_t len = 0;
    for (int shift = 0;; shift += 7) {
      if (shift == 35) throw DecodeError(std::string("bad length of ") + what);
      uint8_t b = U8(what);
      if (shift == 28 && b > 0x07) throw DecodeError(std::string("bad length of ") + what);
      len |= static_cast<uint32_t>(b & 0x7F) << shift;
      if (!(b & 0x80)) break;
    }
    Need(len, what);
    std::string_view s(reinterpret_cast<const char*>(bytes_.data() + pos_), len);
    pos_ += len;
    return s;
  }

 private:
  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
};

}  // namespace Korvel::nrbf
