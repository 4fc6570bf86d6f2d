// A soldier card's attribute texts: whole numbers with unit suffixes, small
// values with two decimals, percentages, and nothing for unknown attributes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shop/ctrl/AIEngine.h"

using namespace Korvel;

namespace {

TEST(SoldierInfoTextTest, EachAttributeIdHasItsForm) {
  struct Case {
    float combat, id, prop;
    const char* text;
  };
  const std::vector<Case> cases{
      {20000, 1, 1.5f, "30K"},        // a whole number with its unit
      {100, 1, 0.257f, "25"},         // cut, not rounded
      {10, 2, 0.05f, "0.5"},          // below 1: two decimals, plain
      {2, 3, 0.123f, "0.25"},         // 0.246 rounds to two decimals
      {20000, 2, 1, "20K"},           // 1 or more: whole with unit
      {100, 4, 0.12345f, "12.35%"},   // percentages keep two decimals
      {3, 9, 1, "3%"},
      {100, 10, 1, ""},               // no such attribute
      {100, 0, 1, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AIEngine::SetSoldierInfo_First(c.combat, c.id, c.prop), c.text) << c.id << " " << c.combat;
    EXPECT_EQ(AIEngine::SetSoldierInfo_First(static_cast<int32_t>(c.combat), c.id, c.prop), c.text) << c.id;
  }

  // The array form reads Info[id - 1]; ids 2 and 3 take decimals while the whole part is 0 or less;
  // a half rounds to even (7.125 to 7.12).
  const std::vector<float> info{1234, 0.5f, 1.75f, 7.125f, 0, 0, 0, 0, -2.5f};
  struct ArrayCase {
    int id;
    const char* text;
  };
  for (const ArrayCase& c : {ArrayCase{1, "1,234"}, ArrayCase{2, "0.5"}, ArrayCase{3, "1"}, ArrayCase{4, "7.12%"},
                             ArrayCase{9, "-2.5%"}, ArrayCase{10, ""}, ArrayCase{0, ""}})
    EXPECT_EQ(AIEngine::SetSoldierInfo_First(info, c.id), c.text) << c.id;
  EXPECT_EQ(AIEngine::SetSoldierInfo_First(std::vector<float>{1}, 2), "") << "an id past the array";

  EXPECT_EQ(AIEngine::GetSoldierInfo_First(200, {4, 0.25f}), 50);
  EXPECT_EQ(AIEngine::GetSoldierInfo_First(200, {1, 1.5f}), 300);
  EXPECT_EQ(AIEngine::GetSoldierInfo_First(200, {0, 0.25f}), 0);
  EXPECT_EQ(AIEngine::GetSoldierInfo_First(200, {10, 0.25f}), 0);
  EXPECT_EQ(AIEngine::GetSoldierInfo_First(200, {}), 0);
  for (int id = 0; id <= 10; ++id) EXPECT_EQ(AIEngine::GetSoldierInfo_unit(id), id >= 4 && id <= 9 ? "%" : "") << id;
}

}  // namespace
