#pragma once
// Records of the content update: the manifests of bundle digests and the
// installed-version record, with their JSON forms.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Korvel {

enum class ReturnColde : int32_t { DontNeedUpdate = 0, Complete = 1, ServerError = 2, Fail = 3 };
std::string_view ReturnColdeName(ReturnColde code);

struct GameVersion {
  int32_t versionCode = 0;
  int32_t bundleCode = 0;
  bool operator==(const GameVersion&) const = default;
};

// Bundle file name to the file's MD5 digest, in the order the manifest lists them.
class Md5Dic {
 public:
  using Entry = std::pair<std::string, std::string>;
  // A name already there keeps its place and takes the new digest.
  void Set(const std::string& name, const std::string& digest);
  const std::string* Find(const std::string& name) const;
  bool empty() const { return entries_.empty(); }
  size_t size() const { return entries_.size(); }
  std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<std::string, size_t> index_;
};

struct MD5Info {
  GameVersion gameVersion;
  std::vector<int32_t> allowUpdateList;
  Md5Dic md5Dic;
};

// Manifest names are outside input and become file names in the download
// folder: only a single plain name is accepted (no separator, not "." or
// "..", no control character, not the local manifest's own name).
bool IsPlainFileName(std::string_view name);
// Drops and logs every entry whose name is not plain.
void RefuseUnsafeNames(MD5Info& info, std::string_view source);

enum class AssetStage : int32_t { Basic = 0 };

struct LocalGameVersion {
  int32_t GameVersion = 0;
  int32_t BundleVersion = 0;
  std::vector<AssetStage> AssetStageList;
};

// Missing members keep their defaults; a member of the wrong kind throws.
void to_json(nlohmann::json& j, const GameVersion& v);
void from_json(const nlohmann::json& j, GameVersion& v);
void from_json(const nlohmann::ordered_json& j, GameVersion& v);
void to_json(nlohmann::json& j, const MD5Info& m);
void from_json(const nlohmann::json& j, MD5Info& m);
void from_json(const nlohmann::ordered_json& j, MD5Info& m);
void to_json(nlohmann::json& j, const LocalGameVersion& v);
void from_json(const nlohmann::json& j, LocalGameVersion& v);

}  // namespace Korvel
