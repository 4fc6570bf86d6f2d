/*
 * Stores a test's settings either as the JSON asset on disk or as a record in memory, where
 * UseSettings also returns the record it has installed.
 */
#include "tests/core/CoreTest.h"

namespace korvel::test {

void CoreTest::WriteSettingAsset(const std::string& json) const {
  ASSERT_TRUE(engine::Files::WriteAtomic(assetsDir_ / "Resources/ModulesAssets/GameSetting.json", json));
}

std::shared_ptr<Korvel::GameConfig> CoreTest::UseSettings(Korvel::GameModel model, int scrambleKey) {
  auto record = std::make_shared<Korvel::GameConfig>();
  record->gameModel = model;
  record->scrambleKey = scrambleKey;
  Korvel::GameConfig::SetGameSetting(record);
  return record;
}

}  // namespace korvel::test
