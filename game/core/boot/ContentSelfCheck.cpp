/*
 * Collects content faults as lines of text in one vector that each check appends to. Faults runs
 * the settings check first and stops there if it fails; otherwise it goes on through sheets,
 * bundles, languages and the loose templates. A fault in one of those groups does not stop the
 * next, so a single run reports problems from all four. Within a group, a missing index (the sheet
 * record or the bundle manifest) ends that group alone, since there is nothing left to compare
 * against.
 */
#include "game/core/boot/ContentSelfCheck.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/AssetFile.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/templates/Template.h"
#include "game/core/assets/AssetMgr.h"
#include "game/core/boot/GameConfig.h"
#include "game/core/format/CompositeFormat.h"
#include "game/core/language/LanguageData.h"
#include "game/core/language/LanguageLoader.h"
#include "game/core/paths/PlatformLoadPath.h"
#include "game/core/scene/GameScenes.h"
#include "game/core/scene/SceneLoadingMgr.h"
#include "game/core/ui/UIMgrLoader.h"
#include "game/tables/AllSheets.h"
#include "game/tables/json/TextShape.h"
#include "game/tables/loader/SheetLoader.h"

namespace Korvel::ContentSelfCheck {

namespace {

// The rows each sheet shipped with, as the packer recorded them; nothing when
// the record is missing (itself a fault).
std::optional<nlohmann::json> ShippedRows(std::vector<std::string>& faults) {
  std::string error;
  auto asset = engine::Resources::Load<engine::TextAsset>(kSheetRowsAsset, &error);
  // With exceptions off, bad text yields a discarded value and a missing asset a null one. Neither
  // is an object, so the single test below covers both cases.
  nlohmann::json rows = asset ? nlohmann::json::parse(asset->text(), nullptr, false) : nlohmann::json();
  if (rows.is_object()) return rows;
  faults.push_back(std::string("the sheet manifest ") + kSheetRowsAsset + " is missing or does not parse");
  return std::nullopt;
}

// A sheet loads through the game's own table (missing, not parsing), then
// its text has the shape it shipped with: its rows, each with exactly its
// record's columns. One line per sheet: its first fault, and how many more.
template <class Record>
void CheckSheet(const std::string& name, bool singleRecord, const nlohmann::json& shipped, std::vector<std::string>& faults) {
  // The recorded row count is the minimum handed to the shape check. A sheet absent from the
  // record, or recorded with something other than an unsigned number, gets 0, which asks for no
  // rows.
  const size_t least = shipped.contains(name) && shipped[name].is_number_unsigned() ? shipped[name].get<size_t>() : 0;
  std::vector<tables::ShapeFault> found;
  // The callback fills found while the sheet's text is at hand. When read is false, found is not
  // looked at and the sheet gets the one general line below.
  const bool read = SheetLoader::Get().WithText(name, [&](std::string_view text, bool) {
    found = tables::SheetShapeFaults(text, tables::RecordColumns<Record>::kSpecs, singleRecord, least);
  });
  if (!read) {
    faults.push_back("the sheet " + name + " is missing or does not parse");
    return;
  }
  // Put in front of the shape faults so that it is the one spelled out in the line. Row 0 marks a
  // fault of the whole sheet, and the row part is then left out.
  if (!shipped.contains(name)) found.insert(found.begin(), tables::ShapeFault{0, "is no sheet the content shipped with"});
  if (found.empty()) return;
  const tables::ShapeFault& f = found.front();
  // Three faults, the first in row 12, give "the sheet X row 12: ", that fault's rule and " (and 2
  // more faults)".
  std::string line = "the sheet " + name + (f.row > 0 ? " row " + std::to_string(f.row) + ": " : " ") + f.rule;
  if (found.size() > 1) line += " (and " + std::to_string(found.size() - 1) + " more faults)";
  faults.push_back(line);
}

void CheckSheets(std::vector<std::string>& faults) {
  const std::optional<nlohmann::json> shipped = ShippedRows(faults);
  // ShippedRows has already added its own fault. Going on without the record would leave no counts
  // to hold the sheets to.
  if (!shipped) return;
// Pastes a family name into its types: a family Foo is checked with the columns of
// Foo_PropertyBase under the name in Foo_Data::kSheetName. A family added to the list is therefore
// checked with no change here.
#define KORVEL_CHECK_SHEET(X) CheckSheet<X##_PropertyBase>(std::string(X##_Data::kSheetName), false, *shipped, faults);
  KORVEL_FOR_EACH_SHEET_FAMILY(KORVEL_CHECK_SHEET)
#undef KORVEL_CHECK_SHEET
  CheckSheet<Map_PropertyBase>(std::string(Map_1_Data::kSheetName), false, *shipped, faults);
  // The map sheets share one record type but have separate names, so each has its own call.
  CheckSheet<Map_PropertyBase>(std::string(Map_2_Data::kSheetName), false, *shipped, faults);
  // The only sheet checked as a single record rather than as a list of rows.
  CheckSheet<AppConst_Property>("AppConst", true, *shipped, faults);
}

// Every template a bundle holds is a template, and a bundle that holds
// templates holds the one named after it: a screen's bundle holding another
// screen leaves the game without that screen.
void CheckTemplates(engine::AssetBundle& bundle, const std::string& file, std::vector<std::string>& faults) {
  bool named = false, any = false;
  std::string bad, error;
  const bool read = bundle.ReadEach(&engine::Template::Accepts, [&](const std::string& asset, std::string_view bytes) {
    any = true;
    // Asset names are turned into bundle file names before comparing, so both sides have the same
    // form.
    if (engine::AssetFile::BundleFileName(asset) == file) named = true;
    // Only the first bad template is remembered, but the reading goes on so that named and any are
    // still settled for the whole bundle.
    if (bad.empty() && !tables::IsJsonObject(bytes)) bad = asset;
  }, &error);
  // At most one line per bundle, the gravest first. A bundle without templates passes, because any
  // stays false.
  if (!read) faults.push_back("the bundle " + file + " does not read: " + error);
  else if (!bad.empty()) faults.push_back("the bundle " + file + " holds the template " + bad + ", which does not parse (cut or damaged)");
  else if (any && !named) faults.push_back("the bundle " + file + " holds no template of its own name");
}

void CheckBundles(std::vector<std::string>& faults) {
  // The manifest sits in a bundle named after the running platform.
  const std::string manifestFile = PlatformLoadPath::GetRunTimePlatformName();
  std::string error;
  auto manifestBundle = AssetMgr::OpenBundleFile(manifestFile, &error);
  // Both steps write to the same error, so the fault below carries the reason of whichever one
  // failed.
  auto manifest = manifestBundle ? manifestBundle->LoadAsset<engine::AssetBundleManifest>("AssetBundleManifest", &error)
                                 : nullptr;
  if (!manifest) {
    faults.push_back("the bundle manifest " + manifestFile + " does not load: " + error);
    return;
  }
  for (const std::string& bundle : manifest->GetAllAssetBundles()) {
    // Cleared so that a message left by an earlier bundle cannot show up in this one's fault.
    error.clear();
    if (auto opened = AssetMgr::OpenBundleFile(bundle, &error)) {
      CheckTemplates(*opened, bundle, faults);
      // Released before the next bundle is opened, so the loop does not pile up open bundles.
      opened->Unload(true);
    } else {
      faults.push_back("the bundle " + bundle + " does not open: " + error);
    }
  }
  // Kept until here because the loop above walks the list held by the manifest loaded from it.
  manifestBundle->Unload(false);
}

// Each language the game may show reads and holds texts, in its bundle and
// in its packaged copy: a blank or cut one shows every text empty.
void CheckLanguages(std::vector<std::string>& faults) {
  // A set, so a file name shared by several language rows is checked once.
  std::set<std::string> names;
  // Rows with Order 0 are skipped, except the row with ID 1, which is checked whatever its Order.
  for (const auto& row : LanguageConfig_DataGetter::GetArray())
    if (row.Order != 0 || row.ID == 1) names.insert(row.LoadName);
  for (const std::string& name : names) {
    const LanguageLoader loader(name);
    const std::string asset = engine::AssetFile::AssetNameOf(loader.AssetName());
    // A null text keeps the initial "missing", while a failed parse replaces it with its own
    // reason. A bundle that does not open also arrives here as a null text and so reads as
    // missing.
    auto check = [&](const std::string& file, const std::shared_ptr<engine::TextAsset>& text) {
      std::string error = "missing";
      std::optional<LanguageData> data = text ? LanguageData::FromJson(text->text(), error) : std::nullopt;
      if (!data) faults.push_back("the language file " + file + " does not read: " + error);
      else if (data->_languageData.empty()) faults.push_back("the language file " + file + " holds no texts");
    };
    std::string error;
    const std::string bundleFile = engine::AssetFile::BundleFileName(loader.BundleName());
    auto bundle = AssetMgr::OpenBundleFile(bundleFile, &error);
    check(bundleFile, bundle ? bundle->LoadAsset<engine::TextAsset>(asset, &error) : nullptr);
    // Released only after check has parsed the text taken from it.
    if (bundle) bundle->Unload(true);
    const std::string packaged = std::string(LanguageLoader::kResourcesFolder) + "/" + asset;
    check(packaged, engine::Resources::Load<engine::TextAsset>(packaged, &error));
  }
}

// The templates needed before any bundle opens: the UI root, the loading
// screen and each chapter's scene.
void CheckResourceTemplates(std::vector<std::string>& faults) {
  std::vector<std::string> paths{UIMgrLoader::kRootTemplate, GameScenes::kLoadingTemplate};
  // The lower bound of 1 keeps the first chapter's scene in the check even when the chapter table
  // is empty. A table of 3 rows gives chapters 1, 2 and 3.
  for (int chapter = 1; chapter <= std::max(GameChapter_DataGetter::GetArrayLenth(), 1); ++chapter)
    paths.push_back(std::string(GameScenes::kSceneFolder) + "/" + CompositeFormat(SceneLoadingMgr::kChapterScene, {chapter}));
  for (const std::string& path : paths) {
    bool ok = false;
    const std::filesystem::path file = engine::Resources::Find(path, &engine::Template::Accepts);
    // ok stays false when no file was found, so a file not found and a file that cannot be read
    // share the "missing" line.
    const std::string bytes = file.empty() ? std::string() : engine::Resources::ReadFile(file, &ok);
    if (!ok) faults.push_back("the template " + path + " is missing");
    else if (!tables::IsJsonObject(bytes)) faults.push_back("the template " + path + " does not parse (cut or damaged)");
  }
}

}  // namespace

std::vector<std::string> Faults() {
  std::vector<std::string> faults;
  if (!GameConfig::GameSetting()) {
    faults.push_back(std::string("the settings asset ") + GameConfig::kSettingAssetPath + " is missing");
    return faults;
  }
  CheckSheets(faults);
  CheckBundles(faults);
  CheckLanguages(faults);
  CheckResourceTemplates(faults);
  return faults;
}

}  // namespace Korvel::ContentSelfCheck
