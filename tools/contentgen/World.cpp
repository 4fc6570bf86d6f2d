// Chapters, the customer flow and its speed-ups, music, languages and the
// per-chapter map sheets.
#include <cctype>
#include <cmath>

#include "tools/contentgen/Content.h"
#include "tools/contentgen/Design.h"

namespace korvel::contentgen {

namespace {

using namespace design;

// MusicEffType in value order: row k is the sound of value k.
const char* kSounds[58] = {
    "M_Click", "M_Click_grayBtn", "M_Click_Error", "M_openUIPanel", "M_CloseUIPanel", "M_receiveAward",
    "M_BattleVictory_boss", "M_BattleFaill_boss", "M_BattleVictory_tower", "M_BattleFaill_tower",
    "M_BattleVictory_arena", "M_BattleFaill_arena", "M_Up", "M_UpRoomLv", "M_upGoodsShelf", "M_upTime", "M_upForger",
    "M_upWaiter", "M_OpenRoomUI", "M_OpenWaiterUI", "M_upSoldierSkill", "M_unlockSoldierSkill", "M_receiveTechPoint",
    "M_upTechSkillPoint", "M_BeginBattle", "M_BattleVictory_room", "M_BattleFaill_room", "M_beginBattle_roomBoss",
    "M_unlockRoom", "M_ReceiveTaskBox", "M_upRoleSkillUp", "M_upRoleLvUp", "M_upRoleStarUp", "M_replaceRoleWeapon",
    "M_WeaponSynthesis", "M_TaskTips", "M_TaskComp", "M_unlockSoilder", "M_startLottey", "M_equipStrengthen",
    "M_bellTower", "M_unlockSystem", "M_openBox1", "M_openBox2", "M_openBox3", "M_S1atk", "M_S2atk", "M_S1skill_1",
    "M_S2skill_1", "M_ArenaBattle", "M_TowerBattle", "M_SceneBattleBG", "M_CutTree", "M_StartSceneMonsterBattle",
    "M_strike", "M_make_bow", "M_make_leather", "M_new_Role"};

// Played as background music, not as effects.
bool IsMusic(int k) { return k == 24 || k == 49 || k == 50 || k == 51; }

// Drops the two characters "M_", lower-cases the rest and lets IsMusic choose the prefix: row 0,
// "M_Click", becomes "sfx_click", and row 24, "M_BeginBattle", becomes "bgm_beginbattle".
std::string SoundFileOf(int k) {
  std::string s = std::string(kSounds[k]).substr(2);
  // tolower is undefined for negative values other than EOF, which a signed char can hold, hence
  // the cast.
  for (char& ch : s) ch = char(std::tolower(static_cast<unsigned char>(ch)));
  return (IsMusic(k) ? "bgm_" : "sfx_") + s;
}

// One row of the id table below. The file to load is not kept here; BuildWorld takes it from
// ShippedLanguages.
struct LanguageRow {
  int id;
  const char* notice;
  const char* ownName;
};

// Every id the phone mapping can give, so that none misses; only the shipped languages are listed.
const LanguageRow kLanguageIds[24] = {
    {1, "English", "English"},      {2, "ChineseTraditional", "繁體中文"}, {3, "Japanese", "日本語"},
    {4, "Korean", "한국어"},        {5, "German", "Deutsch"},            {6, "French", "Français"},
    {7, "Russian", "Русский"},      {8, "Spanish", "Español"},           {9, "Portuguese", "Português"},
    {10, "Italian", "Italiano"},    {11, "Thai", "ไทย"},                 {12, "India", "हिन्दी"},
    {13, "Indonesian", "Bahasa Indonesia"}, {14, "Malaysia", "Bahasa Melayu"}, {15, "Vietnamese", "Tiếng Việt"},
    {16, "ChineseSimplified", "简体中文"}, {17, "Arabic", "العربية"},      {18, "Turkish", "Türkçe"},
    {19, "Dutch", "Nederlands"},    {20, "Polish", "Polski"},            {21, "Swedish", "Svenska"},
    {22, "Danish", "Dansk"},        {23, "Norwegian", "Norsk"},          {24, "Finnish", "Suomi"},
};

}  // namespace

// Fills these sheets and, along the way, registers what they name: chapter texts in c.texts,
// sprites and sounds in c.assets. It has to run before main writes the language files, the asset
// list and the placeholders, since those are made from what has been gathered by then.
void BuildWorld(Content& c) {
  const int full = ChapterFullValue();
  Sheet& chapters = c.Add("GameChapter");
  const char* mapEn[2] = {"Anvil Vale", "Frostmarch"};
  const char* mapZh[2] = {"铁砧谷", "霜境边城"};
  const char* descEn[2] = {"A quiet valley where every soldier starts out.", "A frontier town on the frozen marches."};
  const char* descZh[2] = {"每位士兵起步的宁静山谷。", "冰封边境上的前哨小镇。"};
  // Chapters count from 1 and the text arrays from 0. The arrays hold two entries each, so
  // kChapters may not go above 2 unless they grow with it.
  for (int ch = 1; ch <= kChapters; ++ch) {
    c.assets.Sprite("ChapterMap", "Chapter_" + std::to_string(ch));
    // The 85 percent threshold is cut to a whole number: a full value of 999 would give 849.
    chapters.Add()
        .Set("ID", ch)
        .Set("MapName", c.Text(section::kChapter, mapEn[ch - 1], mapZh[ch - 1]))
        .Set("Desc", c.Text(section::kChapter, descEn[ch - 1], descZh[ch - 1]))
        .Set("Gold", Big(0))
        // Chapter 2 opens once chapter 1 is nearly complete.
        .Set("unlockValue", ch == 1 ? 0 : int(full * 0.85))
        .Set("Icon", "Chapter_" + std::to_string(ch))
        .Set("BgScene", "Chapter_" + std::to_string(ch))
        .Set("MaxLev", full)
        .Set("InitGold", ch == 1 ? Big(150) : Big(5000))
        .Set("InitValue", 0);
  }

  // Come and ShowUi take the same rate, so a change to CustomersPerMinute reaches both columns.
  Sheet& flow = c.Add("CustomerCome");
  for (int lv = 1; lv <= kFlowLevels; ++lv)
    flow.Add()
        .Set("Lv", lv)
        .Set("Come", CustomersPerMinute(lv))
        .Set("GoldCost", FlowStepPrice(lv))
        .Set("UnlockValue", FlowStepRequirement(lv))
        .Set("ShowUi", CustomersPerMinute(lv))
        .Set("ValueUP", kFlowStepValue);

  // The recruitment screen's four speed-ups: gold, gems, gems, an ad. The
  // first-run guide presses the one the screen opens on (4) with no gems
  // yet: an ad's is free during the guide.
  Sheet& speedUps = c.Add("CustomerComeAds");
  // The four arrays are read with one index, so an offer is a column through them all: the fourth
  // has Time 1800, ComeEffect 150, Type 3 and IncomeUP 0. Reordering the offers means moving the
  // entries in all four.
  const int times[4] = {300, 600, 900, 1800}, effects[4] = {50, 80, 100, 150}, types[4] = {1, 2, 2, 3};
  // Offer 1's gold price is the rooms' summed power times 5.
  const double prices[4] = {5, 30, 80, 0};
  for (int i = 0; i < 4; ++i)
    speedUps.Add().Set("AdsButton", i + 1).Set("Time", times[i]).Set("ComeEffect", effects[i]).Set("Type", types[i]).Set(
        "IncomeUP", prices[i]);

  Sheet& music = c.Add("BGMusic");
  for (int ch = 1; ch <= kChapters; ++ch) {
    // The same string goes into the asset set and the sheet, so the row and the registered sound
    // cannot drift apart.
    std::string file = "bgm_chapter_" + std::to_string(ch);
    c.assets.sounds.insert(file);
    music.Add().Set("EventID", ch).Set("EventNote", "Chapter " + std::to_string(ch)).Set("SoundFile", file).Set("Volume", 0.5);
  }
  Sheet& sounds = c.Add("MusicFile");
  // The bound is the length of kSounds and must change with it. IDs are one above the row, so
  // "M_Click" in row 0 gets EventID 1, while IsMusic and SoundFileOf take the row.
  for (int k = 0; k < 58; ++k) {
    c.assets.sounds.insert(SoundFileOf(k));
    sounds.Add().Set("EventID", k + 1).Set("EventNote", kSounds[k]).Set("SoundFile", SoundFileOf(k)).Set(
        "Volume", IsMusic(k) ? 0.5 : 0.8);
  }

  Sheet& languages = c.Add("LanguageConfig");
  for (const LanguageRow& l : kLanguageIds) {
    // An id without a shipped language keeps the null pointer and order 0. Its row then loads the
    // first shipped language, English, but still carries its own name in CountryName.
    const Language* shipped = nullptr;
    int order = 0;
    for (size_t i = 0; i < ShippedLanguages().size(); ++i)
      if (ShippedLanguages()[i].id == l.id) {
        shipped = &ShippedLanguages()[i];
        // With two shipped languages, English at position 0 gets 2 and Chinese at position 1 gets
        // 1, which leaves 0 to the unshipped ids.
        order = int(ShippedLanguages().size() - i);  // Chinese first in the list, then English
      }
    languages.Add()
        .Set("ID", l.id)
        .Set("Notice", l.notice)
        .Set("LoadName", shipped ? shipped->loadName : ShippedLanguages()[0].loadName)
        .Set("CountryName", l.ownName)
        .Set("Order", order);
  }

  for (int ch = 1; ch <= kChapters; ++ch) {
    // Each chapter's map gets the same room rows. Room ids count from 1 and Rooms() from 0, so
    // kRooms may not exceed the number of rooms there.
    Sheet& map = c.Add("Map_" + std::to_string(ch));
    for (int room = 1; room <= kRooms; ++room)
      map.Add().Set("ID", room).Set("Name", std::string(Rooms()[room - 1].en) + " site");
  }
}

}  // namespace korvel::contentgen
