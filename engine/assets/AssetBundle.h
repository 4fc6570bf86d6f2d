#pragma once
// An opened bundle file (see BundleArchive.h for its layout). Assets are read
// from the archive on first request and kept: loading the same asset twice
// gives the same object.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/Asset.h"

struct zip;

namespace engine {

class AssetBundle {
 public:
  // Opens a bundle whose archive begins `offset` bytes into the file. On
  // failure returns null, logs the reason and gives it in *error: a missing
  // file, a file shorter than its prefix, a damaged prefix, no archive at the
  // offset, a damaged or cut-off archive.
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& file, uint64_t offset,
                                                   std::string* error = nullptr);
  // The same from bytes already in memory (name is used in messages).
  static std::shared_ptr<AssetBundle> LoadFromMemory(std::string name, std::string bytes, uint64_t offset,
                                                     std::string* error = nullptr);
  ~AssetBundle();
  AssetBundle(const AssetBundle&) = delete;
  AssetBundle& operator=(const AssetBundle&) = delete;

  // The bundle's file name ("homepanel.ab").
  const std::string& name() const { return name_; }
  bool isLoaded() const { return archive_ != nullptr; }

  bool Contains(std::string_view assetName) const;
  // Asset names, in archive order.
  std::vector<std::string> GetAllAssetNames() const;

  // Loads an asset by name (exact, else ignoring letter case) that T can be
  // made from. Null when the bundle is unloaded, the asset is missing or its
  // bytes are damaged; *error says which.
  template <class T>
  std::shared_ptr<T> LoadAsset(std::string_view assetName, std::string* error = nullptr) {
    return std::static_pointer_cast<T>(Load(assetName, typeid(T), &T::Accepts, &DecodeAs<T>, error));
  }
  // Every asset T can be made from, in archive order.
  template <class T>
  std::vector<std::shared_ptr<T>> LoadAllAssets() {
    std::vector<std::shared_ptr<T>> out;
    for (size_t i = 0; i < entries_.size(); ++i)
      if (T::Accepts(entries_[i].kind))
        if (auto a = LoadEntry(i, typeid(T), &DecodeAs<T>, nullptr)) out.push_back(std::static_pointer_cast<T>(a));
    return out;
  }

  // The bytes of each asset accepts takes, in archive order, handed to use
  // (nothing decoded or kept); false at the first that does not read (*error says why).
  bool ReadEach(bool (*accepts)(AssetKind), const std::function<void(const std::string& assetName, std::string_view bytes)>& use,
                std::string* error = nullptr);

  // Closes the archive. With unloadAllLoadedObjects the assets taken from it
  // are released too (their handles read as gone); else they stay usable.
  void Unload(bool unloadAllLoadedObjects);

 private:
  using Decoder = std::shared_ptr<Asset> (*)(std::string name, std::string bytes, std::string* error);
  template <class T>
  static std::shared_ptr<Asset> DecodeAs(std::string name, std::string bytes, std::string* error) {
    return T::Decode(std::move(name), std::move(bytes), error);
  }
  struct EntryInfo {
    std::string fileName;
    std::string assetName;
    AssetKind kind;
    uint64_t index;
  };
  AssetBundle() = default;
  std::shared_ptr<Asset> Load(std::string_view assetName, const std::type_info& type, bool (*accepts)(AssetKind),
                              Decoder decode, std::string* error);
  std::shared_ptr<Asset> LoadEntry(size_t entry, const std::type_info& type, Decoder decode, std::string* error);
  bool ReadEntry(size_t entry, std::string& bytes, std::string* error);

  std::string name_;
  std::string bytes_;
  zip* archive_ = nullptr;
  std::vector<EntryInfo> entries_;
  std::map<std::pair<size_t, std::type_index>, std::shared_ptr<Asset>> loaded_;
};

}  // namespace engine
