// Runs on one data folder continue one timeline: a run plays faster than real
// time, so the next run starts at the save's newest stamp, not at the real
// time, and sees no absence; --away plays one on purpose.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "game/save/graph/PlayerDataStream.h"
#include "tests/support/HeadlessRun.h"
#include "tests/support/SaveFixtures.h"
#include "tests/support/TempDir.h"

namespace {

using korvel::test::RunHeadless;

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(HeadlessTimelineTest, ConsecutiveRunsSeeNoAbsenceAndAwayPlaysOne) {
  korvel::test::TempDir data;
  // The mid-game player, last seen now.
  Korvel::PlayerData save = korvel::test::MidGameSave();
  const auto now = Korvel::NetDateTime::FromTimePoint(engine::WallClock::Clock::now());
  save.chapterData.ForEach([&](int32_t, Korvel::Box<Korvel::ChapterData>& c) { c->OfflineSave->LastOfflineTime = now; });
  std::ofstream(data / "PlayerData.data", std::ios::binary) << Korvel::EncodePlayerData(save);
  // A key every minute keeps the game out of its idle mode, whose screen
  // holds the last-seen stamp back.
  std::ofstream(data / "awake.txt") << "at 0 every 60 key Space\n";
  // Longer than the absence that opens the offline screen, so that a run
  // starting at the real time would see the last one's end as one.
  const std::string args = "--data-dir " + data.path().string() + " --script " + (data / "awake.txt").string();

  const auto first = RunHeadless(args + " --minutes 8");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  EXPECT_NE(first.output.find("clock starts at "), std::string::npos) << first.output;
  EXPECT_EQ(Count(first.output, "screen shown OfflineRewardsPanel"), 0) << first.output;
  EXPECT_NE(first.output.find("[minute 8] ") , std::string::npos) << first.output;

  const auto second = RunHeadless(args + " --minutes 8");
  ASSERT_EQ(second.exitCode, 0) << second.output;
  EXPECT_NE(second.output.find(", at the save's newest time stamp\n"), std::string::npos) << second.output;
  EXPECT_EQ(Count(second.output, "screen shown CoverPanel"), 0) << second.output;
  EXPECT_EQ(Count(second.output, "screen shown OfflineRewardsPanel"), 0) << second.output;

  const auto third = RunHeadless(args + " --minutes 1 --away 600");
  ASSERT_EQ(third.exitCode, 0) << third.output;
  EXPECT_NE(third.output.find(", 600 minutes after the save's newest time stamp\n"), std::string::npos) << third.output;
  const size_t cover = third.output.find("screen shown CoverPanel at ");
  const size_t offline = third.output.find("screen shown OfflineRewardsPanel at ");
  ASSERT_NE(offline, std::string::npos) << third.output;
  EXPECT_LT(cover, offline) << third.output;
  EXPECT_NE(third.output.find("screen hidden CoverPanel at "), std::string::npos) << third.output;
}

}  // namespace
