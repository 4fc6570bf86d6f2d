/*
 * Turns the text of the packing rules into a checked PackingRules and expands the patterns that
 * name packed files. ParseRules reads the top-level fields and hands each entry of the rule list
 * to ParseRule, which fills one Rule, puts in default bundle names and refuses several fields that
 * do not fit the rule's kind. Both read through ReadValue and ReadStrings, which leave a default
 * alone when its key is missing. The first fault ends the parse with a message and false, and out
 * may by then hold whatever was read before it.
 */
#include "tools/packer/PackingRules.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetFile.h"

namespace korvel::packer {

namespace {

using Json = nlohmann::json;

// Appends to out, so the entries read before a bad one are still there when it returns false.
bool ReadStrings(const Json& j, const char* key, std::vector<std::string>* out, std::string* error) {
  if (!j.contains(key)) return true;
  if (!j[key].is_array()) {
    *error = std::string("\"") + key + "\" must be a list of texts";
    return false;
  }
  for (const Json& s : j[key]) {
    if (!s.is_string()) {
      *error = std::string("\"") + key + "\" must be a list of texts";
      return false;
    }
    out->push_back(s.get<std::string>());
  }
  return true;
}

// The type asked for is that of the field behind out, and the library's conversion does the
// checking: it throws on a mismatch, which becomes a message here. The text "true" is refused for
// a bool.
template <class T>
bool ReadValue(const Json& j, const char* key, T* out, std::string* error) {
  if (!j.contains(key)) return true;
  try {
    *out = j[key].get<T>();
    return true;
  } catch (const Json::exception&) {
    *error = std::string("\"") + key + "\" has the wrong type";
    return false;
  }
}

bool ParseRule(const Json& j, Rule* r, std::string* error) {
  static const std::vector<std::pair<std::string, RuleKind>> kinds{{"bundlePerFile", RuleKind::BundlePerFile},
                                                                   {"bundleOfFolder", RuleKind::BundleOfFolder},
                                                                   {"bundlePerFolder", RuleKind::BundlePerFolder},
                                                                   {"resources", RuleKind::Resources},
                                                                   {"copy", RuleKind::Copy}};
  // A new rule field has to be listed here as well as read further down. "comment" is accepted but
  // never read.
  static const std::vector<std::string> known{"rule", "from", "files", "exclude", "recursive", "required",
                                              "rename", "bundle", "dependencies", "to", "scramble",
                                              "scrambleExcept", "rowsManifest", "comment"};
  if (!j.is_object()) {
    *error = "is not an object";
    return false;
  }
  // Without this check a misspelt "exlude" would pass for a missing key and its patterns would
  // silently not apply.
  for (auto it = j.begin(); it != j.end(); ++it)
    if (std::find(known.begin(), known.end(), it.key()) == known.end()) {
      *error = "has an unknown field \"" + it.key() + "\"";
      return false;
    }
  // Read ahead of the kind so that ParseRules can name the folder in its message when a later
  // check fails.
  if (!ReadValue(j, "from", &r->from, error)) return false;
  std::string kind;
  if (!ReadValue(j, "rule", &kind, error)) return false;
  // A missing "rule" leaves kind empty, which matches no entry and ends in the same message as an
  // unknown one.
  auto k = std::find_if(kinds.begin(), kinds.end(), [&](auto& p) { return p.first == kind; });
  if (k == kinds.end()) {
    *error = "has an unknown \"rule\" \"" + kind + "\" (bundlePerFile, bundleOfFolder, bundlePerFolder, resources, copy)";
    return false;
  }
  r->kind = k->second;
  if (!ReadValue(j, "from", &r->from, error) || !ReadValue(j, "files", &r->files, error) ||
      !ReadStrings(j, "exclude", &r->exclude, error) || !ReadValue(j, "recursive", &r->recursive, error) ||
      !ReadValue(j, "required", &r->required, error) || !ReadValue(j, "rename", &r->rename, error) ||
      !ReadValue(j, "bundle", &r->bundle, error) || !ReadStrings(j, "dependencies", &r->dependencies, error) ||
      !ReadValue(j, "to", &r->to, error) || !ReadValue(j, "scramble", &r->scramble, error) ||
      !ReadStrings(j, "scrambleExcept", &r->scrambleExcept, error) || !ReadValue(j, "rowsManifest", &r->rowsManifest, error))
    return false;
  if (r->from.empty()) {
    *error = "needs \"from\"";
    return false;
  }
  bool isBundle = r->kind == RuleKind::BundlePerFile || r->kind == RuleKind::BundleOfFolder ||
                  r->kind == RuleKind::BundlePerFolder;
  if (r->kind == RuleKind::BundlePerFolder && !r->bundle.empty()) {
    *error = "is a bundlePerFolder rule: each bundle is named after its folder, \"bundle\" is not used";
    return false;
  }
  // An empty text counts as not given. A bundleOfFolder rule from "ui/icons" gets the bundle name
  // "icons".
  if (r->kind == RuleKind::BundlePerFile && r->bundle.empty()) r->bundle = "{name}";
  if (r->kind == RuleKind::BundleOfFolder && r->bundle.empty())
    r->bundle = std::filesystem::path(r->from).filename().string();
  if (isBundle && (r->scramble || !r->to.empty())) {
    *error = "is a bundle rule: \"scramble\" and \"to\" belong to resources and copy rules";
    return false;
  }
  if (!r->rowsManifest.empty() && r->kind != RuleKind::Resources) {
    *error = "\"rowsManifest\" belongs to resources rules";
    return false;
  }
  if (!isBundle && !r->dependencies.empty()) {
    *error = "\"dependencies\" belong to bundle rules";
    return false;
  }
  // The two dots are refused wherever they stand, so "a..b" fails as "../a" does. An empty "to" or
  // "rowsManifest" passes.
  for (const std::string* p : {&r->from, &r->to, &r->rowsManifest})
    if (std::filesystem::path(*p).is_absolute() || p->find("..") != std::string::npos) {
      *error = "\"" + *p + "\" must be a folder inside its root";
      return false;
    }
  return true;
}

}  // namespace

bool ParseRules(const std::string& json, PackingRules* out, std::string* error) {
  // With exceptions turned off a syntax error gives a discarded value, so broken text and valid
  // JSON of another type, such as a list, share one message.
  Json j = Json::parse(json, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    *error = "packing rules are not a JSON object";
    return false;
  }
  std::string keyFile;
  if (!ReadValue(j, "scrambleKeyFile", &keyFile, error) || !ReadValue(j, "scrambleKeyField", &out->keyField, error) ||
      !ReadValue(j, "bundleFolder", &out->bundleFolder, error) ||
      !ReadValue(j, "manifestFile", &out->manifestFile, error) ||
      !ReadValue(j, "manifestAsset", &out->manifestAsset, error) ||
      !ReadValue(j, "resourcesFolder", &out->resourcesFolder, error))
    return false;
  if (keyFile.empty()) {
    *error = "packing rules need \"scrambleKeyFile\" (the settings file that holds the scramble key)";
    return false;
  }
  out->keyFile = keyFile;
  if (j.contains("digestManifest")) {
    const Json& d = j["digestManifest"];
    // value() gives null for a missing field, so missing and wrongly typed fail alike. It throws
    // on anything but an object, hence the is_object test in front. 3.0 is refused, as it parses
    // as a float.
    if (!d.is_object() || !d.value("file", Json()).is_string() || !d.value("versionCode", Json()).is_number_integer() ||
        !d.value("bundleCode", Json()).is_number_integer()) {
      *error = "\"digestManifest\" needs the text \"file\" and the whole numbers \"versionCode\" and \"bundleCode\"";
      return false;
    }
    out->digestManifest = {d["file"].get<std::string>(), d["versionCode"].get<int>(), d["bundleCode"].get<int>()};
    if (out->digestManifest.file.empty() || out->digestManifest.file.find('/') != std::string::npos ||
        out->digestManifest.file.find("..") != std::string::npos) {
      *error = "\"digestManifest\" \"file\" must be a plain file name";
      return false;
    }
  }
  if (!j.contains("rules") || !j["rules"].is_array()) {
    *error = "packing rules need a \"rules\" list";
    return false;
  }
  int index = 0;
  for (const Json& rj : j["rules"]) {
    Rule r;
    // Counted from 0: a third rule from "ui" whose "files" is 5 is reported as: rule 2 (from "ui")
    // "files" has the wrong type.
    r.index = index++;
    std::string why;
    if (!ParseRule(rj, &r, &why)) {
      *error = "rule " + std::to_string(r.index) + (r.from.empty() ? "" : " (from \"" + r.from + "\")") + " " + why;
      return false;
    }
    out->rules.push_back(std::move(r));
  }
  return true;
}

// Goes over the pattern once: inserted text is not searched again, and braces that match no
// variable are copied as they stand. "{stem}_v2{ext}" with "hero.skin.png" gives
// "hero.skin_v2.png".
std::string ExpandName(const std::string& pattern, const std::string& fileName) {
  // A dot in first place starts no extension: ".cfg" has the stem ".cfg" and an empty extension.
  size_t dot = fileName.find_last_of('.');
  std::string stem = dot == std::string::npos || dot == 0 ? fileName : fileName.substr(0, dot);
  std::string ext = dot == std::string::npos || dot == 0 ? "" : fileName.substr(dot);
  const std::vector<std::pair<std::string, std::string>> vars{
      {"{name}", engine::AssetFile::AssetNameOf(fileName)}, {"{file}", fileName}, {"{stem}", stem}, {"{ext}", ext}};
  std::string out;
  for (size_t i = 0; i < pattern.size();) {
    bool replaced = false;
    for (const auto& [key, value] : vars)
      if (pattern.compare(i, key.size(), key) == 0) {
        out += value;
        i += key.size();
        replaced = true;
        break;
      }
    if (!replaced) out += pattern[i++];
  }
  return out;
}

}  // namespace korvel::packer
