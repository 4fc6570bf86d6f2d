#pragma once
#include <string>

#include "engine/util/Files.h"
#include "game/core/boot/GameConfig.h"
#include "game/tables/loader/SheetLoader.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDir.h"

namespace korvel::test {

// A fresh world whose packaged assets folder is a temp folder, with a
// settings record of the given table load form (default: plain sheet files).
class SheetTest : public EngineTest {
 protected:
  SheetTest() { UseSettings(); }

  void UseSettings(Korvel::ExcleLoadMode excle = Korvel::ExcleLoadMode::AssetBundle,
                   Korvel::AssetLoadMode asset = Korvel::AssetLoadMode::EditorMode, int scrambleKey = 0,
                   bool download = false) {
    engine::Paths::SetStreamingAssetsPath(assets_.path());
    auto config = std::make_shared<Korvel::GameConfig>();
    config->excleLoadMode = excle;
    config->assetLoadMode = asset;
    config->scrambleKey = scrambleKey;
    config->UseOnlineServerDownload = download;
    Korvel::GameConfig::SetGameSetting(config);
  }
  // A new world with the plain-file settings again.
  void FreshWorld() {
    engine::Runtime::Reset();
    UseSettings();
  }
  // A plain sheet file as the editor form reads it.
  void WriteSheet(const std::string& name, const std::string& json) {
    ASSERT_TRUE(engine::Files::WriteAtomic(Korvel::SheetLoader::PlainSheetFolder() / (name + "_JsonData.txt"), json));
  }
  void RemoveSheet(const std::string& name) {
    std::filesystem::remove(Korvel::SheetLoader::PlainSheetFolder() / (name + "_JsonData.txt"));
  }

  TempDir assets_;
};

}  // namespace korvel::test
