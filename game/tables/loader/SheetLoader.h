#pragma once
// Finds a sheet's text and parses it (the work behind AssetMgr::GetExcleData).
// State lives with the running world, so a fresh world reads sheets afresh.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "game/tables/json/SheetParser.h"

namespace Korvel {

class SheetLoader {
 public:
  // The loader of the running world.
  static SheetLoader& Get();

  // The sheet named assetName parsed as T (the row array of a table, or a
  // single record), or nothing when it cannot be found or parsed (logged).
  template <tables::ParsableSheet T>
  std::shared_ptr<T> GetExcleData(const std::string& assetName) {
    std::optional<std::string> text = ReadSheetText(assetName);
    if (!text) return nullptr;
    return tables::SheetParse<T>::Parse(*text, assetName);
  }

  // Folder of the plain sheet files, "<sheet>_JsonData.txt".
  void SetPlainFolder(std::filesystem::path folder) { plainFolder_ = std::move(folder); }
  const std::filesystem::path& plainFolder() const { return plainFolder_; }

 private:
  std::optional<std::string> ReadSheetText(const std::string& assetName);

  std::filesystem::path plainFolder_;
};

}  // namespace Korvel
