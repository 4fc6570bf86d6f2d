// contentgen: writes content/sheets, content/languages, the sheet settings
// (content/resources/ExcleSettingData.json), the list of assets the sheets name
// and the town's scene templates: the tree groups, the routes, rooms, warehouses
// and fight sites, a placeholder clip per sound, and a placeholder picture per
// sprite and skeleton per skeletal animation the sheets name. Usage: contentgen [CONTENT_DIR] (default: the source tree's content/).
#include <filesystem>
#include <iostream>
#include <set>

#include "tools/contentgen/Art.h"
#include "tools/contentgen/Content.h"
#include "tools/contentgen/RoomLooks.h"
#include "tools/contentgen/Sounds.h"

namespace fs = std::filesystem;
using namespace korvel::contentgen;

int main(int argc, char** argv) {
  fs::path content = argc > 1 ? fs::path(argv[1]) : fs::path(KORVEL_CONTENTGEN_DIR) / "../../content";
  try {
    Content c;
    c.texts.LoadInterface(fs::path(KORVEL_CONTENTGEN_DIR) / "texts/interface.txt");
    BuildRooms(c);
    BuildManagers(c);
    BuildCraftsmen(c);
    BuildCombat(c);
    BuildArena(c);
    BuildStore(c);
    BuildQuests(c);
    BuildTechnology(c);
    BuildGuideAndReviews(c);
    BuildWorld(c);
    BuildConstants(c);

    std::set<std::string> expected;
    for (const SheetDef& d : Schema::Get().All()) expected.insert(d.sheet);
    std::set<std::string> written;
    for (const Sheet& s : c.Sheets()) {
      WriteFile(content / "sheets" / (s.Def().sheet + ".json"), s.Text());
      written.insert(s.Def().sheet);
    }
    for (const std::string& name : expected)
      if (!written.count(name)) throw std::runtime_error("no builder wrote the sheet " + name);
    // The sheet settings, a packaged resource: which packaged sheets are stored unscrambled.
    WriteFile(content / "resources" / "ExcleSettingData.json",
              "{\n  \"unEncryptSheetList\": [\"LanguageConfig\", \"RankName\"]\n}\n");
    for (size_t i = 0; i < ShippedLanguages().size(); ++i)
      WriteFile(content / "languages" / (ShippedLanguages()[i].loadName + ".json"), c.texts.LanguageFile(i));
    WriteFile(content / "manifest" / "sheet-assets.json", c.assets.Text());
    WriteWorkerScenes(content);
    WriteForgerModels(content);
    WriteTownScenes(content);
    WriteRoomLooks(content);
    WriteMonsterModels(content, c.assets.templates);
    WriteWarriorBodies(content);
    WriteFightEffects(content);
    WriteHeroBattle(content);
    WriteSounds(content, c.assets.sounds);
    WritePlaceholderArt(content, c.assets);
    for (const auto& e : fs::directory_iterator(content / "sheets")) {
      std::string stem = e.path().stem().string();
      if (e.path().extension() == ".json" && !written.count(stem))
        std::cerr << "contentgen: " << e.path() << " is no sheet of the game; remove it\n";
    }
    std::cout << "contentgen: wrote " << written.size() << " sheets and " << ShippedLanguages().size()
              << " languages to " << fs::weakly_canonical(content) << "\n";
  } catch (const std::exception& e) {
    std::cerr << "contentgen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
