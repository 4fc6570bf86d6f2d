#include "game/tables/family/KeyIndex.h"

namespace Korvel::tables {

namespace {
// Later rows extend the first run only while they follow it directly.
void Take(KeyIndex::Entry& e, int row) {
  if (e.first < 0) e = {row, 1};
  else if (e.first + e.runLength == row) ++e.runLength;
}
}  // namespace

void KeyIndex::Build(std::span<const int32_t> keys) {
  byOffset_.clear();
  sorted_.clear();
  lowest_ = 0;
  if (keys.empty()) return;
  const auto [low, high] = std::minmax_element(keys.begin(), keys.end());
  const int64_t span = int64_t{*high} - *low + 1;
  if (span <= 2 * static_cast<int64_t>(keys.size()) + 64) {
    lowest_ = *low;
    byOffset_.resize(static_cast<size_t>(span));
    for (size_t i = 0; i < keys.size(); ++i) Take(byOffset_[static_cast<size_t>(int64_t{keys[i]} - lowest_)], static_cast<int>(i));
    return;
  }
  // (key, row), sorted: each key's rows in row order.
  std::vector<std::pair<int32_t, int>> rows;
  rows.reserve(keys.size());
  for (size_t i = 0; i < keys.size(); ++i) rows.emplace_back(keys[i], static_cast<int>(i));
  std::sort(rows.begin(), rows.end());
  for (const auto& [key, row] : rows) {
    if (sorted_.empty() || sorted_.back().first != key) sorted_.push_back({key, Entry{}});
    Take(sorted_.back().second, row);
  }
}

}  // namespace Korvel::tables
