#pragma once
// The content check: the sheets of a content folder loaded through the game's
// own tables, then every rule their readers rely on, every text reference in
// both languages and every asset name against the content manifest. Each
// finding names the sheet, the row (1-based; 0 for the sheet as a whole) and
// the rule broken.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/language/LanguageData.h"

namespace korvel::test::content {

struct Finding {
  std::string sheet;
  int row = 0;  // -1: the finding is about no sheet (sheet then names the file)
  std::string rule;
  std::string Text() const;
};

std::string Report(const std::vector<Finding>& findings);

// The repository's content folder.
std::filesystem::path SourceContent();

// Copies the sheets of content/sheets as the plain loader reads them
// ("<sheet>_JsonData.txt"); edit, when given, may change a sheet's JSON first.
using SheetEdit = std::function<void(const std::string& sheet, nlohmann::ordered_json& text)>;
void StageSheets(const std::filesystem::path& content, const std::filesystem::path& to, const SheetEdit& edit = {});

// Loads every table (the tables of the running world read the staged folder).
void LoadEveryTable();

// The rules the readers of the sheets rely on, over the loaded tables.
std::vector<Finding> CheckSheetRules();

// The shipped languages, as the game reads them: LoadName and texts.
struct Language {
  std::string loadName;
  Korvel::LanguageData data;
};
std::vector<Language> LoadLanguages(const std::filesystem::path& content);

// The staged sheets as JSON, by sheet name, for the checks that read cells by column name.
using SheetTexts = std::map<std::string, nlohmann::json>;
SheetTexts ReadStagedSheets(const std::filesystem::path& staged);

// Every text reference of the sheets and every (section, index) the screens
// name resolves to a text in every language, with no more placeholders than
// the screen fills and the same placeholders in every language.
std::vector<Finding> CheckTexts(const SheetTexts& sheets, const std::vector<Language>& languages);

// Every row of every staged sheet carries exactly the columns of the game's
// row record: a key the record lacks (misspelled or extra) and a column the
// row lacks are each named with the sheet and the row.
std::vector<Finding> CheckColumns(const SheetTexts& sheets);

// Every sprite, template, sound and skeleton a sheet names is in the manifest.
std::vector<Finding> CheckAssets(const SheetTexts& sheets, const nlohmann::json& manifest);

// The content table of the README: rooms, managers, monsters, quests and
// store offers per chapter, from the loaded tables.
std::string ContentTable();

}  // namespace korvel::test::content
