/*
 * Gives each store test a fixed set of sheets and texts, and a purchase service it can steer. The
 * constructor writes the data, OpenStore then installs a local service and shows the screen, and
 * Buy starts a purchase and ticks the service so that the answer arrives. Results are read from
 * the live save through Pending and Save, and from the recorded tips and events through Tips and
 * Purchases. A test that needs other data writes it before it opens the store.
 */
#pragma once
// A new game on the store's sheets, with the store screen open and the
// purchase service and ledger under the test's control.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/core/facade/FunctionMerge.h"
#include "game/core/language/LanguageMgr.h"
#include "game/platform/AdsManager.h"
#include "game/store/LocalPurchaseService.h"
#include "game/store/StoreIAPSDkMgr.h"
#include "game/store/StorePanel.h"
#include "tests/save/SaveAccessorTest.h"
#include "tests/support/ScriptedAdNetwork.h"

namespace korvel::test {

class StoreTest : public SaveAccessorTest {
 protected:
  StoreTest() {
    // Keys are section and index. These are the texts that tests compare against or count, so
    // changing one here changes what Tips must be asked for.
    Texts({{{42, 11}, "Purchase failed"}, {{2, 3}, "Not enough gems"}, {{2, 9}, "No video"}, {{48, 36}, "Days: {0}"}});
    WriteSheet("StoreAPI", [] {
      std::string rows = "[";
      for (int i = 0; i < 19; ++i)
        rows += std::string(i ? "," : "") + R"({"bz": "", "SDKKey": "sku_)" + std::to_string(i) +
                R"(", "IOSKey": "", "Dollar": "", "Sub": 0})";
      return rows + "]";
    }());
    // The monthly card's figures: 300 gems at once and 50 of resource 4, experience, as the first
    // daily item. The second daily item has an id but no amount.
    WriteSheet("StoreConfig", R"([{"ID": 1, "SilverKeyGemCost": 100, "GoldKeyGemCost": 300, "TenGoldKeyGemCost": 2700,
      "BronzeChestFreeCooldown": 4, "BronzeAdClaimLimit": 3, "SilverAdClaimLimit": 2, "MonthlyPassInstantGem": 300,
      "MonthlyPassDailyItemID1": 4, "MonthlyPassDailyItemAmount1": 50, "MonthlyPassDailyItemID2": 2}])");
    // Bonuses are half the pack except in the first row, where 60 equals 60, so a test on pack 1
    // can't tell the two columns apart.
    WriteSheet("StoreDiamond", R"([{"Id": 1, "Diamond": 60, "FreeDiamond": 60}, {"Id": 2, "Diamond": 300, "FreeDiamond": 150},
      {"Id": 3, "Diamond": 600, "FreeDiamond": 300}, {"Id": 4, "Diamond": 1200, "FreeDiamond": 600},
      {"Id": 5, "Diamond": 3000, "FreeDiamond": 1500}, {"Id": 6, "Diamond": 6000, "FreeDiamond": 3000}])");
    WriteSheet("StoreGold", R"([{"Id": 1, "GetGold": 60, "PriceDiamond": 50}, {"Id": 2, "GetGold": 120, "PriceDiamond": 90},
      {"Id": 3, "GetGold": 480, "PriceDiamond": 300}])");
    WriteSheet("StoreExp", R"([{"Id": 1, "Exp": 1000, "FreeExp": 100, "PriceDiamond": 40}, {"Id": 2, "Exp": 5000,
      "FreeExp": 800, "PriceDiamond": 150}, {"Id": 3, "Exp": 20000, "FreeExp": 4000, "PriceDiamond": 500}])");
    // Pack 1 puts gems before gold, pack 2 mixes three resources and pack 3 is empty, which covers
    // a purchase that has nothing to credit.
    Bundles(R"([{"Id": 1, "giftId": [2, 1], "giftNum": [100, 5000], "ShowValue": 300},
      {"Id": 2, "giftId": [1, 2, 4], "giftNum": [60, 200, 900], "ShowValue": 400},
      {"Id": 3, "giftId": [], "giftNum": [], "ShowValue": 500}])");
  }
  void Bundles(const std::string& rows) { WriteSheet("StoreBundle", rows); }
  // Texts by (section, index); every other text of those sections is empty.
  static void Texts(const std::map<std::pair<int, int>, std::string>& texts) {
    // Grouped by section first, because the JSON needs each section as one array while the
    // argument lists single texts.
    std::map<int, std::vector<std::string>> sections;
    for (const auto& [key, text] : texts) {
      auto& s = sections[key.first];
      const auto at = static_cast<size_t>(key.second - 1);  // second indexes count from 1
      // Growing the list fills the gap with empty strings: an entry at index 36 alone gives 35
      // empty texts before it.
      if (s.size() <= at) s.resize(at + 1);
      s[at] = text;
    }
    std::string json = R"({"_languageData":{)";
    bool firstSection = true;
    for (const auto& [section, list] : sections) {
      json += std::string(firstSection ? "" : ",") + "\"" + std::to_string(section) + "\":[";
      // Texts are put between quotes as they are, so they must hold no quotes, backslashes or line
      // breaks.
      for (size_t i = 0; i < list.size(); ++i) json += std::string(i ? "," : "") + "\"" + list[i] + "\"";
      json += "]";
      firstSection = false;
    }
    std::string error;
    auto parsed = Korvel::LanguageData::FromJson(json + "}}", error);
    EXPECT_TRUE(parsed) << error << json;
    Korvel::LanguageMgr::SetLanguageData(std::move(parsed));
  }

  // A new game with the store open (no open data unless one is given) and the
  // local purchase service answering at once.
  Korvel::StorePanel& OpenStore(std::shared_ptr<Korvel::StorePanelData> data = nullptr) {
    // Creates a game just when the test has none, so a save prepared before the call is kept.
    if (!Korvel::PlayerDataMgr::Ins()->data) NewGame();
    auto service = std::make_unique<Korvel::LocalPurchaseService>();
    service->delaySeconds = 0;
    // Taken before the move, after which the manager owns the service. The pointer must not be
    // used once another service has been installed.
    local_ = service.get();
    Korvel::StoreIAPSDkMgr::Ins()->UseService(std::move(service));
    return *Korvel::FunctionMerge::ShowUI<Korvel::StorePanel>(std::move(data));
  }
  // A purchase through the gateway, answered by the service's next tick.
  void Buy(Korvel::StorePanel& store, Korvel::StoreType type) {
    // BuyGoods leaves the purchase open. With a delay of 0 the tick completes it, so the grant is
    // done when this returns. Tests that need the waiting state, or a delay over 1 s, call
    // BuyGoods themselves.
    store.BuyGoods(type);
    Korvel::StoreIAPSDkMgr::Ins()->service()->Tick(1.0f);
  }
  // An ad network that answers every show at once with result.
  ScriptedAdNetwork& Ads(Korvel::EADShowResult result) {
    auto net = std::make_unique<ScriptedAdNetwork>();
    net->atOnce = result;
    // The manager takes ownership in the next line, so the caller gets a reference that lasts as
    // long as this network stays installed.
    ScriptedAdNetwork& kept = *net;
    Korvel::AdsManager::Ins()->UseNetwork(std::move(net));
    return kept;
  }
  // A reference into the save, so a test can assign to it as well as read it. A game must exist by
  // then, through NewGame or OpenStore.
  int32_t& Pending() { return Korvel::PlayerDataMgr::Ins()->data->PurchasedJewel; }
  Korvel::StoreDataSave& Save() { return *Korvel::PlayerDataMgr::Ins()->GetStoreDataSave(); }
  int Tips(const std::string& text) const {
    int n = 0;
    // Counts the tips that equal the text exactly, those shown earlier included, so a test
    // expecting a repeat compares with a count taken before.
    for (const auto& t : FloatingTips()) n += t == text;
    return n;
  }
  int Purchases(const std::string& value) const {
    int n = 0;
    // An event counts when all three fields match. An empty value therefore finds the events sent
    // with an empty value and is no wildcard.
    for (const auto& e : events_) n += e == Event{"event_purchase", "purchase_id", value};
    return n;
  }

  // Null until OpenStore is called, and pointing to a new service after each call.
  Korvel::LocalPurchaseService* local_ = nullptr;
};

}  // namespace korvel::test
