/*
 * Keeps one settings object per running world and answers whether a sheet's name is on its list.
 * Instance fills the holder on first use, from the asset through FromJson or from the default
 * names when there is no asset. SetInstance replaces what is held, and a null pointer there makes
 * the next Instance call load again.
 */
#include "game/tables/loader/ExcleSetting.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Runtime.h"
#include "engine/util/Log.h"

namespace Korvel {
namespace {
struct HeldSetting {
  std::shared_ptr<ExcleSetting> instance;
};
}  // namespace

ExcleSetting& ExcleSetting::Instance() {
  auto& held = engine::Runtime::Get().Extension<HeldSetting>();
  if (!held.instance) held.instance = GetExcleSettingInstance();
  return *held.instance;
}

// The old object goes once no other shared_ptr holds it, so a reference from an earlier Instance
// call must not be kept across this one.
void ExcleSetting::SetInstance(std::shared_ptr<ExcleSetting> setting) {
  engine::Runtime::Get().Extension<HeldSetting>().instance = std::move(setting);
}

std::shared_ptr<ExcleSetting> ExcleSetting::GetExcleSettingInstance() {
  auto asset = engine::Resources::Load<engine::TextAsset>(kAssetName);
  if (!asset) {
    auto setting = std::make_shared<ExcleSetting>();
    setting->AddDefaultList();
    return setting;
  }
  return FromJson(asset->text());
}

std::shared_ptr<ExcleSetting> ExcleSetting::FromJson(std::string_view text) {
  auto setting = std::make_shared<ExcleSetting>();
  // With exceptions turned off a broken text gives a discarded value, which is no object, so it
  // takes the same path as a wrong top level.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  const bool isObject = doc.is_object();
  if (!isObject) engine::Log::Errorf("{} 内容应为 JSON 对象，按无列表处理", kAssetName);
  auto list = isObject ? doc.find("unEncryptSheetList") : doc.end();
  if (!isObject || list == doc.end() || list->is_null()) {
    setting->AddDefaultList();
    return setting;
  }
  if (!list->is_array()) {
    engine::Log::Errorf("{} 的 unEncryptSheetList 应为字符串数组，按无列表处理", kAssetName);
    setting->AddDefaultList();
    return setting;
  }
  for (const auto& name : *list) {
    if (name.is_string()) {
      setting->unEncryptSheetList.push_back(name.get<std::string>());
    } else {
      engine::Log::Errorf("{} 的 unEncryptSheetList 含非字符串项 {}，已跳过", kAssetName, name.dump());
    }
  }
  return setting;
}

void ExcleSetting::AddDefaultList() {
  for (const char* name : {"LanguageConfig", "RankName"}) {
    // The test keeps a name already listed from being added twice.
    if (!IsUnscrambled(name)) unEncryptSheetList.emplace_back(name);
  }
}

bool ExcleSetting::IsUnscrambled(std::string_view sheet) const {
  return std::find(unEncryptSheetList.begin(), unEncryptSheetList.end(), sheet) != unEncryptSheetList.end();
}

}  // namespace Korvel
