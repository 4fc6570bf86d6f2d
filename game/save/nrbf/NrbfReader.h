#pragma once
// Reads a binary object stream from untrusted bytes. Every count and length is
// checked against the bytes left before anything is allocated, the total of
// member and array slots is bounded by the input's size, references must name
// records of the stream, and records nest through an explicit stack, so no
// input can make the reader recurse. Bytes after the end record are ignored.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "game/save/nrbf/NrbfValue.h"

namespace Korvel::nrbf {

struct Document {
  Document() = default;
  Document(Document&&) = default;
  Document& operator=(Document&&) = default;
  // Takes the graph apart without recursing, however deep its nesting.
  ~Document();

  int32_t rootId = 0;
  Value root;
  // Every record that has an id: class instances, arrays and strings.
  std::unordered_map<int32_t, Value> records;
  size_t bytesRead = 0;  // up to and including the end record

  // The record a reference names; any other value as it is.
  const Value& Resolve(const Value& v) const;
};

struct DecodeResult {
  std::optional<Document> document;
  std::string error;  // why the stream was refused, when it was
};

// What one stream may hold, whatever its size. Each record costs the reader
// hundreds of bytes and each slot tens, so a file of tiny records, or a few
// records with long null runs and padding, would take gigabytes; the late
// game's save holds about 5,000 records and 25,000 slots. A setting, so tests
// can lower it.
struct Limits {
  uint64_t records = 100'000;
  uint64_t slots = 1'000'000;
};
Limits& DecodeLimits();

DecodeResult Decode(std::span<const uint8_t> bytes);
inline DecodeResult Decode(std::string_view bytes) {
  return Decode(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

}  // namespace Korvel::nrbf
