#pragma once
// Where each key of a table first stands, and how long its first run is:
// answers the lookups by id and by run without scanning, with the same first-
// match results as a scan from row 0. Kept flat (no node per row), as every
// table builds one when its sheet first loads: a table by key when the keys
// lie close together (ids 1..n, 1001..1500), else the keys sorted.
#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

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
    if (!byOffset_.empty()) {
      const uint64_t at = static_cast<uint64_t>(int64_t{key} - lowest_);
      if (at >= byOffset_.size() || byOffset_[at].first < 0) return nullptr;
      return &byOffset_[at];
    }
    const auto it = std::lower_bound(sorted_.begin(), sorted_.end(), key,
                                     [](const std::pair<int32_t, Entry>& e, int32_t k) { return e.first < k; });
    return it != sorted_.end() && it->first == key ? &it->second : nullptr;
  }

 private:
  int64_t lowest_ = 0;
  std::vector<Entry> byOffset_;                     // by key - lowest_
  std::vector<std::pair<int32_t, Entry>> sorted_;  // by key, when the keys are spread
};

}  // namespace Korvel::tables
