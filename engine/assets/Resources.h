#pragma once
// The packaged resources: files under <streaming assets>/Resources, loaded by
// a path without extension ("ModulesAssets/GameSetting"). Files are returned
// as they are stored (a scrambled sheet stays scrambled).
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/AssetFile.h"
#include "engine/platform/Paths.h"
#include "engine/util/Files.h"

namespace engine::Resources {

std::filesystem::path Root();  // streamingAssetsPath()/Resources
// The file whose asset name and folder match the path and whose kind T loads
// from; empty when there is none. A path that climbs out of the root ("..")
// or is absolute finds nothing.
std::filesystem::path Find(std::string_view path, bool (*accepts)(AssetKind));
std::string ReadFile(const std::filesystem::path& file, bool* ok);
// The stored bytes of the file Find gives, and its asset name into
// *assetName when asked; nothing when there is none or it cannot be read
// (*error says which). Kept apart from the decoding: a sheet read this way
// costs no path objects and no asset around its bytes.
std::optional<std::string> ReadBytes(std::string_view path, bool (*accepts)(AssetKind), std::string* error = nullptr,
                                     std::string* assetName = nullptr);
// The same bytes into into (its former bytes replaced), without a string of
// their own; false when there are none or they cannot be read (*error says
// which).
bool ReadBytesInto(std::string_view path, bool (*accepts)(AssetKind), Files::ReadBuffer& into,
                   std::string* error = nullptr);

// Null when missing or unusable; *error says why.
template <class T>
std::shared_ptr<T> Load(std::string_view path, std::string* error = nullptr) {
  std::string name;
  std::optional<std::string> bytes = ReadBytes(path, &T::Accepts, error, &name);
  if (!bytes) return nullptr;
  return T::Decode(std::move(name), std::move(*bytes), error);
}

}  // namespace engine::Resources
