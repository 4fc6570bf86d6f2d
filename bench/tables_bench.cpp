// Table lookups on sheets of realistic size (500 rows), the first-use load
// of a 1 MB sheet (read, parse, index), of every shipped sheet together and
// of each one alone from the packed content, each beside a bare simdjson
// parse of the same bytes. The loads of the 1 MB sheet and of each shipped
// sheet time that bare parse in the same iterations too, and report it
// (simdjson_ms) and the ratio (x_simdjson), so a busy machine moves both.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include <unistd.h>

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "game/core/boot/GameConfig.h"
#include "game/core/serialize/EncryptHelp.h"
#include "game/tables/AllSheets.h"
#include "game/tables/loader/ExcleSetting.h"
#include "game/tables/loader/SheetLoader.h"
#include "game/tables/sheets/StageUp.h"
#include "game/tables/sheets/StoreBasicInfo.h"
#include "game/tables/sheets/StoreManager.h"

namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); }

// The bare mark: one simdjson DOM parse of text, its parser kept between
// parses as the game keeps its own.
double TimeBareParse(simdjson::dom::parser& parser, const std::string& text, benchmark::State& state) {
  const auto start = Clock::now();
  simdjson::dom::element doc;
  if (parser.parse(text).get(doc)) state.SkipWithError("simdjson rejects the sheet");
  benchmark::DoNotOptimize(doc);
  return Seconds(start, Clock::now());
}

void ReportBeside(benchmark::State& state, double ours, double bare) {
  state.counters["simdjson_ms"] = benchmark::Counter(bare * 1e3 / static_cast<double>(state.iterations()));
  state.counters["x_simdjson"] = benchmark::Counter(bare > 0 ? ours / bare : 0);
}

// A first-use loop: fresh() sets a world up untimed, load() is the time of the
// iteration, and a bare parse of text follows in the same iteration.
template <class Fresh, class Load>
void FirstUseBeside(benchmark::State& state, const std::string& text, Fresh fresh, Load load) {
  simdjson::dom::parser parser;
  double ours = 0, bare = 0;
  for (auto _ : state) {
    fresh();
    const auto start = Clock::now();
    load();
    const double took = Seconds(start, Clock::now());
    state.SetIterationTime(took);
    ours += took;
    bare += TimeBareParse(parser, text, state);
  }
  ReportBeside(state, ours, bare);
}

std::filesystem::path SheetFolder() {
  static const std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() / ("korvel_tables_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d;
  }();
  return dir;
}

// A world reading plain sheet files from the bench's folder.
void FreshWorld() {
  engine::Runtime::Reset();
  engine::Paths::SetStreamingAssetsPath(SheetFolder());
  auto config = std::make_shared<Korvel::GameConfig>();
  config->excleLoadMode = Korvel::ExcleLoadMode::AssetBundle;
  config->assetLoadMode = Korvel::AssetLoadMode::EditorMode;
  Korvel::GameConfig::SetGameSetting(config);
}

void Write(const std::string& sheet, const json& rows) {
  FreshWorld();
  engine::Files::WriteAtomic(Korvel::SheetLoader::PlainSheetFolder() / (sheet + "_JsonData.txt"), rows.dump());
}

// 500 rooms, every column set.
json RoomRows(int n) {
  json rows = json::array();
  for (int i = 0; i < n; ++i) {
    rows.push_back({{"ID", i + 1}, {"StoreName", {1, i}}, {"MiniIcon", "room_" + std::to_string(i)},
                    {"BuildGoldCost", std::to_string(1000LL * (i + 1) * (i + 1))},
                    {"DailyIncome", "123456789012345678901234567890"}, {"PassiveSkillLv", {10, 20, 30, 40}},
                    {"ShelfModelLv", {1, 21, 41, 61, 81}}, {"ForgeUnlockCost", {"100", "2000", "30000"}},
                    {"MaxServiceDesks", 3}, {"WarehouseCapacity", 50}});
  }
  return rows;
}

// 50 rooms of ten stage rows each.
json StageRows(int rooms) {
  json rows = json::array();
  for (int r = 1; r <= rooms; ++r) {
    for (int s = 0; s < 10; ++s) {
      rows.push_back({{"ID", r}, {"ItemStage", s}, {"ShopStageID", {2, s}}, {"StageIcon", "stage"},
                      {"CraftingSuccessRate", 85.5}, {"CurrentMaterialCost", 4},
                      {"UpgradeExpense", "1500000000000"}, {"AdvancementCost", "99999999999999"},
                      {"PowerGainUpgrade", 1.5}, {"AttributeType", {1, 0.5, 2, 0.25}},
                      {"IncomeUpgrade", "120"}, {"IncomeAdvance", "1200"}, {"AddWarehouseCapacity", 10}});
    }
  }
  return rows;
}

// Manager rows until the text passes 1 MB.
json ManagerRows(size_t bytes) {
  json rows = json::array();
  size_t size = 2;
  for (int i = 0; size < bytes; ++i) {
    json row = {{"HeroID", i + 1}, {"ShopID1", i % 8 + 1}, {"ShopID2", 0}, {"iconIndex", std::to_string(i)},
                {"PrefabName", "Hero_" + std::to_string(i)}, {"AttackSound", "atk"}, {"AtkVol", 0.8},
                {"SkillSound", "skill"}, {"SkillVol", 1}, {"SpineName", "spine"}, {"HeroName", {5, i}},
                {"Title", {6, i}}, {"Desc", {7, i}}, {"Rarity", i % 3 + 1}, {"Class", i % 3 + 1},
                {"CombatType", 1}, {"MaxRank", 15}, {"RankUpLv", 5}, {"ShopSkillPower", 1.25},
                {"ShopSkillVal", 10}, {"SoldierAtkCoef", 0.3}, {"SoldierHPCoef", 0.5}, {"BasePower", 100},
                {"BaseHP", 1000}, {"BaseAtk", 80}, {"BaseDef", 20}, {"HitRate", 95}, {"Dodge", 5},
                {"CritRate", 10}, {"CritDmg", 150}, {"BlockRate", 5}, {"AttackCD", 1.2}, {"AttackRange", 3.5}};
    size += row.dump().size() + 1;
    rows.push_back(std::move(row));
  }
  return rows;
}


void BM_GetDataByID_500Rows(benchmark::State& state) {
  Write("StoreBasicInfo", RoomRows(500));
  FreshWorld();
  Korvel::StoreBasicInfo_DataGetter::GetArrayLenth();  // load outside the loop
  engine::Random random(7);
  int sum = 0;
  for (auto _ : state) {
    sum += Korvel::StoreBasicInfo_DataGetter::GetDataByID(random.IntClosed(1, 500)).MaxServiceDesks;
  }
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_GetDataByID_500Rows);

void BM_GetDataBySameID_500Rows(benchmark::State& state) {
  Write("StageUp", StageRows(50));
  FreshWorld();
  Korvel::StageUp_DataGetter::GetArrayLenth();
  engine::Random random(7);
  int sum = 0;
  for (auto _ : state) {
    sum += Korvel::StageUp_DataGetter::GetDataBySameID(random.IntClosed(1, 50), random.IntHalfOpen(0, 10)).ItemStage;
  }
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_GetDataBySameID_500Rows);

// First use of a table whose sheet is 1 MB: read the file, parse, index.
void BM_FirstUseParse_1MB(benchmark::State& state) {
  const json rows = ManagerRows(1 << 20);
  Write("StoreManager", rows);
  const auto file = Korvel::SheetLoader::PlainSheetFolder() / "StoreManager_JsonData.txt";
  const auto bytes = std::filesystem::file_size(file);
  const std::string text = engine::Files::Read(file).value_or("");
  FirstUseBeside(state, text, FreshWorld,
                 [] { benchmark::DoNotOptimize(Korvel::StoreManager_DataGetter::GetArrayLenth()); });
  state.counters["rows"] = static_cast<double>(rows.size());
  state.counters["sheet_bytes"] = static_cast<double>(bytes);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  engine::Runtime::Reset();
  std::filesystem::remove_all(SheetFolder());
}
BENCHMARK(BM_FirstUseParse_1MB)->UseManualTime()->Unit(benchmark::kMillisecond);

// A bare simdjson parse of the 1 MB sheet's text, the mark for the load above.
void BM_SimdjsonParse_1MB(benchmark::State& state) {
  const std::string text = ManagerRows(1 << 20).dump();
  simdjson::dom::parser parser;
  for (auto _ : state) {
    simdjson::dom::element doc;
    if (parser.parse(text).get(doc)) state.SkipWithError("simdjson rejects the sheet");
    benchmark::DoNotOptimize(doc);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SimdjsonParse_1MB)->Unit(benchmark::kMillisecond);

// First use of every shipped sheet as the game loads them, from the packed
// content, in a fresh world each time: the world's first sheet also reads the
// settings and lists the sheet folder. With prepared (the second form) those
// are done before the timing starts, which leaves the sheets' own loads.
void FirstUseAllShippedSheets(benchmark::State& state, bool prepared) {
  for (auto _ : state) {
    state.PauseTiming();
    engine::Runtime::Reset();
    engine::Paths::SetStreamingAssetsPath(KORVEL_ASSETS_DIR);
    Korvel::GameConfig::SetGameSetting(nullptr);  // the packed settings
    if (prepared) {
      benchmark::DoNotOptimize(Korvel::GameConfig::GameSetting());
      benchmark::DoNotOptimize(Korvel::ExcleSetting::Instance());
      benchmark::DoNotOptimize(engine::Resources::Find("AutoGeneratedCode/GameDatas/-", &engine::TextAsset::Accepts));
    }
    state.ResumeTiming();
    using namespace Korvel;
#define KORVEL_LOAD_FAMILY(X) benchmark::DoNotOptimize(X##_DataGetter::GetArray());
    KORVEL_FOR_EACH_SHEET_FAMILY(KORVEL_LOAD_FAMILY)
#undef KORVEL_LOAD_FAMILY
    benchmark::DoNotOptimize(Map_DataGetter::GetData(1));
    benchmark::DoNotOptimize(Map_DataGetter::GetData(2));
    benchmark::DoNotOptimize(Const_DataGetter::Data());
  }
  engine::Runtime::Reset();
}
void BM_FirstUseAllShippedSheets(benchmark::State& state) { FirstUseAllShippedSheets(state, false); }
BENCHMARK(BM_FirstUseAllShippedSheets)->Unit(benchmark::kMillisecond);
void BM_FirstUseAllShippedSheets_SettingsReadFolderListed(benchmark::State& state) {
  FirstUseAllShippedSheets(state, true);
}
BENCHMARK(BM_FirstUseAllShippedSheets_SettingsReadFolderListed)->Unit(benchmark::kMillisecond);

// A bare simdjson parse of every shipped sheet's text (the content folder's files).
void BM_SimdjsonParse_AllShippedSheets(benchmark::State& state) {
  std::vector<std::string> texts;
  size_t bytes = 0;
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(KORVEL_SOURCE_DIR) / "content" / "sheets")) {
    if (e.path().extension() != ".json") continue;
    texts.push_back(engine::Files::Read(e.path()).value_or(""));
    bytes += texts.back().size();
  }
  simdjson::dom::parser parser;
  for (auto _ : state) {
    for (const std::string& text : texts) {
      simdjson::dom::element doc;
      if (parser.parse(text).get(doc)) state.SkipWithError("simdjson rejects a sheet");
      benchmark::DoNotOptimize(doc);
    }
  }
  state.counters["sheets"] = static_cast<double>(texts.size());
  state.counters["sheet_bytes"] = static_cast<double>(bytes);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_SimdjsonParse_AllShippedSheets)->Unit(benchmark::kMillisecond);

// Each shipped sheet's first use alone, in a world that has its settings and
// has already loaded another sheet (as the game has by the time most tables
// are first touched); the load is timed from the getter's call to its return.
struct ShippedSheet {
  std::string name;
  std::function<void()> load;
  std::function<void(std::string_view text)> parse;  // the text into rows alone, as the loader hands it over
};

std::vector<ShippedSheet> ShippedSheets() {
  using namespace Korvel;
  std::vector<ShippedSheet> out;
  auto parseAs = []<class T>(std::string_view text) {
    benchmark::DoNotOptimize(tables::SheetParse<T>::Parse(text, "bench"));
  };
#define KORVEL_SHIPPED_SHEET(X)                                                           \
  out.push_back({std::string(X##_Data::kSheetName), [] { benchmark::DoNotOptimize(X##_DataGetter::GetArray()); }, \
                 [=](std::string_view t) { parseAs.operator()<std::vector<X##_PropertyBase>>(t); }});
  KORVEL_FOR_EACH_SHEET_FAMILY(KORVEL_SHIPPED_SHEET)
#undef KORVEL_SHIPPED_SHEET
  const auto parseMap = [=](std::string_view t) { parseAs.operator()<std::vector<Map_PropertyBase>>(t); };
  out.push_back({"Map_1", [] { benchmark::DoNotOptimize(Map_DataGetter::GetData(1)); }, parseMap});
  out.push_back({"Map_2", [] { benchmark::DoNotOptimize(Map_DataGetter::GetData(2)); }, parseMap});
  out.push_back({"AppConst", [] { benchmark::DoNotOptimize(Const_DataGetter::Data()); },
                 [=](std::string_view t) { parseAs.operator()<AppConst_Property>(t); }});
  return out;
}

void PackedWorld() {
  engine::Runtime::Reset();
  engine::Paths::SetStreamingAssetsPath(KORVEL_ASSETS_DIR);
  Korvel::GameConfig::SetGameSetting(nullptr);  // the packed settings
}

// The JSON text the loader parses for a packed sheet: the packaged bytes,
// unscrambled unless the sheet is listed as stored plain.
std::string PackedSheetText(const std::string& sheet) {
  PackedWorld();
  auto asset = engine::Resources::Load<engine::TextAsset>("AutoGeneratedCode/GameDatas/" + sheet + "_JsonData");
  if (!asset) return {};
  return Korvel::ExcleSetting::Instance().IsUnscrambled(sheet)
             ? asset->text()
             : Korvel::EncryptHelp::GetSimpleEncyptString(asset->text(), Korvel::EncryptHelp::GetKey());
}

void BM_FirstUseShippedSheet(benchmark::State& state, const ShippedSheet& sheet, const ShippedSheet& warm) {
  const std::string text = PackedSheetText(sheet.name);
  FirstUseBeside(
      state, text,
      [&] {
        PackedWorld();
        warm.load();
      },
      sheet.load);
  state.counters["sheet_bytes"] = static_cast<double>(text.size());
  engine::Runtime::Reset();
}

// The table family's read of every shipped sheet's text, already in memory
// (no file, no unscrambling, no index), beside a bare parse of those texts:
// the part of a first use that the JSON reader makes.
void BM_ParseAllShippedSheetTexts(benchmark::State& state) {
  const std::vector<ShippedSheet> sheets = ShippedSheets();
  std::vector<std::string> texts;
  size_t bytes = 0;
  for (const ShippedSheet& sheet : sheets) {
    texts.push_back(PackedSheetText(sheet.name));
    bytes += texts.back().size();
  }
  simdjson::dom::parser parser;
  double ours = 0, bare = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    for (size_t i = 0; i < sheets.size(); ++i) sheets[i].parse(texts[i]);
    const double took = Seconds(start, Clock::now());
    state.SetIterationTime(took);
    ours += took;
    for (const std::string& text : texts) bare += TimeBareParse(parser, text, state);
  }
  ReportBeside(state, ours, bare);
  state.counters["sheets"] = static_cast<double>(texts.size());
  state.counters["sheet_bytes"] = static_cast<double>(bytes);
  engine::Runtime::Reset();
}
BENCHMARK(BM_ParseAllShippedSheetTexts)->UseManualTime()->Unit(benchmark::kMillisecond);

const bool kShippedSheetsRegistered = [] {
  static const std::vector<ShippedSheet> sheets = ShippedSheets();
  for (size_t i = 0; i < sheets.size(); ++i) {
    const ShippedSheet& warm = i + 1 == sheets.size() ? sheets[0] : sheets.back();  // the constants row, else the first
    benchmark::RegisterBenchmark(("BM_FirstUseShippedSheet/" + sheets[i].name).c_str(), BM_FirstUseShippedSheet,
                                 sheets[i], warm)
        ->UseManualTime()
        ->Iterations(300)
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace
