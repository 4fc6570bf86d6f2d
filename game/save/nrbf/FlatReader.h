#pragma once
// A binary object stream read into flat tables that point into its bytes:
// no value, string or object is allocated per record. It refuses whatever
// Decode refuses (same checks and limits) and also the rare shapes a saved
// game never holds (decimals, chars, arrays of other ranks or with bounds);
// the caller then takes the full reader, which gives the reason.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "game/save/nrbf/NrbfEnums.h"

namespace Korvel::nrbf {

struct FlatMemberType {
  BinaryType kind = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::None;
  std::string_view className;
};

// A class layout as a class record of the stream declares it.
struct FlatClass {
  std::string_view name;
  uint32_t firstName = 0;  // into FlatStream::memberNames
  uint32_t firstType = 0;  // into FlatStream::memberTypes, when typed
  uint32_t memberCount = 0;
  bool typed = false;
  // The known layout it last passed the checks against.
  const void* matched = nullptr;
};

// A member or array element: null, a primitive (raw bits) or a record (by index).
struct FlatSlot {
  enum Kind : uint8_t { Null, Primitive, Record };
  Kind kind = Null;
  PrimitiveType primitive = PrimitiveType::None;
  uint32_t record = 0;
  uint64_t bits = 0;
};

struct FlatRecord {
  enum Kind : uint8_t { Class, Array, String };
  Kind kind = Class;
  bool claimed = false;
  bool layout = false;  // a class record that declares its layout
  uint8_t elementBytes = 0;  // arrays of fixed-size primitives: kept as the stream's bytes
  uint32_t type = 0;         // classes: FlatStream::classes; arrays: FlatStream::elements
  uint32_t first = 0;        // the first slot; raw arrays and strings: the byte offset
  uint32_t count = 0;        // slots, elements, or string bytes
  uint32_t known = 0;        // reader's use: 1 + index of the record already made from it
};

struct FlatStream {
  std::span<const uint8_t> bytes;
  std::vector<FlatClass> classes;
  std::vector<std::string_view> memberNames;
  std::vector<FlatMemberType> memberTypes;
  std::vector<FlatMemberType> elements;
  std::vector<FlatRecord> records;
  std::vector<FlatSlot> slots;
  uint32_t root = 0;
  size_t bytesRead = 0;

  std::string_view Text(const FlatRecord& r) const {
    return {reinterpret_cast<const char*>(bytes.data() + r.first), r.count};
  }
  const uint8_t* Raw(const FlatRecord& r) const { return bytes.data() + r.first; }
};

// False when the bytes are refused (or take a shape left to the full reader).
bool ReadFlat(std::span<const uint8_t> bytes, FlatStream& out);

}  // namespace Korvel::nrbf
