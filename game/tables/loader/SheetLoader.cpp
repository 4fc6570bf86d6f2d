/*
 * Builds a sheet's path under plainFolder_ and reads it: "RankName" becomes
 * "RankName_JsonData.txt". A failed read is logged with that path, and GetExcleData then returns
 * null without parsing.
 */
#include "game/tables/loader/SheetLoader.h"

#include "engine/core/Runtime.h"
#include "engine/util/Files.h"
#include "engine/util/Log.h"

namespace Korvel {

SheetLoader& SheetLoader::Get() { return engine::Runtime::Get().Extension<SheetLoader>(); }

std::optional<std::string> SheetLoader::ReadSheetText(const std::string& assetName) {
  const std::filesystem::path file = plainFolder_ / (assetName + "_JsonData.txt");
  std::optional<std::string> text = engine::Files::Read(file);
  if (!text) engine::Log::Errorf("表格：{} 找不到表格文本 {}", assetName, file.string());
  return text;
}

}  // namespace Korvel
