/*
 * Checks how the settings record is parsed, cached and turned into the debug flag. FromJson turns
 * text into a record or null, SetGameSetting puts one in place, and GameSetting loads the asset
 * when there is none. A record once in place hides later changes of the asset, so what counts is
 * the asset's content at the first successful access.
 */
#include "game/core/boot/GameConfig.h"

#include <cstdlib>

#include "engine/Engine.h"
#include "tests/core/CoreTest.h"

using namespace Korvel;

namespace {

class GameConfigTest : public korvel::test::CoreTest {};

TEST_F(GameConfigTest, ShippedAssetHoldsTheScrambleKeyAndNoSigningData) {
  auto text = engine::Files::Read(std::string(KORVEL_SOURCE_DIR) + "/content/resources/ModulesAssets/GameSetting.json");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->find("PassWord"), std::string::npos);
  auto record = GameConfig::FromJson(*text);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->scrambleKey, 17);
  EXPECT_EQ(record->excleLoadMode, ExcleLoadMode::Resources);
}

TEST_F(GameConfigTest, IsDebugModelFollowsTheGameModelOnly) {
  struct Case {
    const char* json;
    bool debug;
  } cases[] = {
      {R"({"gameModel": 0})", true},
      {R"({"gameModel": 1})", false},
      {R"({"gameModel": 0, "assetLoadMode": 1, "excleLoadMode": 0, "gameLanguageID": 3})", true},
      {R"({"gameModel": 1, "assetLoadMode": 0, "UseOnlineServerDownload": true})", false},
  };
  for (const auto& c : cases) {
    // Replaces the record on each pass, so no case sees the one before it. gameModel 0 gives true
    // and 1 gives false, whatever the other members say.
    GameConfig::SetGameSetting(GameConfig::FromJson(c.json));
    EXPECT_EQ(GameConfig::IsDebugModel(), c.debug) << c.json;
  }
}

TEST_F(GameConfigTest, AssetIsLoadedOnceAndKept) {
  WriteSettingAsset(R"({"gameModel": 1, "gameLanguageID": 7})");
  GameConfig* first = GameConfig::GameSetting();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->gameLanguageID, 7);
  WriteSettingAsset(R"({"gameModel": 0, "gameLanguageID": 9})");
  EXPECT_EQ(GameConfig::GameSetting(), first);
  EXPECT_EQ(GameConfig::GameSetting()->gameLanguageID, 7);
  EXPECT_FALSE(GameConfig::IsDebugModel());
}

TEST_F(GameConfigTest, MissingAssetIsLoggedAndTriedAgainOnTheNextAccess) {
  // A failed load stores nothing, so the asset written below is picked up without a reset;
  // meanwhile no record means not debug.
  EXPECT_EQ(GameConfig::GameSetting(), nullptr);
  EXPECT_FALSE(GameConfig::IsDebugModel());
  EXPECT_TRUE(log_.Contains("加载游戏设置失败"));
  WriteSettingAsset(R"({"gameModel": 0})");
  ASSERT_NE(GameConfig::GameSetting(), nullptr);
  EXPECT_TRUE(GameConfig::IsDebugModel());
}

TEST_F(GameConfigTest, UnknownMembersSkippedAndWrongKindsKeepTheirDefaults) {
  auto record = GameConfig::FromJson(
      R"({"gameModel": "Release", "KeyStorePassWord": "secret", "APK_Name": "korvel", "SizeOver150": 1, "scrambleKey": 5})");
  ASSERT_TRUE(record);
  // The string "Release" is no number and 1 is no bool: neither is converted, each leaves its
  // default and logs the member's name.
  EXPECT_EQ(record->gameModel, GameModel::Debug);
  EXPECT_FALSE(record->SizeOver150);
  EXPECT_EQ(record->APK_Name, "korvel");
  EXPECT_EQ(record->scrambleKey, 5);
  EXPECT_EQ(record->gameLanguageID, 16);
  EXPECT_TRUE(log_.Contains("gameModel"));
  EXPECT_TRUE(log_.Contains("SizeOver150"));
  // Valid JSON that is no object and text that does not parse both give null instead of a record
  // full of defaults.
  EXPECT_EQ(GameConfig::FromJson("[1, 2]"), nullptr);
  EXPECT_EQ(GameConfig::FromJson("{not json"), nullptr);
}

TEST_F(GameConfigTest, BuildOptionSetsTheGameModelOfThePackedAsset) {
  auto file = dataDir_ / "GameSetting.json";
  ASSERT_TRUE(engine::Files::WriteAtomic(file, R"({"gameModel": 0, "scrambleKey": 17, "APK_Name": "商店"})"));
  // Runs the build script through the shell, so cmake has to be on the path; 0 means it succeeded.
  auto stamp = [&](const char* model) {
    std::string cmd = std::string("cmake -DSETTING_FILE=") + file.string() + " -DGAME_MODEL=" + model + " -P " +
                      KORVEL_SOURCE_DIR + "/tools/game-model/SetGameModel.cmake";
    return std::system(cmd.c_str());
  };
  // The file starts at 0, so Release first and Debug after it make both steps real changes.
  ASSERT_EQ(stamp("Release"), 0);
  auto release = GameConfig::FromJson(*engine::Files::Read(file));
  ASSERT_TRUE(release);
  EXPECT_EQ(release->gameModel, GameModel::Release);
  EXPECT_EQ(release->scrambleKey, 17);
  EXPECT_EQ(release->APK_Name, "商店");
  ASSERT_EQ(stamp("Debug"), 0);
  EXPECT_EQ(GameConfig::FromJson(*engine::Files::Read(file))->gameModel, GameModel::Debug);
}

}  // namespace
