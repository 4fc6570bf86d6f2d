#pragma once
// The localised texts of every language, by (section, index). Interface texts
// come from texts/interface.txt at fixed places; the sheets add their own texts
// (names, descriptions, dialogue) in sections of their own through Add.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/contentgen/Sheet.h"

namespace korvel::contentgen {

struct Language {
  int id;                // LanguageConfig ID
  std::string loadName;  // LanguageConfig LoadName: the language file's name
  std::string ownName;   // CountryName, shown unlocalised in the language list
};

// The shipped languages, in the column order of texts/interface.txt.
const std::vector<Language>& ShippedLanguages();

struct Text {
  std::string en;
  std::string zh;
};

class Texts {
 public:
  // Reads "section|index|English|Chinese" lines; '#' starts a comment line.
  void LoadInterface(const std::filesystem::path& file);
  // Appends a text to a section and returns where it stands.
  TextRef Add(int section, const std::string& en, const std::string& zh);
  // Puts a text at a fixed place; a place given twice must hold the same text.
  void Put(int section, int index, const std::string& en, const std::string& zh);
  bool Has(TextRef r) const;
  int Count(int section) const;
  // The language file: {"_languageData": {"<section>": [entry 1, entry 2, ...]}}.
  std::string LanguageFile(size_t language) const;

 private:
  std::map<int, std::vector<Text>> sections_;
};

}  // namespace korvel::contentgen
