/*
 * Holds the root record of the save, from which the chapters, heroes, arena, settings and other
 * nested records are reached. A new game default-constructs it and then calls Init, which fills
 * the defaults and adds the first chapter; later chapters go through AddChapter. Fields lists the
 * members to a visitor in file order. Jewel and the key counts are stored masked, each beside its
 * key, so code that reads or changes them must go through the XOR.
 */
#pragma once
#include "game/save/records/ArenaRankData.h"
#include "game/save/records/BattleCommonData.h"
#include "game/save/records/ChapterData.h"
#include "game/save/records/GameSetting.h"
#include "game/save/records/HeroicRoleSave.h"
#include "game/save/records/LotterySave.h"
#include "game/save/records/ModuleRequest.h"
#include "game/save/records/PlayerInappReviewData.h"
#include "game/save/records/PlayerInfoData.h"
#include "game/save/records/RecordFields.h"
#include "game/save/records/SaveFieldTypes.h"
#include "game/save/records/SoldierCardData.h"
#include "game/save/records/StoreDataSave.h"
#include "game/save/records/TechSkillSave.h"

namespace Korvel {

// The whole saved state of one player. Its graph is the save file: class and
// field names, their order and their types are the file format.
struct PlayerData {
  static constexpr const char* kTypeName = "Korvel.PlayerData";
  Box<ModuleRequest> moduleRequest;
  int32_t playerGameLanguageID = 0;
  int32_t curChapter = 1;
  // Keyed by chapter id, and null until AddChapter first runs. Adding through AddChapter keeps an
  // existing chapter from being replaced.
  NetDictionary<int32_t, Box<ChapterData>> chapterData;
  // The amount is Jewel ^ jewelKey: 500 under key 3 is stored as 503. The key is 32 bits and is
  // sign-extended to 64 for the XOR, so a negative key also flips the upper half; unmask with the
  // signed key, not with an unsigned copy.
  int64_t Jewel = 0;  // masked with jewelKey
  int32_t jewelKey = 0;
  // Each count goes with the hash of the same metal: 2 keys under hash 9 are stored as 11. A
  // stored value equal to its hash means no keys, and a stored 0 does not, unless the hash is 0
  // too.
  int32_t bronzeKeyCount = 0;  // the key counts are masked with their hashes
  int32_t silverKeyCount = 0;
  int32_t goldKeyCount = 0;
  int32_t bronzeKeyHash = 0;
  int32_t silverKeyHash = 0;
  int32_t goldKeyHash = 0;
  Box<GameSetting> gameSettingSave;
  Box<StoreDataSave> storeDataSave;
  NetDictionary<int32_t, bool> gameGuideRate;  // null until first asked
  int32_t CurGameGuide = 0;
  // Init gives it four entries.
  NetArray<int32_t> playAdsNum;
  NetDateTime playGameDay;
  NetDateTime makeFullTime;
  int32_t makeFullCount = 0;
  int32_t playGameTime = 0;
  // Init does not set this member, so code that runs after Init cannot count on a profile being
  // there.
  Box<PlayerInfoData> playerInfoData;
  // Init only boxes an inactive arena. Its clocks and ladder are filled later by
  // ArenaRankData::Init.
  Box<ArenaRankData> arenaRankData;
  bool DialogueDisplay = false;
  Box<PlayerInappReviewData> playerInappReviewData;
  NetDictionary<int32_t, Box<HeroicRoleSave>> HeroicRoleSaveDic;
  int32_t heroExpGold = 0;
  int32_t HeroSkillPos = 0;
  int32_t weapStone = 0;
  int32_t techSkillPoint = 0;
  Box<BattleCommonData> battleComData;
  Box<TechSkillSave> techSkillSave;
  NetDictionary<int32_t, Box<SoldierCardData>> soldierCardDataDic;
  NetList<int32_t> tempHeroicRoleIdSave;
  Box<SoldierCardDataMsg> cardDataMsg;
  Box<LotterySave> lotterySave;
  int32_t monster5v5DeathNum = 0;
  int32_t PurchasedJewel = 0;
  // Init gives this array and isTakeWatchAD_Reward three entries each.
  NetArray<int32_t> watchADCountArray;
  NetArray<bool> isTakeWatchAD_Reward;

  // Fills a freshly constructed record with the defaults of a new game.
  void Init();
  // Adds a new chapter; an existing one is left as it is and logged.
  void AddChapter(int32_t chapterid);

  // Lists the members in the order they are declared, and that order is the one in the file. A new
  // member needs a line here too, or the visitor never sees it and its value is not carried into
  // the save.
  template <class V>
  void Fields(V& v) {
    KORVEL_FIELD(moduleRequest);
    KORVEL_FIELD(playerGameLanguageID);
    KORVEL_FIELD(curChapter);
    KORVEL_FIELD(chapterData);
    KORVEL_FIELD(Jewel);
    KORVEL_FIELD(jewelKey);
    KORVEL_FIELD(bronzeKeyCount);
    KORVEL_FIELD(silverKeyCount);
    KORVEL_FIELD(goldKeyCount);
    KORVEL_FIELD(bronzeKeyHash);
    KORVEL_FIELD(silverKeyHash);
    KORVEL_FIELD(goldKeyHash);
    KORVEL_FIELD(gameSettingSave);
    KORVEL_FIELD(storeDataSave);
    KORVEL_FIELD(gameGuideRate);
    KORVEL_FIELD(CurGameGuide);
    KORVEL_FIELD(playAdsNum);
    KORVEL_FIELD(playGameDay);
    KORVEL_FIELD(makeFullTime);
    KORVEL_FIELD(makeFullCount);
    KORVEL_FIELD(playGameTime);
    KORVEL_FIELD(playerInfoData);
    KORVEL_FIELD(arenaRankData);
    KORVEL_FIELD(DialogueDisplay);
    KORVEL_FIELD(playerInappReviewData);
    KORVEL_FIELD(HeroicRoleSaveDic);
    KORVEL_FIELD(heroExpGold);
    KORVEL_FIELD(HeroSkillPos);
    KORVEL_FIELD(weapStone);
    KORVEL_FIELD(techSkillPoint);
    KORVEL_FIELD(battleComData);
    KORVEL_FIELD(techSkillSave);
    KORVEL_FIELD(soldierCardDataDic);
    KORVEL_FIELD(tempHeroicRoleIdSave);
    KORVEL_FIELD(cardDataMsg);
    KORVEL_FIELD(lotterySave);
    KORVEL_FIELD(monster5v5DeathNum);
    KORVEL_FIELD(PurchasedJewel);
    KORVEL_FIELD(watchADCountArray);
    KORVEL_FIELD(isTakeWatchAD_Reward);
  }
  // Compares the members directly, whether or not Fields lists them. Masked values and keys are
  // compared as stored, so two players with equal jewels but different keys are unequal.
  bool operator==(const PlayerData&) const = default;
};

}  // namespace Korvel
