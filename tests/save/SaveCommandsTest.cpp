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

// Every byte is part of a well-formed UTF-8 character.
bool IsUtf8(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += n;
  }
  return true;
}

TEST(SaveCommands, CheckEscapesTheBytesOfADamagedFileItQuotes) {
  korvel::test::TempDir dir;
  std::ifstream in(kSeeds + "mid.data", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  // The class record's own name, after the member type that names it.
  const size_t at = bytes.find("Korvel.GameSetting", bytes.find("Korvel.GameSetting") + 1);
  ASSERT_NE(at, std::string::npos);
  bytes[at + 9] = '\xFF';
  std::ofstream(dir / "raw.data", std::ios::binary) << bytes;
  HeadlessRun r = Headless("save check " + (dir / "raw.data").string());
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.output.find("Korvel.Ga\\xFFeSetting"), std::string::npos) << r.output;
  EXPECT_TRUE(IsUtf8(r.output));
}

TEST(SaveCommands, AFolderThatCannotHoldTheSaveStopsTheStart) {
  korvel::test::TempDir dir;
  std::ofstream(dir / "a-file") << "x";
  const std::string cases[] = {(dir / "a-file").string(), (dir / "a-file" / "below").string(), "/proc/self", "/proc/self/korvel"};
  for (const std::string& folder : cases) {
    HeadlessRun r = Headless("--minutes 1 --data-dir " + folder);
    EXPECT_EQ(r.exitCode, 1) << folder;
    EXPECT_NE(r.output.find("the data folder cannot hold the saved game"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find(folder), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("[minute"), std::string::npos) << "nothing played";
  }
}

}  // namespace
