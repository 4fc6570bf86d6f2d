// Interop with a real .NET binary formatter (Mono): a small C# program that
// declares the saved classes reads a save our game wrote and prints its
// fields, and writes a save with chosen values that our game then loads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "game/save/graph/PlayerDataStream.h"
#include "tests/support/SaveFixtures.h"
#include "tests/support/HeadlessRun.h"
#include "tests/support/TempDir.h"

using namespace Korvel;

namespace {

using Shell = korvel::test::HeadlessRun;
// Proves that saves pass both ways between our stream codec and Mono's binary formatter. Each test
// compiles the C# program into its temporary directory, runs it through the shell and exchanges
// save files with it there. One direction compares the fields the program prints with the save
// they came from; the other decodes the program's file and checks chosen values. The last test
// repeats the loading with another assembly name and then lets the headless game play the file.
Shell Sh(const std::string& cmd) { return korvel::test::RunShell(cmd); }

class MonoInteropTest : public ::testing::Test {
 protected:
  // A skip or a failed ASSERT here keeps gtest from running the test body, so the tests can rely
  // on Korvel.exe being there.
  void SetUp() override {
    if (Sh("command -v mcs && command -v mono").exitCode != 0)
      GTEST_SKIP() << "mono is not installed: scripts/setup installs mono-mcs and mono-runtime (scripts/packages.d/mono.txt)";
    // The assembly is named Korvel, as the library record of our saves says.
    Shell built = Sh("mcs -nologo -out:" + (dir_ / "Korvel.exe").string() + " -r:System.Numerics.dll " + KORVEL_TEST_DATA_DIR +
                     "/interop/SaveClasses.cs");
    ASSERT_EQ(built.exitCode, 0) << built.output;
  }
  // Runs the program compiled in SetUp; args go into the shell command unquoted. Callers check the
  // exit code before they use the output or the file.
  Shell Program(const std::string& args) { return Sh("mono " + (dir_ / "Korvel.exe").string() + " " + args); }

  // Holds the compiled programs, the files exchanged and, in the last test, the headless game's
  // data folder.
  korvel::test::TempDir dir_;
};

TEST_F(MonoInteropTest, TheFormatterReadsTheSaveOurGameWrote) {
  PlayerData late = korvel::test::LateGameSave();
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before mono opens it.
  std::ofstream(dir_ / "ours.data", std::ios::binary) << EncodePlayerData(late);
  Shell read = Program("read " + (dir_ / "ours.data").string());
  ASSERT_EQ(read.exitCode, 0) << read.output;
  std::map<std::string, std::string> fields;
  std::istringstream lines(read.output);
  // Splits at the first '=', so a value may contain one itself; lines without one are passed over.
  for (std::string line; std::getline(lines, line);)
    if (auto eq = line.find('='); eq != std::string::npos) fields[line.substr(0, eq)] = line.substr(eq + 1);

  const ChapterData& c = **late.chapterData.Find(1);
  std::string heroes;
  // Joined in the dictionary's own key order, so the comparison also requires the formatter to see
  // the entries in that order.
  for (int32_t id : late.HeroicRoleSaveDic.Keys()) heroes += (heroes.empty() ? "" : ",") + std::to_string(id);
  // Gold is saved XORed with its key and has to be unmasked to match. The two forge prices sit at
  // the edges of 32 bits, 2^32 and the lowest Int32, where BigInteger changes how it stores a
  // number.
  std::map<std::string, std::string> expected = {
      {"gameVersion", "1.0.7"},
      {"curChapter", "2"},
      {"chapters", "1,2"},
      {"gold", BigInt(c.gold ^ BigInt(c.goldKey)).get_str()},
      {"rooms", "8"},
      {"room0.upRoomGold", c.shopRoomSaveList[0]->upRoomGold.get_str()},
      {"room0.forgeUpGold", "4294967296"},
      {"room0.upForgeTimeGold", "-2147483648"},
      {"room0.waiterCd1", "3.25"},
      {"reviews", "50"},
      {"ads", "T_Reward,T_AddCustomer,T_Celebration"},
      {"leftState", "ES_Over"},
      {"ladder", "1001"},
      {"robot500", *late.arenaRankData->arenaRobotDataList[500]->robotName},
      {"matchShared", "True"},
      {"heroes", heroes},
      {"jewel", "987654321987"},
      {"pass3", "True,False"},
      {"price2null", "True"},
      {"playGameDay", std::to_string(late.playGameDay.Ticks()) + ",Local"},
      {"guide101", "True"},
      {"name", "玩家81234567"},
  };
  // A field the program did not print reads as an empty string here and fails as a mismatch under
  // its name. Extra printed fields go unnoticed.
  for (const auto& [k, v] : expected) EXPECT_EQ(fields[k], v) << k;
}

TEST_F(MonoInteropTest, OurGameLoadsASaveTheFormatterWrote) {
  Shell wrote = Program("write " + (dir_ / "theirs.data").string());
  ASSERT_EQ(wrote.exitCode, 0) << wrote.output;
  std::ifstream in(dir_ / "theirs.data", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  PlayerDataRead r = DecodePlayerData(bytes);
  ASSERT_EQ(r.outcome, PlayerDataRead::Outcome::Read) << r.error;
  // Refers into r, which must stay alive for the checks below.
  const PlayerData& d = *r.data;
  EXPECT_EQ(d.moduleRequest->gameVersion, "9.8.7");
  EXPECT_EQ(d.moduleRequest->countryState, 2);
  EXPECT_EQ(d.curChapter, 2);
  const ChapterData& c = **d.chapterData.Find(2);
  // Thirty digits, more than 64 bits hold, so both the number and the XOR need the big integer
  // type.
  EXPECT_EQ(BigInt(c.gold ^ BigInt(c.goldKey)), BigInt("123456789012345678901234567890"));
  ASSERT_EQ(c.shopRoomSaveList.Count(), 2);
  const ShopRoomSave& room = *c.shopRoomSaveList[1];
  EXPECT_EQ(room.upRoomGold, BigInt("1" + std::string(22, '0')));
  EXPECT_EQ(room.curIncome, BigInt(-5));
  // The lowest Int32 has no positive counterpart in 32 bits, so BigInteger keeps it in its word
  // array rather than in the sign field as it does -5.
  EXPECT_EQ(room.waiterUpGold[1], BigInt(INT32_MIN));
  // 2^64, the first number that needs a third 32-bit word.
  EXPECT_EQ(room.waiterUpGold[2], BigInt("18446744073709551616"));
  // Compared exactly, not nearly: the stream carries the four bytes of a Single, so nothing may be
  // lost.
  EXPECT_EQ(room.combatAddinfo[2], 0.1f);
  EXPECT_EQ(c.AppraiseSaveList[0]->id, 7);
  const AdsSave_Right& ad = **c.eventAdSave_right.Find(AdsEventType_Right::T_Celebration);
  EXPECT_EQ(ad.touchAdState, AdState_Right::inProgress);
  EXPECT_EQ(ad.RevenuePerMin, 1ll << 40);
  EXPECT_EQ(c.eventAdSave_Lift->eventType, AdsEventType_Left::ST_Event1);
  EXPECT_EQ(c.AugurTime.Kind(), DateTimeKind::Local);
  EXPECT_EQ(c.AugurTime.ToText(), "2025-03-04T05:06:07.0000000 local");
  EXPECT_EQ(d.Jewel ^ d.jewelKey, 123456789012ll);
  EXPECT_FALSE(d.gameSettingSave->isEffectOn);
  EXPECT_EQ(d.storeDataSave->PassReceiveLv[1], (BoolPair{false, true}));
  EXPECT_EQ(*d.storeDataSave->GoodsPrice.Find(5), "¥30");
  // A null dictionary and a null object must come back as null, not as empty ones.
  EXPECT_TRUE(d.gameGuideRate.IsNull());
  EXPECT_FALSE(d.playerInfoData);
  const auto& arena = *d.arenaRankData;
  ASSERT_EQ(arena.arenaRobotDataList.Count(), 3);
  // Identity, not equality: both lists must lead to one robot object, since a reader that copied
  // it would let the two drift apart.
  EXPECT_TRUE(arena.arenaMatchRobotIdList[0].SameAs(arena.arenaRobotDataList[2]));
  EXPECT_EQ(*arena.arenaRobotDataList[0]->robotName, "robot1");
  EXPECT_EQ(d.HeroicRoleSaveDic.Find(9)->get()->_ProwerBase, 1234.9f);
  // And it goes through our writer and reader again.
  EXPECT_EQ(DecodePlayerData(EncodePlayerData(d)).outcome, PlayerDataRead::Outcome::Read);
}

TEST_F(MonoInteropTest, ASaveTheFormatterWroteUnderAnotherProgramNameLoadsAndIsWrittenBackUnderOurs) {
  // The same classes in an assembly of another name: every library record names it.
  Shell built = Sh("mcs -nologo -out:" + (dir_ / "Smithy.exe").string() + " -r:System.Numerics.dll " + KORVEL_TEST_DATA_DIR +
                   "/interop/SaveClasses.cs");
  ASSERT_EQ(built.exitCode, 0) << built.output;
  Shell wrote = Sh("mono " + (dir_ / "Smithy.exe").string() + " write " + (dir_ / "theirs.data").string());
  ASSERT_EQ(wrote.exitCode, 0) << wrote.output;
  std::ifstream in(dir_ / "theirs.data", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  // Makes sure the input really carries the other name; without this the later checks that it is
  // gone would prove nothing.
  ASSERT_NE(bytes.find("Smithy, Version="), std::string::npos);
  PlayerDataRead r = DecodePlayerData(bytes);
  ASSERT_EQ(r.outcome, PlayerDataRead::Outcome::Read) << r.error;
  EXPECT_EQ(r.data->curChapter, 2);
  EXPECT_EQ(r.data->HeroicRoleSaveDic.Find(9)->get()->_ProwerBase, 1234.9f);
  const std::string ours = EncodePlayerData(*r.data);
  EXPECT_EQ(ours.find("Smithy"), std::string::npos);
  EXPECT_NE(ours.find("Korvel, Version=0.0.0.0"), std::string::npos);
  // And it plays: the headless game starts from it and writes it back under our name.
  std::filesystem::create_directories(dir_ / "data");
  // The foreign bytes go in as they came, not re-encoded, so the game itself has to load them.
  std::ofstream(dir_ / "data" / "PlayerData.data", std::ios::binary) << bytes;
  Shell played = korvel::test::RunHeadless("--minutes 3 --data-dir " + (dir_ / "data").string());
  ASSERT_EQ(played.exitCode, 0) << played.output.substr(0, 2000);
  // A clean exit alone would not show that play got as far as the third minute.
  EXPECT_NE(played.output.find("[minute 3]"), std::string::npos) << played.output.substr(0, 2000);
  std::ifstream again(dir_ / "data" / "PlayerData.data", std::ios::binary);
  std::string written((std::istreambuf_iterator<char>(again)), {});
  // The file named Smithy before the run, so its absence also shows that the game has replaced the
  // file.
  EXPECT_EQ(written.find("Smithy"), std::string::npos);
  EXPECT_EQ(DecodePlayerData(written).outcome, PlayerDataRead::Outcome::Read);
}

}  // namespace
