// The lucky spin: the day's three spins (free on prize 2, then by video or,
// ad-free, for the day's gem prices), the draw by weight, the wheel's turn and
// highlight, the claim at the revenue of the moment, the day test, and a draw
// that finds nothing giving the spin back.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/core/global/GlobalFunction.h"
#include "game/save/records/LotteryDay.h"
#include "game/save/records/LotterySave.h"
#include "game/save/records/RecordClock.h"
#include "game/store/LuckySpinPanel.h"
#include "tests/support/AdEventFixture.h"
#include "tests/support/EffectSounds.h"
#include "tests/support/LogCapture.h"

using namespace Korvel;

namespace {

// Row 2 gives gems so that the free first spin is easy to see; row 1 and row
// 6 are gold, in minutes of revenue.
constexpr const char* kWheel = R"([
  {"ID": 1, "Weight": 30, "RewardType": 1, "Num": 30, "icon": "-1"},
  {"ID": 2, "Weight": 20, "RewardType": 2, "Num": 20, "icon": "-1"},
  {"ID": 3, "Weight": 20, "RewardType": 4, "Num": 500, "icon": "-1"},
  {"ID": 4, "Weight": 15, "RewardType": 8, "Num": 10, "icon": "-1"},
  {"ID": 5, "Weight": 10, "RewardType": 10, "Num": 1, "icon": "-1"},
  {"ID": 6, "Weight": 5, "RewardType": 1, "Num": 120, "icon": "LotteryJackpot"}])";

// Runs the spin screen on a small wheel sheet with known weights, prizes and gem prices. A test
// opens the panel, presses the button, lets SpinLands() check the turn from the drawn prize to the
// highlighted slot, and then claims. Spins left, gems, gold, tips and sounds are read around each
// step to see when something is spent or granted.
class LuckySpinTest : public korvel::test::AdEventTest {
 protected:
  LuckySpinTest() {
    // The gem prices follow the spins already used that day: 5 with three left, 10 with two, 20
    // with one. The first price is only ever a label, because the first spin is free.
    WriteSheet("AppConst", R"({"DailyLottoPlays": 3, "lotteyCostJewel": [5, 10, 20], "FreeAdIncomeMultiplier": 2.5,
        "LottoUnlockedRooms": 1, "ShopIncomeMultiplier": 1, "SpecialEventCooldown": [600, 300]})");
    // Holds a row for each reward type on the wheel above: 1, 2, 4, 8 and 10.
    WriteSheet("ResMoney", R"([{"ID": 1, "MaxIcon": "ResBig_1"}, {"ID": 2, "MaxIcon": "ResBig_2"},
        {"ID": 4, "MaxIcon": "ResBig_4"}, {"ID": 8, "MaxIcon": "ResBig_8"}, {"ID": 10, "MaxIcon": "ResBig_10"}])");
    // The sheets come before NewGame(), so the game starts on them. Tests that need another wheel
    // write it and then build a new world.
    Wheel(kWheel);
    NewGame();
    Rooms(2);
    std::string error;
    // A text's number is its position counted from one: "No video" is the ninth entry of group 2.
    LanguageMgr::SetLanguageData(LanguageData::FromJson(
        R"({"_languageData":{"1":["","","","","","","","","","Ad","Free"],"2":["","","","","","","No spins","","No video"],
            "52":["","","","","","","","","","","","","","","","","Lucky","Left: "]}})",
        error));
    korvel::test::HearEffectSounds();
    Seconds(1.5f);  // past the ad gateway's guard after the start
  }
  void Wheel(const std::string& rows) { WriteSheet("Lottery", rows); }
  static LotterySave& Spins() { return *PlayerDataMgr::Ins()->GetLotteryDataSave(); }
  static LuckySpinPanel& Open() { return *FunctionMerge::ShowUI<LuckySpinPanel>(); }
  // A missing object counts as hidden. Only the object's own flag is read, not those of its
  // parents.
  static bool Shown(engine::Component* c) { return c && c->gameObject()->activeSelf(); }
  static bool Shown(engine::GameObject* g) { return g && g->activeSelf(); }
  static void Press(LuckySpinPanel& p) { p.Lottery_Nbtn->onClick().Invoke(); }
  // The wheel's angle in [0, 360).
  static float Angle(LuckySpinPanel& p) {
    // fmod keeps the sign of its first argument, so a negative angle needs a full turn added: -30
    // becomes 330.
    const float z = std::fmod(p.rotate_trans->localEulerAngles().z, 360.0f);
    return z < 0 ? z + 360 : z;
  }
  // Spins once and waits for the wheel: the drawn slot is under the pointer
  // within a third of a slot after 7 to 9 turns, and is the one highlighted.
  void SpinLands(LuckySpinPanel& p) {
    // Call this right after a press that started the wheel; it runs the clock to the end of the
    // turn.
    ASSERT_TRUE(p.playRota);
    // rollID counts from 1 and the slots from 0, with 60 degrees to a slot.
    const int v = p.rollID - 1;
    // For prize 2, v is 1, so the target lies between 2520 + 60 - 20 = 2560 and 3240 + 60 + 20 =
    // 3320 degrees. The extra 0.01 absorbs float rounding.
    EXPECT_GE(p.spinTarget, 7 * 360 + 60 * v - 20.01f);
    EXPECT_LE(p.spinTarget, 9 * 360 + 60 * v + 20.01f);
    Seconds(LuckySpinPanel::kSpinSeconds + 0.2f);
    EXPECT_FALSE(p.playRota);
    EXPECT_TRUE(Shown(p.RewardEffPanel_Btn.get()));
    float off = std::fabs(Angle(p) - 60.0f * v);
    // Takes the shorter way round the circle: slot 0 with the wheel at 350 is 10 degrees off, not
    // 350.
    off = std::min(off, 360 - off);
    EXPECT_LE(off, 20.01f) << "slot " << v << " at " << Angle(p);
    for (int k = 0; k < LuckySpinPanel::kSlots; ++k)
      EXPECT_EQ(Shown(p.ItemArr[k]->chooseBg.get()), k == v) << "highlight of slot " << k;
    EXPECT_EQ(p.reward_Text->text, p.ItemArr[v]->num->text);
  }
  static int Tips(const std::string& text) {
    const auto tips = korvel::test::FloatingTips();
    return static_cast<int>(std::count(tips.begin(), tips.end(), text));
  }
  static int64_t Gems() { return PlayerDataMgr::Ins()->GetJewel(); }
  static std::string Times(int n) { return "Left: <color=#55E729>" + std::to_string(n) + "</color>"; }
};

TEST_F(LuckySpinTest, TheFirstSpinIsFreeOnPrizeTwoTheNextTwoTakeAVideoThenTheButtonHides) {
  // The same reference is used after each later Open(), so the test relies on the panel being
  // hidden and shown again rather than rebuilt.
  LuckySpinPanel& p = Open();
  EXPECT_EQ(p.Lottery_Text->text, "Free");
  EXPECT_FALSE(Shown(p.adsIcon_obj.get()));
  EXPECT_FALSE(Shown(p.jewelIcon_obj.get()));
  EXPECT_EQ(p.LotteryTimes_Text->text, Times(3));
  EXPECT_EQ(p.LotteryTitle_Text->text, "Lucky");

  const int64_t gems = Gems();
  Press(p);
  EXPECT_EQ(p.rollID, 2) << "the day's first spin";
  EXPECT_EQ(Spins().LotteryCount, 2) << "spent when the wheel starts";
  EXPECT_FALSE(Shown(p.Lottery_Nbtn.get()));
  // Closing or pressing again while the wheel turns only clicks.
  const int clicks = korvel::test::TimesHeard(MusicEffType::M_Click);
  const int errors = korvel::test::TimesHeard(MusicEffType::M_Click_Error);
  p.Close_btn->onClick.Invoke();
  p.Shadow_btn->onClick.Invoke();
  EXPECT_TRUE(FunctionMerge::CheckUIIsShow<LuckySpinPanel>());
  EXPECT_EQ(korvel::test::TimesHeard(MusicEffType::M_Click), clicks + 2);
  // The button is hidden during the turn, so its handler is called directly: it must refuse with
  // the error sound and spend nothing.
  p.ClickLotteryBtn();
  EXPECT_EQ(korvel::test::TimesHeard(MusicEffType::M_Click_Error), errors + 1);
  EXPECT_EQ(Spins().LotteryCount, 2);
  SpinLands(p);
  p.RewardEffPanel_Btn->onClick.Invoke();
  EXPECT_EQ(Gems(), gems + 20) << "prize 2: 20 gems";
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<LuckySpinPanel>()) << "one spin per opening";

  // The stand-in ad service has no video: its tip, and nothing is spent.
  Open();
  EXPECT_EQ(p.Lottery_Text->text, "Ad");
  EXPECT_TRUE(Shown(p.adsIcon_obj.get()));
  EXPECT_FALSE(Shown(p.jewelIcon_obj.get()));
  Press(p);
  EXPECT_EQ(Tips("No video"), 1);
  EXPECT_FALSE(p.playRota);
  // The failed video leaves both spins for the loop below.
  EXPECT_EQ(Spins().LotteryCount, 2);

  auto& net = Videos(EADShowResult::Success);
  Seconds(1.5f);  // the ad gateway takes one request a second
  for (int left : {1, 0}) {
    // In the first round the screen is still open after the failed video; in the second it was
    // closed by the claim.
    if (!FunctionMerge::CheckUIIsShow<LuckySpinPanel>()) Open();
    // Compared across the press only, because the prize claimed later may itself be gems.
    const int64_t before = Gems();
    Press(p);
    EXPECT_EQ(Gems(), before) << "a video spin costs no gems";
    EXPECT_EQ(Spins().LotteryCount, left);
    SpinLands(p);
    p.RewardEffPanel_Btn->onClick.Invoke();
  }
  // Two requests in all: the free spin and the failed one came before this network was installed.
  EXPECT_EQ(net.asked, (std::vector<AdPlacement>{AdPlacement::ad_lottery, AdPlacement::ad_lottery}));

  Open();
  EXPECT_FALSE(Shown(p.Lottery_Nbtn.get())) << "no spin left";
  EXPECT_EQ(p.LotteryTimes_Text->text, Times(0));
  p.ClickLotteryBtn();
  EXPECT_EQ(Tips("No spins"), 1);
  // One error sound came from the call during the turn and one from this call with no spins left.
  EXPECT_EQ(korvel::test::TimesHeard(MusicEffType::M_Click_Error), errors + 2);
  p.Close_btn->onClick.Invoke();
  EXPECT_FALSE(FunctionMerge::CheckUIIsShow<LuckySpinPanel>());
}

TEST_F(LuckySpinTest, AdFreeSpinsShowAndTakeTheDaysGemPricesAndTooFewGemsDoNothing) {
  FreeAds(true);
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  // SetJewel takes a change, not a balance, so the difference to 100 is passed.
  mgr.SetJewel(100 - Gems(), false);
  LuckySpinPanel& p = Open();
  EXPECT_EQ(p.Lottery_Text->text, "5") << "the label of the first spin is entry 0";
  EXPECT_TRUE(Shown(p.jewelIcon_obj.get()));
  EXPECT_FALSE(Shown(p.adsIcon_obj.get()));
  Press(p);
  EXPECT_EQ(Gems(), 100) << "but the first spin is free";
  SpinLands(p);
  p.RewardEffPanel_Btn->onClick.Invoke();
  EXPECT_EQ(Gems(), 120);

  Open();
  EXPECT_EQ(p.Lottery_Text->text, "10");
  Press(p);
  EXPECT_EQ(Gems(), 110);
  SpinLands(p);
  p.RewardEffPanel_Btn->onClick.Invoke();

  // The second prize is random and may have been gems, so the balance is brought to 19 whatever it
  // was, one below the price of 20.
  mgr.SetJewel(19 - Gems(), false);
  Open();
  EXPECT_EQ(p.Lottery_Text->text, "20");
  // Counts tips of every text, so that a refusal with any message would be noticed.
  const size_t tips = korvel::test::FloatingTips().size();
  Press(p);
  EXPECT_FALSE(p.playRota) << "19 gems do not pay 20";
  EXPECT_EQ(Spins().LotteryCount, 1);
  EXPECT_EQ(Gems(), 19);
  EXPECT_EQ(korvel::test::FloatingTips().size(), tips) << "no tip";
  // Adds the one missing gem: 20 now pay for the last spin and leave 0.
  mgr.SetJewel(1, false);
  Press(p);
  EXPECT_EQ(Gems(), 0);
  EXPECT_EQ(Spins().LotteryCount, 0);
  EXPECT_TRUE(p.playRota);
}

TEST_F(LuckySpinTest, TheDrawGoesByWeightOverTheRowsLeftAndNeverToAWeightOfZero) {
  Wheel(R"([{"ID": 1, "Weight": 0, "RewardType": 1, "Num": 30, "icon": "-1"},
    {"ID": 2, "Weight": 10, "RewardType": 2, "Num": 20, "icon": "-1"},
    {"ID": 3, "Weight": 30, "RewardType": 4, "Num": 500, "icon": "-1"},
    {"ID": 4, "Weight": 50, "RewardType": -1, "Num": 10, "icon": "-1"},
    {"ID": 5, "Weight": 50, "RewardType": 10, "Num": 1, "icon": "-1"},
    {"ID": 6, "Weight": 60, "RewardType": 1, "Num": 120, "icon": "LotteryJackpot"}])");
  NextWorld();
  NewGame();
  // Marks prize 5 as already won, which takes its weight of 50 out of the draw.
  Spins().LotteryHasRewardList.Add(5);
  LuckySpinPanel& p = Open();
  // Row 1 stays in the sum but adds 0, so the weights left are 10, 30 and 60 out of 100.
  EXPECT_EQ(p.GetTotalWeight(), 10 + 30 + 60) << "no negative type, nothing already won";
  // The day's first spin gives prize 2 regardless of weight, which would hide the distribution
  // tested here.
  Spins().LotteryCount = 1;  // not the day's first spin
  std::map<int, int> drawn;
  korvel::test::LogCapture log;
  for (int i = 0; i < 1000; ++i) ++drawn[p.GetRanId()];
  // count() looks without inserting, whereas drawn[1] would add an entry.
  EXPECT_EQ(drawn.count(1), 0u) << "weight 0";
  EXPECT_EQ(drawn.count(4), 0u) << "a negative type";
  EXPECT_EQ(drawn.count(5), 0u) << "already won";
  // Weight 10 of 100 over 1000 draws gives 100 on average. The margins here are about four
  // standard deviations, wide enough for ordinary chance but too narrow for a wrong weight.
  EXPECT_NEAR(drawn[2], 100, 40);
  EXPECT_NEAR(drawn[3], 300, 60);
  EXPECT_NEAR(drawn[6], 600, 60);
  EXPECT_TRUE(log.Contains("随机数：")) << "the draw is logged with its prize";
  EXPECT_TRUE(log.Contains(",随机id："));
}

TEST_F(LuckySpinTest, ADrawThatFindsNothingGivesTheSpinAndItsGemsBack) {
  // No row can be drawn: the first has no weight and the second has a negative type.
  Wheel(R"([{"ID": 1, "Weight": 0, "RewardType": 1, "Num": 30, "icon": "-1"},
    {"ID": 2, "Weight": 5, "RewardType": -1, "Num": 20, "icon": "-1"}])");
  NextWorld();
  NewGame();
  FreeAds(true);
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  mgr.SetJewel(100 - Gems(), false);
  // Two spins left make this the second of the day, priced at 10 gems, and so past the free spin
  // that would skip the draw.
  Spins().LotteryCount = 2;
  LuckySpinPanel& p = Open();
  korvel::test::LogCapture log;
  Press(p);
  EXPECT_TRUE(log.Contains("没有随机到，随机数为："));
  EXPECT_EQ(p.rollID, -1);
  EXPECT_EQ(Spins().LotteryCount, 2) << "the spin is given back";
  // The balance ends where it began, so no part of the price may remain taken after the failed
  // draw.
  EXPECT_EQ(Gems(), 100) << "and its 10 gems";
  EXPECT_FALSE(p.playRota);
  EXPECT_TRUE(Shown(p.Lottery_Nbtn.get()));
  // Time passes so that a wheel started by mistake would have moved or brought up the prize
  // screen.
  Seconds(3);
  EXPECT_FLOAT_EQ(Angle(p), 0) << "the wheel stays still";
  EXPECT_FALSE(Shown(p.RewardEffPanel_Btn.get())) << "no prize";
  EXPECT_EQ(Gems(), 100);
}

TEST_F(LuckySpinTest, GoldSlotsShowAndGrantMinutesOfTheRevenueAtTheClaim) {
  // Prize 2, the first spin's, is gold here.
  Wheel(R"([{"ID": 1, "Weight": 1, "RewardType": 4, "Num": 7, "icon": "-1"},
    {"ID": 2, "Weight": 1, "RewardType": 1, "Num": 30, "icon": "-1"}])");
  NextWorld();
  NewGame();
  Rooms(2);
  const BigInt revenue = PlayerDataMgr::Ins()->GetShoppingMallRevenue(-1);
  ASSERT_GT(revenue, 0);
  LuckySpinPanel& p = Open();
  // Num counts minutes for gold, so a Num of 30 shows thirty times the revenue.
  EXPECT_EQ(p.ItemArr[1]->rewardNum, revenue * 30);
  EXPECT_EQ(p.ItemArr[1]->num->text, "×" + GlobalFunction::NumberExtension(BigInt(revenue * 30)));
  EXPECT_EQ(p.ItemArr[0]->rewardNum, 7) << "other kinds give Num as it stands";
  // The screen is closed before the ad-free pass is switched on and opened again afterwards, so
  // that the slot amounts are worked out anew. Gold grows by 2.5 while the other prize keeps its
  // 7.
  FunctionMerge::HideUI<LuckySpinPanel>();
  FreeAds(true);
  Open();
  EXPECT_EQ(p.ItemArr[1]->rewardNum, GlobalFunction::Multiplication(revenue * 30, 2.5f));
  EXPECT_EQ(p.ItemArr[0]->rewardNum, 7);

  Press(p);
  SpinLands(p);
  Rooms(3);  // the town earns more before the prize is taken
  // The slot still carries the amount from the opening, so paying by the new revenue proves that
  // the claim works it out again.
  const BigInt now = PlayerDataMgr::Ins()->GetShoppingMallRevenue(-1);
  ASSERT_GT(now, revenue);
  const BigInt gold = Gold();
  p.RewardEffPanel_Btn->onClick.Invoke();
  // The 30 minutes are multiplied in before the 2.5, in the same order as for the slot, so that
  // rounding cannot make the two differ.
  EXPECT_EQ(Gold(), gold + GlobalFunction::Multiplication(now * 30, 2.5f));
}

TEST_F(LuckySpinTest, ANewDayByYearElseMonthElseDayOfTheMonth) {
  // Builds 13:00 local time on the given date. The days since 1970 are moved to the tick calendar
  // by kEpochDay, turned into ticks, and 13 hours are added.
  auto at = [](int y, unsigned m, unsigned d) {
    const std::chrono::sys_days day{std::chrono::year{y} / std::chrono::month{m} / std::chrono::day{d}};
    constexpr int64_t kEpochDay = NetDateTime::kUnixEpochTicks / NetDateTime::kTicksPerDay;
    return NetDateTime::FromTicks((day.time_since_epoch().count() + kEpochDay) * NetDateTime::kTicksPerDay +
                                      NetDateTime::kTicksPerSecond * 3600 * 13,
                                  DateTimeKind::Local);
  };
  // A greater year, month or day of the month is enough by itself. From 5 March to 10 February
  // counts as a new day because 10 is greater than 5, though the date lies earlier; from 10 March
  // to 5 March no part is greater.
  const struct {
    NetDateTime saved, now;
    bool newDay;
  } cases[] = {
      {at(2026, 12, 31), at(2027, 1, 1), true},   // the year is greater
      {at(2026, 3, 5), at(2026, 2, 10), true},    // the day of the month is greater
      {at(2026, 3, 5), at(2026, 3, 5), false},
      {at(2026, 3, 10), at(2026, 3, 5), false},
      {at(2026, 3, 5), at(2026, 4, 1), true},     // the month is greater
  };
  for (const auto& c : cases)
    EXPECT_EQ(LotteryNewDay(c.saved, c.now), c.newDay) << c.saved.ToText() << " -> " << c.now.ToText();

  // The screen runs the test when it shows: a day's spins and no prize taken.
  Spins().LotteryCount = 0;
  // A prize won the day before, which must be back in the draw after the reset.
  Spins().LotteryHasRewardList.Add(3);
  // Yesterday qualifies on any date: within a month the day is greater, on the first of a month
  // the month is, and on 1 January the year is.
  Spins().LotteryTime = GameNow().AddDays(-1);
  LuckySpinPanel& p = Open();
  EXPECT_EQ(Spins().LotteryCount, 3);
  EXPECT_EQ(Spins().LotteryHasRewardList.Count(), 0);
  EXPECT_EQ(p.LotteryTimes_Text->text, Times(3));
}

}  // namespace
