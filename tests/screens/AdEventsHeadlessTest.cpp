// The home page's ad events in the headless game, from a saved town at the
// end of its tutorial: the cash offer's object and the offer icons coming and
// going (the runner's object lines), the first cash offer taken free through
// the town's object and its screen, the left event started from its button
// and its reward taken without the video; read in the runner's lines and the
// written save.
#include <fstream>
#include <map>
#include <regex>

#include <nlohmann/json.hpp>

#include "game/core/global/GlobalFunction.h"
#include "game/core/serialize/BinarySerializ.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/graph/PlayerDataStream.h"
#include "game/save/records/ShopRoomSave.h"
#include "game/tables/sheets/AdsBubble.h"
#include "game/tables/sheets/AppConst.h"
#include "game/tables/sheets/adEvent1.h"
#include "tests/shop/town/TownTest.h"
#include "tests/support/HeadlessRun.h"
#include "tests/support/TempDir.h"

using namespace Korvel;

namespace {

class AdEventsHeadlessTest : public korvel::test::TownTest {
 protected:
  korvel::test::TempDir data_;
};

// When each "object NAME at T: ..." line of a watched object turned active
// and back, in order: pairs of (shown, hidden) times, hidden -1 while shown.
std::vector<std::pair<double, double>> Spells(const std::string& out, const std::string& name) {
  std::vector<std::pair<double, double>> spells;
  const std::regex line("object " + name + " at ([\\d.]+)s: (\\w+)");
  for (std::sregex_iterator it(out.begin(), out.end(), line), end; it != end; ++it) {
    const double t = std::stod((*it)[1].str());
    const bool active = (*it)[2].str() == "active";
    if (active && (spells.empty() || spells.back().second >= 0)) spells.emplace_back(t, -1);
    if (!active && !spells.empty() && spells.back().second < 0) spells.back().second = t;
  }
  return spells;
}

TEST_F(AdEventsHeadlessTest, OffersComeAndGoTheFirstCashIsFreeAndTheLeftEventPaysItsPlainReward) {
  PlayerDataMgr& mgr = NewGame(3, 3);
  mgr.data->playerInappReviewData->isReviewed = true;  // the review prompt cannot be closed yet
  for (int32_t step = 100; step <= 106; ++step) mgr.GetGuideRateDic().Set(step, true);  // no triggered guide step
  for (auto& room : *mgr.GetAllShopRoomData(-1)) {
    room->forgeLv = 1;
    room->waiterNum = 1;
    room->waiterLv[0] = 1;
    for (int slot = 0; slot < room->goodsShelf_lv.Length(); ++slot) {
      room->goodsShelfState[static_cast<size_t>(slot)] = true;
      room->goodsShelf_lv[static_cast<size_t>(slot)] = 1;
    }
  }
  ASSERT_FALSE(mgr.GetFreeAds());
  const AdsBubble_PropertyBase& cashRow = AdsBubble_DataGetter::GetDataByIndex(0);
  BigInt cash = GlobalFunction::Multiplication(mgr.GetShoppingMallRevenue(-1), cashRow.RweardValue.at(0));
  if (cash < cashRow.GuaranteedGold) cash = cashRow.GuaranteedGold;
  ASSERT_TRUE(BinarySerializ::SerializeObj((data_.path() / "PlayerData.data").string(), *mgr.data));

  const double cooldown = Const_DataGetter::Data().SpecialEventCooldown.at(0);
  const double settlement = adEvent1_DataGetter::GetDataByIndex(0).RebuildTime;
  const std::string script = (data_.path() / "script.txt").string();
  std::ofstream lines(script);
  // An empty spot every 60 s keeps the idle screen shut; the objects are
  // looked at every 2 s; each step waits for its control.
  lines << "at 0 every 60 tap point 2 2\n"
           "at 0 every 2 print object zhengshuiguan(Clone)\n"
           "at 0 every 2 print object item1_btn\n"
           "at 0 every 2 print object item2_btn\n"
           "at 0 every 2 print object item3_btn\n"
           "at 0 tap object zhengshuiguan(Clone) when shown after 2\n"
           "at 0 tap object Ad_btn when shown after 1\n"
           "at 0 tap object SpecialEvent_btn when shown after 1\n"
           "at 0 tap object Event1Begin_btn when shown after 1\n"
           // The tip shows when the event opens (our tap hides it) and again
           // when its reward waits: only the second stays up 5 s.
           "at 0 tap object SpecialEvent_btn when SpecialEventTip_btn shown after 5\n"
           "at 0 tap object later2_btn when Reward_btn shown after 1\n";
  // The gold and the texts each second.
  lines << "at 0 every 1 print text Dec_Text\nat 0 every 1 print text RewardNum_Text\n";
  for (int t = 1; t <= 1800; ++t) lines << "at " << t << " print status\n";
  lines.close();
  const korvel::test::HeadlessRun run = korvel::test::RunHeadless(
      "--data-dir " + data_.path().string() + " --minutes 30 --script " + script, "KORVEL_LOG_ECHO=1");
  const std::string& out = run.output;
  ASSERT_EQ(run.exitCode, 0) << out.substr(out.size() > 4000 ? out.size() - 4000 : 0);
  EXPECT_EQ(out.find("never showed"), std::string::npos) << out.substr(0, 4000);

  // The cash offer: first after FirstAdsCooldown (the scene loads in a few
  // seconds; the types are examined in turn every 3 s), taken 2 s after it
  // shows; later ones after AdsCooldown1, gone after Duration untaken. The
  // lines come every 2 s.
  const auto cashSpells = Spells(out, "zhengshuiguan\\(Clone\\)");
  ASSERT_GE(cashSpells.size(), 3u) << out.substr(0, 6000);
  EXPECT_GE(cashSpells[0].first, cashRow.FirstAdsCooldown);
  EXPECT_LE(cashSpells[0].first, cashRow.FirstAdsCooldown + 20);
  EXPECT_LE(cashSpells[0].second - cashSpells[0].first, 4) << "taken as it showed";
  for (size_t i = 1; i < cashSpells.size(); ++i) {
    EXPECT_GE(cashSpells[i].first - cashSpells[i - 1].second, cashRow.AdsCooldown1 - 2) << i;
    EXPECT_LE(cashSpells[i].first - cashSpells[i - 1].second, cashRow.AdsCooldown1 + 14) << i;
    if (cashSpells[i].second < 0) continue;  // still shown at the end
    EXPECT_NEAR(cashSpells[i].second - cashSpells[i].first, cashRow.Duration, 2.5) << "expired untaken " << i;
  }
  // Its icon on the home screen comes and goes with it.
  const auto iconSpells = Spells(out, "item1_btn");
  ASSERT_EQ(iconSpells.size(), cashSpells.size()) << out.substr(0, 6000);
  for (size_t i = 0; i < iconSpells.size(); ++i) {
    EXPECT_NEAR(iconSpells[i].first, cashSpells[i].first, 2.5) << i;
    EXPECT_NEAR(iconSpells[i].second, cashSpells[i].second, 2.5) << i;
  }
  // The extra customers' offer (its rooms' queues permitting) shows and expires the same way.
  const AdsBubble_PropertyBase& customerRow = AdsBubble_DataGetter::GetDataByIndex(1);
  const auto customerSpells = Spells(out, "item2_btn");
  ASSERT_FALSE(customerSpells.empty()) << out.substr(0, 6000);
  EXPECT_GE(customerSpells[0].first, customerRow.FirstAdsCooldown);
  for (const auto& [shown, hidden] : customerSpells) {
    if (hidden < 0) continue;  // still shown at the end
    EXPECT_NEAR(hidden - shown, customerRow.Duration, 2.5);
  }

  // Status lines every second, their gold and sales, and the texts read.
  std::map<int, std::pair<BigInt, int>> at;
  static const std::regex status(R"(\[at (\d+)s\] .* gold=(\d+) .* served=(\d+) )");
  for (std::sregex_iterator it(out.begin(), out.end(), status), end; it != end; ++it)
    at[std::stoi((*it)[1].str())] = {BigInt((*it)[2].str()), std::stoi((*it)[3].str())};
  auto shownAt = [&](const std::string& name, int t) {
    std::smatch m;
    const std::regex line("text " + name + " at " + std::to_string(t) + "s: \"([^\"]*)\"");
    return std::regex_search(out, m, line) ? m[1].str() : std::string();
  };
  // The one second whose gold rose by more than its sales can pay: the reward's.
  auto paidIn = [&](int from, int to) -> int {
    for (int t = from; t < to; ++t)
      if (at.count(t) && at.count(t + 1) && at[t + 1].second == at[t].second && at[t + 1].first > at[t].first) return t;
    return -1;
  };
  const int cashSecond = paidIn(static_cast<int>(cashSpells[0].first) - 1, static_cast<int>(cashSpells[0].second) + 1);
  ASSERT_GE(cashSecond, 0) << "the cash was paid in a second without a sale\n" << out.substr(0, 6000);
  EXPECT_EQ(at[cashSecond + 1].first - at[cashSecond].first, cash) << "revenue x RweardValue[0], no bonus";
  EXPECT_EQ(shownAt("Dec_Text", cashSecond), "<color=#2DFF2D>+" + GlobalFunction::NumberExtension(cash) + "</color>");

  // The left event: opens after its cooldown, started at once, settles for
  // RebuildTime, and its reward is taken plainly.
  const size_t opened = out.find("screen shown HomePageEventPanel_LeftAds at ");
  ASSERT_NE(opened, std::string::npos) << out.substr(0, 6000);
  const double openedAt = std::stod(out.substr(opened + 43));
  EXPECT_NEAR(openedAt, cooldown + 5, 5) << "the cooldown from the scene's load";
  const size_t result = out.find("screen shown HomePageEventPanel_LeftAds at ", opened + 1);
  ASSERT_NE(result, std::string::npos) << out.substr(0, 6000);
  const double resultAt = std::stod(out.substr(result + 43));
  EXPECT_NEAR(resultAt - openedAt, settlement + 6, 6) << "the settlement's time and the tip's 5 s";
  const int rewardSecond = paidIn(static_cast<int>(resultAt), static_cast<int>(resultAt) + 4);
  ASSERT_GE(rewardSecond, 0) << out.substr(0, 6000);
  const BigInt reward = at[rewardSecond + 1].first - at[rewardSecond].first;
  const std::string rewardShown = shownAt("RewardNum_Text", rewardSecond);
  EXPECT_EQ(rewardShown, GlobalFunction::NumberExtension(reward)) << "the untripled reward shown is the one paid";
  EXPECT_GT(reward, 0);

  const korvel::test::HeadlessRun dump =
      korvel::test::RunHeadless("save dump " + (data_.path() / "PlayerData.data").string());
  ASSERT_EQ(dump.exitCode, 0) << dump.output.substr(0, 500);
  const auto saved = nlohmann::ordered_json::parse(dump.output);
  const auto& chapter = saved["chapterData"]["1"];
  const auto& left = chapter["eventAdSave_Lift"];
  EXPECT_EQ(left["eventState"], 3) << left.dump() << " ES_Over";
  EXPECT_GT(left["curRandingPer"].get<int>(), 0) << left.dump();
  bool cashRecord = false;
  for (const auto& [key, record] : chapter["eventAdSave_right"].items())
    if (record["touchAdType"] == 0) {
      cashRecord = true;
      EXPECT_FALSE(record["frist_use"].get<bool>()) << record.dump();
    }
  EXPECT_TRUE(cashRecord) << chapter["eventAdSave_right"].dump();
}

}  // namespace
