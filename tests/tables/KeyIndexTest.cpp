// The key index against a scan from row 0, on keys close together (kept by
// offset) and spread out (kept sorted): every key's first row and the length
// of its first run, keys that no row has, the ends of the int range, no rows.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "game/tables/family/KeyIndex.h"

namespace {

using Korvel::tables::KeyIndex;

// The first row with key and the rows that follow it with the same key.
KeyIndex::Entry Scan(const std::vector<int32_t>& keys, int32_t key) {
  KeyIndex::Entry e;
  for (size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] != key) {
      if (e.first >= 0) break;
      continue;
    }
    if (e.first < 0) e.first = static_cast<int>(i);
    ++e.runLength;
  }
  return e;
}

TEST(KeyIndexTest, AnswersAsAScanFromTheFirstRow) {
  struct Case {
    const char* name;
    std::vector<int32_t> keys;
  } cases[] = {
      {"ids in order", {1, 2, 3, 4, 5}},
      {"runs, one broken and resumed", {3, 3, 4, 3, 3, 5, 5, 5}},
      {"close, negative and unordered", {-2, 7, -2, 0, 7, 7, 1}},
      {"spread out", {1000000, 5, 5, 1000000, -70000, 5}},
      {"the ends of the int range", {INT32_MAX, INT32_MIN, INT32_MAX, INT32_MAX, 0, INT32_MIN}},
      {"one row", {42}},
      {"no rows", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KeyIndex index;
    index.Build(c.keys);
    std::vector<int32_t> probes = c.keys;
    for (int32_t k : c.keys) {
      if (k > INT32_MIN) probes.push_back(k - 1);
      if (k < INT32_MAX) probes.push_back(k + 1);
    }
    probes.insert(probes.end(), {INT32_MIN, -1, 0, 6, 999999, INT32_MAX});
    for (int32_t key : probes) {
      const KeyIndex::Entry want = Scan(c.keys, key);
      const KeyIndex::Entry* got = index.Find(key);
      if (want.first < 0) {
        EXPECT_EQ(got, nullptr) << key;
        continue;
      }
      ASSERT_NE(got, nullptr) << key;
      EXPECT_EQ(got->first, want.first) << key;
      EXPECT_EQ(got->runLength, want.runLength) << key;
    }
  }
}

}  // namespace
