// The headless save inspection commands.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "tests/support/HeadlessRun.h"
#include "tests/support/TempDir.h"

namespace {

using korvel::test::HeadlessRun;
HeadlessRun Headless(const std::string& args) { return korvel::test::RunHeadless(args); }

const std::string kSeeds = std::string(KORVEL_TEST_DATA_DIR) + "/save-corpus/seeds/";

TEST(SaveCommands, DumpPrintsTheWholeGraphAsJson) {
  HeadlessRun r = Headless("save dump " + kSeeds + "late.data");
  ASSERT_EQ(r.exitCode, 0) << r.output.substr(0, 500);
  auto j = nlohmann::ordered_json::parse(r.output);
  EXPECT_EQ(j.size(), 40u);
  EXPECT_EQ(j["arenaRankData"]["arenaRobotDataList"].size(), 1001u);
  EXPECT_TRUE(j["chapterData"]["2"]["gold"].is_string());
}

TEST(SaveCommands, CheckSaysWhetherAFileLoadsAndWhyNot) {
  korvel::test::TempDir dir;
  std::ifstream in(kSeeds + "mid.data", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  std::ofstream(dir / "cut.data", std::ios::binary) << bytes.substr(0, bytes.size() / 3);

  HeadlessRun good = Headless("save check " + kSeeds + "mid.data");
  EXPECT_EQ(good.exitCode, 0);
  EXPECT_NE(good.output.find("loads: a saved game of version 1.0.7"), std::string::npos) << good.output;
  HeadlessRun cut = Headless("save check " + (dir / "cut.data").string());
  EXPECT_EQ(cut.exitCode, 1);
  EXPECT_NE(cut.output.find("does not load: the stream ends inside"), std::string::npos) << cut.output;
  HeadlessRun other = Headless("save check " + std::string(KORVEL_TEST_DATA_DIR) + "/nrbf/shapes.bin");
  EXPECT_EQ(other.exitCode, 1);
  EXPECT_NE(other.output.find("another type of object"), std::string::npos) << other.output;
  EXPECT_EQ(Headless("save check " + (dir / "missing.data").string()).exitCode, 1);
  EXPECT_EQ(Headless("save").exitCode, 2);
  EXPECT_EQ(Headless("save frob x").exitCode, 2);
}

}  // namespace
