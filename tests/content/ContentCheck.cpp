/*
 * Supports content tests: it stages sheet JSON under the file names the tables are read from,
 * parses the staged copies back, and turns broken rules into findings that name a sheet and a row.
 * The two checks work only on the parsed sheet texts passed to them, one looking at columns and
 * the other at asset names in a manifest. Table loading and the Markdown summary go through the
 * game's global data getters instead, while languages need both those getters and the content
 * folder. Broken rules come back as a list, whereas files that cannot be read or staged raise
 * exceptions.
 */
#include "tests/content/ContentCheck.h"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/util/Files.h"
#include "game/tables/AllSheets.h"
#include "game/tables/json/TextShape.h"

using namespace Korvel;
namespace fs = std::filesystem;

namespace korvel::test::content {

// The sign of row picks the form: 3 gives "Sheet row 3: rule", 0 marks a fault of the whole sheet
// and gives "Sheet (sheet): rule", and a negative row leaves the place out.
std::string Finding::Text() const {
  if (row < 0) return sheet + ": " + rule;
  return sheet + (row > 0 ? " row " + std::to_string(row) : std::string(" (sheet)")) + ": " + rule;
}

std::string Report(const std::vector<Finding>& findings) {
  std::string out;
  for (const Finding& f : findings) out += f.Text() + "\n";
  return out;
}

fs::path SourceContent() { return fs::path(KORVEL_SOURCE_DIR) / "content"; }

// The edit receives the file's stem, such as "Monster", and changes the parsed sheet in place, so
// a test can plant a fault without touching the source content. A failed read or write throws,
// leaving the sheets staged so far in the target folder.
void StageSheets(const fs::path& content, const fs::path& to, const SheetEdit& edit) {
  for (const auto& e : fs::directory_iterator(content / "sheets")) {
    if (e.path().extension() != ".json") continue;
    const std::string sheet = e.path().stem().string();
    std::optional<std::string> text = engine::Files::Read(e.path());
    if (!text) throw std::runtime_error("cannot read " + e.path().string());
    if (edit) {
      // The ordered type keeps columns in their source order through the round trip. Without an
      // edit the text is staged exactly as read, with no parsing; with one, malformed JSON throws
      // here.
      nlohmann::ordered_json j = nlohmann::ordered_json::parse(*text);
      edit(sheet, j);
      *text = j.dump(1);
    }
    if (!engine::Files::WriteAtomic(to / (sheet + "_JsonData.txt"), *text))
      throw std::runtime_error("cannot stage " + sheet);
  }
}

SheetTexts ReadStagedSheets(const fs::path& staged) {
  SheetTexts out;
  // Has to match the suffix StageSheets writes, since stripping it yields the sheet name that the
  // checks look up.
  const std::string suffix = "_JsonData.txt";
  for (const auto& e : fs::directory_iterator(staged)) {
    std::string name = e.path().filename().string();
    // The length test comes first because the subtraction would wrap around on a shorter name; it
    // also drops a file named by the suffix alone.
    if (name.size() <= suffix.size() || name.substr(name.size() - suffix.size()) != suffix) continue;
    std::optional<std::string> text = engine::Files::Read(e.path());
    // Nothing throws here: an unreadable file becomes a JSON null and malformed text a discarded
    // value, so the entry stays in the map and the checks can report it.
    out[name.substr(0, name.size() - suffix.size())] = nlohmann::json::parse(text.value_or("null"), nullptr, false);
  }
  return out;
}

// The results are thrown away because only the calls matter. The two maps and the constants are
// called by hand, as their getters have a different form from the one the macro expands to.
void LoadEveryTable() {
#define KORVEL_LOAD_FAMILY(X) (void)X##_DataGetter::GetArray();
  KORVEL_FOR_EACH_SHEET_FAMILY(KORVEL_LOAD_FAMILY)
#undef KORVEL_LOAD_FAMILY
  (void)Map_DataGetter::GetData(1);
  (void)Map_DataGetter::GetData(2);
  (void)Const_DataGetter::Data();
}

std::vector<Language> LoadLanguages(const fs::path& content) {
  std::vector<Language> out;
  // The set loads a file shared by several rows once and returns the languages sorted by name.
  std::set<std::string> names;
  for (auto& row : LanguageConfig_DataGetter::GetArray())
    if (row.Order != 0 || row.ID == 1) names.insert(row.LoadName);
  for (const std::string& name : names) {
    std::optional<std::string> text = engine::Files::Read(content / "languages" / (name + ".json"));
    // Stands as the reason when the file could not be read, because FromJson, which takes this
    // string for its own message, is then not called.
    std::string error = "no file";
    std::optional<LanguageData> data = text ? LanguageData::FromJson(*text, error) : std::nullopt;
    if (!data) throw std::runtime_error("language " + name + ": " + error);
    out.push_back({name, std::move(*data)});
  }
  return out;
}

namespace {

// The game's own rule (the start checks it too), over every row.
template <class Record>
void CheckSheetColumns(const SheetTexts& sheets, const std::string& sheet, bool singleRecord, std::vector<Finding>& out) {
  auto it = sheets.find(sheet);
  // A discarded value has no valid JSON text to hand on, so it must be caught before the dump
  // below.
  if (it == sheets.end() || it->second.is_discarded()) {
    out.push_back({sheet, 0, "the sheet is missing or no array of rows"});
    return;
  }
  for (const tables::ShapeFault& f : tables::SheetShapeFaults(it->second.dump(), tables::RecordColumns<Record>::kSpecs, singleRecord, 0))
    out.push_back({sheet, f.row, f.rule});
}

}  // namespace

std::vector<Finding> CheckColumns(const SheetTexts& sheets) {
  std::vector<Finding> out;
#define KORVEL_CHECK_FAMILY(X) CheckSheetColumns<X##_PropertyBase>(sheets, std::string(X##_Data::kSheetName), false, out);
  KORVEL_FOR_EACH_SHEET_FAMILY(KORVEL_CHECK_FAMILY)
#undef KORVEL_CHECK_FAMILY
  CheckSheetColumns<Map_PropertyBase>(sheets, std::string(Map_1_Data::kSheetName), false, out);
  // Both map sheets are checked against the same record type, so a column change there affects the
  // two alike.
  CheckSheetColumns<Map_PropertyBase>(sheets, std::string(Map_2_Data::kSheetName), false, out);
  CheckSheetColumns<AppConst_Property>(sheets, "AppConst", true, out);
  return out;
}

namespace {

// Per bundle, the sprite names the sheets name.
struct AssetColumn {
  const char* sheet;
  const char* column;
  std::string kind;       // "sprites:<bundle>", "templates", "sounds", "skeletons"
  std::string prefix, suffix;  // the asset name is prefix + cell + suffix
};

const std::vector<AssetColumn>& AssetColumns() {
  // A column may appear several times when one cell needs several assets: a Lottery icon must
  // exist both plain and with "big" appended. Sheet names must equal the staged names exactly,
  // including the invisible U+200C character in the Equipment entry, which is why it is written as
  // an escape.
  static const std::vector<AssetColumn> columns{
      {"StoreBasicInfo", "MiniIcon", "sprites:roomIcon_*", "", ""},
      {"StageUp", "StageIcon", "sprites:roomStage_*", "", ""},
      {"skillTier4Level1", "Icon", "sprites:RoomSkill176x176_*", "", ""},
      {"skillTier4Level2", "Icon", "sprites:RoomSkill176x176_*", "", ""},
      {"SoldierSkill", "Icon", "sprites:heroRoomSkill_*", "", ""},
      {"StoreManager", "iconIndex", "sprites:roleIcon108x108", "role108x108_", ""},
      {"StoreManager", "iconIndex", "sprites:roleIcon100x100", "role100x100_", ""},
      {"StoreManager", "iconIndex", "sprites:roleIcon90x90", "role90x90_", ""},
      {"StoreManager", "HeroID", "sprites:RoleCard", "roleCard_", ""},
      {"StoreManager", "HeroID", "sprites:RoleCombat", "roleCombat_", ""},
      {"StoreManager", "PrefabName", "templates", "", ""},
      {"StoreManager", "AttackSound", "sounds", "", ""},
      {"StoreManager", "SkillSound", "sounds", "", ""},
      {"StoreManager", "SpineName", "skeletons", "", ""},
      {"StoreManagerSkill", "Icon", "sprites:HeroicSkillIcon", "", ""},
      {"HandymanUP", "icon", "sprites:CraftsmanHouse", "", ""},
      {"TacticalDossier", "HalfBodyIcon", "sprites:SoldierIcon", "", ""},
      {"TacticalDossier", "SpineName", "skeletons", "", ""},
      {"EvaluateTXT", "icon", "sprites:SoldierIcon", "", ""},
      {"Monster", "prefab", "templates", "", ""},
      {"Monster", "atkSoundEffect", "sounds", "", ""},
      {"Monster", "skillSoundEffect", "sounds", "", ""},
      {"SceneMonsterGroup", "icon", "sprites:5v5monsterIcon", "", ""},
      {"ResMoney", "icon", "sprites:GoldIcon", "", ""},
      {"ResMoney", "MaxIcon", "sprites:RewardIcon", "", ""},
      {"Lottery", "icon", "sprites:Lottery", "", ""},
      {"Lottery", "icon", "sprites:Lottery", "", "big"},
      {"TechUI", "Icon", "sprites:TechSkill", "", ""},
      {"Artifact", "icon", "sprites:ArtifactWeapon", "", ""},
      {"Artifact", "icon", "sprites:ArtifactWeapon", "", "_gray"},
      {"Equipment\u200CStarLv", "Icon", "sprites:weaponIcon", "", ""},
      {"MusicFile", "SoundFile", "sounds", "", ""},
      {"BGMusic", "SoundFile", "sounds", "", ""},
  };
  return columns;
}

// Integers become decimal text so that numeric ids can form asset names. Anything else, such as
// null or a fraction, gives an empty string, which CheckAssets skips as a cell without an asset.
std::string CellText(const nlohmann::json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number_integer()) return std::to_string(v.get<long long>());
  return "";
}

}  // namespace

std::vector<Finding> CheckAssets(const SheetTexts& sheets, const nlohmann::json& manifest) {
  std::vector<Finding> out;
  auto listed = [&](const std::string& kind, const std::string& bundle, const std::string& name) {
    const nlohmann::json* list = nullptr;
    if (kind == "sprites") {
      // The manifest is const, and indexing a const JSON object by a missing key is undefined, so
      // each key is tested before use. A missing list counts as not listing the name.
      if (manifest.contains("sprites") && manifest["sprites"].contains(bundle)) list = &manifest["sprites"][bundle];
    } else if (manifest.contains(kind)) {
      list = &manifest[kind];
    }
    return list && std::find(list->begin(), list->end(), name) != list->end();
  };
  for (const AssetColumn& a : AssetColumns()) {
    auto it = sheets.find(a.sheet);
    if (it == sheets.end() || !it->second.is_array()) {
      out.push_back({a.sheet, 0, "the sheet is missing"});
      continue;
    }
    // Splits at the colon: "sprites:roomIcon_*" gives kind "sprites" and bundle "roomIcon_*",
    // while "sounds" is all kind and has an empty bundle.
    std::string kind = a.kind.substr(0, a.kind.find(':'));
    std::string bundle = a.kind.find(':') == std::string::npos ? "" : a.kind.substr(a.kind.find(':') + 1);
    std::vector<std::string> bundles;
    if (!bundle.empty() && bundle.back() == '*') {
      // A trailing star stands for the chapter number, so "roomIcon_*" becomes roomIcon_1 and
      // roomIcon_2. The sprite must be in both, and each bundle lacking it gives its own finding.
      for (int chapter = 1; chapter <= 2; ++chapter) bundles.push_back(bundle.substr(0, bundle.size() - 1) + std::to_string(chapter));
    } else {
      // An empty bundle is still added, so that kinds without bundles pass through the check loop
      // once.
      bundles.push_back(bundle);
    }
    int row = 0;
    for (const auto& r : it->second) {
      // Counted before any skip, so rows are numbered from 1 and 0 stays free for whole-sheet
      // findings.
      ++row;
      std::string cell = CellText(r.value(a.column, nlohmann::json()));
      if (cell.empty() || cell == "-1") continue;  // "-1": the item's own icon
      std::string name = a.prefix + cell + a.suffix;
      for (const std::string& b : bundles)
        if (!listed(kind, b, name))
          out.push_back({a.sheet, row,
                         std::string(a.column) + " names \"" + name + "\", which the content manifest does not list" +
                             (b.empty() ? " among its " + kind : " in the bundle " + b)});
    }
  }
  return out;
}

std::string ContentTable() {
  auto& heroes = StoreManager_DataGetter::GetArray();
  auto& groups = MonsterGroup_DataGetter::GetArray();
  std::set<int> mobs, bosses;
  for (size_t i = 0; i < groups.size(); ++i) {
    // A positive monsterNum marks a boss row. The sets count distinct monster ids, however many
    // groups share one.
    bool boss = groups[i].monsterNum > 0;
    (boss ? bosses : mobs).insert(groups[i].monsterId);
  }
  std::set<int> sceneGroups;
  for (auto& g : SceneMonsterGroup_DataGetter::GetArray()) sceneGroups.insert(g.monsgerGroupID);
  std::set<int> phases;
  for (auto& q : Quest_DataGetter::GetArray()) phases.insert(q.TaskPhaseId);
  int goods = 0;
  for (auto& g : StoreAPI_DataGetter::GetArray())
    if (!g.SDKKey.empty()) ++goods;
  std::ostringstream out;
  out << "| chapter | rooms | managers (rarity 1 / 2 / 3) | room-combat monsters | scene monsters | quests | store offers |\n"
      << "|---|---|---|---|---|---|---|\n";
  // Only the manager and gift counts depend on the chapter; the other figures cover the whole
  // tables and repeat in each line.
  for (auto& chapter : GameChapter_DataGetter::GetArray()) {
    // Indexed directly by rarity, leaving slot 0 unused. A manager with a rarity outside 1 to 3
    // counts in the total but in none of the three parts.
    int byRarity[4] = {0, 0, 0, 0};
    int managed = 0;
    for (auto& h : heroes)
      if ((chapter.ID == 1 ? h.ShopID1 : h.ShopID2) > 0) {
        ++managed;
        if (h.Rarity >= 1 && h.Rarity <= 3) ++byRarity[h.Rarity];
      }
    // Gifts add up over chapters: one unlocked in chapter 1 is counted for chapter 2 as well.
    int gifts = 0;
    for (auto& d : Divination_DataGetter::GetArray())
      if (d.UnlockCh <= chapter.ID) ++gifts;
    out << "| " << chapter.ID << " | " << StoreBasicInfo_DataGetter::GetArray().size() << " | " << managed << " ("
        << byRarity[1] << " / " << byRarity[2] << " / " << byRarity[3] << ") | " << mobs.size() << " kinds of mob, "
        << bosses.size() << " bosses at 9 points | " << sceneGroups.size() << " groups, "
        << SceneMonsterGroup_DataGetter::GetArray().size() << " variants | " << Quest_DataGetter::GetArray().size()
        << " tasks in " << phases.size() << " phases | " << goods << " goods, "
        << StoreManagerRecruitment_DataGetter::GetArray().size() << " chests, " << StoreGold_DataGetter::GetArray().size()
        << " gold and " << StoreExp_DataGetter::GetArray().size() << " experience packs, "
        << Lottery_DataGetter::GetArray().size() << " spin prizes, " << gifts << " divination gifts |\n";
  }
  // The rooms' curves, replayed level by level as the save rebuilds a room.
  out << "\n| room | build price | building value needed | sale price at level 1 | at level 100 | "
         "last level-up price (99 to 100) | boss of its combat point (hit points) |\n"
      << "|---|---|---|---|---|---|---|\n";
  for (auto& room : StoreBasicInfo_DataGetter::GetArray()) {
    // The starting values are those of level 1, which is why the replay begins at level 2.
    BigInt price = room.DailyIncome, levelUp = room.UpgradeCost;
    for (int level = 2; level <= 99; ++level) {
      bool advance = level % 10 == 0;
      // Reaching a multiple of ten closes the stage before it: levels 2 to 9 use stage 0, level 10
      // is the advance of stage 0, level 11 opens stage 1, and level 99 falls in stage 9.
      auto& stage = StageUp_DataGetter::GetDataBySameID(room.ID, advance ? level / 10 - 1 : level / 10);
      price += advance ? stage.IncomeAdvance : stage.IncomeUpgrade;
      levelUp += stage.UpgradeExpense;
    }
    // The step to level 100 is the advance of stage 9, added apart because the loop stops at 99.
    // The price of that same step is the stage's AdvancementCost, read directly below.
    price += StageUp_DataGetter::GetDataBySameID(room.ID, 9).IncomeAdvance;
    BigInt last = StageUp_DataGetter::GetDataBySameID(room.ID, 9).AdvancementCost;
    // Stays 0 when no boss row carries the room's id; if several do, the last one wins.
    int bossHp = 0;
    for (auto& g : groups)
      if (g.id == room.ID && g.monsterNum > 0) bossHp = g.monsterPower;
    out << "| " << room.ID << " | " << room.BuildGoldCost.get_str() << " | " << room.ConstructionReq << " | "
        << room.DailyIncome.get_str() << " | " << price.get_str() << " | " << last.get_str() << " | "
        << (room.ID == 1 ? std::string("none (room 1 is built in the tutorial)") : std::to_string(bossHp)) << " |\n";
  }
  return out.str();
}

}  // namespace korvel::test::content
