#pragma once
// The packaged resources: files under <streaming assets>/Resources, loaded by
// a path without extension ("ModulesAssets/GameSetting"). Files are returned
// as they are stored (a scrambled sheet stays scrambled).
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AssetFile.h"
#include "engine/platform/Paths.h"

namespace engine::Resources {

std::filesystem::path Root();  // streamingAssetsPath()/Resources
// The file whose asset name and folder match the path and whose kind T loads
// from; empty when there is none. A path that climbs out of the root ("..")
// or is absolute finds nothing.
std::filesystem::path Find(std::string_view path, bool (*accepts)(AssetKind));
std::string ReadFile(const std::filesystem::path& file, bool* ok);

// Null when missing or unusable; *error says why.
template <class T>
std::shared_ptr<T> Load(std::string_view path, std::string* error = nullptr) {
  auto file = Find(path, &T::Accepts);
  if (file.empty()) {
    if (error) *error = "no packaged resource '" + std::string(path) + "'";
    return nullptr;
  }
  bool ok = false;
  std::string bytes = ReadFile(file, &ok);
  if (!ok) {
    if (error) *error = "packaged resource '" + std::string(path) + "' cannot be read";
    return nullptr;
  }
  return T::Decode(AssetFile::AssetNameOf(file.filename().string()), std::move(bytes), error);
}

}  // namespace engine::Resources
