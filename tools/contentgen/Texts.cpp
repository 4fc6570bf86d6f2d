/*
 * Keeps texts as English and Chinese pairs in one list per section and turns one language of them
 * into a JSON file. LoadInterface sends its lines through Put, which fills fixed places, while Add
 * appends and returns the new place. Indices count from 1, so entry n sits at vector position n -
 * 1. Places skipped by Put hold empty pairs: Has reports them as absent, but Count and
 * LanguageFile include them.
 */
#include "tools/contentgen/Texts.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace korvel::contentgen {

const std::vector<Language>& ShippedLanguages() {
  static const std::vector<Language> languages{{1, "English", "English"}, {16, "ChineseSimplified", "简体中文"}};
  return languages;
}

namespace {

// Empty fields are kept, the last one too: "3|1|Play|" gives four parts. There is no escape for
// '|', so a text cannot contain one.
std::vector<std::string> SplitFields(const std::string& line) {
  std::vector<std::string> parts;
  std::string cur;
  for (char c : line) {
    if (c == '|') {
      parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  parts.push_back(cur);
  return parts;
}

// "\n" in the source file stands for a line break in the text.
std::string Unescape(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

}  // namespace

void Texts::LoadInterface(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    auto parts = SplitFields(line);
    if (parts.size() != 4)
      throw std::runtime_error(file.filename().string() + ":" + std::to_string(number) + ": needs section|index|English|Chinese");
    Put(std::stoi(parts[0]), std::stoi(parts[1]), Unescape(parts[2]), Unescape(parts[3]));
  }
}

TextRef Texts::Add(int section, const std::string& en, const std::string& zh) {
  auto& s = sections_[section];
  s.push_back({en, zh});
  return {section, int(s.size())};
}

void Texts::Put(int section, int index, const std::string& en, const std::string& zh) {
  if (index < 1) throw std::runtime_error("text (" + std::to_string(section) + ", " + std::to_string(index) + "): entries count from 1");
  auto& s = sections_[section];
  // Index 5 in a section of two adds entries 3 to 5; 3 and 4 stay empty until a later Put.
  if (int(s.size()) < index) s.resize(index);
  Text& t = s[index - 1];
  // An empty English text marks an open place. Repeating the same pair is accepted and changes
  // nothing.
  if (!t.en.empty() && (t.en != en || t.zh != zh))
    throw std::runtime_error("text (" + std::to_string(section) + ", " + std::to_string(index) + ") given twice");
  t = {en, zh};
}

bool Texts::Has(TextRef r) const {
  auto it = sections_.find(r.section);
  return it != sections_.end() && r.index >= 1 && r.index <= int(it->second.size()) &&
         !it->second[r.index - 1].en.empty();
}

int Texts::Count(int section) const {
  auto it = sections_.find(section);
  return it == sections_.end() ? 0 : int(it->second.size());
}

std::string Texts::LanguageFile(size_t language) const {
  Json data = Json::object();
  for (const auto& [section, texts] : sections_) {
    Json list = Json::array();
    // The argument is a position in ShippedLanguages, not a language id.
    for (const Text& t : texts) list.push_back(language == 0 ? t.en : t.zh);
    data[std::to_string(section)] = list;
  }
  std::ostringstream out;
  out << "{\"_languageData\": {";
  bool first = true;
  for (auto it = data.begin(); it != data.end(); ++it) {
    out << (first ? "\n" : ",\n") << "  " << Json(it.key()).dump() << ": [";
    const Json& list = it.value();
    for (size_t i = 0; i < list.size(); ++i) out << (i ? ",\n    " : "\n    ") << list[i].dump(-1, ' ', false);
    out << "\n  ]";
    first = false;
  }
  out << "\n}}\n";
  return out.str();
}

}  // namespace korvel::contentgen
