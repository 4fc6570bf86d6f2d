/*
 * Starts the game's screens for tests, presses their controls and reads back what they show.
 * StartScreens gives the asset manager a bundle loader and puts the UI root template in place
 * before UIMgrLoader::Init runs. The readers look up a panel through FunctionMerge::GetUI and walk
 * the children of one of its transforms; a null panel or transform gives an empty result or zero.
 * ResBursts joins two such walks, the ids of the icons and the amounts of the popups.
 */
#include "tests/support/ScreenSupport.h"

#include <gtest/gtest.h>

#include "engine/camera/Screen.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Input.h"
#include "engine/ui/EventSystem.h"
#include <filesystem>
#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetFile.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Paths.h"
#include "engine/util/Files.h"
#include "game/core/assets/AssetBundleLoader.h"
#include "game/core/assets/AssetMgr.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/screens/GeneralTipsPanel.h"
#include "game/screens/GetResEffPanel.h"
#include "game/screens/resgain/AddResAnim.h"
#include "game/screens/resgain/GoldItem.h"
#include "game/core/ui/UIMgrLoader.h"

namespace korvel::test {

// A null or inactive control fails the assertion and ends this function, but the calling test runs
// on. An off-screen centre is only an EXPECT, so the failure is recorded and the tap is still
// sent.
void Press(engine::GameObject* control) {
  ASSERT_TRUE(control && control->activeInHierarchy());
  const engine::Vector2 at = engine::EventSystem::ScreenCenterOf(control);
  // A finger cannot reach a control laid out past the screen's edge.
  EXPECT_TRUE(at.x >= 0 && at.y >= 0 && at.x <= engine::Screen::width() && at.y <= engine::Screen::height())
      << control->name() << " lies off the screen, at " << at.x << ", " << at.y;
  engine::Input::Tap(at);
  engine::Runtime::Get().RunFrames(2, 1.0f / 60);
}
// A null component goes on as a null object, so the overload above reports it as a test failure
// instead of it being dereferenced here.
void Press(engine::Component* control) { Press(control ? control->gameObject() : nullptr); }

namespace fs = std::filesystem;

namespace {

const fs::path kPacked = KORVEL_ASSETS_DIR;

// The packed bundles, opened at the packed game's own scramble key.
class PackedBundleLoader : public Korvel::AssetBundleLoader {
 public:
  PackedBundleLoader() {
    auto text = engine::Files::Read(kPacked / "Resources/ModulesAssets/GameSetting.json");
    // Parsing is told not to throw: malformed text gives a discarded value, which is not an
    // object, so the key becomes 0, as it does when no text was read or the member is absent.
    auto settings = nlohmann::json::parse(text.value_or("{}"), nullptr, false);
    key_ = settings.is_object() ? settings.value("scrambleKey", 0) : 0;
  }
  std::shared_ptr<engine::AssetBundle> GetAssetBundle(const std::string& abName, Korvel::AssetType) override {
    const std::string file = engine::AssetFile::BundleFileName(abName);
    // A reference into the map, created empty on the first request, so the assignment below also
    // fills the cache. Later requests for the same file share that bundle; a load that gave null
    // is tried again.
    auto& open = open_[file];
    if (!open) open = engine::AssetBundle::LoadFromFile(kPacked / "AllAssetBundles/Andriod" / file, key_);
    return open;
  }

 private:
  uint64_t key_ = 0;
  std::map<std::string, std::shared_ptr<engine::AssetBundle>> open_;
};

}  // namespace

void StartScreens() {
  Korvel::AssetMgr* assets = Korvel::AssetMgr::Ins();
  // A loader that is already set stays, so a second call does not drop the bundles the first one
  // opened.
  if (!assets->assetLoader) assets->assetLoader = std::make_unique<PackedBundleLoader>();
  engine::DontDestroyOnLoad(assets->gameObject());  // as its start-up would
  assets->ResolveTemplateAssets();                   // sprites and clips the templates name
  const fs::path root = "Resources/ModulesAssets/UIRoot.prefab.json";
  const fs::path here = engine::Paths::streamingAssetsPath() / root;
  // copy_file fails on an existing target and does not create parent folders, hence this check and
  // create_directories. A template the test has put there itself is kept.
  if (!fs::exists(here)) {
    fs::create_directories(here.parent_path());
    fs::copy_file(kPacked / root, here);
  }
  Korvel::UIMgrLoader::Init();
}

std::vector<std::string> FloatingTips() {
  std::vector<std::string> shown;
  Korvel::GeneralTipsPanel* panel = Korvel::FunctionMerge::GetUI<Korvel::GeneralTipsPanel>();
  engine::Transform* parent = panel ? panel->tipsParent_trans.get() : nullptr;
  if (!parent) return shown;
  for (engine::Transform* child : parent->children())
    if (auto* tip = child->gameObject()->GetComponent<Korvel::ComTipsTrans>()) shown.push_back(tip->comTips_Text->text);
  return shown;
}

std::vector<std::string> ResPopups() {
  std::vector<std::string> shown;
  Korvel::GetResEffPanel* panel = Korvel::FunctionMerge::GetUI<Korvel::GetResEffPanel>();
  engine::Transform* parent = panel ? panel->Num_trans.get() : nullptr;
  if (!parent) return shown;
  // Popups whose begin flag is not set are skipped.
  for (engine::Transform* child : parent->children())
    if (auto* popup = child->gameObject()->GetComponent<Korvel::AddResAnim>(); popup && popup->begin)
      shown.push_back(popup->num_Text->text);
  return shown;
}

namespace {
// The active icons (pool "ResItem") or coins ("ResItem2") of the overlay.
std::vector<Korvel::GoldItem*> Flying(bool coins) {
  std::vector<Korvel::GoldItem*> out;
  Korvel::GetResEffPanel* panel = Korvel::FunctionMerge::GetUI<Korvel::GetResEffPanel>();
  engine::Transform* parent = panel ? panel->center_trans.get() : nullptr;
  if (!parent) return out;
  for (engine::Transform* child : parent->children()) {
    const std::string& name = child->gameObject()->name();
    // "ResItem" is a prefix of "ResItem2", so the longer name is tested: "ResItem2(Clone)" is a
    // coin, and a name without that start counts as an icon.
    const bool coin = name.rfind("ResItem2", 0) == 0;
    if (coin == coins && child->gameObject()->activeSelf())
      if (auto* item = child->gameObject()->GetComponent<Korvel::GoldItem>()) out.push_back(item);
  }
  return out;
}
}  // namespace

// Ids are gathered once each, in order of first appearance, and paired with the amounts by
// position. Icons 5, 5, 7 with amounts "10", "20" give {5, "10"} and {7, "20"}. Icons 5, 5, 5 with
// the same amounts leave one id for two popups, so both get -1.
std::vector<ResBurst> ResBursts() {
  std::vector<int> ids;
  for (Korvel::GoldItem* icon : Flying(false))
    if (std::find(ids.begin(), ids.end(), icon->_id) == ids.end()) ids.push_back(icon->_id);
  const std::vector<std::string> amounts = ResPopups();
  std::vector<ResBurst> out;
  for (size_t i = 0; i < amounts.size(); ++i)
    out.push_back({ids.size() == amounts.size() ? ids[i] : -1, amounts[i]});
  return out;
}

int ResCoins() { return static_cast<int>(Flying(true).size()); }

}  // namespace korvel::test
