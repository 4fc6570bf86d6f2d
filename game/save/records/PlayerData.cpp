/*
 * Sets up the save of a new game and adds chapters to it. Init draws the mask keys first, then
 * fills counters, table defaults and nested records, and adds chapter 1 through AddChapter. Jewel
 * and the three key counts are held XORed with their own keys, so those keys have to exist before
 * the values are masked.
 */
#include "game/save/records/PlayerData.h"

#include "engine/util/Log.h"
#include "game/core/boot/InputTestMgr.h"
#include "game/core/language/PhoneLanguageMgr.h"
#include "game/save/records/RecordClock.h"
#include "game/tables/sheets/AppConst.h"
#include "game/tables/sheets/LanguageConfig.h"

namespace Korvel {

// Meant for a fresh record: on one that already has chapter 1, AddChapter would keep the old
// chapter while the other fields set here start over. It does not set playerInfoData or
// gameGuideRate.
void PlayerData::Init() {
  watchADCountArray = NetArray<int32_t>(3);
  isTakeWatchAD_Reward = NetArray<bool>(3);
  PurchasedJewel = 0;
  techSkillPoint = 0;
  jewelKey = DrawMaskKey();
  bronzeKeyHash = DrawMaskKey();
  silverKeyHash = DrawMaskKey();
  goldKeyHash = DrawMaskKey();
  const AppConst_Property& constants = Const_DataGetter::Data();
  NetDateTime now = GameNow();
  // Taken from the same now as playGameDay, so the two dates are exactly one day apart.
  makeFullTime = now.AddDays(-1);
  // The second entry of the table list is used: {30, 5} gives 5. A list with fewer than two
  // entries gives 0 instead of reading past its end.
  makeFullCount = constants.GoldGapAD.size() > 1 ? constants.GoldGapAD[1] : 0;
  // A count of zero under its mask is 0 ^ key, which is the key itself, so copying the hash stores
  // zero keys. This has to follow the drawing of the hashes.
  bronzeKeyCount = bronzeKeyHash;
  silverKeyCount = silverKeyHash;
  goldKeyCount = goldKeyHash;
  monster5v5DeathNum = 0;
  playGameDay = now;
  playGameTime = 0;
  CurGameGuide = InputTestMgr::Ins()->isCloseGuide ? 6 : 0;
  HeroSkillPos = 0;
  weapStone = 0;
  heroExpGold = constants.InitheroExp;
  playerInappReviewData = Box<PlayerInappReviewData>::Make();
  curChapter = 1;
  DialogueDisplay = true;
  storeDataSave = Box<StoreDataSave>::Make(0);
  Jewel = 0;
  gameSettingSave = Box<GameSetting>::Make(0);
  moduleRequest = Box<ModuleRequest>::Make(0);
  playerGameLanguageID = PhoneLanguageMgr::GetDefaultLanguageID();
  engine::Log::Error("当前语言:  " + std::to_string(playerGameLanguageID) + "  :" +
                     LanguageConfig_DataGetter::GetDataByID(playerGameLanguageID).CountryName);
  arenaRankData = Box<ArenaRankData>::Make(0);
  // Creates the chapter that curChapter already names, so the current chapter has a record once
  // Init ends.
  AddChapter(1);
  playAdsNum = NetArray<int32_t>(4);
  HeroicRoleSaveDic = NetDictionary<int32_t, Box<HeroicRoleSave>>::New();
  soldierCardDataDic = NetDictionary<int32_t, Box<SoldierCardData>>::New();
  tempHeroicRoleIdSave = NetList<int32_t>::New();
  cardDataMsg = Box<SoldierCardDataMsg>::Make(0);
  battleComData = Box<BattleCommonData>::Make(0);
  techSkillSave = Box<TechSkillSave>::Make(0);
  lotterySave = Box<LotterySave>::Make(0);
  // Jewel was set to a plain 0 above, and this turns it into its masked form. It may run only
  // once, as a second XOR would undo the mask.
  Jewel ^= jewelKey;
}

void PlayerData::AddChapter(int32_t chapterid) {
  // A default-built record has no dictionary yet, so the first chapter added creates it.
  if (chapterData.IsNull()) chapterData = NetDictionary<int32_t, Box<ChapterData>>::New();
  // The check comes before the new record is built, so a repeated id costs the player no progress:
  // the existing chapter stays, and the call logs and returns.
  if (chapterData.ContainsKey(chapterid)) {
    engine::Log::Error("当前已有第" + std::to_string(chapterid) + "章,请检查");
    return;
  }
  chapterData.Add(chapterid, Box<ChapterData>::Make(chapterid));
}

}  // namespace Korvel
