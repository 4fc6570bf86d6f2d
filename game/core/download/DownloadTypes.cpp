#include "game/core/download/DownloadTypes.h"

#include "engine/util/Log.h"

namespace Korvel {

std::string_view ReturnColdeName(ReturnColde code) {
  switch (code) {
    case ReturnColde::DontNeedUpdate: return "DontNeedUpdate";
    case ReturnColde::Complete: return "Complete";
    case ReturnColde::ServerError: return "ServerError";
    case ReturnColde::Fail: return "Fail";
  }
  return "Unknown";
}

void Md5Dic::Set(const std::string& name, const std::string& digest) {
  if (auto it = index_.find(name); it != index_.end()) {
    entries_[it->second].second = digest;
    return;
  }
  index_.emplace(name, entries_.size());
  entries_.emplace_back(name, digest);
}

const std::string* Md5Dic::Find(const std::string& name) const {
  auto it = index_.find(name);
  return it == index_.end() ? nullptr : &entries_[it->second].second;
}

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == ".." || name == "MD5File.txt") return false;
  for (unsigned char c : name)
    if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) return false;
  return true;
}

void RefuseUnsafeNames(MD5Info& info, std::string_view source) {
  Md5Dic kept;
  for (const auto& [name, digest] : info.md5Dic) {
    if (IsPlainFileName(name))
      kept.Set(name, digest);
    else
      engine::Log::Error(std::string(source) + "中的文件名不合法，已拒绝：" + name);
  }
  info.md5Dic = std::move(kept);
}

namespace {

template <class J>
void ReadGameVersion(const J& j, GameVersion& v) {
  v = {};
  if (j.is_null()) return;
  if (j.contains("versionCode")) j.at("versionCode").get_to(v.versionCode);
  if (j.contains("bundleCode")) j.at("bundleCode").get_to(v.bundleCode);
}

template <class J>
void ReadMD5Info(const J& j, MD5Info& m) {
  m = {};
  if (j.contains("gameVersion")) ReadGameVersion(j.at("gameVersion"), m.gameVersion);
  if (j.contains("allowUpdateList") && !j.at("allowUpdateList").is_null())
    j.at("allowUpdateList").get_to(m.allowUpdateList);
  if (j.contains("md5Dic") && !j.at("md5Dic").is_null()) {
    const J& dic = j.at("md5Dic");
    if (!dic.is_object()) throw std::runtime_error("md5Dic is not an object");
    for (auto it = dic.begin(); it != dic.end(); ++it) m.md5Dic.Set(it.key(), it.value().template get<std::string>());
  }
}

}  // namespace

void to_json(nlohmann::json& j, const GameVersion& v) {
  j = nlohmann::json{{"versionCode", v.versionCode}, {"bundleCode", v.bundleCode}};
}
void from_json(const nlohmann::json& j, GameVersion& v) { ReadGameVersion(j, v); }
void from_json(const nlohmann::ordered_json& j, GameVersion& v) { ReadGameVersion(j, v); }

void to_json(nlohmann::json& j, const MD5Info& m) {
  nlohmann::json dic = nlohmann::json::object();
  for (const auto& [name, digest] : m.md5Dic) dic[name] = digest;
  j = nlohmann::json{{"gameVersion", m.gameVersion}, {"allowUpdateList", m.allowUpdateList}, {"md5Dic", dic}};
}
void from_json(const nlohmann::json& j, MD5Info& m) { ReadMD5Info(j, m); }
void from_json(const nlohmann::ordered_json& j, MD5Info& m) { ReadMD5Info(j, m); }

void to_json(nlohmann::json& j, const LocalGameVersion& v) {
  std::vector<int32_t> stages;
  for (AssetStage s : v.AssetStageList) stages.push_back(int32_t(s));
  j = nlohmann::json{{"GameVersion", v.GameVersion}, {"BundleVersion", v.BundleVersion}, {"AssetStageList", stages}};
}

void from_json(const nlohmann::json& j, LocalGameVersion& v) {
  v = {};
  if (j.contains("GameVersion")) j.at("GameVersion").get_to(v.GameVersion);
  if (j.contains("BundleVersion")) j.at("BundleVersion").get_to(v.BundleVersion);
  if (j.contains("AssetStageList") && !j.at("AssetStageList").is_null())
    for (int32_t s : j.at("AssetStageList").get<std::vector<int32_t>>()) v.AssetStageList.push_back(AssetStage(s));
}

}  // namespace Korvel
