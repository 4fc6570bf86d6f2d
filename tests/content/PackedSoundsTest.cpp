// Every sound the game plays is packed as a clip in the bundle of its name and
// loads through the music manager from the shipped assets, with no miss logged.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/util/Files.h"
#include "game/core/assets/AssetMgr.h"
#include "game/core/boot/GameConfig.h"
#include "game/core/music/MusicMgr.h"
#include "game/tables/sheets/BGMusic.h"
#include "tests/content/ContentCheck.h"
#include "tests/support/EngineTest.h"

using namespace Korvel;

namespace {

class PackedSoundsTest : public korvel::test::EngineTest {
 protected:
  PackedSoundsTest() {
    GameConfig::SetGameSetting(nullptr);  // the packed settings record
    AssetMgr::Ins()->Init();
    music_ = MusicMgr::Ins();
    music_->Init();
    log_.Clear();
  }
  ~PackedSoundsTest() override { GameConfig::SetGameSetting(nullptr); }

  // The names among these that do not load as a usable clip, or log a miss.
  std::vector<std::string> Unloadable(const std::vector<std::string>& names) {
    std::vector<std::string> failed;
    for (const std::string& name : names) {
      log_.Clear();
      auto clip = music_->LoadClip(name);
      const bool usable = clip && clip->length() > 0 && clip->frequency() > 0 && clip->channels() > 0;
      if (!usable || log_.Contains("加载音效失败：" + name)) failed.push_back(name);
    }
    return failed;
  }

  MusicMgr* music_ = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(PackedSoundsTest, EverySoundOfTheSoundTablesLoads) {
  Names effects, chapters;
  for (const MusicFile_PropertyBase& row : music_->PZBMusic_proper) effects.push_back(row.SoundFile);
  EXPECT_EQ(effects.size(), size_t(static_cast<int>(MusicEffType::M_new_Role) + 1)) << "a row per sound kind";
  for (const BGMusic_PropertyBase& row : BGMusic_DataGetter::GetArray()) chapters.push_back(row.SoundFile);
  EXPECT_FALSE(chapters.empty());
  EXPECT_EQ(Unloadable(effects), Names{});
  EXPECT_EQ(Unloadable(chapters), Names{});
}

// The monsters' and warriors' attack and skill sounds, named in their sheets.
TEST_F(PackedSoundsTest, EverySoundTheSheetsNameLoads) {
  auto manifest = nlohmann::json::parse(
      engine::Files::Read(korvel::test::content::SourceContent() / "manifest" / "sheet-assets.json").value_or("{}"));
  Names named = manifest.value("sounds", Names{});
  EXPECT_GT(named.size(), 100u);
  EXPECT_EQ(Unloadable(named), Names{});
}

TEST_F(PackedSoundsTest, TheSoundsTheCodePlaysByNameLoadAndAnUnknownOneIsLogged) {
  EXPECT_EQ(Unloadable({"click", "money"}), Names{});
  EXPECT_EQ(Unloadable({"no_such_sound"}), Names{"no_such_sound"});
  EXPECT_TRUE(log_.Contains("加载音效失败：no_such_sound"));
}

}  // namespace
