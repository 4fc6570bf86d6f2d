/*
 * Builds complete player saves for three stages of the game, plus a variant of the middle one,
 * without reading files or the clock. Base sets up the parts common to all of them, and Chapter,
 * Room, AddHeroes and FillArena fill in the rest from a few sizes. Varied values come from a Seq
 * that starts at the same seed in each builder, so two calls give equal saves. Because the helpers
 * draw from that one sequence in turn, adding, removing or moving a draw changes the values that
 * follow it.
 */
#include "tests/support/SaveFixtures.h"

#include <initializer_list>
#include <string>

namespace korvel::test {

using namespace Korvel;

namespace {

const NetDateTime kDay = NetDateTime::FromTicks(638397504000000000, DateTimeKind::Local);  // 2024-01-02 local

// Numbers that differ from field to field without a random source.
struct Seq {
  uint64_t s = 12345;
  // Gives a number from 0 to bound - 1. The bound must be above zero, as it is a divisor.
  int32_t Next(int32_t bound) {
    // The unsigned product wraps at 64 bits by design. The result is taken from the high bits,
    // because the low bits of such a sequence repeat after a short period.
    s = s * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<int32_t>((s >> 33) % static_cast<uint64_t>(bound));
  }
};

// Most of the room follows from its level. A room at level 45 has weapon grade 2, two stocked
// shelves, two waiters, forge level 2 and room for 60 wood.
Box<ShopRoomSave> Room(int id, Seq& q, int level) {
  auto r = Box<ShopRoomSave>::Make();
  r->id = id;
  r->roomLevel = level;
  // The price gains digits with id and level: room 2 at level 25 gets a 1 and four 3s, 13333.
  r->upRoomGold = BigInt("1" + std::string(static_cast<size_t>(id + level / 10), '3'));
  r->curIncome = BigInt(100 * id + level);
  r->curCombatNum = 12.5f * static_cast<float>(level);
  r->combatAddinfo = NetArray<float>(9);
  for (int i = 0; i < 9; ++i) r->combatAddinfo[i] = 0.25f * static_cast<float>(q.Next(40));
  r->weap_lv = 1 + level / 25;
  // Stocked shelves hold goods of a grade the room sells (1 up to weap_lv).
  r->goodsShelfState = NetArray<bool>(8);
  r->goodsShelf_lv = NetArray<int32_t>(8);
  for (int i = 0; i < 8; ++i) {
    // The levels used here stay below 100, so at most four of the eight shelves are stocked. An
    // empty shelf holds -1 and takes no number from the sequence.
    r->goodsShelfState[i] = i < level / 20;
    r->goodsShelf_lv[i] = i < level / 20 ? 1 + q.Next(r->weap_lv) : -1;
  }
  r->waiterLv = {1, level > 30 ? 2 : 0, 0};
  r->waiterNum = level > 30 ? 2 : 1;
  r->waiterCd = {3.5f, 3.25f, 3.0f};
  r->waiterUpGold = NetArray<BigInt>{BigInt(150), BigInt("900000000000"), BigInt(-1)};
  r->forgeLv = 1 + level / 40;
  r->forgeTimeLv = 1 + level / 15;
  r->addStarTimeLv = level / 50;
  r->curforgeTime = 4.75f;
  // The two prices lie at the edges of 32 bits: 2 to the power 32 here, and the lowest signed
  // value in the next line.
  r->forgeUpGold = BigInt("4294967296");
  r->upForgeTimeGold = BigInt("-2147483648");
  r->forgeBedModelLv = 1;
  r->forging = NetArray<bool>(6);
  r->forging[1] = true;
  r->ForgingSucRate_skill = q.Next(5);
  r->revenues_skill = q.Next(5);
  r->skillLv = NetArray<int32_t>(5);
  r->volume_wood = q.Next(500);
  // What the shipped sheets give: 20 at first, 10 more at each tenth level.
  r->maxVolume_wood = 20 + 10 * (level / 10);
  r->goodsPrice = NetArray<BigInt>(8);
  r->goodsPropwer = NetArray<int32_t>(8);
  for (int i = 0; i < 8; ++i) {
    r->goodsPrice[i] = BigInt(q.Next(1000000)) * BigInt("1000000000000");
    r->goodsPropwer[i] = q.Next(900);
  }
  r->shopManager = id % 3 == 0 ? id : -1;  // heroes 3 and 6, owned from the mid game on
  return r;
}

// The number of rooms sets how far the chapter has come: building value, customer flow, scene
// level, tasks, ads and monsters all depend on it. With 0 rooms the value is 40 and there are no
// ads or monsters.
Box<ChapterData> Chapter(int id, int rooms, int reviews, Seq& q) {
  auto c = Box<ChapterData>::Make();
  c->BuildingValue = 40 + rooms * 17;
  c->goldKey = 12345678 + id;
  // Gold is kept XORed with its key, so the two must be set together; XOR with the same key gives
  // the amount back.
  c->gold = BigInt("98765432109876543210") ^ BigInt(c->goldKey);
  c->shopRoomSaveList = NetList<Box<ShopRoomSave>>::New();
  // Levels overlap from room to room: room 3 lies between 30 and 49.
  for (int i = 1; i <= rooms; ++i) c->shopRoomSaveList.Add(Room(i, q, 10 * i + q.Next(20)));
  c->warehouseSaveList = NetList<Box<WarehouseSave>>::New();
  for (int i = 0; i < 4; ++i) {
    auto w = Box<WarehouseSave>::Make();
    w->id = i + 1;
    w->level = q.Next(8);
    w->Num = 1 + q.Next(3);
    w->Proficiency = 1.5f;
    w->Capacity = 10;
    w->upConst = BigInt(5000 * (i + 1));
    w->value_wood = NetArray<int32_t>(6);
    c->warehouseSaveList.Add(std::move(w));
  }
  c->AppraiseSaveList = NetList<Box<AppraiseSave>>::New();
  for (int i = 0; i < reviews; ++i) {
    auto a = Box<AppraiseSave>::Make();
    a->desId = 1 + q.Next(4);
    a->id = i;
    a->index = q.Next(6);
    a->goodReview = q.Next(3) != 0;
    // A chapter without rooms would pass a bound of 0, so 1 is used instead.
    a->roomId = 1 + q.Next(rooms > 0 ? rooms : 1);
    a->MeleeWarr = a->roomId % 2 == 1;
    c->AppraiseSaveList.Add(std::move(a));
  }
  c->customerFlowSave = Box<CustomerFlowSave>::Make();
  c->customerFlowSave->lv = 1 + rooms / 2;
  c->customerFlowSave->curAddSpeedId = -1;
  c->customerFlowSave->generateAiTime = 7.5f;
  c->OfflineSave = Box<OfflineRevenueSave>::Make();
  // The half second gives the time a fraction that has to survive saving and loading.
  c->OfflineSave->LastOfflineTime = kDay.AddSeconds(3600.5 * id);
  c->gameSceneLevel = Box<GameSceneLevel>::Make(0);
  c->gameSceneLevel->Level = 2 + rooms / 2;
  c->taskSave = Box<TaskDataSave>::Make();
  // Above 6 rooms the phase is -1 and the task arrays stay unset; 5 rooms give phase 6 with three
  // tasks.
  c->taskSave->phase = rooms > 6 ? -1 : 1 + rooms;
  if (c->taskSave->phase > 0) {
    c->taskSave->taskId = {3, 7, 9};
    c->taskSave->taskIndex = {0, 1, 2};
    c->taskSave->state = {0, 1, 0};
    c->taskSave->completionNum = NetArray<BigInt>{BigInt(0), BigInt("12345678901234567890"), BigInt(5)};
  }
  c->eventAdSave_right = NetDictionary<AdsEventType_Right, Box<AdsSave_Right>>::New();
  for (int t = 0; t < 3 && rooms > 0; ++t) {
    auto ad = Box<AdsSave_Right>::Make();
    ad->touchAdType = static_cast<AdsEventType_Right>(t);
    ad->touchAdState = AdState_Right::Over;
    ad->StartTime = kDay;
    ad->RevenuePerMin = 1234567890123ll * t;
    ad->RevenuePer = -1;
    ad->frist = ad->frist_use = true;
    // The type is copied out first, because the box may already be moved from by the time the
    // other argument is read.
    AdsEventType_Right type = ad->touchAdType;
    c->eventAdSave_right.Add(type, std::move(ad));
  }
  c->eventAdSave_Lift = Box<EventAdSave_Lift>::Make(0);
  c->AugurTime = kDay;
  c->eventRend_Star = c->BuildingValue / 10;
  c->sceneMonsterSave = Box<SceneMonsterSave>::Make(0);
  if (rooms > 4) {
    auto m = Box<SceneMonster_Data>::Make();
    m->id = 3;
    m->combatTower = 5000;
    m->awardList = {1, 100, 2, 5};
    m->RewardNum = NetArray<BigInt>{BigInt("100000000000000000000"), BigInt(5)};
    c->sceneMonsterSave->sceneMonster_Data.Add(std::move(m));
    c->sceneMonsterSave->sceneMonster_Data.Add(Box<SceneMonster_Data>::Make());  // as its constructor leaves it
    c->sceneMonsterSave->sceneMonsterStatBuff = Box<sceneMonsterStatBuff>::Make();
    c->sceneMonsterSave->sceneMonsterStatBuff->probat = 0.3f;
  }
  return c;
}

// Fills what a save has at any stage. It draws nothing from q, so the sequence is still at its
// start when the caller goes on.
PlayerData Base(Seq& q) {
  PlayerData d;
  d.moduleRequest = Box<ModuleRequest>::Make();
  d.moduleRequest->gameVersion = "1.0.7";
  d.moduleRequest->curChapterID = 1;
  d.moduleRequest->isNewUser = true;
  d.playerGameLanguageID = 1;
  d.curChapter = 1;
  d.chapterData = NetDictionary<int32_t, Box<ChapterData>>::New();
  d.jewelKey = 55555555;
  // Stored as amount XOR key, so a value equal to the key means 0 gems.
  d.Jewel = d.jewelKey;
  d.bronzeKeyHash = 10001;
  d.silverKeyHash = 20002;
  d.goldKeyHash = 30003;
  d.bronzeKeyCount = d.bronzeKeyHash;
  d.silverKeyCount = d.silverKeyHash;
  d.goldKeyCount = d.goldKeyHash;
  d.gameSettingSave = Box<GameSetting>::Make(0);
  d.storeDataSave = Box<StoreDataSave>::Make();
  auto& s = *d.storeDataSave;
  // The daily dates lie a day before the play day, so nothing counts as taken on that day.
  s.openBox1FeeTime = kDay.AddDays(-1);
  s.DailyGiftPack = kDay.AddDays(-1);
  s.GoodsPrice = NetDictionary<int32_t, SaveString>::New();
  s.GoodsDiscountPrice = NetDictionary<int32_t, SaveString>::New();
  s.giftPack = {false, false, false, true};
  s.firstBuyGem = NetArray<bool>(6);
  s.PassReceiveLv = NetArray<BoolPair>(30);
  s.OpenPassAward_EveyDay = kDay.AddDays(-1);
  d.CurGameGuide = 0;
  d.playAdsNum = NetArray<int32_t>(4);
  d.playGameDay = kDay;
  d.makeFullTime = kDay.AddDays(-1);
  d.makeFullCount = 3;
  d.arenaRankData = Box<ArenaRankData>::Make();
  d.DialogueDisplay = true;
  d.playerInappReviewData = Box<PlayerInappReviewData>::Make();
  d.HeroicRoleSaveDic = NetDictionary<int32_t, Box<HeroicRoleSave>>::New();
  d.heroExpGold = 500;
  d.battleComData = Box<BattleCommonData>::Make(0);
  d.techSkillSave = Box<TechSkillSave>::Make();
  d.techSkillSave->skillList = NetDictionary<int32_t, int32_t>::New();
  for (int i = 1001; i <= 1012; ++i) d.techSkillSave->skillList.Add(i, 0);  // the shipped technologies' ids
  d.techSkillSave->reveneTime = kDay;
  d.soldierCardDataDic = NetDictionary<int32_t, Box<SoldierCardData>>::New();
  d.tempHeroicRoleIdSave = NetList<int32_t>::New();
  d.cardDataMsg = Box<SoldierCardDataMsg>::Make(0);
  d.lotterySave = Box<LotterySave>::Make();
  d.lotterySave->LotteryCount = 3;
  d.lotterySave->LotteryTime = kDay;
  d.lotterySave->LotteryHasRewardList = NetList<int32_t>::New();
  d.watchADCountArray = NetArray<int32_t>(3);
  d.isTakeWatchAD_Reward = NetArray<bool>(3);
  (void)q;
  return d;
}

// Limits of each star level in the shipped "StoreManagerLevel" runs (the same
// for every manager): the three skills' highest levels and the soldiers.
struct StarLimits {
  int32_t skill[3];
  int32_t soldiers;
};
// Indexed by star level, from 0 to 15; a hero's star level must not go beyond the last row.
constexpr StarLimits kStars[] = {
    {{2, 0, 0}, 1}, {{2, 0, 0}, 1}, {{3, 0, 0}, 2}, {{3, 2, 0}, 2}, {{4, 2, 0}, 2}, {{4, 3, 0}, 3}, {{5, 3, 2}, 3}, {{5, 4, 2}, 3},
    {{6, 4, 3}, 4}, {{6, 5, 3}, 4}, {{7, 5, 4}, 4}, {{7, 6, 4}, 5}, {{8, 6, 5}, 5}, {{8, 7, 5}, 5}, {{8, 7, 6}, 5}, {{8, 8, 6}, 5}};
constexpr int32_t kLevelsPerStar = 5;  // every shipped manager's RankUpLv

// Heroes of the shipped managers (ids 1 to 8), each at a star level from
// lowStar up to lowStar + stars - 1, with its level, skills and soldiers
// within that star's caps.
void AddHeroes(PlayerData& d, std::initializer_list<int32_t> ids, int32_t lowStar, int32_t stars, Seq& q) {
  for (int32_t heroId : ids) {
    auto h = Box<HeroicRoleSave>::Make();
    h->id = heroId;
    h->starLv = lowStar + q.Next(stars);
    // Each star covers five levels: star 0 gives 1 to 5, star 4 gives 21 to 25.
    h->Level = kLevelsPerStar * h->starLv + 1 + q.Next(kLevelsPerStar);
    h->Pieces = q.Next(30);
    h->baseHp = 1000 + q.Next(500);
    h->baseAtk = 100 + q.Next(50);
    h->baseDef = 50 + q.Next(20);
    h->Evasion = 0.05f;
    h->HitRate = 0.95f;
    h->criticalRate = 0.1f;
    h->CriticalHit = 1.5f;
    h->parry = 0.02f;
    const StarLimits& limits = kStars[h->starLv];
    h->skillLv = NetArray<int32_t>(3);
    // A limit of 0 leaves the skill at 0 and draws no number; otherwise the level is from 1 up to
    // the limit.
    for (size_t k = 0; k < 3; ++k) h->skillLv[k] = limits.skill[k] > 0 ? 1 + q.Next(limits.skill[k]) : 0;
    h->roomSkillValue = 0.15f;
    h->roomSkillValue_Forge = 0.05f;
    h->soldierNum = limits.soldiers;
    h->_ProwerBase = 1234.9f;
    d.HeroicRoleSaveDic.Add(heroId, std::move(h));
  }
}

// Fills a ranking in which scores fall by 2 per place and the player stands in the middle: of 1001
// entries the player is number 501 with 2000 points.
void FillArena(PlayerData& d, int robots, Seq& q) {
  auto& a = *d.arenaRankData;
  a.ArenaRankActive = true;
  a.CompetitionSeasonTime = 86400 * 6;
  a.DailyRewardTime = 4000;
  a.ChallengeCount = 5;
  a.matchFlashTime = -1;
  a.arenaMatchRobotIdList = NetList<Shared<ArenaRobotData>>::New();
  a.arenaRobotDataList = NetList<Shared<ArenaRobotData>>::New();
  for (int i = 0; i < robots; ++i) {
    bool player = i == robots / 2;
    auto r = Shared<ArenaRobotData>::Make(i + 1, i + 1, 3000 - i * 2, 10000 + q.Next(90000),
                                      player ? "玩家81234567" : "机器人" + std::to_string(i), 1001 + q.Next(3), player);
    r->pvpHeroIDList = NetList<int32_t>::New();
    for (int k = 0; k < 5; ++k) r->pvpHeroIDList.Add(1 + q.Next(8));
    a.arenaRobotDataList.Add(std::move(r));
  }
  // Takes entries 0, 10 and 20 of the full list, so there must be at least 21 robots.
  for (int i = 0; i < 3; ++i) a.arenaMatchRobotIdList.Add(a.arenaRobotDataList[static_cast<size_t>(10 * i)]);
  a.lastOfflineTime = kDay;
  a.playerLastSendScore = 1000;
}

}  // namespace

// A game just begun: chapter 1 with no rooms, no reviews and no heroes.
PlayerData FreshGameSave() {
  Seq q;
  PlayerData d = Base(q);
  d.chapterData.Add(1, Chapter(1, 0, 0, q));
  return d;
}

// Five rooms, twelve reviews and six heroes at stars 0 to 4, with the guide partly done.
PlayerData MidGameSave() {
  Seq q;
  PlayerData d = Base(q);
  d.CurGameGuide = 6;
  d.gameGuideRate = NetDictionary<int32_t, bool>::New();
  // Steps 100 to 102 are marked true and 103 to 106 false.
  for (int s = 100; s <= 106; ++s) d.gameGuideRate.Add(s, s < 103);
  d.playerInfoData = Box<PlayerInfoData>::Make();
  d.playerInfoData->playerIconID = 1003;
  d.playerInfoData->playerName = "玩家81234567";
  d.playerInfoData->frist = true;
  d.chapterData.Add(1, Chapter(1, 5, 12, q));
  AddHeroes(d, {1, 2, 3, 4, 5, 6}, 0, 5, q);
  d.tempHeroicRoleIdSave.Add(2);
  d.playGameTime = 5400;
  return d;
}

// Grows out of the mid game save, so what is not replaced below, such as the player's name and the
// guide, is carried over.
PlayerData LateGameSave() {
  Seq q;
  PlayerData d = MidGameSave();
  d.curChapter = 2;
  d.moduleRequest->curChapterID = 2;
  // Chapter 1 exists already and is replaced, while chapter 2 is new and is added.
  d.chapterData.Set(1, Chapter(1, 8, 50, q));
  d.chapterData.Add(2, Chapter(2, 8, 50, q));
  // Every shipped hero, far up the stars: the mid game's six again, then the
  // last two; hero 4 leaves a freed slot, taken by hero 8, and comes back last.
  d.HeroicRoleSaveDic = NetDictionary<int32_t, Box<HeroicRoleSave>>::New();
  // Star levels run from 10 to 15, the last row of the limits table.
  AddHeroes(d, {1, 2, 3, 4, 5, 6, 7}, 10, 6, q);
  d.HeroicRoleSaveDic.Remove(4);
  AddHeroes(d, {8, 4}, 10, 6, q);
  for (int i = 1; i <= 16; ++i) {  // every shipped soldier card
    auto c = Box<SoldierCardData>::Make();
    c->id = i;
    c->level = 1 + i % 5;
    c->atkEff = 5 * i;
    d.soldierCardDataDic.Add(i, std::move(c));
  }
  d.storeDataSave->GoodsPrice.Add(1, "¥6.00");
  // A default SaveString next to a filled one, so both forms occur in the same dictionary.
  d.storeDataSave->GoodsPrice.Add(2, SaveString());
  d.storeDataSave->monthlyCard = true;
  d.storeDataSave->monthlyCardTime = kDay;
  d.storeDataSave->monthlyCardMaxDay = 30;  // one card, bought that day
  d.storeDataSave->PassReceiveLv[3] = {true, false};
  FillArena(d, 1001, q);
  // Written through the key already in the save, which makes the amount 987654321987, well above
  // 32 bits.
  d.Jewel = 987654321987ll ^ d.jewelKey;
  d.playGameTime = 360000;
  return d;
}

// The mid game save with chapter 1 at eight rooms and fifty reviews and chapter 2 not yet there.
// The sequence starts afresh, so this chapter equals chapter 1 of the late save.
PlayerData ChapterOneOpenSave() {
  Seq q;
  PlayerData d = MidGameSave();
  d.chapterData.Set(1, Chapter(1, 8, 50, q));
  return d;
}

}  // namespace korvel::test
