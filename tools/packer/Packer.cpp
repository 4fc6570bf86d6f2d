/*
 * Turns a content folder and a list of packing rules into an output folder of bundles, resources
 * and plain copies. Pack reads the key and runs the rules in order on one shared Packing: bundle
 * entries collect in memory, while resources and copies go straight to a staging folder. Bundles
 * are written after the last rule, because a later rule may still add to one and dependencies are
 * checked against the full set. Digests are then taken from the written bundles, and the staging
 * folder replaces the output once these steps have succeeded.
 */
#include "tools/packer/Packer.h"

#include <fnmatch.h>

#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/md5.h>

#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/AssetFile.h"
#include "engine/assets/BundleArchive.h"
#include "engine/util/Files.h"

namespace korvel::packer {

namespace fs = std::filesystem;

namespace {

// entries and entryRules run in parallel: entryRules[i] is the index of the rule that added
// entries[i], so an error about a repeated entry can name both rules.
struct Bundle {
  std::string fileName;  // "homepanel.ab"
  std::vector<engine::BundleArchive::Entry> entries;
  std::vector<int> entryRules;
  std::vector<std::string> dependencies;  // bundle names as written in the rules
};

// The state of one Pack call. bundleIndex stores positions instead of pointers, because the vector
// may move its bundles as it grows. written holds the targets of loose files, so that no two rules
// write the same one. rules and summary belong to the caller and must outlive the run.
struct Packing {
  const PackingRules& rules;
  fs::path content;
  fs::path staging;
  int key = 0;
  std::vector<Bundle> bundles;
  std::map<std::string, size_t> bundleIndex;  // by file name
  std::set<fs::path> written;
  PackSummary* summary;
};

std::string RuleName(const Rule& r) { return "rule " + std::to_string(r.index) + " (from \"" + r.from + "\")"; }

// The whole name has to fit the shell pattern: "*.json" takes "a.json" but not "a.json.bak".
bool Matches(const std::string& pattern, const std::string& name) {
  return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
}

bool ReadKey(Packing& p, std::string* error) {
  fs::path file = p.content / p.rules.keyFile;
  auto text = engine::Files::Read(file);
  if (!text) {
    *error = "the scramble key file " + file.string() + " cannot be read";
    return false;
  }
  // With false as the last argument a parse failure gives a discarded value instead of an
  // exception, so broken JSON ends in the same error as a missing field.
  auto j = nlohmann::json::parse(*text, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains(p.rules.keyField) || !j[p.rules.keyField].is_number_integer()) {
    *error = file.string() + " has no whole-number \"" + p.rules.keyField + "\"";
    return false;
  }
  long long key = j[p.rules.keyField].get<long long>();
  if (key < 0 || key > 65536) {
    *error = file.string() + ": \"" + p.rules.keyField + "\" must lie between 0 and 65536";
    return false;
  }
  p.key = int(key);
  return true;
}

// The rule's files, relative to its folder, in a fixed order.
bool ListFiles(Packing& p, const Rule& r, std::vector<fs::path>* out, std::string* error) {
  fs::path dir = p.content / r.from;
  std::error_code ec;
  // A missing folder is an error only for a required rule; otherwise the list stays empty, the
  // summary gets a note and the run goes on.
  if (!fs::is_directory(dir, ec)) {
    if (r.required) {
      *error = RuleName(r) + ": the folder " + dir.string() + " does not exist";
      return false;
    }
    p.summary->notes += "note: " + RuleName(r) + ": no folder yet, nothing packed\n";
    return true;
  }
  // Only the file name is tested, so neither the pattern nor the exclusions can select by
  // sub-folder. Names starting with a dot are skipped even if the pattern fits them.
  auto consider = [&](const fs::directory_entry& e) {
    if (!e.is_regular_file()) return;
    std::string name = e.path().filename().string();
    if (name.empty() || name[0] == '.' || !Matches(r.files, name)) return;
    for (const std::string& x : r.exclude)
      if (Matches(x, name)) return;
    out->push_back(fs::relative(e.path(), dir));
  };
  if (r.recursive)
    for (const auto& e : fs::recursive_directory_iterator(dir)) consider(e);
  else
    for (const auto& e : fs::directory_iterator(dir)) consider(e);
  // Directory iteration has no defined order; sorting keeps the order of entries and rows stable
  // between runs.
  std::sort(out->begin(), out->end());
  return true;
}

// Finds the bundle or creates it. Names are compared as file names, so two spellings that give the
// same file share one bundle. The reference points into p.bundles and may dangle once another
// bundle is created, so use it before the next call.
Bundle& BundleNamed(Packing& p, const std::string& name) {
  std::string file = engine::AssetFile::BundleFileName(name);
  auto it = p.bundleIndex.find(file);
  if (it != p.bundleIndex.end()) return p.bundles[it->second];
  p.bundleIndex[file] = p.bundles.size();
  p.bundles.push_back(Bundle{file, {}, {}, {}});
  return p.bundles.back();
}

bool AddToBundle(Packing& p, const Rule& r, const std::string& bundleName, std::string entryName, std::string bytes,
                 std::string* error) {
  if (bundleName.empty()) {
    *error = RuleName(r) + ": an empty bundle name";
    return false;
  }
  Bundle& b = BundleNamed(p, bundleName);
  // Entry names carry no folder, so a recursive rule that finds a/x.json and b/x.json for the same
  // bundle stops here, unless its rename tells them apart.
  for (size_t i = 0; i < b.entries.size(); ++i)
    if (b.entries[i].fileName == entryName) {
      *error = "bundle " + b.fileName + " gets '" + entryName + "' twice (rules " + std::to_string(b.entryRules[i]) +
               " and " + std::to_string(r.index) + ")";
      return false;
    }
  b.entries.push_back({std::move(entryName), std::move(bytes)});
  b.entryRules.push_back(r.index);
  // Several rules can feed one bundle; their dependencies are merged without repeats, in the order
  // first named.
  for (const std::string& d : r.dependencies)
    if (std::find(b.dependencies.begin(), b.dependencies.end(), d) == b.dependencies.end()) b.dependencies.push_back(d);
  return true;
}

bool WriteFile(Packing& p, const Rule& r, const fs::path& target, std::string bytes, const std::string& assetName,
               std::string* error) {
  // insert reports false for a target that is already taken, which stops the run instead of
  // letting the later file replace the earlier one.
  if (!p.written.insert(target).second) {
    *error = RuleName(r) + " writes " + target.string() + " a second time";
    return false;
  }
  // Exceptions are matched by asset name, which RunRule derives from the source file's name before
  // any renaming.
  bool plain = std::find(r.scrambleExcept.begin(), r.scrambleExcept.end(), assetName) != r.scrambleExcept.end();
  // Only the key's low byte is used: key 300 is 0x12C, so each byte is XORed with 0x2C and 'A'
  // (0x41) becomes 0x6D. The same operation a second time restores the bytes.
  if (r.scramble && !plain)
    for (char& c : bytes) c = static_cast<char>(static_cast<unsigned char>(c) ^ (p.key & 0xFF));
  return engine::Files::WriteAtomic(target, bytes, error);
}

// Declared ahead because RunPerFolder and RunRule call each other.
bool RunRule(Packing& p, const Rule& r, std::string* error);

// One bundle per sub-folder, named after it.
bool RunPerFolder(Packing& p, const Rule& r, std::string* error) {
  fs::path dir = p.content / r.from;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    std::vector<fs::path> none;
    return ListFiles(p, r, &none, error);  // reports the missing folder
  }
  std::vector<std::string> folders;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.is_directory() && e.path().filename().string()[0] != '.') folders.push_back(e.path().filename().string());
  std::sort(folders.begin(), folders.end());
  for (const std::string& f : folders) {
    // The copy stands for one sub-folder: from "ui" and folder "home" give the source "ui/home"
    // and the bundle "home". The changed kind keeps RunRule from coming back here, and the kept
    // index lets errors name the original rule. Files lying directly in the rule's folder are not
    // packed.
    Rule sub = r;
    sub.kind = RuleKind::BundleOfFolder;
    sub.from = (fs::path(r.from) / f).string();
    sub.bundle = f;
    if (!RunRule(p, sub, error)) return false;
  }
  return true;
}

// The rows a file ships with, for the game's check that none were cut.
int RowsOf(const std::string& bytes) {
  // An array of three rows gives 3; an object gives 1, and so does text that does not parse.
  const nlohmann::json j = nlohmann::json::parse(bytes, nullptr, false);
  return j.is_array() ? static_cast<int>(j.size()) : 1;
}

bool RunRule(Packing& p, const Rule& r, std::string* error) {
  if (r.kind == RuleKind::BundlePerFolder) return RunPerFolder(p, r, error);
  std::vector<fs::path> files;
  if (!ListFiles(p, r, &files, error)) return false;
  nlohmann::ordered_json rows = nlohmann::ordered_json::object();
  for (const fs::path& rel : files) {
    fs::path source = p.content / r.from / rel;
    auto bytes = engine::Files::Read(source);
    if (!bytes) {
      *error = RuleName(r) + ": cannot read " + source.string();
      return false;
    }
    std::string fileName = rel.filename().string();
    std::string packedName = ExpandName(r.rename, fileName);
    std::string assetName = engine::AssetFile::AssetNameOf(fileName);
    // Counted before the switch, because its cases move the bytes away.
    if (!r.rowsManifest.empty()) rows[assetName] = RowsOf(*bytes);
    switch (r.kind) {
      case RuleKind::BundlePerFile:
        if (!AddToBundle(p, r, ExpandName(r.bundle, fileName), packedName, std::move(*bytes), error)) return false;
        break;
      case RuleKind::BundlePerFolder:  // handled above
      case RuleKind::BundleOfFolder:
        if (!AddToBundle(p, r, r.bundle, packedName, std::move(*bytes), error)) return false;
        break;
      case RuleKind::Resources:
        // The parent path keeps sub-folders: a file a/b.json lands in folder a below the rule's
        // target.
        if (!WriteFile(p, r, p.staging / p.rules.resourcesFolder / r.to / rel.parent_path() / packedName,
                       std::move(*bytes), assetName, error))
          return false;
        ++p.summary->resources;
        break;
      case RuleKind::Copy:
        if (!WriteFile(p, r, p.staging / r.to / rel.parent_path() / packedName, std::move(*bytes), assetName, error))
          return false;
        ++p.summary->copies;
        break;
    }
  }
  if (r.rowsManifest.empty()) return true;
  // Plain, whatever the rule scrambles: the game reads it before any sheet.
  const fs::path manifest = p.staging / p.rules.resourcesFolder / r.rowsManifest;
  // The manifest shares the set of written targets, so it cannot replace a packed file or another
  // rule's manifest.
  if (!p.written.insert(manifest).second) {
    *error = RuleName(r) + " writes " + manifest.string() + " a second time";
    return false;
  }
  return engine::Files::WriteAtomic(manifest, rows.dump(1), error);
}

// Every bundle file with the MD5 digest of its bytes as written.
bool WriteDigestManifest(Packing& p, std::string* error) {
  const fs::path folder = p.staging / p.rules.bundleFolder;
  nlohmann::ordered_json dic = nlohmann::ordered_json::object();
  for (const Bundle& b : p.bundles) {
    // Read from disk because the digest covers the finished archive, not the entries in memory;
    // the bundles must therefore be written before this runs.
    auto bytes = engine::Files::Read(folder / b.fileName);
    if (!bytes) {
      *error = "bundle " + b.fileName + " cannot be read back for its digest";
      return false;
    }
    unsigned char digest[MD5_DIGEST_LENGTH];
    unsigned int length = 0;
    EVP_Digest(bytes->data(), bytes->size(), digest, &length, EVP_md5(), nullptr);
    std::string hex;
    // Two digits per byte with a leading zero, so 5 becomes "05" and the 16 bytes give 32
    // characters.
    for (unsigned int i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
    dic[b.fileName] = hex;
  }
  const DigestManifest& d = p.rules.digestManifest;
  nlohmann::ordered_json manifest = {{"gameVersion", {{"versionCode", d.versionCode}, {"bundleCode", d.bundleCode}}},
                                     {"allowUpdateList", nlohmann::ordered_json::array()},
                                     {"md5Dic", dic}};
  return engine::Files::WriteAtomic(p.staging / p.rules.resourcesFolder / d.file, manifest.dump(1), error);
}

bool WriteBundles(Packing& p, std::string* error) {
  fs::path folder = p.staging / p.rules.bundleFolder;
  std::vector<engine::AssetBundleManifest::BundleInfo> infos;
  for (const Bundle& b : p.bundles) {
    engine::AssetBundleManifest::BundleInfo info{b.fileName, {}};
    // Rules give dependencies as bundle names, the manifest needs file names. By now all rules
    // have run, so a bundle may depend on one that a later rule made.
    for (const std::string& d : b.dependencies) {
      std::string file = engine::AssetFile::BundleFileName(d);
      if (!p.bundleIndex.count(file)) {
        *error = "bundle " + b.fileName + " depends on '" + d + "', which no rule makes";
        return false;
      }
      info.dependencies.push_back(file);
    }
    infos.push_back(std::move(info));
    if (!engine::BundleArchive::Write(folder / b.fileName, b.entries, size_t(p.key), error)) {
      *error = "bundle " + b.fileName + ": " + *error;
      return false;
    }
    ++p.summary->bundles;
  }
  // Runs before the manifest bundle is written, and its list comes from p.bundles, so the manifest
  // bundle has no digest in it.
  if (!p.rules.digestManifest.file.empty() && !WriteDigestManifest(p, error)) return false;
  engine::AssetBundleManifest manifest(p.rules.manifestAsset, std::move(infos));
  std::vector<engine::BundleArchive::Entry> entries{{p.rules.manifestAsset + ".manifest.json", manifest.ToJson()}};
  return engine::BundleArchive::Write(folder / p.rules.manifestFile, entries, size_t(p.key), error);
}

}  // namespace

// Builds beside the output and swaps at the end, so a failure before the swap leaves the previous
// output as it was. The counts and notes in summary are only added to, so the caller decides where
// they start.
bool Pack(const fs::path& contentRoot, const PackingRules& rules, const fs::path& outDir, PackSummary* summary,
          std::string* error) {
  Packing p{rules, contentRoot, outDir.string() + ".packing", 0, {}, {}, {}, summary};
  if (!ReadKey(p, error)) return false;
  std::error_code ec;
  // Clears what an interrupted run may have left, so that no old file ends up in the new output.
  fs::remove_all(p.staging, ec);
  fs::create_directories(p.staging, ec);
  if (ec) {
    *error = "cannot make " + p.staging.string() + ": " + ec.message();
    return false;
  }
  bool ok = true;
  // The assignment inside the test is intended: ok stays false after the break, and the steps
  // below are skipped.
  for (const Rule& r : rules.rules)
    if (!(ok = RunRule(p, r, error))) break;
  if (ok) ok = WriteBundles(p, error);
  // Comes after WriteBundles, which counts the bundles as it writes them.
  if (ok) ok = engine::Files::WriteAtomic(p.staging / "packed.txt",
                                          "bundles " + std::to_string(summary->bundles) + "\nresources " +
                                              std::to_string(summary->resources) + "\ncopies " +
                                              std::to_string(summary->copies) + "\nkey " + std::to_string(p.key) + "\n",
                                          error);
  if (ok) {
    // The old output is removed first because a rename cannot replace a folder that still has
    // files in it.
    fs::remove_all(outDir, ec);
    fs::rename(p.staging, outDir, ec);
    if (ec) {
      *error = "cannot move the packed content to " + outDir.string() + ": " + ec.message();
      ok = false;
    }
  }
  if (!ok) fs::remove_all(p.staging, ec);
  return ok;
}

}  // namespace korvel::packer
