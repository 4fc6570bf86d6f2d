#pragma once
// Owner of the saved game: loads it at start-up (main file, else backup, else
// a new game), brings a save of another version up to date, and writes it;
// every other subsystem reads and changes the saved state through the
// accessors and setters below. A chapter argument of -1 means the current
// chapter.
#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "game/core/singleton/Singleton.h"
#include "game/core/time/TimeHelp.h"
#include "game/guide/GuideStep.h"
#include "game/save/HeldBack.h"
#include "game/save/records/PlayerData.h"

namespace Korvel {

class PlayerDataMgr : public Singleton<PlayerDataMgr> {
 public:
  // The live saved state; set from the end of Init on.
  std::unique_ptr<PlayerData> data;
  // For the player, after a load that could not use the main file: which
  // file was kept and which was loaded. Empty otherwise.
  std::string loadNotice;

  void Init();
  void LoadPlayerData();
  // The backup file's save; null when it is missing, unreadable or not a save.
  std::unique_ptr<PlayerData> LoadBackUpData();
  void CreateNewData();
  void HandleGameVersion();
  // Request a write of the main / backup file with the state of this moment.
  void SaveData();
  void SaveBackUpData();
  // Writes the main file now, after the queued writes; false when it was not written.
  bool SaveDataNow();
  // The first-run tutorial step, at least 1; 6 when the tutorial is switched off.
  int32_t GetCurGuideRate();

  // The current chapter's record (null when curChapter has none).
  ChapterData* curPlayerData() const;
  // A chapter argument of -1 means the current chapter.
  int32_t ChapterOf(int32_t chapter) const { return chapter == -1 && data ? data->curChapter : chapter; }
  // The record of a chapter (-1: the current one); null when the save has none.
  ChapterData* GetChapter(int32_t chapter) const;

  // Focus loss and quit: the offline stamps and a write of the main file, in
  // every scene (the save manager's own handler lives only where it exists).
  void OnApplicationFocus(bool focus) override;
  void OnApplicationQuit() override;

  // ---- Resources and currencies (PlayerDataMgr_Resources.cpp) ----
  static int32_t GetRandomKey();
  BigInt GetGold(int32_t chapter = -1) const;
  int64_t GetJewel() const;
  int32_t GetBuildingVlue(int32_t chapter = -1) const;
  int32_t GetAllBuildingValue() const;
  bool CheckAllBuildingValue(int32_t _num) const;
  int32_t GetHeroExpGold() const;
  int32_t GetTechSkillPoint() const;
  int32_t GetHeroSkillPos() const;
  int32_t GetWeapStone() const;
  std::string GetCurGold_ToString(int32_t chapter = -1) const;
  std::string GetCurJewel_ToString() const;
  int32_t GetResNum(int32_t resID) const;

  bool CheckGold(const BigInt& _num, bool use);
  bool CheckJewel(int32_t _num, bool use);
  bool CheckBuildingValue(int32_t _num, bool use);
  bool CheckHeroExpGold(int32_t count, bool isUse);
  bool CheckTechSkillPoint(int32_t count, bool isUse);
  bool CheckHeroSkillPos(int32_t count, bool isUse);
  bool CheckWeapStone(int32_t count, bool isUse);
  bool CheckResNum(int32_t resID, int32_t num, bool use);
  bool CheckResNum(int32_t resID, const BigInt& num, bool use);
  bool CheckResNum(int32_t resID, int32_t num, int32_t starNum);
  bool CheckResNum(int32_t resID, const BigInt& num, int32_t starNum);
  bool CheckResNum(int32_t resID, const BigInt& num, int32_t starNum, bool use);

  void SetGold(const BigInt& _num, bool playEff = false, int32_t chapter = -1);
  void SetJewel(int64_t _num, bool playEff = false);
  // Only grows; the effect flies from startPos (or the touch point with wordPos).
  void SetBuildingValue(int32_t _num, engine::Transform* startPos = nullptr, bool wordPos = false);
  void SetHeroExpGold(int32_t count, bool playEff = false);
  void SetTechSkillPoint(int32_t count, bool playEff = false);
  void SetHeroSkillPos(int32_t count, bool playEff = false);
  void SetWeapStone(int32_t count, bool playEff = false);
  void SetPassExp(int32_t exp, bool playEff);
  void SetResNum(int32_t resID, int32_t num, bool playEff);
  void SetResNum(int32_t resID, const BigInt& num, bool playEff);
  void SetResNum(const std::vector<int32_t>& resID, const std::vector<int32_t>& num, bool playEff);
  void SetResNum(const std::vector<int32_t>& resID, const std::vector<BigInt>& num, bool playEff);

  // ---- Rooms, warehouse, customer flow and reviews (PlayerDataMgr_Rooms.cpp) ----
  ShopRoomSave* GetShopRoom_ID(int32_t id, int32_t _chapterID = -1) const;
  NetList<Box<ShopRoomSave>>* GetAllShopRoomData(int32_t _chapterID = -1) const;
  void UnlockRoom(int32_t id, int32_t _chapterId = -1);
  void UpdateShopRoomLv(int32_t id, int32_t _chapterID = -1);
  void UpdateShopRoomTime(int32_t id, int32_t _chapterID = -1);
  void UpForge(int32_t id, int32_t _chapterID = -1);
  void UnlockWaiter(int32_t id, int32_t index, int32_t _chapterID = -1);
  void UpWaiter(int32_t id, int32_t index, int32_t _chapterID = -1);
  void UpdateShopRoomSit(int32_t index, int32_t _chapterID = -1);
  void CheckShopRoomSkill(ShopRoomSave& roomSave);

  WarehouseSave* GetWarehousSave(int32_t index, int32_t _chapterID = -1) const;
  void WarehousUp(int32_t index, int32_t _chapterID = -1);
  void UnlockWarehouseWaiter(int32_t index, int32_t _chapterID = -1);

  // Made with its defaults when the chapter has none.
  CustomerFlowSave* GetCustomerFlowSave(int32_t _chapterId = -1);
  int32_t CalculateStudentsPerMinute(int32_t chapter = -1);
  float GetGenerateAiTime(int32_t _chapterId = -1);
  void AddSpeedEvent(int32_t id, int32_t _chapterId = -1);
  void UpCustomerFlowLv(int32_t _chapterId = -1);
  float GetApplauseRate(int32_t _chapterId = -1);
  int32_t CheckCalculateEfficiencyBonus(int32_t chapter = -1);
  NetList<Box<AppraiseSave>>* GetAppraiseSaveList(int32_t _chapterId = -1) const;
  void AddAppraiseSave(const AppraiseSave& appraise, int32_t _chapterId = -1);

  BigInt GetShopRoomRevenue(const ShopRoomSave& roomSave);
  BigInt GetShoppingMallRevenue(int32_t chapterId = -1);
  BigInt GetShoppingMallRevenue_Min(float min);
  BigInt GetShopAllCombat(int32_t _chapterID = -1) const;

  // ---- Heroes, soldier cards and power (PlayerDataMgr_Heroes.cpp) ----
  NetDictionary<int32_t, Box<HeroicRoleSave>>& GetAllHeroicRoleSave();
  HeroicRoleSave* GetHeroicRoleSave(int32_t id);
  void AddHeroicRoleSave(int32_t id, int32_t count);
  int32_t GetHeroPieces(int32_t id);
  void SetHeroPieces(int32_t id, int32_t count, bool playEff);
  bool CheckHeroPieces(int32_t id, int32_t count, bool isUse);
  void UpHeroicRoleLevel(int32_t id);
  void UpHeroicRoleLevel(HeroicRoleSave& heroicRoleSave);
  void UpHeroicRoleStar(int32_t id);
  void UpHeroicRoleStar(HeroicRoleSave& heroicRoleSave);
  NetList<int32_t>& GetTempHeroicRoleIdSave();

  NetDictionary<int32_t, Box<SoldierCardData>>& GetAllSodilerSave();
  SoldierCardData* GetSodilerSave(int32_t id);
  void AddSodilerSave(int32_t id);
  SoldierCardDataMsg* GetCardDataMsg();

  int32_t GetTotalFightPower();
  // The shop's total power (SoldierPrower), the fight power the home screen shows.
  int32_t GetShopTotalPower();
  BigInt GetTop5FightPower();
  BigInt GetHeroFightPower(int32_t id);
  BigInt GetCombatVlue(int32_t id);
  BigInt GetArenaTeamPower();
  BigInt GetRoomBossPower();
  BigInt GetCombatVlue_Next(int32_t id);

  static int32_t GetHeroID();
  static int32_t GetSoldierID();
  static int32_t GetDefauID();

  // ---- Progress (PlayerDataMgr_Progress.cpp) ----
  TaskDataSave* GetTaskData(int32_t chapter = -1) const;
  void GoToNextTask(int32_t index, int32_t chapter = -1);
  void GoToNextTaskPhase(int32_t chapter = -1);

  TechSkillSave* GetTechSkillSave();
  int32_t GetTechSkillLv(int32_t id);
  void UnlockTechSkill(int32_t id);
  void UpTechSkill(int32_t id);

  void SetCurGuideRate(GuideStep step, int32_t _chapterID = -1);
  bool IsOnGuide();
  bool CheckGuideRate(GuideStep step);
  NetDictionary<int32_t, bool>& GetGuideRateDic();

  LotterySave* GetLotteryDataSave() const;
  NetDateTime GetLotteryTime() const;
  NetList<int32_t> GetLotteryHasRewardList() const;
  void SetLotteryTimes(int32_t addTimes);
  void ResetLotteryTimes();
  NetDateTime GetLastAugurTime(int32_t chapterID = -1) const;
  void SetLastAugurTime(int32_t chapterID = -1);

  EventAdSave_Lift* GetSpecialEventSave(int32_t chapterID = -1) const;
  void ChangeSpecialEvent(int32_t chapterID = -1);
  NetDictionary<AdsEventType_Right, Box<AdsSave_Right>>* GetAllTouchAdSaveList(int32_t chapterID = -1);
  bool CheckAddSpeed(int32_t chapterID = -1);
  bool CheckUpRevenue(int32_t chapterID = -1);

  GameSceneLevel* GetGameSceneLevelSave(int32_t _chapterID = -1) const;
  int32_t GetGameSceneLevel(int32_t _chapterID = -1) const;
  int32_t GetGameSceneLevelProgress(int32_t _chapterID = -1) const;
  int32_t GetGameSceneLevelProgress_per(int32_t _chapterID = -1) const;
  void SetGameSceneLevelProgress(int32_t progress, int32_t _chapterID = -1);
  void SetNewGameSceneLevel(int32_t _chapterID = -1);
  bool GetLasBossIsDie(int32_t chapterId) const;

  SceneMonsterSave* GetSceneMonsterSave(int32_t chapterID = -1) const;
  StoreDataSave* GetStoreDataSave() const;
  bool GetFreeAds() const;
  bool GetFreeOfAds() const { return GetFreeAds(); }
  bool GetMonthlyCard() const;
  // Ends a monthly card whose period has run out by now; the arena's day
  // routines and the start call it before they read the card.
  void ExpireLapsedMonthlyCard();
  GameSetting* GetGameSetting() const;
  int32_t GetGameChaperId() const;

  // ---- Offline time (PlayerDataMgr_Offline.cpp) ----
  // Stamps the chapter's last-seen time unless the offline or idle screen is showing.
  void SetOfflineTime(int32_t chapterID = -1);
  // Stamps the chapter's time away as now, whatever screen shows.
  static void StampOfflineTime(ChapterData& chapter);
  DateTime GetOfflineTime(int32_t chapterID = -1) const;

 private:
  // What the loaded save holds past the content, written back with every save.
  HeldBack heldBack_;
};

}  // namespace Korvel
