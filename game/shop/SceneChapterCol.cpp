/*
 * Starts up a chapter scene and then runs two of its countdowns. Awake registers the instance and
 * loads the templates; the awaited ones store themselves and call CheckAllLoaded, and the one that
 * completes the set triggers InitMgr. InitMgr starts the managers in a fixed order, places the
 * camera, runs the daily checks in Init and settles purchases and the arena. From then on Update
 * counts down the recruitment speed-up and the double income.
 */
#include "game/shop/SceneChapterCol.h"

#include <chrono>

#include "engine/Engine.h"
#include "engine/camera/Camera.h"
#include "engine/camera/TouchCameraController.h"
#include "engine/core/Runtime.h"
#include "game/battle/BattleSystem.h"
#include "game/battle/HeroicBattleMgr.h"
#include "game/battle/Scene5v5Mgr.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/CompositeFormat.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/music/MusicMgr.h"
#include "game/core/time/TimeHelp.h"
#include "game/guide/GuideMgr.h"
#include "game/platform/AdsEventMgr_Left.h"
#include "game/platform/AdsEventMgr_Right.h"
#include "game/platform/AnalyticsCounters.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/records/LotteryDay.h"
#include "game/save/records/RecordClock.h"
#include "game/screens/HomeScreenPanel.h"
#include "game/screens/RecruitmentSpeedPanel.h"
#include "game/screens/RecruitmentSpeedSceneUI.h"
#include "game/screens/TopDataPanel.h"
#include "game/shop/MapUnlockMgr.h"
#include "game/shop/QuestManage.h"
#include "game/shop/TechSkillManage.h"
#include "game/shop/camera/CameraExcursion.h"
#include "game/shop/ctrl/AIEngine.h"
#include "game/shop/ctrl/RoomMgrController.h"
#include "game/shop/ctrl/RouteController.h"
#include "game/shop/effects/SceneEffertAnchor.h"
#include "game/shop/effects/EffectSystemMgr.h"
#include "game/shop/effects/WordUIMgr.h"
#include "game/shop/rooms/Area_Store_LvMgr.h"
#include "game/shop/widgets/GoddessUI.h"
#include "game/shop/widgets/WindmillUI.h"
#include "game/shop/widgets/WitchToggle.h"
#include "game/store/DailyRewardMonthlyCardPanel.h"
#include "game/store/StorePanel.h"
#include "game/tables/sheets/AppConst.h"
#include "game/tables/sheets/BGMusic.h"
#include "game/tables/sheets/StoreBasicInfo.h"
#include "game/tables/sheets/StoreManager.h"

namespace Korvel {

namespace {

// Held as an extension of the engine runtime and not in static variables, so the state belongs to
// that runtime.
struct ChapterScene {
  std::vector<int32_t> ids;
  engine::Ref<SceneChapterCol> ins;
};
ChapterScene& State() { return engine::Runtime::Get().Extension<ChapterScene>(); }

// Guide progress up to and including this value counts as an unfinished tutorial.
constexpr int kGuideTask = 5;
constexpr int kUnlockArenaStep = 104;
constexpr int kDaySeconds = 86'400;

const engine::Vector3 kBuildingTilt{40, 136, 0};

int GuideRate() { return PlayerDataMgr::Ins()->GetCurGuideRate(); }

// The templates the start-up waits for, or none.
using Slot = engine::Ref<engine::GameObject> SceneChapterCol::*;

}  // namespace

SceneChapterCol* SceneChapterCol::Ins() { return State().ins.get(); }
std::vector<int32_t>& SceneChapterCol::unlockCardId() { return State().ids; }

void SceneChapterCol::Awake() {
  // The list starts empty for each scene instance, so ids from an earlier chapter scene do not
  // carry over.
  State().ids.clear();
  State().ins = this;
  SceneLoadTexture();
}

void SceneChapterCol::SceneLoadTexture() {
  holder = engine::GameObject::Create("SceneLoadTexture");
  holder->transform()->setPosition(engine::Vector3{0, 0, 0});
  engine::Transform* root = holder->transform();
  const int chapter = PlayerDataMgr::Ins()->GetGameChaperId();
  auto named = [chapter](const char* form) { return CompositeFormat(form, {chapter}); };
  // Each load completes at once (or never, without its template).
  auto load = [](const std::string& name, engine::Transform* parent, auto place) {
    FunctionMerge::LoadGameobj(name, parent, [place](engine::GameObject* go) { place(go); });
  };
  // Builds the callback for a template that needs only a local position. The slot is filled last
  // before the check, because that check may run InitMgr at once and the object has to be in place
  // by then.
  auto atLocal = [this](Slot slot, engine::Vector3 pos) {
    return [this, slot, pos](engine::GameObject* go) {
      go->transform()->setLocalPosition(pos);
      this->*slot = go;
      CheckAllLoaded();
    };
  };

  load("WindmillUI", root, [this](engine::GameObject* go) {
    go->transform()->setPosition({36.6f, 17.2f, 57.5f});
    go->transform()->setEulerAngles(kBuildingTilt);
    go->transform()->setLocalScale(engine::Vector3::one());
    WindmillUI = go;
    CheckAllLoaded();
  });
  load(named("AiPath_{0}"), root, atLocal(&SceneChapterCol::AiPath, {0, 0, 0}));
  load(named("MonsterPath_{0}"), root, atLocal(&SceneChapterCol::MonsterPath, {0, 0.2f, 0}));
  load(named("WordCanvas_{0}"), root, [this, load](engine::GameObject* canvas) {
    canvas->transform()->setLocalPosition({0, 0, 0});
    // WordCanvas is set only when its nested OtherBtn has loaded too, so the start-up waits for
    // both.
    load("OtherBtn", canvas->transform(), [this, canvas](engine::GameObject* go) {
      go->transform()->setPosition({0, 0, 0});
      go->transform()->setLocalRotation(engine::Quaternion::identity());
      go->transform()->setLocalScale(engine::Vector3::one());
      WordCanvas = canvas;
      CheckAllLoaded();
    });
  });
  load(named("daditu_{0}"), root, atLocal(&SceneChapterCol::daditu, {4.5f, 0, -14.5f}));
  load("WitchDownTime", root, atLocal(&SceneChapterCol::WitchDownTime, {-21.8f, 2.4f, 57.2f}));
  load("HeroicCombatUI", root, atLocal(&SceneChapterCol::HeroicBattle, {-441, 0, -329}));
  // The two fog pieces hang under the wall manager's node and not under holder, so their local
  // positions are relative to that node.
  engine::Transform* wallNode = MapUnlockMgr::Ins()->transform();
  load("Fog_1", wallNode, [this](engine::GameObject* go) {
    go->transform()->setLocalPosition({102.5f, 5.7f, -101.1f});
    go->transform()->setLocalScale({5.74f, 5.74f, 5.74f});
    Fog_1 = go;
    CheckAllLoaded();
  });
  load("Fog_2", wallNode, atLocal(&SceneChapterCol::Fog_2, {-0.1f, 47.7f, -66.7f}));
  load("GoddessUI", root, atLocal(&SceneChapterCol::bellhouseUI, {-9.77f, 26.99f, 111.43f}));
  // Neither this template nor RecruitmentSpeed below fills an awaited slot, so the start-up does
  // not wait for them.
  load("Scene5v5Mgr", nullptr, [this](engine::GameObject*) {
    Step("Scene5v5Mgr.OnInit");
    Scene5v5Mgr::Ins()->OnInit();
  });
  // The last awaited template to be requested. As loads complete at once, InitMgr normally runs
  // inside this call: after the OnInit of Scene5v5Mgr above, and before the recruitment icon below
  // exists.
  load("WildResMgr", root, atLocal(&SceneChapterCol::WildResMgr, {0, 0, 0}));
  load("RecruitmentSpeed", root, [this](engine::GameObject* go) {
    go->transform()->setPosition({21.98f, 1.4f, 71.07f});
    go->transform()->setEulerAngles(kBuildingTilt);
    go->transform()->setLocalScale(engine::Vector3::one());
    recruitmentSpeedSceneUI = go->GetComponent<RecruitmentSpeedSceneUI>();
    Step("RecruitmentSpeedSceneUI.OnInit");
    if (RecruitmentSpeedSceneUI* icon = recruitmentSpeedSceneUI.get()) icon->OnInit();
  });
}

void SceneChapterCol::CheckAllLoaded() {
  if (initDone_) return;
  // A single empty slot ends the check, so a template that never loads keeps InitMgr from running
  // at all.
  for (Slot s : {&SceneChapterCol::WindmillUI, &SceneChapterCol::AiPath, &SceneChapterCol::MonsterPath,
                 &SceneChapterCol::WordCanvas, &SceneChapterCol::daditu, &SceneChapterCol::WitchDownTime,
                 &SceneChapterCol::HeroicBattle, &SceneChapterCol::Fog_1, &SceneChapterCol::Fog_2,
                 &SceneChapterCol::bellhouseUI, &SceneChapterCol::WildResMgr})
    if (!(this->*s)) return;
  // Set before InitMgr, so a load that completes while it runs cannot start it a second time.
  initDone_ = true;
  InitMgr();
}

void SceneChapterCol::InitMgr() {
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  Step("CheckGameData");
  CheckGameData();
  if (GuideRate() <= kGuideTask) {
    // An unfinished first-run tutorial starts over as a new game.
    Step("PlayerData.Init");
    // The records are replaced before the managers start. QuestManage, for one, keeps a pointer to
    // its task record, which would otherwise lead to discarded data.
    mgr.data->chapterData = NetDictionary<int32_t, Box<ChapterData>>::New();
    mgr.data->Init();
  }
  Step("TechSkillManage.InitSkillBonus");
  TechSkillManage::InitSkillBonus();
  Step("WordUIMgr.OnInit");
  WordUIMgr::Ins()->OnInit();
  Step("RouteController.OnInit");
  RouteController::Ins()->OnInit();
  Step("EffectSystemMgr.OnInit");
  EffectSystemMgr::Ins()->OnInit();
  Step("RoomMgrController.OnInit");
  RoomMgrController::Ins()->OnInit();
  Step("BattleSystem.OnInit");
  BattleSystem::Ins()->OnInit();
  Step("AIEngine.OnInit");
  AIEngine::Ins()->OnInit();
  Step("TopDataPanel");
  FunctionMerge::ShowUI<TopDataPanel>();
  Step("HomeScreenPanel");
  FunctionMerge::ShowUI<HomeScreenPanel>();
  Step("AdsEventMgr_Left.Init");
  AdsEventMgr_Left::Ins()->Init();
  Step("AdsEventMgr_Right.Init");
  AdsEventMgr_Right::Ins()->Init();
  Step("PlayMusicBG");
  const BGMusic_PropertyBase& music = BGMusic_DataGetter::GetDataByID(mgr.GetGameChaperId());
  MusicMgr::Ins()->PlayMusicBG(music.SoundFile, music.Volume, true);
  Step("QuestManage.OnInit");
  QuestManage::Ins()->OnInit();
  Step("WitchToggle.OnInit");
  WitchToggle::Ins()->OnInit();
  // Raised once the managers above have started, but before the camera, the guide and the daily
  // checks.
  GameBegin = true;
  Step("CameraExcursion.OnInit");
  CameraExcursion::Ins()->OnInit();
  Step("GuideMgr.OnInit");
  GuideMgr::Ins()->OnInit();
  Step("SceneManager_sceneLoaded");
  SceneManager_sceneLoaded();
  Step("Init");
  Init();
  // After the tutorial a chapter with no room has no room to look at.
  if (GuideRate() > kGuideTask) {
    const NetList<Box<ShopRoomSave>>* rooms = mgr.GetAllShopRoomData(-1);
    if (rooms && !rooms->IsNull() && rooms->Count() > 0 && rooms->items().back()) {
      Step("MoveCamera");
      // Room ids count from 1 and the camera's index from 0: a last room with id 4 is passed as 3.
      CameraExcursion::Ins()->MoveCamera(CamToTrans::CamTo_ShopRoom, rooms->items().back()->id - 1, 30, nullptr);
    }
  }

  PlayerData& save = *mgr.data;
  // Gems waiting in the save are handed to SetJewel and the field is zeroed, so the next start
  // does not hand them over again.
  if (save.PurchasedJewel > 0) {
    mgr.SetJewel(save.PurchasedJewel, false);
    save.PurchasedJewel = 0;
  }
  // Purchases the store completed in an earlier run but never saw granted.
  StorePanel::GrantUnconsumedPurchases();
  if (ArenaRankData* arena = save.arenaRankData.get()) {
    const AppConst_Property& constants = Const_DataGetter::Data();
    const int heroes = save.HeroicRoleSaveDic.IsNull() ? 0 : save.HeroicRoleSaveDic.Count();
    // Worked out anew at each start from the owned room and the hero count; both conditions have
    // to hold. The guide step below is only ever set here, not taken back.
    arena->ArenaRankActive =
        mgr.GetShopRoom_ID(constants.ArenaFloorsUnlocked) != nullptr && heroes >= constants.ArenaUnlockHeroCount;
    if (arena->ArenaRankActive) mgr.GetGuideRateDic().Set(kUnlockArenaStep, true);
    // Init runs only when the save has no opponent list, so an existing one is kept.
    if (arena->arenaRobotDataList.IsNull()) {
      Step("ArenaRankData.Init");
      arena->Init();
    }
  }
}

void SceneChapterCol::SceneManager_sceneLoaded() {
  if (GuideRate() <= kGuideTask) return;
  const NetList<Box<ShopRoomSave>>* rooms = PlayerDataMgr::Ins()->GetAllShopRoomData(-1);
  const int owned = rooms && !rooms->IsNull() ? rooms->Count() : 0;
  if (owned == 0) {
    CameraExcursion::Ins()->MoveCamera(CamToTrans::CamTo_Door, 0, nullptr);
    return;
  }
  SceneEffertAnchor* anchors = EffectSystemMgr::Ins()->ModelEffPos();
  // The view goes by the number of owned rooms, not by room id: three rooms use entry 2. With more
  // rooms than entries, or no anchors, the camera stays where it is.
  engine::Transform* view = anchors && owned <= static_cast<int>(anchors->LookShopRoomPos.size())
                                ? anchors->LookShopRoomPos[static_cast<size_t>(owned - 1)].get()
                                : nullptr;
  engine::Camera* cam = engine::Camera::main();
  engine::TouchCameraController* rig = cam ? cam->GetComponentInParent<engine::TouchCameraController>() : nullptr;
  if (!view || !rig) return;
  // The rig above the camera is moved, so the camera keeps its own offset within it.
  rig->transform()->setPosition(GlobalFunction::Ins()->GetCameraMovePos(view->gameObject()));
}

// A shorter start: the rooms and the checks in Init again, without the other managers, the camera
// placement or the purchases.
void SceneChapterCol::GuideInit() {
  RoomMgrController::Ins()->OnInit();
  Init();
}

void SceneChapterCol::Init() {
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  PlayerData& save = *mgr.data;
  Step("WindmillUI.OnInit");
  WindmillUI::Ins()->OnInit();
  Step("GoddessUI.OnInit");
  GoddessUI::Ins()->OnInit();

  // One reading of the clock serves the checks below, so they agree on the day even around
  // midnight.
  const DateTime now = TimeHelp::Now();
  const NetDateTime today = NetDateTime::FromTimePoint(now);
  AnalyticsCounters::CountReturnDay(save, now);

  if (StoreDataSave* store = mgr.GetStoreDataSave()) {
    // An expired card is switched off and opens no panel. Otherwise the panel opens when more than
    // 86,400 seconds have passed since the stored award time; exactly one day is not enough.
    if (DailyRewardMonthlyCardPanel::CardExpired(*store, now)) {
      store->monthlyCard = false;
    } else if (TimeHelp::TimeDuration(store->monthlyCardReceiveAwardTime.ToTimePoint(), now) > kDaySeconds) {
      Step("DailyRewardMonthlyCardPanel");
      FunctionMerge::ShowUI<DailyRewardMonthlyCardPanel>();
    }
  }

  if (LotterySave* lottery = mgr.GetLotteryDataSave()) {
    if (LotteryNewDay(lottery->LotteryTime, today)) {
      Step("ResetLotteryTimes");
      mgr.ResetLotteryTimes();
    }
  }

  if (mgr.GetGameChaperId() == 1) SeatChapterOneManagers();
}

// Writes hero ids straight into the shared room table, so other readers of that table see them.
// ShopID1 counts from 1: a value of 5 fills row 4. Zero or less means no room, and a value beyond
// the table is logged and passed over. When two heroes name the same room, the later row wins.
void SceneChapterCol::SeatChapterOneManagers() {
  auto& rooms = StoreBasicInfo_DataGetter::GetArray();
  for (const StoreManager_PropertyBase& hero : StoreManager_DataGetter::GetArray()) {
    if (hero.ShopID1 <= 0) continue;
    if (hero.ShopID1 > static_cast<int>(rooms.size())) {
      engine::Log::Error("店长房间越界:" + std::to_string(hero.ShopID1));
      continue;
    }
    rooms[static_cast<size_t>(hero.ShopID1 - 1)].CharacterID = hero.HeroID;
  }
}

void SceneChapterCol::Update() {
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  if (!mgr.data) return;
  // The frame time comes from HeroicBattleMgr and not from the engine's Time, so both countdowns
  // follow that clock.
  const float dt = HeroicBattleMgr::deltaTime();
  // Looked up each frame until a record is found, then the pointer is kept.
  if (!customerFlowSave) customerFlowSave = mgr.GetCustomerFlowSave(-1);
  if (CustomerFlowSave* flow = customerFlowSave; flow && flow->curAddSpeedId > 0) {
    flow->downTime -= dt;
    RecruitmentSpeedSceneUI* icon = recruitmentSpeedSceneUI.get();
    // The fill is the share of time left: 30 of 120 seconds gives 0.25. Testing the maximum first
    // avoids a division by zero.
    if (icon && flow->downTime_max > 0) icon->SetFilledA(flow->downTime / flow->downTime_max);
    if (flow->downTime <= 0) {
      if (icon) icon->HideIcon();
      // An id of -1 marks that no speed-up runs, so this block is not entered next frame. It is
      // set before the open panel is refreshed.
      flow->curAddSpeedId = -1;
      Area_Store_LvMgr::Ins()->BeginAddSpeedCustomer(false);
      if (auto* panel = FunctionMerge::GetShowingUI<RecruitmentSpeedPanel>()) panel->SetPanelDec();
    }
  }
  if (!storedataSave) storedataSave = mgr.GetStoreDataSave();
  if (!storedataSave) return;
  // The last step can leave the value a little below zero, where it then stays, so a test for the
  // end has to use <= 0 and not equality.
  if (storedataSave->DoubleIncome_DownTime > 0) storedataSave->DoubleIncome_DownTime -= dt;
}

}  // namespace Korvel
