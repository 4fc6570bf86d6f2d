/*
 * Checks BattleInfo on its own, without a battle or a save: the values a fresh record starts with,
 * and how AddByAttribute adds an amount to the field its attribute code selects. Hit points get
 * their own test because one code touches two fields.
 */
#include <gtest/gtest.h>

#include "game/battle/BattleInfo.h"

namespace {

using Korvel::BattleInfo;

TEST(BattleInfoTest, AFreshRecordHasItsDefaults) {
  const BattleInfo b;
  EXPECT_EQ(b.defDrop_parry, 20);
  EXPECT_FLOAT_EQ(b.atkCdRobat, 1);
  EXPECT_FLOAT_EQ(b.AttributeCoe, 1);
  // defDrop_parry, atkCdRobat and AttributeCoe stay out of both sums because they do not start at
  // zero.
  EXPECT_EQ(b.id + b.hit + b.hit_bonus + b.curHp + b.maxHp + b.defensive + b.defensive_bounus + b.defDrop, 0);
  EXPECT_FLOAT_EQ(b.skillCd + b.skillCd_max + b.HitRate + b.Evasion + b.criticalRate + b.CriticalHit + b.parry, 0);
}

TEST(BattleInfoTest, EachAttributeCodeRaisesItsField) {
  struct Case {
    int code;
    float BattleInfo::*floatField;
    int32_t BattleInfo::*intField;
  };
  const Case cases[] = {
      {2, nullptr, &BattleInfo::hit},          {3, nullptr, &BattleInfo::defensive},
      {4, &BattleInfo::HitRate, nullptr},      {5, &BattleInfo::Evasion, nullptr},
      {6, &BattleInfo::criticalRate, nullptr}, {7, &BattleInfo::CriticalHit, nullptr},
      {8, &BattleInfo::parry, nullptr},        {9, nullptr, &BattleInfo::defDrop_parry},
  };
  for (const Case& c : cases) {
    BattleInfo b;
    const BattleInfo before = b;
    // Two additions show that amounts pile up: 7 + 3 raises a field by 10, so defDrop_parry goes
    // from 20 to 30.
    b.AddByAttribute(c.code, 7);
    b.AddByAttribute(c.code, 3);
    if (c.intField)
      EXPECT_EQ(b.*c.intField, before.*c.intField + 10) << "code " << c.code;
    else
      EXPECT_FLOAT_EQ(b.*c.floatField, before.*c.floatField + 10) << "code " << c.code;
    EXPECT_EQ(b.curHp, 0) << "code " << c.code;
  }
}

TEST(BattleInfoTest, HitPointsRaiseTheMaximumWithThemAndUnknownCodesDoNothing) {
  BattleInfo b;
  b.curHp = 5;
  b.maxHp = 40;
  b.AddByAttribute(1, 30);
  EXPECT_EQ(b.curHp, 35);
  // The maximum ends equal to the current value, 5 + 30 = 35, whatever it held before.
  EXPECT_EQ(b.maxHp, 35);
  for (int code : {0, 10, -1}) b.AddByAttribute(code, 99);
  EXPECT_EQ(b.curHp, 35);
  EXPECT_EQ(b.hit, 0);
  EXPECT_EQ(b.defDrop_parry, 20);
}

}  // namespace
