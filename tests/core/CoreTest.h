#pragma once
#include <memory>
#include <string>

#include "game/core/boot/GameConfig.h"
#include "tests/support/EngineTest.h"

namespace korvel::test {

// An engine world whose packaged assets folder is a fresh temp folder.
class CoreTest : public EngineTest {
 protected:
  CoreTest() { engine::Paths::SetStreamingAssetsPath(assetsDir_.path()); }

  // Writes the packaged settings asset as the build would.
  void WriteSettingAsset(const std::string& json) const;
  // Puts a settings record in memory with the given game model and scramble key.
  static std::shared_ptr<Korvel::GameConfig> UseSettings(Korvel::GameModel model, int scrambleKey = 17);

  TempDir assetsDir_;
};

}  // namespace korvel::test
