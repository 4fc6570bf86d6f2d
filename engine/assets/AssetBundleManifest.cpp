/*
 * Keeps the list of bundles with the names each depends on, and reads and writes it as JSON.
 * Decode checks the shape of each item before building the manifest, so one malformed item rejects
 * the whole file. Dependency queries search the list by name.
 */
#include "engine/assets/AssetBundleManifest.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace engine {

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
  std::vector<std::string> out;
  for (const BundleInfo& b : bundles_) out.push_back(b.name);
  return out;
}

// The first bundle of that name answers; an unknown name gives an empty list, the same as a bundle
// without dependencies.
std::vector<std::string> AssetBundleManifest::GetDirectDependencies(std::string_view bundle) const {
  for (const BundleInfo& b : bundles_)
    if (b.name == bundle) return b.dependencies;
  return {};
}

// Walks level by level, nearest dependencies first. If A needs B and C, and both need D, the
// result is B, C, D. Skipping names already in out, and the bundle itself, drops duplicates and
// ends the walk on cycles.
std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view bundle) const {
  std::vector<std::string> out;
  std::vector<std::string> frontier{std::string(bundle)};
  while (!frontier.empty()) {
    std::vector<std::string> next;
    for (const std::string& b : frontier)
      for (const std::string& d : GetDirectDependencies(b))
        if (d != bundle && std::find(out.begin(), out.end(), d) == out.end()) {
          out.push_back(d);
          next.push_back(d);
        }
    frontier = std::move(next);
  }
  return out;
}

std::string AssetBundleManifest::ToJson() const {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  // Each inner pair starts with a string, so the JSON library builds an object from them, in the
  // order written.
  for (const BundleInfo& b : bundles_) list.push_back({{"name", b.name}, {"dependencies", b.dependencies}});
  return nlohmann::ordered_json{{"bundles", list}}.dump(1) + "\n";
}

std::shared_ptr<AssetBundleManifest> AssetBundleManifest::Decode(std::string name, std::string bytes,
                                                                 std::string* error) {
  // With exceptions turned off, bad input gives a discarded value, tested below.
  auto j = nlohmann::json::parse(bytes, nullptr, false);
  auto fail = [&](const std::string& why) {
    if (error) *error = "manifest '" + name + "': " + why;
    return nullptr;
  };
  if (j.is_discarded()) return fail("not valid JSON");
  if (!j.is_object() || !j.contains("bundles") || !j["bundles"].is_array()) return fail("no \"bundles\" list");
  std::vector<BundleInfo> bundles;
  for (const auto& b : j["bundles"]) {
    if (!b.is_object() || !b.contains("name") || !b["name"].is_string()) return fail("a bundle without a name");
    BundleInfo info{b["name"].get<std::string>(), {}};
    // A missing list means no dependencies; one of another type is an error.
    if (b.contains("dependencies")) {
      if (!b["dependencies"].is_array()) return fail("dependencies of " + info.name + " are not a list");
      for (const auto& d : b["dependencies"]) {
        if (!d.is_string()) return fail("a dependency of " + info.name + " is not a name");
        info.dependencies.push_back(d.get<std::string>());
      }
    }
    bundles.push_back(std::move(info));
  }
  return std::make_shared<AssetBundleManifest>(std::move(name), std::move(bundles));
}

}  // namespace engine
