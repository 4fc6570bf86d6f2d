#pragma once
// Everything the generator writes: the sheets, the texts of every language and
// the list of assets (sprites, templates, sounds, skeletons) that the sheets name.
#include <deque>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/contentgen/Sheet.h"
#include "tools/contentgen/Texts.h"

namespace korvel::contentgen {

struct AssetList {
  std::map<std::string, std::set<std::string>> sprites;  // bundle -> sprite names
  std::set<std::string> templates;
  std::set<std::string> sounds;
  std::set<std::string> skeletons;  // skeletal animations, each in a bundle of its own name
  void Sprite(const std::string& bundle, const std::string& name) { sprites[bundle].insert(name); }
  // A sprite that each chapter's bundle of that name ("roomIcon_1", "roomIcon_2") carries.
  void ChapterSprite(const std::string& bundlePrefix, const std::string& name);
  // A head icon at the sizes the profile and home screens load it
  // ("role76x76_1002" in "roleIcon76x76", and at 100 and 120).
  void Portrait(const std::string& icon) {
    for (const char* side : {"76", "100", "120"})
      Sprite(std::string("roleIcon") + side + "x" + side, std::string("role") + side + "x" + side + "_" + icon);
  }
  std::string Text() const;
};

class Content {
 public:
  Texts texts;
  AssetList assets;
  Sheet& Add(const std::string& family);  // a new sheet; each family once
  Sheet& Get(const std::string& family);
  const std::deque<Sheet>& Sheets() const { return sheets_; }
  TextRef Text(int section, const std::string& en, const std::string& zh) { return texts.Add(section, en, zh); }

 private:
  std::deque<Sheet> sheets_;
};

// Sections of the language files that hold the sheets' own texts; the
// interface texts of the screens use sections below 100.
namespace section {
constexpr int kRoom = 100;          // room names, descriptions, workshop names
constexpr int kGoods = 101;         // goods names per room stage
constexpr int kManager = 102;       // manager names, titles, descriptions
constexpr int kManagerSkill = 103;  // manager skill names and descriptions
constexpr int kRoomSkill = 104;     // room skill names, descriptions, effect lines
constexpr int kCraftsman = 105;     // craftsman houses and their stages
constexpr int kMonster = 106;       // monster names
constexpr int kSoldier = 107;       // soldier card names and descriptions
constexpr int kItem = 108;          // resource and equipment names and descriptions
constexpr int kTech = 109;          // technology names and effect descriptions
constexpr int kQuest = 110;         // quest descriptions
constexpr int kRobotName = 111;     // halves of arena robot names
constexpr int kGuide = 112;         // tutorial dialogue
constexpr int kChapter = 113;       // chapter names and descriptions
constexpr int kAdEvent = 114;       // ad event titles and descriptions
constexpr int kReview = 115;        // customer review and bubble lines
constexpr int kMisc = 116;          // artifacts, forgers, room active skills
}  // namespace section

// One builder per area; each adds its sheets and texts.
void BuildRooms(Content& c);
void BuildManagers(Content& c);
void BuildCraftsmen(Content& c);
void BuildCombat(Content& c);
void BuildArena(Content& c);
void BuildStore(Content& c);
void BuildQuests(Content& c);
void BuildTechnology(Content& c);
void BuildGuideAndReviews(Content& c);
void BuildWorld(Content& c);      // chapters, customer flow, music, languages, maps, ad events
void BuildConstants(Content& c);  // AppConst and the unread sheets

// The tree groups of the town ("WildResMgr"), as a scene template.
void WriteWorkerScenes(const std::filesystem::path& content);
// The chapter scenes' warehouse set, a child of the scene root.
Json WarehouseSet();
// The forgers' models and their clips.
void WriteForgerModels(const std::filesystem::path& content);
// The fights' effect and projectile templates.
void WriteFightEffects(const std::filesystem::path& content);
// The customers' bodies, the reference bodies, the gear pieces and the arrow models.
void WriteWarriorBodies(const std::filesystem::path& content);
// The hero battle scene, its unit object, health bar, effects, arrows and the heroes' clips.
void WriteHeroBattle(const std::filesystem::path& content);
// The room monsters' body models named among the templates, as pooled templates.
void WriteMonsterModels(const std::filesystem::path& content, const std::set<std::string>& templates);
// The routes, rooms and fight sites of the chapter scenes, as templates.
void WriteTownScenes(const std::filesystem::path& content);

}  // namespace korvel::contentgen
