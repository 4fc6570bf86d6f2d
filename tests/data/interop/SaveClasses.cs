// The saved classes as the save format declares them, for the interop test:
// `Korvel.exe read FILE` prints fields of a save our game wrote, and
// `Korvel.exe write FILE` writes a save with chosen values for our game to load.
using System;
using System.Collections.Generic;
using System.IO;
using System.Numerics;
using System.Runtime.Serialization.Formatters.Binary;

public enum AdsEventType_Right { T_Reward = 0, T_AddCustomer = 1, T_Celebration = 2, T_Down = 3 }
public enum AdState_Right { Start = 0, inProgress = 1, Over = 2, down = 3 }
public enum AdsEventState_Left { ES_Start = 0, ES_SettlementIng = 1, ES_SettlementOver = 2, ES_Over = 3 }
public enum AdsEventType_Left { ST_Start = 0, ST_Event1 = 1, ST_Event2 = 2, ST_Down = 3 }

[Serializable] public class ModuleRequest {
  public string gameVersion; public bool forceClearData; public bool loadFromCloud; public int curChapterID;
  public bool isNewUser; public bool isMainLand; public int countryState;
}
[Serializable] public class PlayerInfoData { public int playerIconID; public string playerName; public int guid; public bool frist; }
[Serializable] public class ArenaRobotData {
  public int robotID; public int robotLevel; public int robotScore; public int robotPower; public string robotName;
  public int iconID; public bool isPlayer; public List<int> pvpHeroIDList;
}
[Serializable] public class ArenaRankData {
  public bool ArenaRankActive; public int CompetitionSeasonTime; public bool CanGetSeasonReward; public int DailyRewardTime;
  public bool CanGetDailyReward; public int ChallengeCount; public int matchFlashTime;
  public List<ArenaRobotData> arenaMatchRobotIdList; public List<ArenaRobotData> arenaRobotDataList;
  public DateTime lastOfflineTime; public int robotUpdateCount; public int robotUpdateTime; public bool isFirstTakeDailyReward;
  public int playerLastSendScore;
}
[Serializable] public class PlayerInappReviewData { public float playerGameTime; public bool isReviewed; public int cancleTime; public bool isCancle; }
[Serializable] public class SceneMonster_Data { public int id; public int combatTower; public int[] awardList; public BigInteger[] RewardNum; }
[Serializable] public class sceneMonsterStatBuff { public int sMBuff_State; public float downTime; public float probat; }

namespace Korvel {
[Serializable] public class GameSetting { public bool isMusicOn; public bool isEffectOn; }
[Serializable] public class StoreDataSave {
  public bool freeAds; public bool monthlyCard; public DateTime openBox1FeeTime; public DateTime openBox2FeeTime;
  public int openBox1Num; public int openBox2Num; public DateTime DailyGiftPack; public bool DailyGiftPack_playAds;
  public DateTime monthlyCardTime; public int monthlyCardMaxDay; public Dictionary<int, string> GoodsPrice;
  public Dictionary<int, string> GoodsDiscountPrice; public DateTime monthlyCardReceiveAwardTime; public bool[] giftPack;
  public bool[] firstBuyGem; public bool buyPass; public int PassLv; public ValueTuple<bool, bool>[] PassReceiveLv;
  public int DoubleIncome_playAdsCount; public bool DoubleIncome_isReceive; public bool DoubleIncome_frist;
  public float DoubleIncome_DownTime; public int DoubleIncome_maxTime; public DateTime DoubleIncomeTime; public DateTime OpenPassAward_EveyDay;
}
[Serializable] public class HeroicRoleSave {
  public int id; public int starLv; public int Level; public int Pieces; public int baseHp; public int baseAtk; public int baseDef;
  public float Evasion; public float HitRate; public float criticalRate; public float CriticalHit; public float parry;
  public int[] skillLv; public float roomSkillValue; public float roomSkillValue_Forge; public int soldierNum; public float _ProwerBase;
}
[Serializable] public class BattleCommonData { public int[] myHeroicId_pvp; public int[] myHeroicId_room; public int speedx2; public bool autoBattle; }
[Serializable] public class TechSkillSave { public Dictionary<int, int> skillList; public int techPointlv; public int cur_gatherTechPoint; public DateTime reveneTime; }
[Serializable] public class SoldierCardData { public int id; public bool receiveAward; public int level; public int atkEff; }
[Serializable] public class SoldierCardDataMsg { public bool[] receiveProg; }
[Serializable] public class LotterySave { public int LotteryCount; public DateTime LotteryTime; public List<int> LotteryHasRewardList; }
[Serializable] public class ShopRoomSave {
  public int id; public int roomLevel; public BigInteger upRoomGold; public BigInteger curIncome; public float curCombatNum;
  public float[] combatAddinfo; public bool[] goodsShelfState; public int[] goodsShelf_lv; public int[] waiterLv; public int waiterNum;
  public float[] waiterCd; public BigInteger[] waiterUpGold; public int forgeLv; public int forgeTimeLv; public int addStarTimeLv;
  public float curforgeTime; public BigInteger forgeUpGold; public BigInteger upForgeTimeGold; public int forgeBedModelLv;
  public bool[] forging; public int ForgingSucRate_skill; public int revenues_skill; public int[] skillLv; public int weap_lv;
  public int volume_wood; public int maxVolume_wood; public BigInteger[] goodsPrice; public int[] goodsPropwer; public int shopManager;
}
[Serializable] public class WarehouseSave { public int id; public int level; public int Num; public float Proficiency; public float Capacity; public BigInteger upConst; public int[] value_wood; }
[Serializable] public class AppraiseSave { public int desId; public int id; public int index; public int addTimeLv; public bool goodReview; public int roomId; public bool MeleeWarr; }
[Serializable] public class CustomerFlowSave { public int lv; public int curAddSpeedId; public float downTime; public float downTime_max; public float generateAiTime; }
[Serializable] public class OfflineRevenueSave { public DateTime LastOfflineTime; }
[Serializable] public class GameSceneLevel {
  public int Level; public int progress; public int progress_per; public int bossHP; public float ChallengebossCd_DownTime;
  public bool gameCompleted; public bool[] bossBox; public int FireBaseSendID;
}
[Serializable] public class TaskDataSave { public int phase; public int[] taskId; public int[] taskIndex; public int[] state; public int accompNum; public BigInteger[] completionNum; public float taskTime; }
[Serializable] public class AdsSave_Right {
  public AdsEventType_Right touchAdType; public AdState_Right touchAdState; public int surplusConsumersCount; public float upSpeedDownTime;
  public float OverDownTime; public DateTime StartTime; public float OverTime; public long RevenuePerMin; public BigInteger RevenuePer;
  public bool isPause; public float AddRevenue_f; public bool frist; public bool frist_use;
}
[Serializable] public class EventAdSave_Lift {
  public AdsEventState_Left eventState; public AdsEventType_Left eventType; public float DisposeDownTime; public float waitDisposeTime;
  public float startDownTime; public BigInteger RewardRand; public BigInteger lowerlimit; public BigInteger uplimit; public BigInteger CostGold;
  public bool[] frist; public int curRandingPer; public bool event2WatchAds;
}
[Serializable] public class SceneMonsterSave { public float curRefreshProb; public float refreshCD; public List<SceneMonster_Data> sceneMonster_Data; public sceneMonsterStatBuff sceneMonsterStatBuff; }
[Serializable] public class ChapterData {
  public int BuildingValue; public BigInteger gold; public int goldKey; public List<ShopRoomSave> shopRoomSaveList;
  public List<WarehouseSave> warehouseSaveList; public List<AppraiseSave> AppraiseSaveList; public CustomerFlowSave customerFlowSave;
  public OfflineRevenueSave OfflineSave; public GameSceneLevel gameSceneLevel; public TaskDataSave taskSave;
  public Dictionary<AdsEventType_Right, AdsSave_Right> eventAdSave_right; public EventAdSave_Lift eventAdSave_Lift;
  public DateTime AugurTime; public int eventRend_Star; public SceneMonsterSave sceneMonsterSave;
}
[Serializable] public class PlayerData {
  public ModuleRequest moduleRequest; public int playerGameLanguageID; public int curChapter; public Dictionary<int, ChapterData> chapterData;
  public long Jewel; public int jewelKey; public int bronzeKeyCount; public int silverKeyCount; public int goldKeyCount;
  public int bronzeKeyHash; public int silverKeyHash; public int goldKeyHash; public GameSetting gameSettingSave;
  public StoreDataSave storeDataSave; public Dictionary<int, bool> gameGuideRate; public int CurGameGuide; public int[] playAdsNum;
  public DateTime playGameDay; public DateTime makeFullTime; public int makeFullCount; public int playGameTime;
  public PlayerInfoData playerInfoData; public ArenaRankData arenaRankData; public bool DialogueDisplay;
  public PlayerInappReviewData playerInappReviewData; public Dictionary<int, HeroicRoleSave> HeroicRoleSaveDic; public int heroExpGold;
  public int HeroSkillPos; public int weapStone; public int techSkillPoint; public BattleCommonData battleComData;
  public TechSkillSave techSkillSave; public Dictionary<int, SoldierCardData> soldierCardDataDic; public List<int> tempHeroicRoleIdSave;
  public SoldierCardDataMsg cardDataMsg; public LotterySave lotterySave; public int monster5v5DeathNum; public int PurchasedJewel;
  public int[] watchADCountArray; public bool[] isTakeWatchAD_Reward;
}

public static class Program {
  public static int Main(string[] args) {
    var f = new BinaryFormatter();
    if (args[0] == "read") {
      PlayerData d;
      using (var s = File.OpenRead(args[1])) d = (PlayerData)f.Deserialize(s);
      Print(d);
      return 0;
    }
    using (var s = File.Create(args[1])) f.Serialize(s, Chosen());
    return 0;
  }

  static void Print(PlayerData d) {
    Console.WriteLine("gameVersion=" + d.moduleRequest.gameVersion);
    Console.WriteLine("curChapter=" + d.curChapter);
    Console.WriteLine("chapters=" + string.Join(",", d.chapterData.Keys));
    ChapterData c = d.chapterData[1];
    Console.WriteLine("gold=" + (c.gold ^ c.goldKey));
    Console.WriteLine("rooms=" + c.shopRoomSaveList.Count);
    Console.WriteLine("room0.upRoomGold=" + c.shopRoomSaveList[0].upRoomGold);
    Console.WriteLine("room0.forgeUpGold=" + c.shopRoomSaveList[0].forgeUpGold);
    Console.WriteLine("room0.upForgeTimeGold=" + c.shopRoomSaveList[0].upForgeTimeGold);
    Console.WriteLine("room0.waiterCd1=" + c.shopRoomSaveList[0].waiterCd[1].ToString("R"));
    Console.WriteLine("reviews=" + c.AppraiseSaveList.Count);
    Console.WriteLine("ads=" + string.Join(",", c.eventAdSave_right.Keys));
    Console.WriteLine("leftState=" + c.eventAdSave_Lift.eventState);
    Console.WriteLine("ladder=" + d.arenaRankData.arenaRobotDataList.Count);
    Console.WriteLine("robot500=" + d.arenaRankData.arenaRobotDataList[500].robotName);
    Console.WriteLine("matchShared=" + ReferenceEquals(d.arenaRankData.arenaMatchRobotIdList[1], d.arenaRankData.arenaRobotDataList[10]));
    Console.WriteLine("heroes=" + string.Join(",", d.HeroicRoleSaveDic.Keys));
    Console.WriteLine("jewel=" + (d.Jewel ^ d.jewelKey));
    Console.WriteLine("pass3=" + d.storeDataSave.PassReceiveLv[3].Item1 + "," + d.storeDataSave.PassReceiveLv[3].Item2);
    Console.WriteLine("price2null=" + (d.storeDataSave.GoodsPrice[2] == null));
    Console.WriteLine("playGameDay=" + d.playGameDay.Ticks + "," + d.playGameDay.Kind);
    Console.WriteLine("guide101=" + d.gameGuideRate[101]);
    Console.WriteLine("name=" + d.playerInfoData.playerName);
  }

  static PlayerData Chosen() {
    var d = new PlayerData();
    d.moduleRequest = new ModuleRequest { gameVersion = "9.8.7", curChapterID = 2, isNewUser = false, countryState = 2 };
    d.curChapter = 2;
    d.chapterData = new Dictionary<int, ChapterData>();
    var c = new ChapterData();
    c.BuildingValue = 321;
    c.goldKey = 4242;
    c.gold = BigInteger.Parse("123456789012345678901234567890") ^ c.goldKey;
    c.shopRoomSaveList = new List<ShopRoomSave>();
    for (int i = 1; i <= 2; i++) {
      var r = new ShopRoomSave { id = i, roomLevel = 10 * i, upRoomGold = BigInteger.Pow(10, 20 + i), curIncome = -5, curCombatNum = 1.25f };
      r.combatAddinfo = new float[9]; r.combatAddinfo[2] = 0.1f;
      r.goodsShelfState = new bool[8]; r.goodsShelf_lv = new int[8]; r.waiterLv = new int[] { 1, 0, 0 };
      r.waiterCd = new float[] { 3.5f, 3f, 2.5f };
      r.waiterUpGold = new BigInteger[] { 1, int.MinValue, BigInteger.Pow(2, 64) };
      r.forging = new bool[6]; r.skillLv = new int[5]; r.goodsPrice = new BigInteger[8]; r.goodsPropwer = new int[8];
      r.shopManager = -1;
      c.shopRoomSaveList.Add(r);
    }
    c.warehouseSaveList = new List<WarehouseSave>();
    c.AppraiseSaveList = new List<AppraiseSave>();
    c.AppraiseSaveList.Add(new AppraiseSave { desId = 2, id = 7, goodReview = true, roomId = 1, MeleeWarr = true });
    c.eventAdSave_right = new Dictionary<AdsEventType_Right, AdsSave_Right>();
    c.eventAdSave_right.Add(AdsEventType_Right.T_Celebration, new AdsSave_Right { touchAdType = AdsEventType_Right.T_Celebration, touchAdState = AdState_Right.inProgress, RevenuePer = -1, RevenuePerMin = 1L << 40 });
    c.eventAdSave_Lift = new EventAdSave_Lift { eventState = AdsEventState_Left.ES_Over, eventType = AdsEventType_Left.ST_Event1, frist = new bool[] { true, true }, RewardRand = -1 };
    c.AugurTime = new DateTime(2025, 3, 4, 5, 6, 7, DateTimeKind.Local);
    c.sceneMonsterSave = new SceneMonsterSave { refreshCD = -1, sceneMonster_Data = new List<SceneMonster_Data>() };
    d.chapterData.Add(2, c);
    d.jewelKey = 777; d.Jewel = 123456789012L ^ d.jewelKey;
    d.gameSettingSave = new GameSetting { isMusicOn = true, isEffectOn = false };
    d.storeDataSave = new StoreDataSave { giftPack = new bool[] { false, false, false, true }, PassReceiveLv = new ValueTuple<bool, bool>[2] };
    d.storeDataSave.PassReceiveLv[1] = (false, true);
    d.storeDataSave.GoodsPrice = new Dictionary<int, string>();
    d.storeDataSave.GoodsPrice.Add(5, "\u00a530");
    d.playGameDay = new DateTime(2025, 1, 1, 0, 0, 1, DateTimeKind.Local);
    d.arenaRankData = new ArenaRankData { ArenaRankActive = true, arenaRobotDataList = new List<ArenaRobotData>(), arenaMatchRobotIdList = new List<ArenaRobotData>() };
    for (int i = 1; i <= 3; i++) d.arenaRankData.arenaRobotDataList.Add(new ArenaRobotData { robotID = i, robotLevel = i, robotScore = 2000 - i, robotName = "robot" + i, pvpHeroIDList = new List<int> { i } });
    d.arenaRankData.arenaMatchRobotIdList.Add(d.arenaRankData.arenaRobotDataList[2]);
    d.HeroicRoleSaveDic = new Dictionary<int, HeroicRoleSave>();
    d.HeroicRoleSaveDic.Add(9, new HeroicRoleSave { id = 9, Level = 3, skillLv = new int[] { 1, 0, 1 }, _ProwerBase = 1234.9f });
    d.tempHeroicRoleIdSave = new List<int>();
    d.playAdsNum = new int[4];
    return d;
  }
}
}
