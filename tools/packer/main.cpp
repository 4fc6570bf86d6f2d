// Packs content/ into the assets folder: bundles, the bundle manifest,
// packaged resources and plain copies, by the rules of content/packing.json.
//   korvel-packer --content DIR --out DIR [--rules FILE]
#include <cstdio>
#include <string>

#include "engine/util/Files.h"
#include "tools/packer/Packer.h"

int main(int argc, char** argv) {
  std::filesystem::path content, out, rulesFile;
  // Options come in pairs of flag and value, and a repeated flag keeps its last value. A final
  // flag without a value is not looked at here but caught by the parity test below.
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string flag = argv[i];
    if (flag == "--content") content = argv[i + 1];
    else if (flag == "--out") out = argv[i + 1];
    else if (flag == "--rules") rulesFile = argv[i + 1];
    else {
      std::fprintf(stderr, "korvel-packer: unknown option %s\n", flag.c_str());
      return 2;
    }
  }
  // With the program name, complete pairs make argc odd: "--content a --out" gives 4 and ends in
  // the usage text. Status 2 means a bad command line, 1 a run that failed.
  if (content.empty() || out.empty() || argc % 2 == 0) {
    std::fprintf(stderr, "usage: korvel-packer --content DIR --out DIR [--rules FILE]\n");
    return 2;
  }
  if (rulesFile.empty()) rulesFile = content / "packing.json";
  auto text = engine::Files::Read(rulesFile);
  if (!text) {
    std::fprintf(stderr, "korvel-packer: cannot read %s\n", rulesFile.string().c_str());
    return 1;
  }
  korvel::packer::PackingRules rules;
  std::string error;
  if (!korvel::packer::ParseRules(*text, &rules, &error)) {
    std::fprintf(stderr, "korvel-packer: %s: %s\n", rulesFile.string().c_str(), error.c_str());
    return 1;
  }
  korvel::packer::PackSummary summary;
  if (!korvel::packer::Pack(content, rules, out, &summary, &error)) {
    std::fprintf(stderr, "korvel-packer: %s\n", error.c_str());
    return 1;
  }
  // The notes are printed in front of the totals, and no line break is added between them here.
  std::printf("%skorvel-packer: %d bundles, %d resources, %d copies -> %s\n", summary.notes.c_str(), summary.bundles,
              summary.resources, summary.copies, out.string().c_str());
  return 0;
}
