#pragma once
#include <filesystem>
#include <string>

#include "tools/packer/PackingRules.h"

namespace korvel::packer {

struct PackSummary {
  int bundles = 0;
  int resources = 0;
  int copies = 0;
  std::string notes;  // one line per skipped optional folder
};

// Packs the content folder by the rules into outDir, replacing what was there
// (built beside it first, so a failed run leaves the old output whole).
bool Pack(const std::filesystem::path& contentRoot, const PackingRules& rules, const std::filesystem::path& outDir,
          PackSummary* summary, std::string* error);

}  // namespace korvel::packer
