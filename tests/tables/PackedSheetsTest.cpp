// The shipped sheets, as the build packs them, load alike in the three table
// load forms: scrambled packaged texts, the sheet bundle and plain files.
#include "game/core/boot/GameConfig.h"
#include "game/tables/AllSheets.h"
#include "tests/support/EngineTest.h"

using namespace Korvel;

namespace {

class PackedSheetsTest : public korvel::test::EngineTest {};

TEST_F(PackedSheetsTest, EverySheetLoadsAlikeInTheThreeForms) {
  struct Form {
    const char* name;
    ExcleLoadMode excle;
    AssetLoadMode asset;
  };
  // Two settings together pick the form. The last two share the same excle mode and differ only in
  // the asset mode.
  const Form forms[] = {{"packaged texts", ExcleLoadMode::Resources, AssetLoadMode::EditorMode},
                        {"sheet bundle", ExcleLoadMode::AssetBundle, AssetLoadMode::AssetBundleMode},
                        {"plain files", ExcleLoadMode::AssetBundle, AssetLoadMode::EditorMode}};
  std::vector<std::vector<int>> rowCounts;
  for (const Form& form : forms) {
    // A table reads its sheet once, on first use, so each form needs a fresh runtime, with path
    // and config set before the first lookup.
    engine::Runtime::Reset();
    engine::Paths::SetStreamingAssetsPath(KORVEL_ASSETS_DIR);
    auto config = GameConfig::LoadGameConfig();
    ASSERT_TRUE(config);
    config->excleLoadMode = form.excle;
    config->assetLoadMode = form.asset;
    GameConfig::SetGameSetting(config);
    log_.Clear();
    // Filled in the same order for each form, so equal positions mean the same sheet.
    std::vector<int> counts;
#define KORVEL_COUNT_ROWS(X) counts.push_back(X##_DataGetter::GetArrayLenth());
    KORVEL_FOR_EACH_SHEET_FAMILY(KORVEL_COUNT_ROWS)
#undef KORVEL_COUNT_ROWS
    counts.push_back(Map_DataGetter::GetArrayLenth(1));
    counts.push_back(Map_DataGetter::GetArrayLenth(2));
    // The constants are a single record without a row count, so one of its values is compared
    // instead.
    counts.push_back(Const_DataGetter::Data().NoOperation);
    for (const auto& e : log_.entries()) ADD_FAILURE() << form.name << ": " << e.message;
    rowCounts.push_back(counts);
  }
  EXPECT_EQ(rowCounts[0], rowCounts[1]);
  EXPECT_EQ(rowCounts[0], rowCounts[2]);
  // Equal counts would also hold if each form loaded nothing; this rules that out for one sheet.
  EXPECT_GT(StoreBasicInfo_DataGetter::GetArrayLenth(), 0);
}

}  // namespace
