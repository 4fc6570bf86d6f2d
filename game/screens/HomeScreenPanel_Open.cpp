// The home screen's set-up, its opening, the button table and the
// once-a-second pass over markers and button visibility.
#include <string>

#include "game/battle/BattlePanel_PVP_Main.h"
#include "game/battle/BattlePanel_PVP_Tips.h"
#include "game/battle/BattleSystem.h"
#include "game/battle/BossBox.h"
#include "game/battle/MapCombat.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/CompositeFormat.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/ui/Controls.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/time/TimeHelp.h"
#include "game/guide/GuideStep.h"
#include "game/platform/AdsEventMgr_Left.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/AdminPanel.h"
#include "game/screens/GameChapterPanel.h"
#include "game/screens/HomeScreenPanel.h"
#include "game/screens/ManagerCatalogPanel.h"
#include "game/screens/PlayerProfileAndSettingsPanel.h"
#include "game/screens/TechnologySkillPanel.h"
#include "game/screens/quest/QuestPanel.h"
#include "game/shop/camera/CameraExcursion.h"
#include "game/shop/rooms/Area_Store_LvMgr.h"
#include "game/store/BuildingValuePassPanel.h"
#include "game/store/DoubleRewardPanel.h"
#include "game/store/HomePageEventPanel_RightAds.h"
#include "game/store/LuckySpinPanel.h"
#include "game/store/StorePanel.h"
#include "game/store/StorePanel_Vip.h"
#include "game/tables/sheets/AppConst.h"
#include "game/tables/sheets/GameChapter.h"
#include "game/tables/sheets/Passport.h"
#include "game/tables/sheets/StoreConfig.h"
#include "game/tables/sheets/StoreManager.h"
#include "game/tables/sheets/StoreManagerLevel.h"
#include "game/tables/sheets/StoreManagerUpExp.h"

namespace Korvel {

namespace {
using Controls::OnClick;
using Controls::Say;
// Room N of the current chapter is built; N = 0 never counts.
bool Built(int32_t n) { return n > 0 && PlayerDataMgr::Ins()->GetShopRoom_ID(n, -1) != nullptr; }
// Chapter 1 (whatever chapter is played) has at least n rooms.
bool FirstChapterHas(int32_t n) { return n <= 0 || PlayerDataMgr::Ins()->GetShopRoom_ID(n, 1) != nullptr; }
}  // namespace

// Sets starting visibility and fixed texts and binds the buttons. The handlers read the save and
// the constants when tapped, not now, so an unlock made later takes effect without binding again.
void HomeScreenPanel::OnInit() {
  Controls::Show(TaskTipsBg_obj.get(), false);
  Controls::Show(gassTaskTips_obj.get(), false);
  Say(TaskTipsDec_Text.get(), LanguageMgr::GetTranstion(36, 8));
  Say(gassTaskTips_Text.get(), LanguageMgr::GetTranstion(36, 8));
  Controls::Show(SpecialEvent_btn.get(), false);
  // Fetched here and then read by BeginSpecialEvent and OnShow, which both accept null.
  spEventSave = PlayerDataMgr::Ins()->GetSpecialEventSave(-1);
  // One data object serves all three touch ads. ClickTouchAd overwrites touchType before each
  // opening, so the type given here is only a starting value.
  touchAdType = std::make_shared<HomePageEventPanel_RightAdsData>(AdsEventType_Right::T_AddCustomer);

  OnClick(forms_btn, [] { FunctionMerge::ShowUI<AdminPanel>(); });
  OnClick(JewelShop_Btn, [] { FunctionMerge::ShowUI<StorePanel>(std::make_shared<StorePanelData>(PurchaseOpenState::Box)); });
  OnClick(Card_Btn, [] {
    // The button can be visible before this room is built, because IFlash shows it by
    // TechnologyTreesUnlocked. Until HeroUnlockedRooms is built too, a tap explains the lock
    // instead of opening the catalog. A constant of 0 keeps it locked, since Built(0) is false.
    if (Built(Const_DataGetter::Data().HeroUnlockedRooms)) {
      FunctionMerge::ShowUI<ManagerCatalogPanel>();
    } else {
      FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
      FunctionMerge::ShowUI<BattlePanel_PVP_Tips>(std::make_shared<BattlePanel_PVP_TipsData>(EActiveType::Hero));
    }
  });
  // Unlocking follows the save's ArenaRankActive flag, not a room as for the cards and the tech
  // tree; missing rank data counts as locked.
  OnClick(Arena_Btn, [] {
    PlayerData* save = PlayerDataMgr::Ins()->data.get();
    if (save && save->arenaRankData && save->arenaRankData->ArenaRankActive) {
      FunctionMerge::PlayMusicEff(MusicEffType::M_openUIPanel);
      FunctionMerge::ShowUI<BattlePanel_PVP_Main>();
    } else {
      FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
      FunctionMerge::ShowUI<BattlePanel_PVP_Tips>(std::make_shared<BattlePanel_PVP_TipsData>(EActiveType::Arena));
    }
  });
  OnClick(Task_btn, [this] {
    FunctionMerge::ShowUI<QuestPanel>();
    if (AutoShow* hint = TaskTips_AutoShow.get()) hint->OnHide();
  });
  OnClick(TaskText_btn, [this] {
    FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
    ClickTaskText();
  });
  OnClick(Setting_Btn, [] {
    FunctionMerge::PlayMusicEff(MusicEffType::M_openUIPanel);
    FunctionMerge::ShowUI<PlayerProfileAndSettingsPanel>(
        std::make_shared<PlayerProfileAndSettingsPanelData>(PlayerInfoAndGameSettingOpenState::GameSetting));
  });
  OnClick(Techtree_btn, [] {
    if (Built(Const_DataGetter::Data().TechnologyTreesUnlocked)) {
      FunctionMerge::ShowUI<TechnologySkillPanel>();
    } else {
      FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
      FunctionMerge::ShowUI<BattlePanel_PVP_Tips>(std::make_shared<BattlePanel_PVP_TipsData>(EActiveType::Techtree));
    }
  });
  OnClick(Map_btn, [] { FunctionMerge::ShowUI<GameChapterPanel>(); });
  // The numbers 0, 1 and 2 are both the index into the icons and the AdsEventType_Right value
  // looked up in the save, so their order has to match the enum.
  OnClick(item1_btn, [this] { ClickTouchAd(0); });
  OnClick(item2_btn, [this] { ClickTouchAd(1); });
  OnClick(item3_btn, [this] { ClickTouchAd(2); });
  // Opening the pass clears its marker at once, but CheckGatePass raises it again on the next pass
  // if a reached level still has neither reward taken.
  OnClick(GatePass_Btn, [this] {
    FunctionMerge::ShowUI<BuildingValuePassPanel>();
    Controls::Show(GatePassTips_obj.get(), false);
  });
  OnClick(DoubleIncome_Btn, [] { FunctionMerge::ShowUI<DoubleRewardPanel>(); });
  Controls::Show(SpecialEvent_btn.get(), false);
  Controls::Show(item1_btn.get(), false);
  Controls::Show(item2_btn.get(), false);
  Controls::Show(item3_btn.get(), false);
  Controls::Show(UpSpeed_obj.get(), false);
  OnClick(PlayerIcon_btn, [] {
    FunctionMerge::PlayMusicEff(MusicEffType::M_openUIPanel);
    FunctionMerge::ShowUI<PlayerProfileAndSettingsPanel>(
        std::make_shared<PlayerProfileAndSettingsPanelData>(PlayerInfoAndGameSettingOpenState::PlayerInfo));
  });
  OnClick(Lotter_Btn, [] {
    FunctionMerge::PlayMusicEff(MusicEffType::M_openUIPanel);
    FunctionMerge::ShowUI<LuckySpinPanel>();
  });
  OnClick(SpecialEvent_btn, [this] { OpenSpecialEventUI(); });
  // Boss_btn refers to an Image, so the Button has to be looked up on the same object. Without
  // one, nothing is bound.
  if (engine::Image* boss = Boss_btn.get())
    if (auto* button = boss->gameObject()->GetComponent<engine::Button>())
      button->onClick.AddListener([this] {
        FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
        ClickBoss();
      });
  OnClick(storeVip_Btn, [] { FunctionMerge::ShowUI<StorePanel_Vip>(); });
  OnClick(Divination_btn, [this] {
    FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
    ClickDivination();
  });
  GlobalFunction::CheckHomePanelRedPoint();
  Say(CombatBegin_Text.get(), LanguageMgr::GetTranstion(8, 11));
  Say(Divination_Text.get(), LanguageMgr::GetTranstion(1, 47));
}

// Expects 0 to 2, as the value indexes the icon array without a check. An ad that is no longer in
// the Start state only has its icon hidden; no panel opens.
void HomeScreenPanel::ClickTouchAd(int32_t type) {
  engine::Ref<engine::Button>* icons[] = {&item1_btn, &item2_btn, &item3_btn};
  auto* records = PlayerDataMgr::Ins()->GetAllTouchAdSaveList(-1);
  const AdsSave_Right* record = nullptr;
  // The record stays null when there is no list or no entry for this type, and the test below then
  // treats the ad as ended.
  if (records && !records->IsNull())
    if (auto* found = records->Find(static_cast<AdsEventType_Right>(type))) record = found->get();
  if (!record || record->touchAdState != AdState_Right::Start) {
    Controls::Show(icons[type]->get(), false);
    return;
  }
  // Has to be set before ShowUI, because the shared object may still hold the type of the ad
  // tapped before.
  touchAdType->touchType = type;
  FunctionMerge::ShowUI<HomePageEventPanel_RightAds>(touchAdType);
}

// The sprite chosen by SetBossBtnAtOpening decides the target: 0 goes to the boss position of the
// current combat, anything else to the first boss box. A missing icon also leads to the box.
void HomeScreenPanel::ClickBoss() {
  BattleSystem& battle = *BattleSystem::Ins();
  CameraExcursion& camera = *CameraExcursion::Ins();
  ComSprite* icon = bossIcon_Nimg.get();
  if (icon && icon->curSpriteIndex == 0) {
    // With sprite 0 but no running combat the camera stays put; the box branch isn't tried.
    if (MapCombat* point = battle.battleTab.get()) camera.MoveCamera(point->monsterPosPath.bossPos, -1.0f);
  } else if (!battle.bossBox.empty()) {
    if (BossBox* box = battle.bossBox.front().get()) camera.MoveCamera(box->transform()->position(), -1.0f);
  }
}

void HomeScreenPanel::ClickDivination() {
  // Both places are checked first: a shown hint without its hand would take
  // every tap until the next input.
  const auto& houses = Area_Store_LvMgr::Ins()->WitchHouse;
  // The second entry is used, so a list with a single house counts as having none.
  engine::GameObject* house = houses.size() > 1 ? houses[1].get() : nullptr;
  if (!engine::Alive(house)) {
    engine::Log::Error("WitchHouse[1] 不存在");
    return;
  }
  // The callback reads GetChild(4), the fifth child, so a count of 4 is already too small.
  if (AdsEventMgr_Left::Ins()->transform()->childCount() <= 4) {
    engine::Log::Error("AdsEventMgr_Left 的子物体不足5个");
    return;
  }
  // The hint appears at once, but its hand stays hidden until MoveCamera runs the callback, which
  // places it.
  Controls::Show(DivinationTips_btn.get(), true);
  Controls::Show(DivinationTipsSpine_obj.get(), false);
  CameraExcursion::Ins()->MoveCamera(
      house->transform()->position(),
      [this] {
        engine::Transform* left = AdsEventMgr_Left::Ins()->transform();
        // Tested again because the callback can run later than the check above, and the children
        // may have changed by then.
        if (left->childCount() <= 4) return;
        if (engine::GameObject* hand = DivinationTipsSpine_obj.get()) {
          FunctionMerge::SetAnchoredPos(hand, FunctionMerge::SetScreenPos(left->GetChild(4)));
          hand->SetActive(true);
        }
        // Set only after the hand is placed. Until then Update returns early, so a tap during the
        // camera move doesn't close the hint.
        starShowDivinationTips = true;
      },
      30);
}

// Any key or touch closes the divination hint. Clearing the flag makes the following frames return
// at once, so the hint is hidden once per showing.
void HomeScreenPanel::Update() {
  if (!starShowDivinationTips) return;
  if (engine::Input::anyKey() || engine::Input::touchCount() > 0) {
    starShowDivinationTips = false;
    Controls::Show(DivinationTips_btn.get(), false);
  }
}

// Brings the whole screen to a known state and then starts the repeating pass. Guide_ShowAllUI
// also calls it to repair visibility, so it must not rely on the markers' earlier state.
void HomeScreenPanel::OnShow(const std::shared_ptr<UIDataBase>& data) {
  // The cast gives null when data is null or of another type, so mPanelData can be null
  // afterwards.
  mPanelData = std::dynamic_pointer_cast<HomeScreenPanelData>(data);
  starShowDivinationTips = false;
  if (engine::Animator* anim = SpecialEvent_animat.get()) anim->setEnabled(false);
  const AppConst_Property& constants = Const_DataGetter::Data();
  Controls::Show(CarShadow_obj.get(), !Built(constants.HeroUnlockedRooms));
  ShowDoubleIncome();
  Controls::Show(CombatBegin_obj.get(), false);
  Controls::Show(DivinationTips_btn.get(), false);
  // Every state except ES_Over shows the button; without a saved event it stays hidden.
  Controls::Show(SpecialEvent_btn.get(), spEventSave && spEventSave->eventState != AdsEventState_Left::ES_Over);
  Controls::Show(JewelShop_Btn.get(), true);
  Controls::Show(GatePass_Btn.get(), false);
  // The boss button's parts are collected before SetBossBtnAtOpening picks the sprite, and
  // ClickBoss later reads bossIcon_Nimg. The effects are the first and second child: with only one
  // child bossEff1 may be set and bossEff2 is null.
  if (engine::Image* boss = Boss_btn.get()) {
    engine::Transform* t = boss->transform();
    bossEff1 = t->childCount() > 0 ? t->GetChild(0)->gameObject()->GetComponent<engine::ParticleSystem>() : nullptr;
    bossEff2 = t->childCount() > 1 ? t->GetChild(1)->gameObject()->GetComponent<engine::ParticleSystem>() : nullptr;
    bossIcon_Nimg = boss->gameObject()->GetComponent<ComSprite>();
  }
  SetBossBtnAtOpening();
  HideMonsterBuff();
  FlashPlayerHeadIcon();
  FlashHeroFightPower();
  SetTowerBtnAndArenBtnState();
  CheckAdsFreeBtn();
  CheckStoeTips();
  StartCoroutine(IFlash());
}

// Unopened boxes come before the next fight: the first false entry in bossBox shows the button
// with sprite 1 and ends the search. Only if none is found can a ready boss show it with sprite 0.
void HomeScreenPanel::SetBossBtnAtOpening() {
  const GameSceneLevel* level = PlayerDataMgr::Ins()->GetGameSceneLevelSave(-1);
  // Without a level save or a button nothing is touched, and bossBtnShown keeps its value.
  if (!level || !Boss_btn) return;
  // Only levels already passed are looked at. At Level 4 the indexes are 0, 1 and 2; at Level 1
  // the loop doesn't run.
  for (int32_t i = 0; i <= level->Level - 2; ++i) {
    // A box list shorter than the levels passed is logged and ends the search, and the combat test
    // below still runs.
    if (i >= level->bossBox.Length()) {
      engine::Log::Error(CompositeFormat("bossBox 下标越界：{0}", {i}));
      break;
    }
    if (!level->bossBox[static_cast<size_t>(i)]) {
      SetBossComSprite(1);
      Boss_btn->gameObject()->SetActive(true);
      bossBtnShown = true;
      return;
    }
  }
  // Not made here when the scene's room combat has not started yet.
  const MapCombat* point = BattleSystem::HasInstance() ? BattleSystem::Ins()->battleTab.get() : nullptr;
  // All three must hold: a running combat, progress that has reached maxMonsterNum, and a level
  // not past the last. With maxMonsterNum 20, progress 19 keeps the button hidden and 20 shows it.
  const bool ready = point && level->progress >= point->maxMonsterNum && level->Level <= BattleSystem::maxGameLevel;
  if (ready) SetBossComSprite(0);
  Boss_btn->gameObject()->SetActive(ready);
  bossBtnShown = ready;
}

// The shop marker means that the free bronze chest can be opened. It stays off until the guide has
// passed unlockShopManager.
void HomeScreenPanel::CheckStoeTips() {
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  const StoreDataSave* store = mgr.GetStoreDataSave();
  bool ready = false;
  if (store && mgr.CheckGuideRate(GuideStep::unlockShopManager)) {
    const int64_t waited = TimeHelp::TimeDuration(store->openBox1FeeTime.ToTimePoint(), TimeHelp::Now());
    // The cooldown is stored in hours and compared in seconds: 8 hours become 28800, and exactly
    // 28800 seconds waited is ready. The 64-bit factor keeps the product from overflowing.
    ready = waited >= int64_t{StoreConfig_DataGetter::GetDataByIndex(0).BronzeChestFreeCooldown} * 3600;
  }
  Controls::Show(JewelShopTips_obj.get(), ready);
}

// Refreshes markers and button visibility from the save and never ends by itself. The work comes
// before the wait, so the first pass isn't held back a second. Visibility set elsewhere for these
// objects lasts only until the next pass.
engine::Routine HomeScreenPanel::IFlash() {
  for (;;) {
    CheckGatePass();
    CheckTechSkillUp();
    CheckHeroicRoleTipes();
    CheckMap();
    CheckTaskTips();
    CheckAdsFreeBtn();
    CheckStoreVipTips();
    PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
    const AppConst_Property& c = Const_DataGetter::Data();
    // One null pointer stands for both a missing save and missing rank data, so the lines below
    // test only arena.
    const ArenaRankData* arena = mgr.data && mgr.data->arenaRankData ? mgr.data->arenaRankData.get() : nullptr;
    Controls::Show(ArenaTips_obj.get(), mgr.CheckGuideRate(GuideStep::unlockArena) && arena && arena->ChallengeCount > 0);
    // The VIP and shop buttons test chapter 1, so they stay when a later chapter starts with no
    // rooms, while the buttons using Built are hidden again. The zero case differs too:
    // FirstChapterHas(0) is true and Built(0) is false.
    Controls::Show(storeVip_Btn.get(), FirstChapterHas(c.unlockVIPRoomNum));
    Controls::Show(JewelShop_Btn.get(), FirstChapterHas(c.unlockStoreRoomNum));
    Controls::Show(GatePass_Btn.get(), false);
    Controls::Show(ArenaLock_obj.get(), !(arena && arena->ArenaRankActive));
    Controls::Show(Arena_Btn.get(), Built(c.TowerFloorsUnlocked));
    Controls::Show(Card_Btn.get(), Built(c.TechnologyTreesUnlocked));
    const LotterySave* lottery = mgr.GetLotteryDataSave();
    // The marker needs the count to equal the daily number exactly: with DailyLottoPlays 5, a
    // count of 4 hides it.
    Controls::Show(LotterTips_obj.get(), lottery && lottery->LotteryCount == c.DailyLottoPlays);
    Controls::Show(Lotter_Btn.get(), Built(c.LotterUnlocked));
    if (const StoreDataSave* store = mgr.GetStoreDataSave()) {
      // Zero or less means the bonus can be taken. The marker and the bonus text then swap places
      // with the countdown, which is hidden through its parent so that what surrounds the text
      // goes too.
      const bool ready = store->DoubleIncome_DownTime <= 0;
      Controls::Show(DoubleInTips_obj.get(), ready);
      Controls::Show(DoubleInCo_Text.get(), ready);
      if (engine::Text* time = doubleTime_Text.get()) {
        if (engine::Transform* group = time->transform()->parent()) group->gameObject()->SetActive(!ready);
        if (!ready) time->text = FunctionMerge::TimeToString(store->DoubleIncome_DownTime);
      }
    }
    const int64_t sinceAugur = TimeHelp::TimeDuration(mgr.GetLastAugurTime(-1).ToTimePoint(), TimeHelp::Now());
    // Needs both the room and the cooldown. A wait exactly equal to WishHouseCooldown already
    // counts.
    Controls::Show(Divination_btn.get(), Built(c.DivinationUnlocked) && sinceAugur >= c.WishHouseCooldown);
    co_await engine::WaitForSeconds{1};
  }
}

// Raises the marker if a reached pass level has neither of its two rewards taken. At PassLv 3, a
// row for level 2 with (false, false) raises it, while (true, false) doesn't. Without store data
// the loop is skipped and the marker is hidden.
void HomeScreenPanel::CheckGatePass() {
  const StoreDataSave* store = PlayerDataMgr::Ins()->GetStoreDataSave();
  const auto& rows = Passport_DataGetter::GetArray();
  for (size_t i = 0; store && i < rows.size(); ++i) {
    // Skips the row instead of ending the loop, so the table needn't be sorted by level.
    if (rows[i].PassLv > store->PassLv) continue;
    // The table's row number is also the index into the save, so a save with fewer entries is
    // logged and the row passed over instead of being read out of range.
    if (static_cast<int32_t>(i) >= store->PassReceiveLv.Length()) {
      engine::Log::Error(CompositeFormat("PassReceiveLv 下标越界：{0}", {static_cast<int64_t>(i)}));
      continue;
    }
    const BoolPair& taken = store->PassReceiveLv[i];
    if (!taken.Item1 && !taken.Item2) {
      Controls::Show(GatePassTips_obj.get(), true);
      return;
    }
  }
  Controls::Show(GatePassTips_obj.get(), false);
}

// Marks the card button when a hero can be improved or a soldier card's award is unclaimed. Before
// the TechnologyTreesUnlocked room is built the button itself is hidden by IFlash, so nothing is
// changed here.
void HomeScreenPanel::CheckHeroicRoleTipes() {
  const AppConst_Property& c = Const_DataGetter::Data();
  if (!Built(c.TechnologyTreesUnlocked)) return;
  if (!Built(c.HeroUnlockedRooms)) {
    Controls::Show(CarShadow_obj.get(), true);
    Controls::Show(CardTips_obj.get(), false);
    return;
  }
  Controls::Show(CardTips_obj.get(), false);
  Controls::Show(CarShadow_obj.get(), false);
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  bool can = false;
  mgr.GetAllHeroicRoleSave().ForEach([&](const int32_t&, const Box<HeroicRoleSave>& boxed) {
    const HeroicRoleSave* hero = boxed.get();
    // ForEach goes on through every hero, so this test skips the work once one has been found.
    if (can || !hero) return;
    const StoreManager_PropertyBase& row = StoreManager_DataGetter::GetDataByID(hero->id);
    // Each star raises the level cap by RankUpLv. With RankUpLv 10, MaxRank 3 and starLv 1, a hero
    // below level 20 needs experience, and one at 20 needs pieces for the next star. From level
    // 40, which is 10 * (3 + 1), neither branch applies.
    if (hero->Level < row.RankUpLv * (hero->starLv + 1)) {
      // Levels start at 1 and rows at 0, so a level 5 hero reads row 4.
      can = mgr.CheckHeroExpGold(StoreManagerUpExp_DataGetter::GetDataByIndex(hero->Level - 1).UpExp, false);
    } else if (hero->Level < row.RankUpLv * (row.MaxRank + 1)) {
      const StoreManagerLevel_PropertyBase& level = StoreManagerLevel_DataGetter::GetDataBySameID(hero->id, hero->starLv);
      can = mgr.CheckHeroPieces(level.ManagerID, level.StarUpFrag, false);
    }
  });
  // The soldier cards matter only when no hero has raised the marker already.
  if (!can)
    mgr.GetAllSodilerSave().ForEach([&](const int32_t&, const Box<SoldierCardData>& card) {
      if (!can && card.get() && !card->receiveAward) can = true;
    });
  Controls::Show(CardTips_obj.get(), can);
}

// The number of saved chapters is also the row of the next one: with two chapters saved, row 2 is
// the third chapter. The marker needs the last boss beaten and enough building value for that row.
void HomeScreenPanel::CheckMap() {
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  const int32_t c = mgr.data && !mgr.data->chapterData.IsNull() ? mgr.data->chapterData.Count() : 0;
  // Past the last chapter there is no next chapter to open: no marker.
  const bool shown = c < GameChapter_DataGetter::GetArrayLenth() && mgr.GetLasBossIsDie(c) &&
                     mgr.GetAllBuildingValue() >= GameChapter_DataGetter::GetDataByIndex(c).unlockValue;
  Controls::Show(MapTips_obj.get(), shown);
}

// The marker follows the same chapter 1 room as the VIP button, so it isn't raised while that
// button is hidden, and it goes out once DailyGiftPack_playAds is set.
void HomeScreenPanel::CheckStoreVipTips() {
  const StoreDataSave* store = PlayerDataMgr::Ins()->GetStoreDataSave();
  Controls::Show(storeVip_obj.get(), FirstChapterHas(Const_DataGetter::Data().unlockVIPRoomNum) && store &&
                             !store->DailyGiftPack_playAds);
}

}  // namespace Korvel
