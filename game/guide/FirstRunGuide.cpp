// The first-run guide: chapter 1's opening in five steps. Each routine is
// entered once per sub-step (see InitGameGuide.h); the hands point into the
// town and into the room, statue, home and quest screens, and a tap on a hand
// presses the control under it with whatever the player can pay: a press
// that cannot be paid changes nothing, and the guide goes on regardless.
#include "engine/util/Log.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/language/LanguageMgr.h"
#include "game/guide/GameGuidePanel.h"
#include "game/guide/GuideScript.h"
#include "game/guide/GuideMgr.h"
#include "game/guide/InitGameGuide.h"
#include "game/platform/AdsEventMgr_Right.h"
#include "game/screens/HomeScreenPanel.h"
#include "game/screens/RecruitmentSpeedPanel.h"
#include "game/screens/RecruitmentSpeedSceneUI.h"
#include "game/screens/StoreRoomPanel.h"
#include "game/screens/TopDataPanel.h"
#include "game/screens/quest/QuestPanel.h"
#include "game/shop/SceneChapterCol.h"
#include "game/shop/camera/CameraExcursion.h"
#include "game/shop/ctrl/AIEngine.h"
#include "game/shop/ctrl/RouteController.h"
#include "game/shop/bot/AIWaiter_Clerk.h"
#include "game/shop/bubbles/AiUISet.h"
#include "game/shop/effects/EffectSystemMgr.h"
#include "game/shop/effects/SceneEffertAnchor.h"
#include "game/shop/rooms/Area_Store.h"
#include "game/shop/rooms/Area_Store_LvMgr.h"
#include "game/shop/rooms/Area_Store_Mgr.h"
#include "game/shop/rooms/Area_Store_Path.h"
#include "game/shop/rooms/Area_Store_Queue.h"
#include "game/shop/rooms/WaitOpen.h"

namespace Korvel {

using namespace GuideScript;

namespace {

constexpr float kGuideZoom = 30;  // the queue and clerk glides of step 3
const engine::Vector3 kStatueView{-54.1f, 65, 215.9f};

Area_Store* FirstRoom() { return RoomAt(0); }
WaitOpen* FirstRoomSign() { return RoomSign(0); }

engine::Transform* StatueEffect() {
  return Area_Store_LvMgr::HasInstance() ? NodeOf(Area_Store_LvMgr::Ins()->zhonglou_Eff.get()) : nullptr;
}

}  // namespace

std::map<GuideStep, InitGameGuide::StepRoutine> InitGameGuide::FirstRunRoutines() {
  return {
      {GuideStep::FirstSigninGame, [](InitGameGuide& g) { g.FirstSingGame(); }},
      {GuideStep::buildFristRoom, [](InitGameGuide& g) { g.BuildFristRoom(); }},
      {GuideStep::UpStatuary, [](InitGameGuide& g) { g.UpStatuary(); }},
      {GuideStep::BuildLogCabin, [](InitGameGuide& g) { g.BuildLogCabin(); }},
      {GuideStep::GuideTask, [](InitGameGuide& g) { g.GuideTask(); }},
  };
}

// ---- Step 1: the opening ----

void InitGameGuide::FirstSingGame() {
  GameGuidePanel* panel = ResetOverlay(*this);
  if (!panel) return;
  const auto again = Again(*this, &InitGameGuide::FirstSingGame);
  CameraExcursion* camera = CameraExcursion::Ins();
  switch (GuideCount) {
    case 0: {
      FunctionMerge::HideAllUI(true);
      // Closing every screen closed the overlay too.
      if (GameGuidePanel* shown = FunctionMerge::ShowUI<GameGuidePanel>()) shown->SetBgActive(true);
      GuideMgr::isBeginGuide = true;
      if (WaitOpen* sign = FirstRoomSign()) sign->gameObject()->SetActive(false);
      ++GuideCount;
      SceneEffertAnchor* anchors = Anchors();
      GlideOrGoOn(
          anchors ? anchors->LookDoorPos.get() : nullptr, "LookDoorPos",
          [camera, again](engine::Transform* door) { camera->MoveCamera(door, again, 0.1f, camera->CamSize); }, again);
      return;
    }
    case 1:
      ++GuideCount;
      SendClick_1(1);
      panel->ShowJuqingObj(again, {57, 1});
      return;
    case 2:
      panel->HideJuqingObj();
      guideProcess->OnInit();
      guideProcess->AddDialogBoxGuide(4);
      for (const char* id : {"1_1_2", "1_1_3", "1_1_4", "1_1_5"}) guideProcess->AddDialogBoxGuide_Send(id);
      ++GuideCount;
      SetDialogBoxText(guideProcess.get(), again);
      return;
    default: {
      Area_Store* room = FirstRoom();
      Area_Store_Path* path = room ? room->shopRoomPath() : nullptr;
      engine::Ref<InitGameGuide> self = this;
      const auto over = [self] {
        if (InitGameGuide* g = self.get()) g->GuideOver(GuideStep::FirstSigninGame);
      };
      GlideOrGoOn(
          path ? path->waitopen : nullptr, "waitopen",
          [camera, over](engine::Transform* sign) { camera->MoveCamera(sign, over, 0.5f); }, over);
      return;
    }
  }
}

// ---- Step 2: the first room ----

void InitGameGuide::BuildFristRoom() {
  GameGuidePanel* panel = ResetOverlay(*this);
  if (!panel) return;
  const auto again = Again(*this, &InitGameGuide::BuildFristRoom);
  engine::Ref<GameGuidePanel> overlay = panel;
  const auto tip = [overlay](int index) { Tip(overlay.get(), index); };
  const auto roomControl = [](int slot) -> engine::Transform* {
    StoreRoomPanel* screen = FunctionMerge::GetShowingUI<StoreRoomPanel>();
    return screen ? NodeOf(screen->GetBtn_Guide(slot)) : nullptr;
  };
  const auto pressRoomControl = [](int slot) {
    if (StoreRoomPanel* screen = FunctionMerge::GetShowingUI<StoreRoomPanel>()) Press(screen->GetBtn_Guide(slot));
  };
  switch (GuideCount) {
    case 0: {
      if (WaitOpen* sign = FirstRoomSign()) sign->gameObject()->SetActive(true);
      tip(1);
      GuideProcess& p = *guideProcess;
      p.OnInit();
      p.AddHandGuide([] { WaitOpen* sign = FirstRoomSign(); return sign ? NodeOf(sign->OpenBtn.get()) : nullptr; },
                     [this, tip] {
                       SendClick("1_2_1");
                       if (WaitOpen* sign = FirstRoomSign()) sign->UnloclRoom();
                       tip(2);
                     },
                     0.5f, true);
      p.AddHandGuide(
          [] { return RoomView(0); },
          [this, tip] {
            SendClick("1_2_2");
            FunctionMerge::ShowUI<StoreRoomPanel>(std::make_shared<StoreRoomPanelData>(0, true));
            tip(3);
          },
          2, true);
      // A room-screen control: its id, the press, then its tip.
      const auto addRoomPress = [this, &p, tip, roomControl, pressRoomControl](int slot, const char* id, int tipIndex) {
        p.AddHandGuide([roomControl, slot] { return roomControl(slot); },
                       [this, tip, pressRoomControl, slot, id, tipIndex] {
                         SendClick(id);
                         pressRoomControl(slot);
                         tip(tipIndex);
                       },
                       0.5f, false);
      };
      addRoomPress(0, "1_2_3", 4);
      addRoomPress(1, "1_2_4", 5);
      // The clerk tab: no id, and the last tip stays.
      p.AddHandGuide([roomControl] { return roomControl(2); }, [pressRoomControl] { pressRoomControl(2); }, 0.5f, false);
      addRoomPress(3, "1_2_5", 6);
      p.AddHandGuide(
          [] {
            StoreRoomPanel* screen = FunctionMerge::GetShowingUI<StoreRoomPanel>();
            return screen ? screen->GetTrans_Guide(0) : nullptr;
          },
          [this] {
            SendClick("1_2_6");
            FunctionMerge::HideUI<StoreRoomPanel>();
          },
          0.5f, false);
      ++GuideCount;
      SetHandPosAndEvent(guideProcess.get(), again);
      return;
    }
    case 1:
      FunctionMerge::HideUI<HomeScreenPanel>();
      SendClick("1_3_1");
      OneLine(*this, again);
      return;
    default: GuideOver(GuideStep::buildFristRoom); return;
  }
}

// ---- Step 3: the statue and the first customers ----

void InitGameGuide::UpStatuary() {
  GameGuidePanel* panel = ResetOverlay(*this);
  if (!panel) return;
  const auto again = Again(*this, &InitGameGuide::UpStatuary);
  engine::Ref<GameGuidePanel> overlay = panel;
  const auto tip = [overlay](int index) { Tip(overlay.get(), index); };
  const auto statueControl = [](int slot) -> engine::Button* {
    RecruitmentSpeedPanel* screen = FunctionMerge::GetShowingUI<RecruitmentSpeedPanel>();
    return screen ? screen->GetBtn_Guide(slot) : nullptr;
  };
  CameraExcursion* camera = CameraExcursion::Ins();
  switch (GuideCount) {
    case 0:
      ++GuideCount;
      if (camera->mobileTouchCamera) {
        camera->MoveCamera_local(kStatueView, again, camera->CamSize);
      } else {
        engine::Log::Error("引导镜头目标不存在: 镜头");
        again();
      }
      return;
    case 1: {
      tip(7);
      GuideProcess& p = *guideProcess;
      p.OnInit();
      p.AddHandGuide([] { return StatueEffect(); },
                     [this, tip] {
                       SendClick("1_3_2");
                       FunctionMerge::ShowUI<RecruitmentSpeedPanel>();
                       tip(8);
                     },
                     0.5f, true);
      p.AddHandGuide([statueControl] { return NodeOf(statueControl(0)); },
                     [this, overlay, tip, statueControl] {
                       SendClick("1_3_3");
                       if (GameGuidePanel* o = overlay.get()) o->SetTipsActive(false);
                       Press(statueControl(0));
                       tip(9);
                     },
                     0.5f, false);
      p.AddHandGuide([statueControl] { return NodeOf(statueControl(1)); },
                     [this, tip, statueControl] {
                       SendClick("1_3_4");
                       Press(statueControl(1));
                       tip(10);
                     },
                     0.5f, false);
      p.AddHandGuide([] { return StatueEffect(); },
                     [this] {
                       SendClick("1_3_5");
                       FunctionMerge::HideUI<RecruitmentSpeedPanel>();
                       FunctionMerge::HideUI<HomeScreenPanel>();
                     },
                     0.5f, true);
      ++GuideCount;
      SetHandPosAndEvent(guideProcess.get(), again);
      return;
    }
    case 2:
    case 5:
      OneLine(*this, again);
      return;
    case 3: {
      SendClick("1_4_1");
      // Only the customers' routine comes back here; this line just goes.
      engine::Ref<InitGameGuide> self = this;
      OneLine(*this, [self] {
        if (InitGameGuide* g = self.get()) {
          g->SendClick("1_4_2");
          ResetOverlay(*g);
        }
      });
      StartCoroutine(CreateAi());
      return;
    }
    case 4: {
      ++GuideCount;
      Area_Store* room = FirstRoom();
      Area_Store_Queue* queue = room ? room->queueLine.get() : nullptr;
      // The first clerk is looked up when the first glide ends: it is there
      // when step 2's clerk tap could be paid.
      const auto toClerk = [again, camera] {
        Area_Store* r = FirstRoom();
        AIWaiter_Clerk* clerk = r && !r->waiterList.empty() ? r->waiterList[0].get() : nullptr;
        GlideOrGoOn(
            NodeOf(clerk), "waiterList[0]",
            [camera, again](engine::Transform* t) { camera->MoveCamera(t, again, 2, kGuideZoom); }, again);
      };
      GlideOrGoOn(
          queue ? queue->lineCheck4Trans : nullptr, "lineCheck4Trans",
          [camera, toClerk](engine::Transform* t) { camera->MoveCamera(t, toClerk, 7, kGuideZoom); }, toClerk);
      return;
    }
    default:
      SendClick("1_4_3");
      AIEngine::Ins()->Guide = false;
      GuideOver(GuideStep::UpStatuary);
      return;
  }
}

engine::Routine InitGameGuide::CreateAi() {
  int count = 0;
  do {
    AiMove_Base* ai = AIEngine::Ins()->GeneratorAI();
    const RouteController::NodeList& entry = RouteController::Ins()->in_TOCheckCash_Path;
    if (ai) {
      auto points = std::make_shared<std::vector<engine::Vector3>>();
      for (size_t i = 1; i <= 7 && i < entry.size(); ++i)
        if (entry[i]) points->push_back(entry[i]->position());
      if (!points->empty()) ai->transform()->setPosition(points->front());
      ai->SetAiTarget([](AiMove_Base* a) { RouteController::Ins()->ToShopRoom(a); }, points);
    }
    ++count;
    if (AiUISet* bubbles = ai ? ai->aiBase_Col.get() : nullptr) {
      if (count == 1) bubbles->SetBubble_Guide1();
      if (count == 3) bubbles->SetBubble_Guide2();
    }
    co_await engine::WaitForSeconds{0.5f};
  } while (count <= 2);
  co_await engine::WaitForSeconds{3};
  UpStatuary();
}

// ---- Step 4: passes ----

void InitGameGuide::BuildLogCabin() {
  if (!ResetOverlay(*this)) return;
  GuideOver(GuideStep::BuildLogCabin);
}

// ---- Step 5: the quest list ----

void InitGameGuide::GuideTask() {
  GameGuidePanel* panel = ResetOverlay(*this);
  if (!panel) return;
  const auto again = Again(*this, &InitGameGuide::GuideTask);
  engine::Ref<GameGuidePanel> overlay = panel;
  const auto tip = [overlay](int index) { Tip(overlay.get(), index); };
  const auto homeControl = [](int slot) -> engine::Button* {
    HomeScreenPanel* home = FunctionMerge::GetShowingUI<HomeScreenPanel>();
    return home ? home->GetBtn_Guide(slot) : nullptr;
  };
  // The home screen as this step shows it, back if something hid it.
  const auto showHome = [] {
    if (HomeScreenPanel* home = FunctionMerge::ShowUI<HomeScreenPanel>()) home->Guide_ShowTaskUI();
  };
  switch (GuideCount) {
    case 0:
    case 2:
      OneLine(*this, again);
      return;
    case 1: {
      SendClick("1_4_4");
      HomeScreenPanel* home = FunctionMerge::ShowUI<HomeScreenPanel>();
      FunctionMerge::ShowUI<TopDataPanel>();
      if (home) home->Guide_ShowTaskUI();
      tip(15);
      SendClick("1_5_1");
      GuideProcess& p = *guideProcess;
      p.OnInit();
      p.AddHandGuide([homeControl] { return NodeOf(homeControl(0)); },
                     [this, tip, homeControl] {
                       SendClick("1_5_2");
                       Press(homeControl(0));
                       tip(16);
                     },
                     0.5f, false, showHome);
      p.AddHandGuide(
          [] {
            QuestPanel* quests = FunctionMerge::GetShowingUI<QuestPanel>();
            return quests ? NodeOf(quests->GetBtn_Guide(0)) : nullptr;
          },
          [this, overlay] {
            SendClick("1_5_3");
            if (QuestPanel* quests = FunctionMerge::GetShowingUI<QuestPanel>()) Press(quests->GetBtn_Guide(0));
            FunctionMerge::HideUI<QuestPanel>();
            if (GameGuidePanel* o = overlay.get()) o->SetTipsActive(false);
          },
          0.5f, false);
      ++GuideCount;
      SetHandPosAndEvent(guideProcess.get(), again);
      return;
    }
    case 3: {
      SendClick("1_5_5");
      GuideProcess& p = *guideProcess;
      p.OnInit();
      p.AddHandGuide([homeControl] { return NodeOf(homeControl(6)); },
                     [this, homeControl] {
                       SendClick("1_5_6");
                       Press(homeControl(6));
                     },
                     0.5f, false, showHome);
      ++GuideCount;
      SetHandPosAndEvent(guideProcess.get(), again);
      return;
    }
    default:
      GuideOver(GuideStep::GuideTask, [] {
        if (HomeScreenPanel* home = FunctionMerge::GetUI<HomeScreenPanel>()) home->Guide_ShowAllUI();
        if (auto* touch = CameraExcursion::Ins()->mobileTouchCamera.get()) touch->setEnabled(true);
        AdsEventMgr_Right::Ins()->Init();
        if (SceneChapterCol* scene = SceneChapterCol::Ins())
          if (RecruitmentSpeedSceneUI* marker = scene->recruitmentSpeedSceneUI.get()) marker->ShowIcon();
      });
      return;
  }
}

}  // namespace Korvel
