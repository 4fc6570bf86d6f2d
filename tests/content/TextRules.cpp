// Text references of the sheets and the (section, index) pairs the screens
// name: each resolves in every language, with the placeholders its reader fills.
#include <map>
#include <cctype>
#include <functional>
#include <set>
#include <sstream>

#include "tests/content/ContentCheck.h"

namespace korvel::test::content {

namespace {

// Ordered by section, then by index, so that a pair can be a map key: (2, 10) comes before (3, 4).
struct Pair {
  int section, index;
  bool operator<(const Pair& o) const { return section != o.section ? section < o.section : index < o.index; }
};

std::string Name(Pair p) { return "(" + std::to_string(p.section) + ", " + std::to_string(p.index) + ")"; }

// The pairs that the screens, tips and scripts name, as "section:indices".
const char* kInterfacePairs =
    "1:1-4,6-11,13-16,19-20,22,25,27-35,39-42,44-47,51-53 2:1-3,5,7-11,13-14 3:1-4,6,9-13 8:1-2,11 9:1-10 "
    "10:1-4,7-10,12,14,16-26 13:5-6,8,10-16,18-20,23-27,29-30,33-36 14:1-7 15:1-8 19:1-8 20:1-6 30:1,3-5 31:1-2 "
    "34:1-2,7-8 35:1,34,36 36:1-6,8-10 37:23 38:1-7,10-11,13 39:1 41:1-8,10-14 42:1-3,5-6,8-14 43:1 44:1-16 "
    "45:1-5,8-12 47:7-9,11-12 48:1-6,8-12,14-33,35-38,48-49,53,55,63,66-67 49:1,3-4,6-7,9 52:1-2,4-12,14-15,17-19 "
    "53:1-3 54:1-6 55:1 56:1-4,6-7 57:1,9-10 58:1-11,13-16,23-24 59:1-2 60:1-3 61:1-2 62:1-2,4-5 "
    "66:1,4,6-15 67:3 68:1,3 69:1-3 70:1-5 71:1-3 72:1-2 73:1";

// Interface texts that their screen formats, with the number of arguments it passes; every other
// interface text is shown as it stands and must hold no placeholder.
const std::map<Pair, int> kInterfaceArguments{
    {{2, 1}, 1},   {{2, 10}, 1},  {{3, 4}, 1},   {{10, 10}, 1}, {{10, 19}, 1}, {{10, 20}, 1}, {{10, 21}, 2},
    {{13, 15}, 1}, {{13, 27}, 2}, {{13, 33}, 2}, {{30, 3}, 1},  {{30, 4}, 1},  {{36, 10}, 1}, {{38, 4}, 1},
    {{38, 5}, 2},  {{41, 6}, 1},  {{47, 8}, 1},  {{47, 9}, 1},  {{48, 26}, 1}, {{48, 30}, 1}, {{48, 36}, 1},
    {{54, 3}, 1},  {{54, 4}, 1},  {{66, 8}, 2},  {{66, 9}, 1},  {{66, 10}, 1}, {{66, 11}, 1}, {{67, 3}, 1},
};

std::vector<Pair> InterfacePairs() {
  std::vector<Pair> out;
  // Groups are split on white space, so each literal of the list that another follows must end
  // with a space; otherwise the last group of one line and the first of the next would run
  // together.
  std::istringstream groups(kInterfacePairs);
  std::string group;
  while (groups >> group) {
    // The list has to stay well formed, because std::stoi throws on a part that does not start
    // with a number.
    int section = std::stoi(group.substr(0, group.find(':')));
    std::istringstream items(group.substr(group.find(':') + 1));
    std::string item;
    while (std::getline(items, item, ',')) {
      size_t dash = item.find('-');
      // Without a dash the item is a range of one. "2:1-3,5" gives (2, 1), (2, 2), (2, 3) and (2,
      // 5); a range written backwards gives nothing.
      int from = std::stoi(item.substr(0, dash)), to = dash == std::string::npos ? from : std::stoi(item.substr(dash + 1));
      for (int i = from; i <= to; ++i) out.push_back({section, i});
    }
  }
  return out;
}

// Placeholders of a composite-format text: the set of argument numbers it
// uses ("{0}", "{1:D2}", "{2,5}"); "{{" and "}}" are literal braces.
std::set<int> Placeholders(const std::string& text, bool* malformed) {
  // A set counts a repeated argument once and keeps the numbers sorted, so the caller can read the
  // highest from its end.
  std::set<int> out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '{') {
      // Both braces of "{{" are stepped over here, and those of "}}" in the last branch, so
      // "{{0}}" yields no argument number.
      if (i + 1 < text.size() && text[i + 1] == '{') {
        ++i;
        continue;
      }
      size_t end = text.find('}', i), digits = i + 1;
      while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits]))) ++digits;
      // At least one digit must follow the brace, then "}", ":" or ",". "{1:D2}" passes with
      // digits stopping at the colon; "{}", "{x}" and an unclosed "{0" fail.
      bool ok = end != std::string::npos && digits > i + 1 && (text[digits] == '}' || text[digits] == ':' || text[digits] == ',');
      if (!ok) {
        *malformed = true;
        // The scan ends at the first bad opening brace and returns the numbers found so far, while
        // a lone "}" sets the flag and lets the scan go on. The flag is only ever set to true
        // here, so the caller has to start it at false.
        return out;
      }
      out.insert(std::stoi(text.substr(i + 1, digits - i - 1)));
      // Jumps to the closing brace, which the loop's own step then passes. Stopping any earlier
      // would make that brace look like a lone "}".
      i = end;
    } else if (text[i] == '}') {
      if (i + 1 < text.size() && text[i + 1] == '}') ++i;
      else *malformed = true;
    }
  }
  return out;
}

// A text reference column of a sheet; arguments: how many its reader passes for a row.
struct RefColumn {
  const char* sheet;
  const char* column;
  // Gets the row's position counted from 0, for columns whose argument count depends on where the
  // row stands.
  std::function<int(const nlohmann::json& row, int position)> arguments;
  // When false, an empty cell is accepted, but a filled one is checked like any other.
  bool required = true;  // read by the game: an empty cell is a fault
};

int None(const nlohmann::json&, int) { return 0; }
int One(const nlohmann::json&, int) { return 1; }

const std::vector<RefColumn>& RefColumns() {
  // Built once, on the first call. Entries with a fourth value of false may be left empty. The
  // name of the Equipment StarLv sheet holds an invisible U+200C between its two words, so
  // retyping it by sight gives a different string.
  static const std::vector<RefColumn> columns{
      {"StoreBasicInfo", "StoreName", None},
      {"StoreBasicInfo", "RoomDesc", None, false},
      {"StoreBasicInfo", "WorkshopName", None, false},
      {"StageUp", "ShopStageID", None},
      {"StageUp", "StageDesc", None, false},
      {"WaiterBase", "Name", None, false},
      {"WaiterBase", "Des", None, false},
      {"StoreManager", "HeroName", None},
      {"StoreManager", "Title", None},
      {"StoreManager", "Desc", None},
      // The profile's unlock tip fills the condition with the name.
      {"StoreManager", "UnlockCond", One},
      {"StoreManagerSkill", "SkillName", None},
      // The manager screen fills the active skill's description by manager, the passives with the rate.
      {"StoreManagerSkill", "Description",
       [](const nlohmann::json& r, int position) {
         // Rows come in threes with the active skill first, so positions 0, 3, 6 and so on go on
         // to the choice by id and the other rows take one argument.
         if (position % 3 != 0) return 1;
         int id = r.value("id", 0);
         // At position 6, id 3 gives three arguments, id 7 gives two and id 1 gives one. A row
         // without an id reads as 0 and also gives one.
         return id == 3 ? 3 : id == 6 || id == 7 || id == 8 ? 2 : 1;
       }},
      {"skillTier4Level1", "SkillName", None},
      {"skillTier4Level1", "SkillDesc", None},
      {"skillTier4Level1", "DamageDesc", One},
      {"skillTier4Level2", "SkillName", None},
      {"skillTier4Level2", "SkillDesc", None},
      {"skillTier4Level2", "DamageDesc", One},
      {"HandymanAtt", "name", None},
      {"HandymanUP", "name", None},
      {"HandymanUP", "dec", None},
      {"TacticalDossier", "HeroName", None},
      {"TacticalDossier", "HeroDesc", None},
      {"TacticalDossier", "UnlockCond", One},
      {"Monster", "name", None},
      {"RandomRobotName", "Name1", None},
      {"RandomRobotName", "Name2", None},
      {"ResMoney", "Name", None},
      {"ResMoney", "Des", None},
      {"Equipment\u200CStarLv", "Name", None},
      {"Equipment\u200CStarLv", "Desc", None},
      {"Artifact", "name", None, false},
      {"Artifact", "desc", None},
      {"ForgerBase", "Name", None, false},
      {"ForgerBase", "Des", None, false},
      {"SoldierSkill", "SkillName", None, false},
      {"SoldierSkill", "SkillDesc", None, false},
      {"GameChapter", "MapName", None},
      {"GameChapter", "Desc", None},
      {"TechUI", "name", None},
      {"TechConfig", "Des", One},
      // The quest screens fill a task's description by its type.
      {"QuestType", "QuestDec",
       [](const nlohmann::json& r, int) {
         static const std::map<int, int> byType{{1, 1},  {2, 2},  {3, 2},  {4, 2},  {5, 2},  {6, 3},  {9, 1},
                                                {10, 1}, {11, 1}, {12, 1}, {13, 2}, {14, 2}, {16, 1}, {17, 2},
                                                {18, 1}, {19, 2}, {20, 2}, {21, 2}, {22, 3}};
         auto it = byType.find(r.value("id", 0));
         // A type that is not in the table, such as 7, 8 or 15, passes no arguments, so any
         // placeholder in its description becomes a finding.
         return it == byType.end() ? 0 : it->second;
       }},
      {"AdsBubble", "Name", None},
      {"AdsBubble", "Dec", None},
      {"AdsBubble", "RewardDec", None, false},
      {"EvaluateTXT", "des", None},
      // Bubbles of full or slow queues and of locked rooms name the room.
      {"EvaluateTXT", "Makecomplaints",
       [](const nlohmann::json& r, int) {
         // The key is upper case in this sheet, unlike the "id" read above, and JSON keys are
         // case-sensitive. A row without it counts as 0 and takes no argument.
         int id = r.value("ID", 0);
         return id == 1 || id == 2 || id == 13 ? 1 : 0;
       }},
  };
  return columns;
}

// Looks a pair up in every language and appends what it finds to the caller's list. It holds
// references only, so the languages and the list must outlive it.
class TextChecker {
 public:
  TextChecker(const std::vector<Language>& languages, std::vector<Finding>& out) : languages_(languages), out_(out) {}

  // Checks one pair; where names the pair's user for the message.
  void Check(Pair p, int arguments, const std::string& sheet, int row, const std::string& where) {
    // Holds the placeholders of the last language that had a text, since it is replaced at the end
    // of every pass. With {0}, none and {0} in three languages, both the second and the third are
    // reported.
    std::set<int> first;
    bool haveFirst = false;
    for (const Language& l : languages_) {
      auto section = l.data._languageData.find(p.section);
      const std::string* text = nullptr;
      // Indices count from 1 while the vector counts from 0, so index 0 or below must be turned
      // away before the subtraction.
      if (section != l.data._languageData.end() && p.index >= 1 && p.index <= int(section->second.size()))
        text = &section->second[p.index - 1];
      // A missing section, an index out of range and an empty string are all reported the same
      // way. Such a language is then left out of the placeholder comparison.
      if (!text || text->empty()) {
        out_.push_back({sheet, row, where + " text " + Name(p) + " has no " + l.loadName + " text"});
        continue;
      }
      bool malformed = false;
      std::set<int> used = Placeholders(*text, &malformed);
      if (malformed) out_.push_back({sheet, row, where + " text " + Name(p) + " (" + l.loadName + ") has a broken placeholder"});
      // Only the highest number matters: {1} with one argument is a finding, {0} is not. A text
      // that uses fewer arguments than it is given passes.
      if (!used.empty() && *used.rbegin() >= arguments)
        out_.push_back({sheet, row, where + " text " + Name(p) + " (" + l.loadName + ") uses {" +
                                        std::to_string(*used.rbegin()) + "} but is given " + std::to_string(arguments) +
                                        " argument(s)"});
      // Sets are compared, so a translation may reorder or repeat its placeholders: "{1} {0}"
      // matches "{0} {1}".
      if (haveFirst && used != first)
        out_.push_back({sheet, row, where + " text " + Name(p) + " has other placeholders in " + l.loadName});
      first = used;
      haveFirst = true;
    }
  }

 private:
  const std::vector<Language>& languages_;
  std::vector<Finding>& out_;
};

}  // namespace

std::vector<Finding> CheckTexts(const SheetTexts& sheets, const std::vector<Language>& languages) {
  std::vector<Finding> out;
  TextChecker check(languages, out);
  // Row 0 stands for a finding about a whole sheet, as rows are reported from 1. The other checks
  // still run after it.
  if (languages.size() < 2) out.push_back({"LanguageConfig", 0, "needs at least two shipped languages"});
  for (Pair p : InterfacePairs()) {
    auto it = kInterfaceArguments.find(p);
    check.Check(p, it == kInterfaceArguments.end() ? 0 : it->second, "interface", 0, "screen");
  }
  for (const RefColumn& col : RefColumns()) {
    auto sheet = sheets.find(col.sheet);
    if (sheet == sheets.end() || !sheet->second.is_array()) {
      out.push_back({col.sheet, 0, "the sheet is missing"});
      // Reported once for every listed column, so a missing StoreManager gives four findings.
      continue;
    }
    int position = 0;
    for (const auto& row : sheet->second) {
      // An absent column reads as an empty array, and a null cell is empty too. A cell holding a
      // string or a plain number has size 1 and fails the pair test instead.
      const nlohmann::json cell = row.value(col.column, nlohmann::json::array());
      if (cell.empty()) {
        if (col.required) out.push_back({col.sheet, position + 1, std::string(col.column) + " needs a text reference"});
      } else if (cell.size() != 2 || !cell[0].is_number_integer() || !cell[1].is_number_integer()) {
        out.push_back({col.sheet, position + 1, std::string(col.column) + " is a text reference: a (section, index) pair"});
      } else {
        // The argument count is worked out from the position counted from 0, while the finding
        // names the row counted from 1.
        check.Check({cell[0].get<int>(), cell[1].get<int>()}, col.arguments(row, position), col.sheet, position + 1,
                    col.column);
      }
      // Counts empty and faulty rows as well; otherwise the groups of three in StoreManagerSkill
      // would shift.
      ++position;
    }
  }
  // Dialogue lines of the guide: consecutive pairs of Desc.
  if (auto guide = sheets.find("GameGuide"); guide != sheets.end() && guide->second.is_array()) {
    int position = 0;
    for (const auto& row : guide->second) {
      const auto desc = row.value("Desc", nlohmann::json::array());
      for (size_t k = 0; k + 1 < desc.size(); k += 2)
        check.Check({desc[k].get<int>(), desc[k + 1].get<int>()}, 0, "GameGuide", position + 1, "Desc");
      // The loop stops before a number left without a partner, which is reported here. Five
      // numbers give two checked pairs and this finding.
      if (desc.size() % 2) out.push_back({"GameGuide", position + 1, "Desc holds (section, index) pairs"});
      ++position;
    }
  }
  // The profile screen describes soldier portraits with (32, ID + 1).
  if (auto cards = sheets.find("TacticalDossier"); cards != sheets.end() && cards->second.is_array()) {
    // If this sheet is missing, the column loop above has already reported it.
    int position = 0;
    // ID 4 asks for (32, 5). A row without an ID reads as 0 and asks for (32, 1).
    for (const auto& row : cards->second) check.Check({32, row.value("ID", 0) + 1}, 0, "TacticalDossier", ++position, "portrait");
  }
  return out;
}

}  // namespace korvel::test::content
