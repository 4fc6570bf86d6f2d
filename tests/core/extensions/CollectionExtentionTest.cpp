/*
 * Exercises the random-pick, shuffle and map helpers and the interface lookup, with one test per
 * group. Random results are checked in one of two ways: by drawing the same number from a copy of
 * the shared random source, or by counting outcomes over hundreds of runs against a wide band.
 * Refusals and odd input are checked through the log captured by the fixture. That log grows
 * during a test, so a check that a message is absent has to stand before the call that provokes
 * it.
 */
#include <map>
#include <set>

#include "game/core/extensions/CollectionExtention.h"
#include "tests/support/EngineTest.h"

using namespace Korvel;

namespace {

class CollectionExtentionTest : public korvel::test::EngineTest {};

TEST_F(CollectionExtentionTest, WeightedIndexNeverPicksAZeroWeight) {
  const std::vector<int> weights = {5, 0, 5};
  std::set<int> seen;
  // A total of -1 makes the helper use the real sum of the weights, here 10. With 500 draws at
  // even odds, both allowed indexes are practically certain to turn up.
  for (int i = 0; i < 500; ++i) seen.insert(MathExtension::GetIndexByWeight(weights, -1));
  EXPECT_EQ(seen, (std::set<int>{0, 2}));
  EXPECT_EQ(MathExtension::GetIndexByWeight(std::vector<int>{0, 0}, -1), -1);
  // Exactly one line, from the all-zero list just above; the 500 draws before it must not have
  // logged this message.
  EXPECT_EQ(log_.Count("权值范围计算错误！"), 1);
}

TEST_F(CollectionExtentionTest, WeightedIndexFollowsTheRunningSums) {
  // Replays the draws of the seeded source: [3, 7] over 10 gives 0 for 0..2, 1 for 3..9.
  for (int i = 0; i < 200; ++i) {
    // Has to be a copy: a draw through a reference would advance the shared source, and the helper
    // would then see the next number instead of the same one.
    engine::Random probe = engine::Random::Global();
    const int draw = probe.IntHalfOpen(0, 10);
    EXPECT_EQ(MathExtension::GetIndexByWeight(std::vector<int>{3, 7}, 10), draw < 3 ? 0 : 1);
  }
  // A total above the real sum can fall past the last entry.
  int misses = 0;
  // The weights cover draws 0 and 1 of 0..9, so about 8 in 10 calls, or 160 of 200, give -1.
  for (int i = 0; i < 200; ++i) misses += MathExtension::GetIndexByWeight(std::vector<int>{1, 1}, 10) == -1;
  EXPECT_GT(misses, 100);
}

TEST_F(CollectionExtentionTest, ShufflesKeepTheElements) {
  EXPECT_EQ(CollectionExtention::RandomList(std::vector<int>{42}), std::vector<int>{42});
  int firstIsA = 0;
  // Fair shuffles put 'a' first about 200 times in 400 with a standard deviation of 10, so the
  // band of 150 to 250 is five deviations wide on either side.
  for (int i = 0; i < 400; ++i) firstIsA += CollectionExtention::RandomList(std::vector<char>{'a', 'b'})[0] == 'a';
  EXPECT_GT(firstIsA, 150);
  EXPECT_LT(firstIsA, 250);

  const std::vector<int> five = {1, 2, 3, 4, 5};
  std::vector<int> all = CollectionExtention::GetRandomItemList(five, 5);
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, five);
  EXPECT_FALSE(log_.Contains("拿取的个数大于数组长度"));
  // Asking for 7 of 5 logs the message and hands back all 5.
  std::vector<int> capped = CollectionExtention::GetRandomItemList(five, 7);
  EXPECT_EQ(capped.size(), 5u);
  EXPECT_TRUE(log_.Contains("拿取的个数大于数组长度"));
  EXPECT_EQ(CollectionExtention::GetRandomItemList(five, 2).size(), 2u);

  std::vector<int> arr = five;
  CollectionExtention::RandomArray(arr);
  std::sort(arr.begin(), arr.end());
  EXPECT_EQ(arr, five);
}

TEST_F(CollectionExtentionTest, MapHelpers) {
  // The map's value is the weight and its key the result, so key 10 with weight 0 must not come
  // out.
  std::map<int, int> powers = {{10, 0}, {20, 4}};
  for (int i = 0; i < 50; ++i) EXPECT_EQ(CollectionExtention::GetRandomWithPower(powers), 20);

  const std::map<int, std::string> a = {{1, "a"}, {2, "b"}};
  // Key 2 occurs twice with the same value "b", which passes silently. The later call brings "x"
  // for key 2, and that conflict is logged.
  auto merged = CollectionExtention::Merge(a, {{{2, "b"}, {3, "c"}}, {{4, "d"}}});
  EXPECT_EQ(merged, (std::map<int, std::string>{{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}}));
  EXPECT_FALSE(log_.Contains("合并字典"));
  CollectionExtention::Merge(a, {{{2, "x"}}});
  EXPECT_TRUE(log_.Contains("合并字典"));

  std::map<int, std::string> target = {{1, "keep"}};
  // With false an existing key keeps its value and missing keys are added; with true the incoming
  // value wins.
  CollectionExtention::AddRange(target, a, false);
  EXPECT_EQ(target, (std::map<int, std::string>{{1, "keep"}, {2, "b"}}));
  CollectionExtention::AddRange(target, a, true);
  EXPECT_EQ(target.at(1), "a");

  const std::map<int, int> m = {{1, 10}, {2, 20}, {3, 10}};
  auto isTen = [](int, int v) { return v == 10; };
  // The flag chooses the end to search from: keys 1 and 3 both hold 10, true gives key 1 and false
  // key 3. Without a match the result is a zeroed pair, which looks the same as a real entry 0 to
  // 0.
  EXPECT_EQ(CollectionExtention::Find(m, isTen, true), (std::pair<int, int>{1, 10}));
  EXPECT_EQ(CollectionExtention::Find(m, isTen, false), (std::pair<int, int>{3, 10}));
  EXPECT_EQ(CollectionExtention::Find(m, [](int, int v) { return v == 99; }, true), (std::pair<int, int>{0, 0}));
  EXPECT_EQ(CollectionExtention::FindAll(m, isTen).size(), 2u);
}

// Shares no base with Component, so getting from one to the other needs a run-time cast across the
// object, and the resulting address may differ from the component's own.
struct LoaderInterface {
  virtual ~LoaderInterface() = default;
};
struct Loader : engine::Component, LoaderInterface {};
struct Plain : engine::Component {};

TEST_F(CollectionExtentionTest, InterfaceLookupReturnsTheObjectItself) {
  auto* loader = engine::GameObject::Create("l")->AddComponent<Loader>();
  EXPECT_EQ((AssemblyExtension::GetInterFaceInstance<engine::Component, LoaderInterface>(loader)),
            static_cast<LoaderInterface*>(loader));
  auto* plain = engine::GameObject::Create("p")->AddComponent<Plain>();
  EXPECT_EQ((AssemblyExtension::GetInterFaceInstance<engine::Component, LoaderInterface>(plain)), nullptr);
}

}  // namespace
