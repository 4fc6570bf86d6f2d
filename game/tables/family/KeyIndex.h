#pragma once
// Where each key of a table first stands, and how long its first run is:
// answers the lookups by id and by run without scanning, with the same first-
// match results as a scan from row 0.
#include <cstdint>
#include <span>
#include <unordered_map>

namespace Korvel::tables {

class KeyIndex {
 public:
  struct Entry {
    int first = -1;     // position of the first row with the key
    int runLength = 0;  // rows of the run that starts there
  };
  void Build(std::span<const int32_t> keys);
  // The key's entry, or nullptr when no row had the key when the table loaded.
  const Entry* Find(int32_t key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
  }

 private:
  std::unordered_map<int32_t, Entry> entries_;
};

}  // namespace Korvel::tables
