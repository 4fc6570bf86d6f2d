// The reward screens in the headless game, through the game's own taps: the
// lottery stand's spin claimed, the fortune teller's card received, and the
// review prompt that opens by itself in ordinary play closed with its button.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "engine/util/WallClock.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/serialize/BinarySerializ.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/graph/PlayerDataStream.h"
#include "game/tables/sheets/AppConst.h"
#include "game/tables/sheets/Lottery.h"
#include "tests/screens/HeadlessScreenTest.h"

using namespace Korvel;
namespace fs = std::filesystem;

namespace {

const fs::path kSeeds = fs::path(KORVEL_TEST_DATA_DIR) / "save-corpus" / "seeds";
const std::string kReviewClose = "UIRoot/Canvas/Dialog/ExternalReviewsPanel/Bg_obj/Close_Btn";

class RewardsHeadlessTest : public korvel::test::HeadlessScreenTest {
 protected:
  std::string Script(const std::string& lines) {
    const std::string path = (data_.path() / "script.txt").string();
    std::ofstream(path) << lines;
    return path;
  }
  static std::vector<double> Times(const std::string& out, const std::string& what) {
    std::vector<double> at;
    const std::regex r(what + R"( at ([\d.]+)s)");
    for (std::sregex_iterator it(out.begin(), out.end(), r), end; it != end; ++it) at.push_back(std::stod((*it)[1]));
    return at;
  }
  // The gems of a status line: "at 26s" for a printed one, "minute 3" for the run's own.
  static long long Gems(const std::string& out, const std::string& line) {
    std::smatch m;
    const std::regex status(R"(\[)" + line + R"(\].* gems=(\d+) )");
    EXPECT_TRUE(std::regex_search(out, m, status)) << line;
    return m.empty() ? -1 : std::stoll(m[1]);
  }
  std::unique_ptr<PlayerData> SavedGame() {
    bool read = false;
    auto saved = BinarySerializ::DeserializeObj<PlayerData>((data_.path() / "PlayerData.data").string(), read);
    EXPECT_TRUE(read && saved);
    return saved;
  }
  static std::string Tail(const std::string& out) { return out.substr(out.size() > 4000 ? out.size() - 4000 : 0); }
};

// Every resource a prize can be, read from a save.
std::vector<BigInt> Resources(std::unique_ptr<PlayerData> save) {
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  mgr.data = std::move(save);
  std::vector<BigInt> held{mgr.GetGold(-1)};
  for (int id : {2, 4, 5, 8, 9, 10, 11, 12}) held.emplace_back(mgr.GetResNum(id));
  return held;
}

TEST_F(RewardsHeadlessTest, TheStandsSpinAndTheFortuneTellersCardAreCreditedAndSaved) {
  // Past the tutorial with rooms 1 to 4 (the stand needs room 3, the fortune
  // teller room 4), no crew and so no sales, a day's spins unused, the last
  // divination two days back, and nothing owed for an absence.
  PlayerDataMgr& mgr = NewGame(4);
  const AppConst_Property& k = Const_DataGetter::Data();
  // Past the managers' steps too, which a start with room 3 would run.
  for (int step : {101, 102}) mgr.GetGuideRateDic().Set(step, true);
  ASSERT_LE(k.LottoUnlockedRooms, 4);
  ASSERT_LE(k.DivinationUnlocked, 4);
  mgr.data->playerInappReviewData->isReviewed = true;
  const NetDateTime written = NetDateTime::FromTimePoint(engine::WallClock::Clock::now());
  mgr.data->chapterData.ForEach([&](int32_t, Box<ChapterData>& c) {
    if (!c->OfflineSave) c->OfflineSave = Box<OfflineRevenueSave>::Make();
    c->OfflineSave->LastOfflineTime = written;
    c->AugurTime = written.AddDays(-2);
  });
  mgr.ResetLotteryTimes();
  const int spins = mgr.GetLotteryDataSave()->LotteryCount;
  ASSERT_EQ(spins, k.DailyLottoPlays);
  const Lottery_PropertyBase prize = Lottery_DataGetter::GetDataByID(2);
  ASSERT_EQ(prize.RewardType, 2) << "the shipped first prize is gems";
  std::ofstream(data_ / "PlayerData.data", std::ios::binary) << EncodePlayerData(*mgr.data);
  const std::vector<BigInt> before = Resources(std::make_unique<PlayerData>(*mgr.data));

  const std::string card = "UIRoot/Canvas/Dialog/DivinationPanel/ChooseOver_obj/choseGiftParent/openAward0/iconBg/count_Text";
  const std::string out = Headless("--data-dir " + data_.path().string() + " --minutes 1 --script " +
                                   Script("at 0 tap object " + kReviewClose + " when shown\n"
                                          "at 2 print status\n"
                                          "at 2 tap object Lottery when shown after 1 within 10\n"
                                          "at 2 tap object Lottery_Nbtn when shown after 1 within 15\n"
                                          "at 2 tap object RewardEffPanel_Btn when shown after 1 within 25\n"
                                          "at 26 print status\n"
                                          "at 27 tap object Augur when shown within 35\n"
                                          "at 27 tap object chooseGift0 when shown after 1 within 40\n"
                                          "at 27 tap object Receive_btn when shown after 2 within 50\n"
                                          "at 27 every 0.5 print text " + card + "\n"));
  ASSERT_EQ(Times(out, "screen shown LuckySpinPanel").size(), 1u) << Tail(out);
  ASSERT_EQ(Times(out, "screen hidden LuckySpinPanel").size(), 1u) << Tail(out);
  EXPECT_EQ(Gems(out, "at 26s") - Gems(out, "at 2s"), prize.Num) << "the first spin's prize";
  ASSERT_EQ(Times(out, "screen shown DivinationPanel").size(), 1u) << Tail(out);
  ASSERT_EQ(Times(out, "screen hidden DivinationPanel").size(), 1u) << Tail(out);
  // The chosen card's face while it is up.
  std::string shown;
  const std::regex face(R"re(text [^\n]*count_Text at [\d.]+s: "([^"]+)")re");
  for (std::sregex_iterator it(out.begin(), out.end(), face), end; it != end; ++it) shown = (*it)[1];
  ASSERT_FALSE(shown.empty()) << Tail(out);
  std::smatch m;

  const std::string dump = Headless("save dump " + (data_.path() / "PlayerData.data").string());
  ASSERT_TRUE(std::regex_search(dump, m, std::regex(R"("LotteryCount":\s*(\d+))"))) << dump.substr(0, 2000);
  EXPECT_EQ(std::stoi(m[1]), spins - 1);

  std::unique_ptr<PlayerData> saved = SavedGame();
  ASSERT_TRUE(saved);
  const NetDateTime augur = (*saved->chapterData.Find(1))->AugurTime;
  EXPECT_GT(augur, written) << "the divination time is stamped";
  const std::vector<BigInt> after = Resources(std::move(saved));
  // The card's resource rose by the amount its face showed (the spin's gems
  // aside). The town's sales move the gold too: a gold card shows only as a rise.
  int credited = 0;
  for (size_t r = 1; r < before.size(); ++r) {
    BigInt rise = after[r] - before[r];
    if (r == 1) rise -= prize.Num;
    if (rise == 0) continue;
    ++credited;
    EXPECT_EQ(GlobalFunction::NumberExtension(rise), shown) << "resource slot " << r;
  }
  if (credited == 0) EXPECT_GT(after[0], before[0]) << "a gold card";
  EXPECT_LE(credited, 1);
}

TEST_F(RewardsHeadlessTest, ThePromptThatOpensInPlayClosesOnItsButtonAndABossBoxIsClaimedAfter) {
  fs::copy_file(kSeeds / "mid.data", data_ / "PlayerData.data");
  const std::string out = Headless("--data-dir " + data_.path().string() + " --minutes 5 --script " +
                                   Script("at 0 every 20 tap point 2 2\n"
                                          "at 0 tap object " + kReviewClose + " when shown\n"
                                          "at 3 every 4 tap object atkBossButton\n"
                                          "at 4 every 4 tap object BossBoxModel_odd\n"
                                          "at 4.5 every 4 tap object BossBoxModel_even\n"
                                          "at 5 every 4 tap object receive_btn\n"));
  const std::vector<double> shown = Times(out, "screen shown ExternalReviewsPanel");
  const std::vector<double> hidden = Times(out, "screen hidden ExternalReviewsPanel");
  ASSERT_EQ(shown.size(), 1u) << Tail(out);
  ASSERT_EQ(hidden.size(), 1u) << Tail(out);
  EXPECT_LT(hidden[0] - shown[0], 1.0) << "closed by the tap";
  // A boss box opened after the prompt and claimed.
  const std::vector<double> boxes = Times(out, "screen shown BoxRewaedPanel");
  const std::vector<double> claims = Times(out, "screen hidden BoxRewaedPanel");
  size_t after = 0;
  while (after < boxes.size() && boxes[after] < hidden[0]) ++after;
  ASSERT_LT(after, boxes.size()) << Tail(out);
  ASSERT_LT(after, claims.size());
  const int from = static_cast<int>(boxes[after] / 60), to = static_cast<int>(claims[after] / 60) + 1;
  ASSERT_GE(from, 1);
  ASSERT_LE(to, 5) << "claimed within the run";
  EXPECT_GT(Gems(out, "minute " + std::to_string(to)), Gems(out, "minute " + std::to_string(from))) << "the box's gems";

  std::unique_ptr<PlayerData> saved = SavedGame();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->playerInappReviewData->cancleTime, 1);
  EXPECT_TRUE(saved->playerInappReviewData->isCancle);
  EXPECT_FALSE(saved->playerInappReviewData->isReviewed);
}

}  // namespace
