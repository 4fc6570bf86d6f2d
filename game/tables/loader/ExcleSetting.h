#pragma once
// The sheet settings asset "ExcleSettingData" of the packaged resources:
// which sheets are stored unscrambled in the packaged-text form of the sheet
// loader. Loaded on first use and kept with the running world.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Korvel {

class ExcleSetting {
 public:
  // Sheet names compared exactly, letter case and invisible characters included.
  std::vector<std::string> unEncryptSheetList;

  // The held asset, loaded on first use. An asset without the list (or no
  // asset at all, which is not reported) gets "LanguageConfig" and "RankName";
  // a list the asset carries, even an empty one, is used as it stands.
  static ExcleSetting& Instance();
  static void SetInstance(std::shared_ptr<ExcleSetting> setting);

  // The asset's JSON text ({"unEncryptSheetList": [...]}) as the loader reads
  // it, the default list added when the member is absent; a text that is not
  // such an object is logged and read as an asset without the list.
  static std::shared_ptr<ExcleSetting> FromJson(std::string_view text);

  bool IsUnscrambled(std::string_view sheet) const;

  static constexpr const char* kAssetName = "ExcleSettingData";

 private:
  static std::shared_ptr<ExcleSetting> GetExcleSettingInstance();
  void AddDefaultList();
};

}  // namespace Korvel
