/*
 * Gives shop tests their saved game, their templates and a ready customer. The constructor
 * registers the game components before a test can decode a template. Decoded JSON reaches the game
 * by two routes: Loadable hands it to the asset manager's loader, Pooled sets it as the prefab of
 * a pool entry. MakeCustomer makes sure of the save first, then assembles the figure, and Playing
 * reads back the state its animator is in.
 */
#include "tests/shop/support/ShopTest.h"

#include <map>

#include "game/battle/BodyPartsCol.h"
#include "game/core/assets/AssetMgr.h"
#include "game/core/pool/PoolMgr.h"
#include "game/core/templates/GameComponents.h"
#include "game/shop/bubbles/AiUISet.h"

namespace korvel::test {

using namespace Korvel;

ShopTest::ShopTest() { GameComponents::RegisterAll(); }

namespace {
// Templates handed over by the test, and nothing else.
class TemplateLoader : public IAssetLoader {
 public:
  std::map<std::string, std::shared_ptr<engine::Template>> templates;
  std::shared_ptr<engine::Template> LoadObjPfefab(const std::string& name) override {
    auto it = templates.find(name);
    // A name no test has handed over gives null, and LoadGameobj passes that null on instead of
    // instantiating.
    return it == templates.end() ? nullptr : it->second;
  }
  engine::GameObject* LoadGameobj(const std::string& name) override {
    auto prefab = LoadObjPfefab(name);
    return prefab ? prefab->Instantiate() : nullptr;
  }
  std::shared_ptr<engine::Sprite> LoadTexture(const std::string&, const std::string&) override { return nullptr; }
  std::optional<std::map<std::string, std::shared_ptr<engine::Sprite>>> LoadAllTexture(const std::string&) override {
    return std::nullopt;
  }
  void UnloadAsset(const std::string&) override {}
  void ForceUnloadAsset(const std::string&) override {}
  std::shared_ptr<engine::AssetBundle> GetAssetBundle(const std::string&, AssetType) override { return nullptr; }
};
}  // namespace

void ShopTest::Loadable(const std::string& name, const std::string& json) {
  std::string error;
  auto prefab = engine::Template::Decode(name, json, &error);
  ASSERT_TRUE(prefab) << error;
  // The cast gives null both when no loader is set and when one of another kind is, and either way
  // a TemplateLoader takes its place. A second call finds that loader and adds to it, so earlier
  // templates stay loadable; the same name again replaces its template.
  auto* loader = dynamic_cast<TemplateLoader*>(AssetMgr::Ins()->assetLoader.get());
  if (!loader) {
    AssetMgr::Ins()->assetLoader = std::make_unique<TemplateLoader>();
    loader = static_cast<TemplateLoader*>(AssetMgr::Ins()->assetLoader.get());
  }
  loader->templates[name] = prefab;
}

void ShopTest::Pooled(const std::string& name, const std::string& json) {
  std::string error;
  auto prefab = engine::Template::Decode(name, json, &error);
  ASSERT_TRUE(prefab) << error;
  PoolMgr::Ins()->poolItemDic[name].prefab = prefab;
}

PlayerData& ShopTest::Save() {
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  // Only the first call fills the save; later ones, such as the one in MakeCustomer, keep what the
  // test has changed since.
  if (!mgr.data) {
    mgr.data = std::make_unique<PlayerData>();
    mgr.data->CurGameGuide = 6;
    mgr.data->battleComData = Box<BattleCommonData>::Make(0);
    mgr.data->AddChapter(1);
  }
  return *mgr.data;
}

std::shared_ptr<engine::AnimatorController> ShopTest::MoveStates() {
  auto controller = std::make_shared<engine::AnimatorController>("Body");
  for (const char* state : {"Idle", "walk", "walk1", "run", "run_1", "Lift_up", "victory", "Idle3", "Idle4"}) {
    // Clip and state share one name, so the name Playing returns is also that of the clip.
    controller->clips.push_back({state, 1, true, {}});
    controller->states.push_back({state, state, 1});
  }
  controller->defaultState = "Idle";
  return controller;
}

AiMove_Warrior* ShopTest::MakeCustomer(bool melee, const std::string& name) {
  Save();
  auto* root = engine::GameObject::Create(name);
  engine::GameObject::Create("uiPos", root->transform())->transform()->setLocalPosition({0, 2, 0});
  auto* model = engine::GameObject::Create("Model", root->transform());
  model->AddComponent<engine::Animator>()->setRuntimeAnimatorController(MoveStates());
  model->AddComponent<BodyPartsCol>();
  root->AddComponent<AiUISet>();
  auto* ai = root->AddComponent<AiMove_Warrior>();
  // Init comes last, once the UI anchor, the bubble set and the model's animator and body parts
  // are all in place.
  ai->Init(model->transform(), melee);
  return ai;
}

std::string ShopTest::Playing(const AiMove_Base* ai) {
  return ai->curAni_animator ? ai->curAni_animator->GetCurrentAnimatorStateInfo(0).name : "";
}

}  // namespace korvel::test
