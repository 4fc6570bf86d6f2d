#pragma once
// The game settings record: one per running game, read on first use from the
// packaged settings asset "ModulesAssets/GameSetting" and kept. Its values are
// chosen when the game is built. The build's signing data is not part of it:
// the game never reads it, so it is not shipped.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace Korvel {

enum class GameModel : int32_t { Debug = 0, Release = 1 };
enum class AssetLoadMode : int32_t { EditorMode = 0, AssetBundleMode = 1 };
enum class ExcleLoadMode : int32_t { AssetBundle = 0, Resources = 1 };
enum class ExportType : int32_t { APK = 0, Gradle = 1, AAB = 2 };

class GameConfig {
 public:
  GameModel gameModel = GameModel::Debug;
  AssetLoadMode assetLoadMode = AssetLoadMode::EditorMode;
  int gameLanguageID = 16;
  ExcleLoadMode excleLoadMode = ExcleLoadMode::Resources;
  bool GenExcle = false;
  bool GenAssetBundle = false;
  ExportType exportType = ExportType::APK;
  bool UseOnlineServerDownload = false;
  bool SizeOver150 = false;
  std::string APK_Name;
  bool AutoSetKeySotre = true;
  // The scramble of stored texts and the leading bytes of every bundle file
  // (EncryptHelp::GetKey). Absent from the asset: no scramble, no prefix.
  int scrambleKey = 0;

  // The record, loaded once per running game; null while the asset cannot be
  // loaded (each access then tries again).
  static GameConfig* GameSetting();
  // Reads the packaged asset; null (with an error logged) when it is missing or unreadable.
  static std::shared_ptr<GameConfig> LoadGameConfig();
  // Parses the asset's JSON text: members by exact name, others skipped, a
  // member of the wrong kind logged and left at its default.
  static std::shared_ptr<GameConfig> FromJson(const std::string& text, std::string* error = nullptr);
  // Puts a record in place of the packaged one (tests of another game model).
  static void SetGameSetting(std::shared_ptr<GameConfig> record);
  // True exactly when the record's game model is Debug; false without a record.
  static bool IsDebugModel();

  static engine::GameObject* GetRecordObj();
  static void SetRecordObj(engine::GameObject* obj);

  static constexpr const char* kSettingAssetPath = "ModulesAssets/GameSetting";
};

}  // namespace Korvel
