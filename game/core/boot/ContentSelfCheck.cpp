#include "game/core/boot/ContentSelfCheck.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "game/core/assets/AssetMgr.h"
#include "game/core/boot/GameConfig.h"
#include "game/core/paths/PlatformLoadPath.h"
#include "game/tables/AllSheets.h"
#include "game/tables/loader/SheetLoader.h"

namespace Korvel::ContentSelfCheck {

namespace {

void CheckSheets(std::vector<std::string>& faults) {
  auto sheet = [&](const std::string& name, bool loaded) {
    if (!loaded) faults.push_back("the sheet " + name + " is missing or does not parse");
  };
#define KORVEL_CHECK_SHEET(X)                                                                                   \
  sheet(std::string(X##_Data::kSheetName),                                                                    \
        SheetLoader::Get().GetExcleData<std::vector<X##_PropertyBase>>(std::string(X##_Data::kSheetName)) != \
            nullptr);
  KORVEL_FOR_EACH_SHEET_FAMILY(KORVEL_CHECK_SHEET)
#undef KORVEL_CHECK_SHEET
  sheet("AppConst", SheetLoader::Get().GetExcleData<AppConst_Property>("AppConst") != nullptr);
}

void CheckBundles(std::vector<std::string>& faults) {
  const std::string manifestFile = PlatformLoadPath::GetRunTimePlatformName();
  std::string error;
  auto manifestBundle = AssetMgr::OpenBundleFile(manifestFile, &error);
  auto manifest = manifestBundle ? manifestBundle->LoadAsset<engine::AssetBundleManifest>("AssetBundleManifest", &error)
                                 : nullptr;
  if (!manifest) {
    faults.push_back("the bundle manifest " + manifestFile + " does not load: " + error);
    return;
  }
  for (const std::string& bundle : manifest->GetAllAssetBundles()) {
    error.clear();
    if (auto opened = AssetMgr::OpenBundleFile(bundle, &error)) opened->Unload(true);
    else faults.push_back("the bundle " + bundle + " does not open: " + error);
  }
  manifestBundle->Unload(false);
}

}  // namespace

std::vector<std::string> Faults() {
  std::vector<std::string> faults;
  if (!GameConfig::GameSetting()) {
    faults.push_back(std::string("the settings asset ") + GameConfig::kSettingAssetPath + " is missing");
    return faults;
  }
  CheckSheets(faults);
  CheckBundles(faults);
  return faults;
}

}  // namespace Korvel::ContentSelfCheck
