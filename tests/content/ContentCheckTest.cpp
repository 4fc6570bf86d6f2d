// The content of the repository against the game's own tables and rules, and
// a broken copy of it that the check must reject with a clear message.
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/util/Files.h"
#include "game/tables/AllSheets.h"
#include "game/tables/loader/SheetLoader.h"
#include "tests/content/ContentCheck.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDir.h"

using namespace Korvel;
using namespace korvel::test::content;
namespace fs = std::filesystem;

namespace {

class ContentTest : public korvel::test::EngineTest {
 protected:
  void Stage(const SheetEdit& edit = {}) {
    StageSheets(SourceContent(), staged_.path(), edit);
    SheetLoader::Get().SetPlainFolder(staged_.path());
    LoadEveryTable();
  }
  std::string Logged() const {
    std::string out;
    for (const auto& e : log_.entries()) out += e.message + "\n";
    return out;
  }
  nlohmann::json Manifest() const {
    return nlohmann::json::parse(engine::Files::Read(SourceContent() / "manifest" / "sheet-assets.json").value_or("{}"));
  }
  korvel::test::TempDir staged_;
};

bool Has(const std::vector<Finding>& findings, const std::string& text) {
  for (const Finding& f : findings)
    if (f.Text() == text) return true;
  return false;
}

bool HasStart(const std::vector<Finding>& findings, const std::string& start) {
  for (const Finding& f : findings)
    if (f.Text().rfind(start, 0) == 0) return true;
  return false;
}

TEST_F(ContentTest, EverySheetLoadsWithNoMissAndNoFaultyCell) {
  Stage();
  EXPECT_TRUE(log_.entries().empty()) << Logged();
  // The staged files are exactly the sheets of the game.
  size_t families = 0;
#define KORVEL_COUNT_FAMILY(X) ++families;
  KORVEL_FOR_EACH_SHEET_FAMILY(KORVEL_COUNT_FAMILY)
#undef KORVEL_COUNT_FAMILY
  EXPECT_EQ(ReadStagedSheets(staged_.path()).size(), families + 3) << "every family, Map_1, Map_2 and AppConst";
}

TEST_F(ContentTest, EveryRuleTheReadersRelyOnHolds) {
  Stage();
  std::vector<Finding> findings = CheckSheetRules();
  EXPECT_TRUE(findings.empty()) << Report(findings);
}

TEST_F(ContentTest, EveryTextResolvesInBothLanguagesWithThePlaceholdersItsScreenFills) {
  Stage();
  std::vector<Language> languages = LoadLanguages(SourceContent());
  ASSERT_EQ(languages.size(), 2u);
  std::vector<Finding> findings = CheckTexts(ReadStagedSheets(staged_.path()), languages);
  EXPECT_TRUE(findings.empty()) << Report(findings);
}

TEST_F(ContentTest, EveryAssetASheetNamesIsInTheContentManifest) {
  Stage();
  std::vector<Finding> findings = CheckAssets(ReadStagedSheets(staged_.path()), Manifest());
  EXPECT_TRUE(findings.empty()) << Report(findings);
}

TEST_F(ContentTest, EveryRowCarriesExactlyItsSheetsColumns) {
  Stage();
  std::vector<Finding> findings = CheckColumns(ReadStagedSheets(staged_.path()));
  EXPECT_TRUE(findings.empty()) << Report(findings);
}

// A renamed column reads 0 in every row without a word from the loader: the
// check names the key it does not know and the column it misses.
TEST_F(ContentTest, ARenamedExtraOrMissingColumnFailsNamingTheSheetRowAndKey) {
  Stage([](const std::string& sheet, nlohmann::ordered_json& rows) {
    if (sheet == "StoreBasicInfo")
      for (auto& row : rows) {
        row["QuarterUpVlaue"] = row["QuarterUpValue"];
        row.erase("QuarterUpValue");
      }
    if (sheet == "Quest") rows[3]["Remark"] = "extra";
    if (sheet == "StageUp") rows[7].erase("IncomeAdvance");
    if (sheet == "AppConst") rows.erase("NoOperation");
  });
  std::vector<Finding> findings = CheckColumns(ReadStagedSheets(staged_.path()));
  for (const char* expected : {
           "StoreBasicInfo row 1: column QuarterUpValue is missing",
           "StoreBasicInfo row 8: key QuarterUpVlaue is no column of the sheet (misspelled or extra)",
           "Quest row 4: key Remark is no column of the sheet (misspelled or extra)",
           "StageUp row 8: column IncomeAdvance is missing",
           "AppConst (sheet): column NoOperation is missing",
       })
    EXPECT_TRUE(Has(findings, expected)) << expected << "\nfound:\n" << Report(findings);
  EXPECT_EQ(findings.size(), 2 * 8 + 3u) << Report(findings);
}

// One break per kind of rule: a key off its position, a run cut short, a boss
// row that is not last, a boss no upgrade can beat, a task out of order, a model the battle cannot know,
// a text that is not there, a placeholder no screen fills, an unlisted asset.
TEST_F(ContentTest, ABrokenCopyFailsNamingTheSheetTheRowAndTheRule) {
  Stage([](const std::string& sheet, nlohmann::ordered_json& rows) {
    if (sheet == "StoreManager") rows[2]["HeroID"] = 7;
    if (sheet == "StageUp") rows.erase(rows.begin() + 15);
    if (sheet == "MonsterGroup") {
      rows[5]["monsterNum"] = 0;               // the boss of point 2
      rows[26]["monsterPower"] = 2000000000;  // the boss of point 9
    }
    if (sheet == "Quest") rows[4]["Sorting"] = 9;
    if (sheet == "StoreBasicInfo") rows[0]["StoreName"] = {100, 999};
    if (sheet == "Monster") rows[0]["prefab"] = "Monster_Unknown";
    if (sheet == "QuestType") rows[0]["QuestDec"] = rows[1]["QuestDec"];  // a two-argument text on a one-argument task
  });
  std::vector<Finding> rules = CheckSheetRules();
  for (const char* expected : {
           "StoreManager row 3: HeroID must equal the row number 3 (read by position), not 7",
           "StageUp row 11: ID 2 needs 10 rows, has 9",
           "MonsterGroup row 6: the last row of combat point 2 is its boss: monsterNum must be above 0",
           "Quest row 5: Sorting must be the task's place in its phase (5)",
           "Monster row 1: prefab \"Monster_Unknown\" must hold a four-digit model id from 1000 to 1505",
       })
    EXPECT_TRUE(Has(rules, expected)) << expected << "\nfound:\n" << Report(rules);
  EXPECT_TRUE(HasStart(rules, "MonsterGroup row 27: the boss of point 9 (2000000000 hit points) outlasts even fully upgraded warriors"))
      << Report(rules);

  std::vector<Finding> texts = CheckTexts(ReadStagedSheets(staged_.path()), LoadLanguages(SourceContent()));
  for (const char* expected : {
           "StoreBasicInfo row 1: StoreName text (100, 999) has no English text",
           "StoreBasicInfo row 1: StoreName text (100, 999) has no ChineseSimplified text",
           "QuestType row 1: QuestDec text (110, 2) (English) uses {1} but is given 1 argument(s)",
       })
    EXPECT_TRUE(Has(texts, expected)) << expected << "\nfound:\n" << Report(texts);

  std::vector<Finding> assets = CheckAssets(ReadStagedSheets(staged_.path()), Manifest());
  const char* expected =
      "Monster row 1: prefab names \"Monster_Unknown\", which the content manifest does not list among its templates";
  EXPECT_TRUE(Has(assets, expected)) << expected << "\nfound:\n" << Report(assets);
}

// The README's content table is the one the sheets give; KORVEL_UPDATE_README=1
// writes it into README.md in place of the old one.
TEST_F(ContentTest, ReadmeContentTableIsTheOneTheSheetsGive) {
  Stage();
  const std::string begin = "<!-- content table: written by the content check (tests/content) -->\n";
  const std::string end = "<!-- end of content table -->\n";
  const std::string table = begin + ContentTable() + end;
  const fs::path readme = fs::path(KORVEL_SOURCE_DIR) / "README.md";
  std::string text = engine::Files::Read(readme).value_or("");
  size_t from = text.find(begin), to = text.find(end);
  bool found = from != std::string::npos && to != std::string::npos && to > from;
  std::string current = found ? text.substr(from, to + end.size() - from) : "";
  if (current != table && found && std::getenv("KORVEL_UPDATE_README")) {
    text.replace(from, to + end.size() - from, table);
    ASSERT_TRUE(engine::Files::WriteAtomic(readme, text));
    current = table;
  }
  EXPECT_EQ(current, table) << "README.md's content section should read (KORVEL_UPDATE_README=1 writes it):\n" << table;
}

}  // namespace
