// Replays the reader's corpus: the seed saves load and write back byte for
// byte, and every input that once broke the reader is read without harm.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/save/graph/PlayerDataStream.h"
#include "tests/support/SaveFixtures.h"
#include "tests/support/FileBytes.h"

using namespace Korvel;
namespace fs = std::filesystem;

namespace {

const fs::path kCorpus = fs::path(KORVEL_TEST_DATA_DIR) / "save-corpus";

using korvel::test::ReadFile;

TEST(SaveCorpus, SeedsAreTheSavesOfTheFixtures) {
  std::pair<const char*, PlayerData> seeds[] = {
      {"fresh.data", korvel::test::FreshGameSave()}, {"mid.data", korvel::test::MidGameSave()}, {"late.data", korvel::test::LateGameSave()},
      {"chapter1-open.data", korvel::test::ChapterOneOpenSave()}};
  bool write = std::getenv("KORVEL_WRITE_CORPUS") != nullptr;
  for (const auto& [name, data] : seeds) {
    std::string bytes = EncodePlayerData(data);
    if (write) std::ofstream(kCorpus / "seeds" / name, std::ios::binary) << bytes;
    EXPECT_EQ(ReadFile(kCorpus / "seeds" / name), bytes) << name << " is out of date (see the corpus README)";
  }
}

TEST(SaveCorpus, EveryFileReplays) {
  int seeds = 0;
  for (const auto& e : fs::directory_iterator(kCorpus / "seeds")) {
    std::string bytes = ReadFile(e.path());
    PlayerDataRead r = DecodePlayerData(bytes);
    ASSERT_EQ(r.outcome, PlayerDataRead::Outcome::Read) << e.path() << ": " << r.error;
    EXPECT_EQ(EncodePlayerData(*r.data), bytes) << e.path();
    ++seeds;
  }
  EXPECT_GE(seeds, 3);
  for (const auto& e : fs::directory_iterator(kCorpus / "crashes")) {
    if (e.path().filename() == ".keep") continue;
    PlayerDataRead r = DecodePlayerData(ReadFile(e.path()));
    if (r.outcome != PlayerDataRead::Outcome::Read) continue;
    // What loads writes back to the same state and dumps as valid JSON.
    std::string again = EncodePlayerData(*r.data);
    PlayerDataRead back = DecodePlayerData(again);
    ASSERT_EQ(back.outcome, PlayerDataRead::Outcome::Read) << e.path() << ": " << back.error;
    EXPECT_EQ(EncodePlayerData(*back.data), again) << e.path();
    std::string json = PlayerDataToJson(*r.data).dump();
    EXPECT_FALSE(nlohmann::json::parse(json, nullptr, false).is_discarded()) << e.path();
  }
}

TEST(SaveCorpus, TheFuzzFindsReadAsTheRuntimeReadsThem) {
  PlayerDataRead late = DecodePlayerData(ReadFile(kCorpus / "crashes" / "date-past-year-9999.data"));
  EXPECT_EQ(late.outcome, PlayerDataRead::Outcome::Damaged);
  EXPECT_NE(late.error.find("past the year 9999"), std::string::npos) << late.error;

  PlayerDataRead nan = DecodePlayerData(ReadFile(kCorpus / "crashes" / "float-not-a-number.data"));
  ASSERT_EQ(nan.outcome, PlayerDataRead::Outcome::Read) << nan.error;
  EXPECT_NE(PlayerDataToJson(*nan.data).dump().find("\"NaN\""), std::string::npos);
}

TEST(SaveCorpus, FloatsOutsideJsonAreWrittenAsTheirNames) {
  using savegraph::FloatJson;
  EXPECT_EQ(FloatJson(std::nanf("")), "NaN");
  EXPECT_EQ(FloatJson(INFINITY), "Infinity");
  EXPECT_EQ(FloatJson(-HUGE_VAL), "-Infinity");
  EXPECT_EQ(FloatJson(0.1f).dump(), "0.1");
}

}  // namespace
