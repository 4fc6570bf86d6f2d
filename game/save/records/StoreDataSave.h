/*
 * Gathers the state of the store in one record: purchases, boxes, gift packs, the pass and the
 * doubled income. The constructor taking an int prepares the maps, arrays and first dates for a
 * new player, while the default one leaves them unset. Fields() passes all members by name to a
 * visitor.
 */
#pragma once
#include "game/save/records/RecordFields.h"
#include "game/save/records/SaveFieldTypes.h"

namespace Korvel {

// Store purchases, passes, gift packs and the doubled-income offer.
struct StoreDataSave {
  static constexpr const char* kTypeName = "Korvel.StoreDataSave";
  bool freeAds = false;
  bool monthlyCard = false;
  NetDateTime openBox1FeeTime;
  NetDateTime openBox2FeeTime;
  int32_t openBox1Num = 0;
  int32_t openBox2Num = 0;
  NetDateTime DailyGiftPack;
  bool DailyGiftPack_playAds = false;
  NetDateTime monthlyCardTime;
  int32_t monthlyCardMaxDay = 0;
  // The values are optional strings, so a key can be present without a price text.
  NetDictionary<int32_t, SaveString> GoodsPrice;
  NetDictionary<int32_t, SaveString> GoodsDiscountPrice;
  NetDateTime monthlyCardReceiveAwardTime;
  // Four slots in a new record, the last of them already true.
  NetArray<bool> giftPack;
  // Six slots in a new record.
  NetArray<bool> firstBuyGem;
  bool buyPass = false;
  int32_t PassLv = 0;
  NetArray<BoolPair> PassReceiveLv;  // per pass level: ordinary and premium reward taken
  int32_t DoubleIncome_playAdsCount = 0;
  bool DoubleIncome_isReceive = false;
  bool DoubleIncome_frist = false;
  float DoubleIncome_DownTime = 0;
  int32_t DoubleIncome_maxTime = 0;
  NetDateTime DoubleIncomeTime;
  NetDateTime OpenPassAward_EveyDay;

  StoreDataSave() = default;
  explicit StoreDataSave(int);

  // The member's identifier is also the name handed to the visitor, so renaming a member, odd
  // spelling included, changes its saved name.
  template <class V>
  void Fields(V& v) {
    KORVEL_FIELD(freeAds);
    KORVEL_FIELD(monthlyCard);
    KORVEL_FIELD(openBox1FeeTime);
    KORVEL_FIELD(openBox2FeeTime);
    KORVEL_FIELD(openBox1Num);
    KORVEL_FIELD(openBox2Num);
    KORVEL_FIELD(DailyGiftPack);
    KORVEL_FIELD(DailyGiftPack_playAds);
    KORVEL_FIELD(monthlyCardTime);
    KORVEL_FIELD(monthlyCardMaxDay);
    KORVEL_FIELD(GoodsPrice);
    KORVEL_FIELD(GoodsDiscountPrice);
    KORVEL_FIELD(monthlyCardReceiveAwardTime);
    KORVEL_FIELD(giftPack);
    KORVEL_FIELD(firstBuyGem);
    KORVEL_FIELD(buyPass);
    KORVEL_FIELD(PassLv);
    KORVEL_FIELD(PassReceiveLv);
    KORVEL_FIELD(DoubleIncome_playAdsCount);
    KORVEL_FIELD(DoubleIncome_isReceive);
    KORVEL_FIELD(DoubleIncome_frist);
    KORVEL_FIELD(DoubleIncome_DownTime);
    KORVEL_FIELD(DoubleIncome_maxTime);
    KORVEL_FIELD(DoubleIncomeTime);
    KORVEL_FIELD(OpenPassAward_EveyDay);
  }
  bool operator==(const StoreDataSave&) const = default;
};

}  // namespace Korvel
