// korvel-headless from an empty data folder with the shipped first-run
// script: the guide is played by the script's taps alone, the town opens,
// and the next run from that folder starts no guide and keeps the town.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "game/save/graph/PlayerDataStream.h"
#include "game/save/records/PlayerData.h"
#include "tests/support/HeadlessRun.h"
#include "tests/support/TempDir.h"

using namespace Korvel;

namespace {

// Runs the headless program twice on one data folder and judges it from outside, by its printed
// output and the save file it leaves. Regular expressions turn the output into per-minute records
// and a list of guide ids, and the save is decoded with the game's own reader. The second run
// depends on what the first one saved, so their order matters.
struct Minute {
  int minute = 0;
  // Kept as the printed digits, so its size is not bound by an integer type; BigGreater compares
  // two of them.
  std::string gold;
  int guide = 0, rooms = 0;
  long served = 0;
};

std::vector<Minute> Minutes(const std::string& output) {
  // The groups follow the printed order, where served (4) comes before rooms (5); the record holds
  // rooms first, so the two are swapped when it is filled.
  static const std::regex line(
      R"(\[minute (\d+)\].* gold=(\d+) .*guide=(\d+) served=(\d+) turned_away=\d+ rooms=(\d+))");
  std::vector<Minute> out;
  for (std::sregex_iterator it(output.begin(), output.end(), line), end; it != end; ++it)
    out.push_back({std::stoi((*it)[1]), (*it)[2], std::stoi((*it)[3]), std::stoi((*it)[5]), std::stol((*it)[4])});
  return out;
}

// The analytics ids of the guide, in the order the run printed them.
std::vector<std::string> GuideIds(const std::string& output) {
  static const std::regex line(R"(analytics event_guide guide_num=(\S+) at)");
  std::vector<std::string> ids;
  for (std::sregex_iterator it(output.begin(), output.end(), line), end; it != end; ++it) ids.push_back((*it)[1]);
  return ids;
}

bool BigGreater(const std::string& a, const std::string& b) {
  // More digits means a larger number, and equal lengths compare digit by digit: "1000" beats
  // "999" by length, where a plain string comparison would say the opposite. This needs digits
  // without a sign or leading zeros.
  return a.size() != b.size() ? a.size() > b.size() : a > b;
}

std::unique_ptr<PlayerData> ReadSave(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  PlayerDataRead r = DecodePlayerData(bytes.str());
  // A fatal assertion cannot be used in a function that returns a value, so a failed read is
  // reported here and the caller has to check the pointer.
  EXPECT_EQ(r.outcome, PlayerDataRead::Outcome::Read) << r.error;
  return std::move(r.data);
}

TEST(FirstRunHeadlessTest, TheShippedScriptPlaysTheGuideFromAnEmptyFolderAndTheNextRunKeepsTheTown) {
  // Lives until the test ends, so the second run finds the first one's save.
  korvel::test::TempDir data;
  const std::string script = std::string(KORVEL_SOURCE_DIR) + "/apps/korvel-headless/first-run.txt";
  // Leaves out the minutes, the one argument in which the two runs differ.
  const std::string args = "--data-dir " + data.path().string() + " --script " + script;

  const auto first = korvel::test::RunHeadless(args + " --minutes 3");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  EXPECT_NE(first.output.find("screen shown GameGuidePanel"), std::string::npos);
  EXPECT_NE(first.output.find("screen hidden GameGuidePanel"), std::string::npos);
  const std::vector<Minute> minutes = Minutes(first.output);
  // Fatal, as the gold check below reads the last two records.
  ASSERT_EQ(minutes.size(), 3u) << first.output;
  const Minute& last = minutes.back();
  EXPECT_EQ(last.guide, 6) << "the guide is over";
  EXPECT_EQ(last.rooms, 1) << "the guide built room 1";
  // The guide itself brings three customers, so a fourth one served must be the generator's.
  EXPECT_GT(last.served, 3) << "the generator's own customers follow the guide's three";
  EXPECT_TRUE(BigGreater(last.gold, minutes[minutes.size() - 2].gold)) << "room 1's sales raise the gold";

  const std::vector<std::string> ids = GuideIds(first.output);
  ASSERT_FALSE(ids.empty());
  EXPECT_EQ(ids.front(), "guide_1_1");
  // The first run ends with 1_5_6; what follows in the run are triggered
  // steps the script follows too (the first boss comes within the minutes).
  const auto end = std::find(ids.begin(), ids.end(), "guide_1_5_6");
  // Has to hold before the loop below, which starts one past this position.
  ASSERT_NE(end, ids.end());
  const std::set<std::string> triggered = {"guide_1_6", "guide_1_7", "guide_1_8", "guide_1_10", "guide_1_12"};
  for (auto it = end + 1; it != ids.end(); ++it) EXPECT_TRUE(triggered.count(*it)) << *it << " after the first run";
  // Gives the position of an id in the list, or the list's size when it is absent.
  const auto at = [&](const std::string& id) { return std::find(ids.begin(), ids.end(), id) - ids.begin(); };
  EXPECT_EQ(at("guide_1_5_5"), at("guide_1_5_3") + 1) << "nothing between 1_5_3 and 1_5_5";

  auto save = ReadSave(data / "PlayerData.data");
  ASSERT_TRUE(save);
  EXPECT_EQ(save->CurGameGuide, 6);
  Box<ChapterData>* chapter = save->chapterData.Find(1);
  // Tested from the outside in: the chapter is found, its box is filled, and just then its rooms
  // are counted, so the access to room 0 below is valid.
  ASSERT_TRUE(chapter && *chapter && (*chapter)->shopRoomSaveList.Count() == 1);
  const ShopRoomSave& room = *(*chapter)->shopRoomSaveList[0];
  EXPECT_GE(room.forgeLv, 1) << "room 1 got its forger";
  EXPECT_GE(room.waiterNum, 1) << "and its first clerk";

  // The same script is passed again, so it is the save that keeps the guide from starting.
  const auto second = korvel::test::RunHeadless(args + " --minutes 1");
  ASSERT_EQ(second.exitCode, 0) << second.output;
  EXPECT_EQ(second.output.find("screen shown GameGuidePanel"), std::string::npos) << "no guide starts again";
  EXPECT_TRUE(GuideIds(second.output).empty());
  const std::vector<Minute> again = Minutes(second.output);
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0].guide, 6);
  EXPECT_EQ(again[0].rooms, 1) << "the town is kept";
  // Read once more from disk, to see that the second run's own saving left the finished guide as
  // it was.
  EXPECT_EQ(ReadSave(data / "PlayerData.data")->CurGameGuide, 6);
}

}  // namespace
