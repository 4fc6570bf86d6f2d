/*
 * Turns the packaged settings text into a record and keeps one per running game. GameSetting hands
 * out the kept record or, when there is none, goes through LoadGameConfig, which reads the asset
 * and gives its text to FromJson. Missing or mistyped members do not fail the load; only text that
 * is no JSON object does. IsDebugModel goes through GameSetting too, so asking it can trigger the
 * first load.
 */
#include "game/core/boot/GameConfig.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"

namespace Korvel {

namespace {

struct ConfigState {
  std::shared_ptr<GameConfig> gameConfig;
  engine::Ref<engine::GameObject> recordUIPanelObj;
};

ConfigState& S() { return engine::Runtime::Get().Extension<ConfigState>(); }

std::optional<std::string> ReadSettingAsset(std::string& error) {
  auto asset = engine::Resources::Load<engine::TextAsset>(GameConfig::kSettingAssetPath, &error);
  if (!asset) return std::nullopt;
  return asset->text();
}

// An absent member leaves out at its default. The kind is tested before get because the JSON
// library converts between number kinds silently: 1.5 read as an int would become 1.
template <class T>
void ReadMember(const nlohmann::json& j, const char* name, T& out, std::string& faults) {
  auto it = j.find(name);
  if (it == j.end()) return;
  try {
    if constexpr (std::is_enum_v<T>) {
      if (!it->is_number_integer()) throw std::invalid_argument("not an integer");
      out = static_cast<T>(it->get<int32_t>());
    } else if constexpr (std::is_same_v<T, bool>) {
      if (!it->is_boolean()) throw std::invalid_argument("not a bool");
      out = it->get<bool>();
    } else if constexpr (std::is_same_v<T, int>) {
      if (!it->is_number_integer()) throw std::invalid_argument("not an integer");
      out = it->get<int>();
    } else {
      if (!it->is_string()) throw std::invalid_argument("not a string");
      out = it->get<std::string>();
    }
  } catch (const std::exception& e) {
    // Faults are joined into one log line, for example "gameModel: not an integer; APK_Name: not a
    // string".
    faults += std::string(faults.empty() ? "" : "; ") + name + ": " + e.what();
  }
}

}  // namespace

std::shared_ptr<GameConfig> GameConfig::FromJson(const std::string& text, std::string* error) {
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    if (error) *error = "not a JSON object";
    return nullptr;
  }
  auto c = std::make_shared<GameConfig>();
  std::string faults;
  ReadMember(j, "gameModel", c->gameModel, faults);
  ReadMember(j, "assetLoadMode", c->assetLoadMode, faults);
  ReadMember(j, "gameLanguageID", c->gameLanguageID, faults);
  ReadMember(j, "excleLoadMode", c->excleLoadMode, faults);
  ReadMember(j, "GenExcle", c->GenExcle, faults);
  ReadMember(j, "GenAssetBundle", c->GenAssetBundle, faults);
  ReadMember(j, "exportType", c->exportType, faults);
  ReadMember(j, "UseOnlineServerDownload", c->UseOnlineServerDownload, faults);
  ReadMember(j, "SizeOver150", c->SizeOver150, faults);
  ReadMember(j, "APK_Name", c->APK_Name, faults);
  ReadMember(j, "AutoSetKeySotre", c->AutoSetKeySotre, faults);
  ReadMember(j, "scrambleKey", c->scrambleKey, faults);
  if (!faults.empty()) engine::Log::Error("游戏设置字段类型错误:" + faults);
  return c;
}

std::shared_ptr<GameConfig> GameConfig::LoadGameConfig() {
  std::string error;
  auto text = ReadSettingAsset(error);
  std::shared_ptr<GameConfig> record;
  if (text) record = FromJson(*text, &error);
  // error holds the reason from the asset load or from the parse, whichever stopped the load.
  if (!record) engine::Log::Error(std::string("加载游戏设置失败:") + kSettingAssetPath + ":" + error);
  return record;
}

// The kept state owns the record. Fetch the pointer anew rather than storing it, since
// SetGameSetting may free the record it points to.
GameConfig* GameConfig::GameSetting() {
  auto& s = S();
  if (!s.gameConfig) s.gameConfig = LoadGameConfig();
  return s.gameConfig.get();
}

// Passing null drops the kept record, and the next GameSetting loads the packaged one again.
void GameConfig::SetGameSetting(std::shared_ptr<GameConfig> record) { S().gameConfig = std::move(record); }

bool GameConfig::IsDebugModel() {
  const GameConfig* c = GameSetting();
  return c && c->gameModel == GameModel::Debug;
}

engine::GameObject* GameConfig::GetRecordObj() { return S().recordUIPanelObj.get(); }
void GameConfig::SetRecordObj(engine::GameObject* obj) { S().recordUIPanelObj = obj; }

}  // namespace Korvel
