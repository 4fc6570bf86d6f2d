// The triggered guide steps: each explains a feature the first time it
// becomes usable. Every routine is entered once per sub-step (see
// InitGameGuide.h); sub-step 0 sends the step's id and sets its done flag, so
// a step stopped halfway by a restart does not come back, and the last
// sub-step hands over to the next queued step through TriggerGuideOver.
#include <climits>

#include "engine/util/Log.h"
#include "game/battle/BattlePanel_PVP_Battle.h"
#include "game/battle/BattlePanel_PVP_Main.h"
#include "game/battle/BattlePanel_PVP_SelectMatch.h"
#include "game/battle/BattleSystem.h"
#include "game/battle/BossProgre_UI.h"
#include "game/battle/MapCombat.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/guide/GameGuidePanel.h"
#include "game/guide/GuideMgr.h"
#include "game/guide/GuideScript.h"
#include "game/guide/InitGameGuide.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/CraftsmanHousePanel.h"
#include "game/screens/HomeScreenPanel.h"
#include "game/screens/ManagerDataPanel.h"
#include "game/screens/RecruitManagerPanel.h"
#include "game/screens/StoreRoomPanel.h"
#include "game/screens/TechnologySkillPanel.h"
#include "game/shop/camera/CameraExcursion.h"
#include "game/shop/rooms/Area_Store.h"
#include "game/shop/rooms/Area_Store_Path.h"
#include "game/shop/rooms/WaitOpen.h"
#include "game/shop/storage/Warehouse.h"
#include "game/shop/widgets/WindmillUI.h"
#include "game/store/StorePanel.h"

namespace Korvel {

using namespace GuideScript;

namespace {

constexpr int kCraftsmanChapter = 1;  // step 105 reads chapter 1's houses and rooms
constexpr float kHouseZoom = 30;      // step 105's glide to the room's craftsman-house point

// Sub-step 0 of every triggered step: its id (when it has one) and its flag.
void Begin(InitGameGuide& guide, GuideStep step, const char* id) {
  // A null id skips the analytics code while the flag below is still set; step 102 starts this
  // way.
  if (id) guide.SendClick(id);
  PlayerDataMgr::Ins()->GetGuideRateDic().Set(static_cast<int32_t>(step), true);
}

// A control of the home screen, looked up when the hand shows.
engine::Button* HomeControl(int slot) {
  // Only a home screen that is showing counts, so a hidden one reads as a missing target and the
  // hand sequence can fall back to an earlier target or a restore action.
  HomeScreenPanel* home = FunctionMerge::GetShowingUI<HomeScreenPanel>();
  return home ? home->GetBtn_Guide(slot) : nullptr;
}

// A hand on a screen control that presses it; restore brings its screen back
// when it has gone.
template <class Find>
void AddPress(GuideProcess& p, Find find, GuideProcess::Action restore = nullptr) {
  // The finder is copied into both lambdas and runs twice, once to place the hand and again at the
  // tap. No control pointer is kept in between, so a screen that was rebuilt meanwhile is pressed
  // through its new control.
  p.AddHandGuide([find] { return NodeOf(find()); }, [find] { Press(find()); }, 0.5f, false, std::move(restore));
}

// A hand on a home-screen control: the home screen comes back if something hid it.
void AddHomePress(GuideProcess& p, int slot) {
  // Restoring by showing the home screen makes this hand a point the sequence can return to when a
  // later target without a restore action has gone.
  AddPress(p, [slot] { return HomeControl(slot); }, [] { FunctionMerge::ShowUI<HomeScreenPanel>(); });
}

// Step 105's room: among the built rooms the least wood, then the first
// record (built or not) holding that much.
int32_t LeastWoodRoom(const NetList<Box<ShopRoomSave>>* rooms) {
  // Position 0 doubles as the fallback: it is returned for a missing list and also when no room is
  // built, because least then stays at INT_MAX and no ordinary record matches it.
  if (!rooms || rooms->IsNull()) return 0;
  int32_t least = INT_MAX;
  // Unbuilt rooms are left out of the minimum, otherwise one that has never held wood could set
  // it. With built rooms holding 50, 20 and 20 the minimum is 20.
  for (const auto& room : *rooms)
    if (room && room->roomLevel > 0 && room->volume_wood < least) least = room->volume_wood;
  // The scan runs from the front and stops at the first match, so ties go to the lower position:
  // 50, 20, 20 gives 1.
  for (int32_t i = 0; i < rooms->Count(); ++i)
    if ((*rooms)[static_cast<size_t>(i)] && (*rooms)[static_cast<size_t>(i)]->volume_wood == least) return i;
  return 0;
}

// The craftsman house that supplies a room position.
int32_t CraftsmanHouseOf(int32_t room) {
  // Rooms pair up two apart within each block of four: 0 and 2 share house 0, 1 and 3 share house
  // 1, 4 and 6 share house 2. Every other position, 5 and 7 included, lands on house 3.
  switch (room) {
    case 0:
    case 2: return 0;
    case 1:
    case 3: return 1;
    case 4:
    case 6: return 2;
    default: return 3;
  }
}

// A chapter-1 craftsman house already raised and staffed: step 105 has nothing to show.
bool AnyHouseUpgraded() {
  // Houses are read from chapter 1's save, the same chapter whose rooms sub-step 1 of step 105
  // compares. A chapter without a record or a house list counts as nothing upgraded, so the step
  // runs.
  ChapterData* chapter = PlayerDataMgr::Ins()->GetChapter(kCraftsmanChapter);
  if (!chapter || chapter->warehouseSaveList.IsNull()) return false;
  // Both conditions must hold in the same house: one at level 1 with a Num of 1 does not end the
  // step, one at level 1 with a Num of 2 does.
  for (const auto& house : chapter->warehouseSaveList)
    if (house && house->level >= 1 && house->Num >= 2) return true;
  return false;
}

// Finds the sign through the live house on every call and gives null as soon as one link is
// missing. Step 105 uses it for the camera as well as for two of its hands, so all of them point
// at the same place.
engine::Transform* HouseSign(int32_t index) {
  Warehouse* house = WarehouseMgr::HasInstance() ? WarehouseMgr::Ins()->At(index) : nullptr;
  WarehousePath* path = house ? house->warehousePath.get() : nullptr;
  return path ? path->waitopen_Pos.get() : nullptr;
}

}  // namespace

std::map<GuideStep, InitGameGuide::StepRoutine> InitGameGuide::TriggeredRoutines() {
  // Each entry calls its method on the guide passed in, so the table holds no instance and can be
  // built before one exists. A new triggered step needs its row here to count as having a routine.
  return {
      {GuideStep::BuildSecondRoom, [](InitGameGuide& g) { g.BuildSecondRoom(); }},
      {GuideStep::unlockShopManager, [](InitGameGuide& g) { g.UnlockRole(); }},
      {GuideStep::UpShopManager, [](InitGameGuide& g) { g.UpShopManager(); }},
      {GuideStep::unlockTechnical, [](InitGameGuide& g) { g.UnlockTechnical(); }},
      {GuideStep::unlockArena, [](InitGameGuide& g) { g.UnlockArena(); }},
      {GuideStep::upCraftsmanHouse, [](InitGameGuide& g) { g.UpCraftsmanHouse(); }},
      {GuideStep::BattleBoss, [](InitGameGuide& g) { g.BattleBoss(); }},
  };
}

// ---- 100: the second room ----

void InitGameGuide::BuildSecondRoom() {
  // When the overlay cannot be reset the entry ends with GuideCount unchanged and no continuation
  // scheduled.
  if (!ResetOverlay(*this)) return;
  // The continuation for the whole step: calling it enters this method anew, and GuideCount picks
  // the case. The entries here run 0, 1, 2 and then 3, which falls to the default and ends the
  // step.
  const auto again = Again(*this, &InitGameGuide::BuildSecondRoom);
  CameraExcursion* camera = CameraExcursion::Ins();
  switch (GuideCount) {
    case 0:
      // The flag is set before the first line is shown, so a restart during the dialogue already
      // finds the step done.
      Begin(*this, GuideStep::BuildSecondRoom, "1_6");
      Lines(*this, 2, again);
      return;
    case 1: {
      // Raised before the glide starts, since the continuation may run before this call returns
      // and would otherwise enter the same sub-step again.
      ++GuideCount;
      WaitOpen* sign = RoomSign(1);
      // The continuation is handed over twice: inside the camera move, to run on arrival, and as
      // the way on when there is no sign to glide to. The step therefore does not hang on a
      // missing target.
      GlideOrGoOn(
          NodeOf(sign), "WaitOpen[1]", [camera, again](engine::Transform* t) { camera->MoveCamera(t, again); }, again);
      return;
    }
    case 2:
      // The process object is shared by all sub-steps, so it is initialised before new hands are
      // added.
      guideProcess->OnInit();
      guideProcess->AddHandGuide(
          [] {
            // Positions count from 0, so 1 is the second room. The sign is looked up at each use
            // instead of being captured, because it may be gone by the time the hand is due.
            WaitOpen* sign = RoomSign(1);
            return sign ? NodeOf(sign->OpenBtn.get()) : nullptr;
          },
          [] {
            // The tap calls the sign's own unlock directly and does not go through Press on the
            // button the hand points at.
            if (WaitOpen* sign = RoomSign(1)) sign->UnloclRoom();
          },
          0.5f, true);
      ++GuideCount;
      SetHandPosAndEvent(guideProcess.get(), again);
      return;
    default: GuideMgr::TriggerGuideOver(GuideStep::BuildSecondRoom); return;
  }
}

// ---- 101: the first hero ----

void InitGameGuide::UnlockRole() {
  if (!ResetOverlay(*this)) return;
  const auto again = Again(*this, &InitGameGuide::UnlockRole);
  switch (GuideCount) {
    case 0:
      Begin(*this, GuideStep::unlockShopManager, "1_8");
      // Someone who already owns hero 1 has nothing to learn here. The check comes after Begin, so
      // the step is still marked done and cannot be queued again for want of its flag.
      if (PlayerDataMgr::Ins()->GetHeroicRoleSave(1)) {
        GuideMgr::TriggerGuideOver(GuideStep::unlockShopManager);
        return;
      }
      OneLine(*this, again);
      return;
    case 1: {
      // Two hands in a row: home control 1, then the chest on the store screen. The second has no
      // restore action, so if the store is closed before its hand is due, the sequence goes back
      // to the home control, which can open the way again.
      GuideProcess& p = *guideProcess;
      p.OnInit();
      AddHomePress(p, 1);
      // The bronze chest: one draw on the recruitment screen.
      p.AddHandGuide(
          [] {
            StorePanel* store = FunctionMerge::GetShowingUI<StorePanel>();
            return store ? NodeOf(store->GetBtn_Guide(0)) : nullptr;
          },
          [] { FunctionMerge::ShowUI<RecruitManagerPanel>(std::make_shared<RecruitManagerPanelData>(1, 1)); }, 0.5f,
          false);
      ++GuideCount;
      SetHandPosAndEvent(guideProcess.get(), again);
      return;
    }
    default: GuideMgr::TriggerGuideOver(GuideStep::unlockShopManager); return;
  }
}

// ---- 102: the first hero's level ----

void InitGameGuide::UpShopManager() {
  GameGuidePanel* panel = ResetOverlay(*this);
  if (!panel) return;
  const auto again = Again(*this, &InitGameGuide::UpShopManager);
  // The tap handlers run long after this entry has returned, so they hold the overlay through a
  // Ref and not through the raw panel pointer.
  engine::Ref<GameGuidePanel> overlay = panel;
  const auto tip = [overlay](int index) { Tip(overlay.get(), index); };
  CameraExcursion* camera = CameraExcursion::Ins();
  switch (GuideCount) {
    case 0:
      Begin(*this, GuideStep::UpShopManager, nullptr);
      Lines(*this, 2, again);
      return;
    case 1: {
      ++GuideCount;
      // The first room supplies both the glide target here and the first hand of the next
      // sub-step. A room without a path object leaves the target null, and the step goes on
      // without a glide.
      Area_Store* room = RoomAt(0);
      Area_Store_Path* path = room ? room->shopRoomPath() : nullptr;
      GlideOrGoOn(
          path ? path->waitopen : nullptr, "waitopen", [camera, again](engine::Transform* t) { camera->MoveCamera(t, again); },
          again);
      return;
    }
    case 2: {
      // Makes one lookup serve two hands: the slot is chosen when the hand is used, and a closed
      // manager screen gives null for either slot.
      const auto manager = [](int slot) -> engine::GameObject* {
        ManagerDataPanel* screen = FunctionMerge::GetShowingUI<ManagerDataPanel>();
        return screen ? screen->GetBtn_Guide(slot) : nullptr;
      };
      GuideProcess& p = *guideProcess;
      p.OnInit();
      // Four hands form a chain in which each tap opens or changes what the next one points at:
      // the room, the control on its screen, then slots 0 and 1 of the manager screen. Their order
      // must follow the order in which the screens open.
      p.AddHandGuide([] { return RoomView(0); },
                     [tip] {
                       FunctionMerge::ShowUI<StoreRoomPanel>(std::make_shared<StoreRoomPanelData>(0, true));
                       tip(23);
                     },
                     1, true);
      p.AddHandGuide(
          [] {
            // The hand rests on guide transform 1, while the tap presses guide button 4 of the
            // same screen. The two slots are separate and have to be kept in step if the screen's
            // layout changes.
            StoreRoomPanel* screen = FunctionMerge::GetShowingUI<StoreRoomPanel>();
            return screen ? screen->GetTrans_Guide(1) : nullptr;
          },
          [tip] {
            tip(24);
            if (StoreRoomPanel* screen = FunctionMerge::GetShowingUI<StoreRoomPanel>()) Press(screen->GetBtn_Guide(4));
          },
          0.5f, false);
      AddPress(p, [manager] { return manager(0); });
      AddPress(p, [manager] { return manager(1); });
      ++GuideCount;
      SetHandPosAndEvent(guideProcess.get(), again);
      return;
    }
    default: GuideMgr::TriggerGuideOver(GuideStep::UpShopManager); return;
  }
}

// ---- 103: the windmill's points and the tech tree ----

void InitGameGuide::UnlockTechnical() {
  if (!ResetOverlay(*this)) return;
  const auto again = Again(*this, &InitGameGuide::UnlockTechnical);
  CameraExcursion* camera = CameraExcursion::Ins();
  switch (GuideCount) {
    case 0: {
      Begin(*this, GuideStep::unlockTechnical, "1_7");
      // This line alone carries the step on. The glide below gets no continuation, so a missing
      // windmill is logged and the step still proceeds.
      OneLine(*this, again);
      // Meanwhile the camera shows the windmill, which has a production ready.
      if (WindmillUI* mill = WindmillUI::HasInstance() ? WindmillUI::Ins() : nullptr) {
        if (camera->mobileTouchCamera) camera->MoveCamera(mill->transform(), camera->CamSize);
        // Called even when the camera has no touch controller, because the next sub-step's hand
        // collects from the windmill whether or not the glide took place.
        mill->GetTechSkillPoint();
      } else {
        engine::Log::Error("引导镜头目标不存在: WindmillUI");
      }
      return;
    }
    case 1:
      guideProcess->OnInit();
      guideProcess->AddHandGuide(
          [] { return WindmillUI::HasInstance() ? NodeOf(WindmillUI::Ins()->tipeUI.get()) : nullptr; },
          [] {
            if (WindmillUI::HasInstance()) WindmillUI::Ins()->ReceiveTechSkillPoint();
          },
          0.5f, true);
      ++GuideCount;
      SetHandPosAndEvent(guideProcess.get(), again);
      return;
    // A dialogue sub-step between two hand sequences: the points are collected first, then a line
    // leads over to the tech tree.
    case 2: OneLine(*this, again); return;
    case 3: {
      GuideProcess& p = *guideProcess;
      p.OnInit();
      AddHomePress(p, 2);
      // The return type is spelled out because the lambda hands back a plain button pointer that
      // may be null. No restore action is given, so a closed tech screen sends the sequence back
      // to home control 2.
      AddPress(p, []() -> engine::Button* {
        TechnologySkillPanel* tech = FunctionMerge::GetShowingUI<TechnologySkillPanel>();
        return tech ? tech->GetBtn_Guide(1) : nullptr;
      });
      ++GuideCount;
      SetHandPosAndEvent(guideProcess.get(), again);
      return;
    }
    default: GuideMgr::TriggerGuideOver(GuideStep::unlockTechnical); return;
  }
}

// ---- 104: the first arena fight ----

void InitGameGuide::UnlockArena() {
  if (!ResetOverlay(*this)) return;
  const auto again = Again(*this, &InitGameGuide::UnlockArena);
  switch (GuideCount) {
    case 0:
      Begin(*this, GuideStep::unlockArena, "1_12");
      FunctionMerge::HideUI<StoreRoomPanel>();
      Lines(*this, 2, again);
      return;
    case 1: {
      // The hands choose the lineup afresh.
      PlayerDataMgr* save = PlayerDataMgr::Ins();
      // The saved lineup is replaced by a new five-entry array before any hand appears; with the
      // old one in place, tapping a card would start from whatever had been chosen earlier.
      if (save->data && save->data->battleComData) save->data->battleComData->myHeroicId_pvp = NetArray<int32_t>(5);
      // Counted once when the sequence is built, so the number of card hands stays fixed while it
      // plays.
      const int32_t heroes = save->GetAllHeroicRoleSave().Count();
      // Returns a finder for the given slot, not the button itself. The slot is captured by value
      // because the finder outlives this call.
      const auto battle = [](int slot) {
        return [slot]() -> engine::Button* {
          BattlePanel_PVP_Battle* screen = FunctionMerge::GetShowingUI<BattlePanel_PVP_Battle>();
          return screen ? screen->GetBtn_Guide(slot) : nullptr;
        };
      };
      GuideProcess& p = *guideProcess;
      p.OnInit();
      AddHomePress(p, 4);
      AddPress(p, []() -> engine::Button* {
        BattlePanel_PVP_Main* ladder = FunctionMerge::GetShowingUI<BattlePanel_PVP_Main>();
        return ladder ? ladder->Challenge_Btn.get() : nullptr;
      });
      AddPress(p, []() -> engine::Button* {
        BattlePanel_PVP_SelectMatch* offers = FunctionMerge::GetShowingUI<BattlePanel_PVP_SelectMatch>();
        return offers ? offers->GetBtn_Guide() : nullptr;
      });
      // A card for each of the first three heroes owned, then the fight.
      AddPress(p, battle(0));
      // Slot 1 is the fight, so the cards use 0, 2 and 3. One hero gives 0, 1; two give 0, 2, 1;
      // three or more give 0, 2, 3, 1.
      if (heroes > 1) AddPress(p, battle(2));
      if (heroes > 2) AddPress(p, battle(3));
      AddPress(p, battle(1));
      ++GuideCount;
      SetHandPosAndEvent(guideProcess.get(), again);
      return;
    }
    default: GuideMgr::TriggerGuideOver(GuideStep::unlockArena); return;
  }
}

// ---- 105: a craftsman house for the room shortest of wood ----

void InitGameGuide::UpCraftsmanHouse() {
  GameGuidePanel* panel = ResetOverlay(*this);
  if (!panel) return;
  const auto again = Again(*this, &InitGameGuide::UpCraftsmanHouse);
  engine::Ref<GameGuidePanel> overlay = panel;
  const auto tip = [overlay](int index) { Tip(overlay.get(), index); };
  CameraExcursion* camera = CameraExcursion::Ins();
  switch (GuideCount) {
    case 0:
      Begin(*this, GuideStep::upCraftsmanHouse, "1_10");
      // A house that already meets the goal ends the step right after its flag is set, before any
      // tip or dialogue.
      if (AnyHouseUpgraded()) {
        GuideMgr::TriggerGuideOver(GuideStep::upCraftsmanHouse);
        return;
      }
      panel->SetTipsActive(false);
      OneLine(*this, again);
      return;
    case 1: {
      // The choice is made once and kept in members, because every sub-step is a separate entry
      // and locals do not survive to the next. Wood that changes later does not move the target.
      shoproomIndex = LeastWoodRoom(PlayerDataMgr::Ins()->GetAllShopRoomData(kCraftsmanChapter));
      warehouseIndex = CraftsmanHouseOf(shoproomIndex);
      ++GuideCount;
      Area_Store* room = RoomAt(shoproomIndex);
      Area_Store_Path* path = room ? room->shopRoomPath() : nullptr;
      // An empty list is checked before index 0 is read; a null point lets the step go on without
      // the glide.
      engine::Transform* point = path && !path->WarehousePos.empty() ? path->WarehousePos[0] : nullptr;
      GlideOrGoOn(
          point, "WarehousePos[0]",
          [camera, again](engine::Transform* t) { camera->MoveCamera(t, again, 0.5f, kHouseZoom); }, again);
      return;
    }
    case 2: OneLine(*this, again); return;
    case 3: {
      tip(11);
      // The lambdas capture this copy, so every hand of the sequence stays with the same house
      // whatever happens to the member.
      const int32_t house = warehouseIndex;
      // The glide runs alongside the hand sequence and has no continuation. A missing sign or
      // touch controller is logged, and the hands are set up all the same.
      if (engine::Transform* sign = HouseSign(house); sign && camera->mobileTouchCamera)
        camera->MoveCamera(sign, camera->CamSize);
      else
        engine::Log::Errorf("引导镜头目标不存在: waitopen_Pos[{}]", house);
      GuideProcess& p = *guideProcess;
      p.OnInit();
      // The tap opens the house screen for the chosen index. Should that screen close before the
      // second hand is due, the sequence returns to this sign and another tap opens it again.
      p.AddHandGuide([house] { return HouseSign(house); },
                     [tip, house] {
                       FunctionMerge::ShowUI<CraftsmanHousePanel>(std::make_shared<CraftsmanHousePanelData>(house));
                       tip(13);
                     },
                     1, true);
      p.AddHandGuide(
          [] {
            CraftsmanHousePanel* screen = FunctionMerge::GetShowingUI<CraftsmanHousePanel>();
            return screen ? NodeOf(screen->GetBtn_Guide()) : nullptr;
          },
          [tip] {
            // The screen is looked up again at the tap, and the tip changes after the press
            // whether or not the screen was still there.
            if (CraftsmanHousePanel* screen = FunctionMerge::GetShowingUI<CraftsmanHousePanel>()) Press(screen->GetBtn_Guide());
            tip(14);
          },
          0.5f, false);
      // The third hand goes back to the first hand's sign, but its tap hides the house screen, so
      // the closing line plays with that screen closed.
      p.AddHandGuide([house] { return HouseSign(house); }, [] { FunctionMerge::HideUI<CraftsmanHousePanel>(); }, 0.5f,
                     true);
      ++GuideCount;
      SetHandPosAndEvent(guideProcess.get(), again);
      return;
    }
    case 4:
      panel->SetTipsActive(false);
      OneLine(*this, again);
      return;
    default: GuideMgr::TriggerGuideOver(GuideStep::upCraftsmanHouse); return;
  }
}

// ---- 106: the boss challenge ----

void InitGameGuide::BattleBoss() {
  if (!ResetOverlay(*this)) return;
  const auto again = Again(*this, &InitGameGuide::BattleBoss);
  CameraExcursion* camera = CameraExcursion::Ins();
  // Follows the battle system to its progress bar and on to the button, giving null when either is
  // missing. It captures nothing, so the copies held by the hand and its tap look up the current
  // bar each time.
  const auto challenge = []() -> engine::Button* {
    BossProgre_UI* bar = BattleSystem::HasInstance() ? BattleSystem::Ins()->monsterProgress.get() : nullptr;
    return bar ? bar->atkBossButton.get() : nullptr;
  };
  switch (GuideCount) {
    case 0:
      Begin(*this, GuideStep::BattleBoss, "1_7");
      OneLine(*this, again);
      return;
    case 1: {
      // Must precede the direct call to the continuation below: with GuideCount still at 1, a
      // missing battle point would enter this case again without end.
      ++GuideCount;
      MapCombat* point = BattleSystem::HasInstance() ? BattleSystem::Ins()->battleTab.get() : nullptr;
      if (!point || !camera->mobileTouchCamera) {
        engine::Log::Error("引导镜头目标不存在: battleTab");
        again();
        return;
      }
      // The continuation runs once the camera reaches the boss position, so the hand on the
      // challenge button is set up only after the glide.
      camera->MoveCamera(point->monsterPosPath.bossPos, again, camera->CamSize);
      return;
    }
    case 2:
      guideProcess->OnInit();
      guideProcess->AddHandGuide([challenge] { return NodeOf(challenge()); }, [challenge] { Press(challenge()); }, 0.5f,
                                 true);
      ++GuideCount;
      SetHandPosAndEvent(guideProcess.get(), again);
      return;
    // Reached with GuideCount at 3, after the challenge hand has been tapped.
    default: GuideMgr::TriggerGuideOver(GuideStep::BattleBoss); return;
  }
}

}  // namespace Korvel
