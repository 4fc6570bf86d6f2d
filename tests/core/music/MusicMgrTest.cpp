/*
 * Checks music and effect playback through the calls recorded by AudioSink instead of audible
 * sound. The fixture builds encrypted bundles, a sound sheet and a save with its sound switches,
 * and then starts AssetMgr and MusicMgr on them. MusicMgr reads the switches at play time, so a
 * test can flip them between calls. Pausing is a separate state that outlasts a change of track.
 */
#include "game/core/music/MusicMgr.h"

#include <filesystem>

#include "engine/assets/BundleArchive.h"
#include "engine/util/Files.h"
#include "game/core/assets/AssetMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "game/tables/loader/SheetLoader.h"
#include "tests/core/CoreTest.h"
#include "tests/support/AssetSamples.h"

using namespace Korvel;
namespace fs = std::filesystem;

namespace {

class MusicMgrTest : public korvel::test::CoreTest {
 protected:
  static constexpr int kKey = 17;
  // The order matters: settings, sheet and bundles are in place before AssetMgr starts, and the
  // save exists before MusicMgr does. The sink is cleared last so that the counts in the tests
  // start from zero.
  MusicMgrTest() {
    UseSettings(GameModel::Debug, kKey);
    SheetLoader::Get().SetPlainFolder(sheets_.path());
    engine::Files::WriteAtomic(sheets_ / "MusicFile_JsonData.txt",
                               R"([{"EventID": 1, "SoundFile": "click", "Volume": 0.8},
                                   {"EventID": 2, "SoundFile": "gray", "Volume": 0.5}])");
    Bundle("Andriod", {{"AssetBundleManifest.manifest.json", R"({"bundles": []})"}});
    for (const char* clip : {"click", "gray", "bgm", "step"}) Bundle(std::string(clip) + ".ab", {{std::string(clip) + ".wav", korvel::test::SampleWav(0.5f)}});
    AssetMgr::Ins()->Init();
    auto save = std::make_unique<PlayerData>();
    save->gameSettingSave = Box<GameSetting>::Make(0);
    PlayerDataMgr::Ins()->data = std::move(save);
    music_ = MusicMgr::Ins();
    music_->Init();
    engine::AudioSink::Clear();
  }
  void Bundle(const std::string& file, std::vector<engine::BundleArchive::Entry> entries) const {
    std::string error;
    // ASSERT_TRUE needs a void function and leaves just this helper, so after a failed write the
    // constructor still carries on.
    ASSERT_TRUE(engine::BundleArchive::Write(assetsDir_ / "AllAssetBundles" / "Andriod" / file, entries, kKey, &error))
        << error;
  }
  // This refers to the live save, so a change made through it is seen by the next play call. The
  // save must already be set.
  GameSetting& Switches() { return *PlayerDataMgr::Ins()->data->gameSettingSave; }
  size_t Plays() const { return engine::AudioSink::Records().size(); }
  MusicMgr* music_ = nullptr;
  korvel::test::TempDir sheets_;
};

TEST_F(MusicMgrTest, ThreeSourcesUnderTheManager) {
  ASSERT_TRUE(music_->defaultBGAudioSource);
  EXPECT_EQ(music_->defaultBGAudioSource->gameObject()->name(), "DefaultBG_Audio");
  EXPECT_TRUE(music_->defaultBGAudioSource->loop);
  EXPECT_EQ(music_->defaultEffectAudioSource->gameObject()->name(), "DefaultEffect_Audio");
  EXPECT_FALSE(music_->defaultEffectAudioSource->loop);
  EXPECT_EQ(music_->openUIAudioSource->gameObject()->name(), "UI_Audio");
  EXPECT_EQ(music_->allEffectAudioSourceList.size(), 1u);
  EXPECT_EQ(music_->PZBMusic_proper.size(), 2u);
}

TEST_F(MusicMgrTest, EffectsOffChangeNothing) {
  Switches().isEffectOn = false;
  // 0.3 differs from both the row volume of 0.8 and the 0.9 passed below, so a write by any of the
  // three calls would show.
  music_->defaultEffectAudioSource->setVolume(0.3f);
  music_->PlayMusicEff(MusicEffType::M_Click);
  music_->PlayMusicEff(MusicEffType::M_Click, 0.9f);
  music_->PlayPanelMusic(MusicEffType::M_Click);
  EXPECT_EQ(Plays(), 0u);
  EXPECT_FLOAT_EQ(music_->defaultEffectAudioSource->volume(), 0.3f);
}

TEST_F(MusicMgrTest, EffectsPlayOnceAtTheRowVolumeAndUnknownRowsAreIgnored) {
  music_->PlayMusicEff(MusicEffType::M_Click);
  ASSERT_EQ(Plays(), 1u);
  EXPECT_EQ(engine::AudioSink::Records()[0].kind, engine::AudioPlay::Kind::OneShot);
  EXPECT_EQ(engine::AudioSink::Records()[0].clip, "click");
  // No volume was passed, so the 0.8 of row 1 in the sheet is used.
  EXPECT_FLOAT_EQ(music_->defaultEffectAudioSource->volume(), 0.8f);
  music_->PlayMusicEff(MusicEffType::M_Click_Error);  // row 2: beyond the table
  EXPECT_EQ(Plays(), 1u);
}

TEST_F(MusicMgrTest, MusicOffPlaysSilentlyUntilSwitchedOn) {
  Switches().isMusicOn = false;
  music_->PlayMusicBG("bgm", 0.6f, true);
  engine::AudioSource* bg = music_->defaultBGAudioSource.get();
  ASSERT_NE(bg->clip, nullptr);
  EXPECT_EQ(bg->clip->name(), "bgm");
  EXPECT_TRUE(bg->isPlaying());
  // With music off the track is still loaded and runs at volume 0; the same call after switching
  // on brings it to 0.6.
  EXPECT_FLOAT_EQ(bg->volume(), 0.0f);
  Switches().isMusicOn = true;
  music_->PlayMusicBG("bgm", 0.6f, true);
  EXPECT_FLOAT_EQ(bg->volume(), 0.6f);
  EXPECT_TRUE(bg->isPlaying());
  EXPECT_EQ(engine::AudioSink::Records().back().kind, engine::AudioPlay::Kind::Play);
}

TEST_F(MusicMgrTest, PausedMusicStaysPausedAcrossAChangeOfTrack) {
  music_->PauseBG();
  music_->PlayMusicBG("bgm", true);
  // The pause set before the call holds back the new track as well.
  EXPECT_FALSE(music_->defaultBGAudioSource->isPlaying());
  music_->ResumBG();
  EXPECT_FALSE(music_->isPauseBG);
}

TEST_F(MusicMgrTest, PausedEffectsSetTheVolumeButPlayNothingUntilResumed) {
  auto* extra = engine::GameObject::Create("steps")->AddComponent<engine::AudioSource>();
  music_->PlayMusicEff("step", extra, false, 1);
  // A source passed in from outside joins the manager's list, which is why the pause and resume
  // below reach it.
  EXPECT_EQ(music_->allEffectAudioSourceList.size(), 2u);
  extra->Play();  // a running sound on the extra source
  music_->PauseEffect();
  EXPECT_FALSE(extra->isPlaying());  // paused with the rest
  // The number of records so far marks where the loop below starts, so it looks at what was
  // recorded during the pause.
  const size_t paused = Plays();
  music_->PlayMusicEff(MusicEffType::M_Click, 0.4f);
  // The volume is applied even though the sound itself is held back.
  EXPECT_FLOAT_EQ(music_->defaultEffectAudioSource->volume(), 0.4f);
  for (size_t i = paused; i < Plays(); ++i)
    EXPECT_NE(engine::AudioSink::Records()[i].kind, engine::AudioPlay::Kind::OneShot);
  music_->ResumEffect();
  EXPECT_FALSE(music_->isPauseEffect);
  EXPECT_TRUE(extra->isPlaying());
  music_->PlayMusicEff(MusicEffType::M_Click);
  EXPECT_EQ(engine::AudioSink::Records().back().kind, engine::AudioPlay::Kind::OneShot);
}

TEST_F(MusicMgrTest, EachClipLoadsOnceAndAMissingOneIsRetried) {
  EXPECT_NE(music_->LoadClip("click"), nullptr);
  // With the bundle file deleted and the asset unloaded, the second LoadClip can get the clip only
  // from MusicMgr's own dictionary.
  fs::remove(assetsDir_ / "AllAssetBundles" / "Andriod" / "click.ab");
  AssetMgr::Ins()->ForceUnloadAsset("click");
  EXPECT_EQ(music_->LoadClip("click"), music_->allMusicDictionary.at("click"));
  EXPECT_EQ(music_->LoadClip("nosuch"), nullptr);
  EXPECT_EQ(music_->LoadClip("nosuch"), nullptr);
  // A failed load is not stored, so the second request tries again and logs again.
  EXPECT_EQ(log_.Count("加载音效失败：nosuch"), 2);
  EXPECT_EQ(music_->allMusicDictionary.count("nosuch"), 0u);
}

}  // namespace
