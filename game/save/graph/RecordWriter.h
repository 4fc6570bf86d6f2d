#pragma once
// The state of writing saved records straight into one stream buffer, without
// building the object graph as values first. It follows nrbf::Encode's rules
// exactly (one id counter as the formatter counts, objects written breadth
// first in the order first met, a class layout written once per name,
// libraries announced before their first use), so the bytes are those the
// value graph of the same records would give.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/save/nrbf/NrbfEnums.h"
#include "game/save/nrbf/NrbfValue.h"

namespace Korvel::savegraph {

// A few pointer keys to ids, open addressing: the writer asks it for every
// class instance, so it must cost far less than a node-based map.
class PointerIds {
 public:
  explicit PointerIds(size_t capacity = 64);
  // The id stored for key, or 0.
  int32_t Find(const void* key) const;
  void Put(const void* key, int32_t id);

 private:
  size_t Index(const void* key) const;
  std::vector<std::pair<const void*, int32_t>> slots_;
  size_t used_ = 0;
};

// Little-endian appends to one buffer grown by doubling, with no per-byte
// bookkeeping beyond a position.
class StreamBuffer {
 public:
  void Reserve(size_t n) {
    if (n > bytes_.size()) bytes_.resize(n);
  }
  void U8(uint8_t b) {
    Room(1);
    bytes_[used_++] = static_cast<char>(b);
  }
  void I32(int32_t v) { Bits(static_cast<uint32_t>(v), 4); }
  void Bits(uint64_t v, size_t n) {
    Room(8);
    std::memcpy(&bytes_[used_], &v, 8);  // little-endian machines, little-endian format
    used_ += n;
  }
  // Length-prefixed (7-bit encoded) UTF-8.
  void String(std::string_view s) {
    Room(5 + s.size());
    uint32_t len = static_cast<uint32_t>(s.size());
    while (len >= 0x80) {
      bytes_[used_++] = static_cast<char>(len | 0x80);
      len >>= 7;
    }
    bytes_[used_++] = static_cast<char>(len);
    std::memcpy(&bytes_[used_], s.data(), s.size());
    used_ += s.size();
  }
  size_t size() const { return used_; }
  std::string Take() {
    bytes_.resize(used_);
    return std::move(bytes_);
  }

 private:
  void Room(size_t n) {
    if (used_ + n > bytes_.size()) bytes_.resize(std::max(2 * bytes_.size(), used_ + n));
  }
  std::string bytes_;
  size_t used_ = 0;
};

class RecordWriter {
 public:
  // Writes an object met earlier, with its id, when its turn comes.
  using Body = void (*)(RecordWriter&, const void* object, int32_t id);

  RecordWriter();

  StreamBuffer& out() { return out_; }

  // The whole stream: the root (a class instance) and everything it reaches.
  std::string Run(Body root, const void* object);

  // The id of an object no other place holds.
  int32_t FreshObject() {
    previous_ = &kFresh;
    return counter_++;
  }
  // The id of an object several places may hold (isNew the first time).
  int32_t SharedObject(const void* key, bool& isNew);
  int32_t StructId() { return -(counter_++); }
  void Later(Body body, const void* object, int32_t id) { queue_.push_back({body, object, id}); }

  // Writes the library record the first time a library is needed.
  int32_t LibraryId(const std::string& library);
  // Announces libraries in order (those the members of a class need before its record).
  void Announce(const std::vector<const std::string*>& libraries) {
    for (const std::string* l : libraries) LibraryId(*l);
  }

  // A class record's start: its id and its layout, or a reference to the
  // layout written before under the same name.
  void ClassHeader(const nrbf::ClassType& type, int32_t id);
  void TypeInfo(const nrbf::MemberType& t);

  void Reference(int32_t id) {
    out_.U8(static_cast<uint8_t>(nrbf::RecordType::MemberReference));
    out_.I32(id);
  }
  void Null() { out_.U8(static_cast<uint8_t>(nrbf::RecordType::ObjectNull)); }
  // A run of null array elements, folded as the formatter folds it.
  void Nulls(int32_t& n);
  void String(std::string_view text, int32_t id) {
    out_.U8(static_cast<uint8_t>(nrbf::RecordType::BinaryObjectString));
    out_.I32(id);
    out_.String(text);
  }

 private:
  struct Pending {
    Body body;
    const void* object;
    int32_t id;
  };
  struct Layout {
    int32_t id;
    const nrbf::ClassType* type;
  };
  static inline const char kFresh = 0;

  StreamBuffer out_;
  int32_t counter_ = 1;
  const void* previous_ = nullptr;
  int32_t previousId_ = 0;
  PointerIds shared_;
  // Class types whose layout the stream holds: its id; kEveryTime for a type
  // whose name another layout took first, written in full every time.
  static constexpr int32_t kEveryTime = INT32_MIN;
  PointerIds layouts_;
  std::unordered_map<std::string_view, Layout> layoutsByName_;
  std::vector<std::pair<const std::string*, int32_t>> libraries_;
  std::vector<Pending> queue_;
};

}  // namespace Korvel::savegraph

namespace Korvel::savegraph {

// One lasting copy of a library or shared-object name, so the writer can
// tell them apart by address (the system's library, empty, gives null).
const std::string* Interned(const std::string& text);

}  // namespace Korvel::savegraph
