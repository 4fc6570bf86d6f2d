#pragma once
// The declarative packing rules of content/packing.json (format in content/README.md).
#include <filesystem>
#include <string>
#include <vector>

namespace korvel::packer {

enum class RuleKind { BundlePerFile, BundleOfFolder, BundlePerFolder, Resources, Copy };

struct Rule {
  RuleKind kind = RuleKind::Copy;
  int index = 0;                      // position in the file, for messages
  std::string from;                   // folder under the content root
  std::string files = "*";            // file-name pattern
  std::vector<std::string> exclude;   // file-name patterns left out
  bool recursive = false;
  bool required = false;              // a missing folder is an error, not a note
  std::string rename = "{file}";      // packed file name
  std::string bundle;                 // BundlePerFile: pattern ("{name}"); BundleOfFolder: the name
                                      // (BundlePerFolder: each sub-folder's name)
  std::vector<std::string> dependencies;
  std::string to;                     // Resources/Copy: folder under the target
  bool scramble = false;              // Resources/Copy: XOR with the key's low 8 bits
  std::vector<std::string> scrambleExcept;  // asset names kept plain
  std::string rowsManifest;           // Resources: a plain JSON file under the resources folder giving, per asset
                                      // name, the rows its file shipped with (a JSON array's length, 1 otherwise)
};

// The packaged manifest of bundle digests that the content update starts from.
struct DigestManifest {
  std::string file;  // under the resources folder; empty: none is written
  int versionCode = 0;
  int bundleCode = 0;
};

struct PackingRules {
  std::filesystem::path keyFile;  // relative to the content root
  std::string keyField = "scrambleKey";
  std::string bundleFolder = "AllAssetBundles/Andriod";
  std::string manifestFile = "Andriod";
  std::string manifestAsset = "AssetBundleManifest";
  std::string resourcesFolder = "Resources";
  DigestManifest digestManifest;
  std::vector<Rule> rules;
};

// False with a message naming the fault (and the rule) on a bad file.
bool ParseRules(const std::string& json, PackingRules* out, std::string* error);

// "{name}" the asset name, "{file}" the file name, "{stem}" the file name
// without its last extension, "{ext}" that extension with its dot.
std::string ExpandName(const std::string& pattern, const std::string& fileName);

}  // namespace korvel::packer
