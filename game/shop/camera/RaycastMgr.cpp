/*
 * Turns a press into either a drag for the top bar or a tap on the town. The touch and mouse steps
 * share the mouseMoved flag: it is set when a press begins on the UI or travels too far, and only
 * a press that ends with it clear goes on to ShootPointRay. That stores the ray and the hit in
 * members, and HandleCompareTag reads the hit from there, so it must run after a successful cast.
 * The top bar gets its press, drag and release calls whether or not the press counts as a tap.
 */
#include "game/shop/camera/RaycastMgr.h"

#include <cmath>
#include <memory>

#include "engine/camera/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "game/battle/BattlePanel_PVP_Tips.h"
#include "game/battle/BoxRewaedPanel.h"
#include "game/battle/HeroicBattleMgr.h"
#include "game/battle/SceneMonsterBase.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/scene/TagMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/CraftsmanHousePanel.h"
#include "game/screens/RecruitmentSpeedPanel.h"
#include "game/screens/StoreRoomPanel.h"
#include "game/screens/TechSkillPointOutputPanel.h"
#include "game/screens/TopDataPanel.h"
#include "game/shop/TipsMgr.h"
#include "game/shop/camera/CarmerMgr.h"
#include "game/shop/widgets/WindmillUI.h"
#include "game/shop/widgets/WitchToggle.h"
#include "game/store/HomePageEventPanel_RightAds.h"
#include "game/store/LuckySpinPanel.h"
#include "game/tables/sheets/AppConst.h"

namespace Korvel {

namespace {

// The position of a node's grandparent among its siblings; -1 without one.
int GrandparentIndex(engine::Transform* t) {
  // The tapped collider sits two levels below the node whose place among its siblings is the room
  // index: under the third such node the result is 2.
  engine::Transform* parent = t->parent();
  engine::Transform* grand = parent ? parent->parent() : nullptr;
  return grand ? grand->GetSiblingIndex() : -1;
}

bool Tagged(engine::GameObject* g, TagType tag) { return g->CompareTag(TagMgr::GetTag(tag)); }

}  // namespace

TopDataPanel* RaycastMgr::TopBar() {
  // Asked for again on each call while the reference is empty, so the result can be null and
  // callers check it.
  if (!topDataPanel) topDataPanel = FunctionMerge::GetUI<TopDataPanel>();
  return topDataPanel.get();
}

void RaycastMgr::ShootRay_Touch() {
  if (!engine::EventSystem::IsRunning() || HeroicBattleMgr::openBattlePanel()) return;
  if (engine::Input::touchCount() <= 0) return;
  const engine::Touch touch = engine::Input::GetTouch(0);
  TopDataPanel* bar = TopBar();
  switch (touch.phase) {
    case engine::TouchPhase::Began:
      if (bar) bar->ClickUI(touch.position);
      if (engine::EventSystem::IsPointerOverGameObject(touch.fingerId)) {
        // A press that begins on the UI is ruled out as a tap at once, so its start point and time
        // are not needed.
        mouseMoved = true;
      } else {
        mouseMoved = false;
        enterVec2 = touch.position;
        enterTime = engine::Time::time();
      }
      break;
    case engine::TouchPhase::Moved:
      // The flag is only set here, never cleared, so a finger that strays 21 units and comes back
      // is still a drag.
      if (engine::Vector2::Distance(touch.position, enterVec2) > fingerMoveDistance) mouseMoved = true;
      if (bar) bar->DragUI(touch.position);
      break;
    case engine::TouchPhase::Ended:
      // With the default limit a touch held for 1.5 seconds still counts as a tap, a longer one
      // does not.
      if (!mouseMoved && engine::Time::time() - enterTime <= clickTime) ShootPointRay(touch.position);
      if (bar) bar->DragUI_over();
      break;
    default:
      break;
  }
}

void RaycastMgr::ShootRay_Mouse() {
  const engine::Vector2 mouse = engine::Input::mousePosition();
  TopDataPanel* bar = TopBar();
  if (engine::Input::GetMouseButtonDown(0)) {
    if (bar) bar->ClickUI(mouse);
    mouseMoved = engine::EventSystem::IsPointerOverGameObject();
  } else if (engine::Input::GetMouseButton(0)) {
    // The mouse axes: the pointer's movement since the last frame.
    const engine::Vector2 axes = mouse - lastMouse_;
    // Each axis is tested alone against the movement since the last call, not against the distance
    // from where the press began.
    if (std::fabs(axes.x) >= mouseMoveDistance || std::fabs(axes.y) >= mouseMoveDistance) {
      mouseMoved = true;
      if (bar) bar->DragUI(mouse);
    }
  } else if (engine::Input::GetMouseButtonUp(0)) {
    if (!mouseMoved) ShootPointRay(mouse);
    if (bar) bar->DragUI_over();
  }
  // Stored on every call, pressed or not, so that the first held frame measures one frame's
  // movement and not the way from an old position.
  lastMouse_ = mouse;
}

void RaycastMgr::ShootPointRay(engine::Vector2 screenPoint) {
  engine::Camera* cam = CarmerMgr::Ins()->MainCamera();
  if (!cam) return;
  ray = cam->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
  // Nothing happens when no collider lies within 4096 units; raycastHit is only acted on after a
  // hit.
  if (engine::Physics::Raycast(ray, &raycastHit, 4096, engine::Physics::AllLayers)) HandleCompareTag();
}

void RaycastMgr::HandleCompareTag() {
  PlayerDataMgr* save = PlayerDataMgr::Ins();
  // Town taps do nothing before guide step 6, nor within one second of the click time kept by
  // GlobalFunction.
  if (save->GetCurGuideRate() < 6) return;
  if (engine::Time::time() - GlobalFunction::clickTime() < 1) return;
  engine::GameObject* hit = raycastHit.gameObject();
  if (!hit) return;

  // The tags are tested in order and the first match ends the search, so one tap leads to at most
  // one action; an object with none of these tags is ignored.
  if (Tagged(hit, TagType::ShopRoom)) {
    const int index = GrandparentIndex(hit->transform());
    if (index < 0) return;
    // The object's name picks the mode of the same panel: true for "room", false for "forge", and
    // any other name opens nothing.
    if (hit->name() == "room") FunctionMerge::ShowUI<StoreRoomPanel>(std::make_shared<StoreRoomPanelData>(index, true));
    else if (hit->name() == "forge")
      FunctionMerge::ShowUI<StoreRoomPanel>(std::make_shared<StoreRoomPanelData>(index, false));
  } else if (Tagged(hit, TagType::Bellhouse)) {
    FunctionMerge::ShowUI<RecruitmentSpeedPanel>();
  } else if (Tagged(hit, TagType::windmill)) {
    TechSkillSave* tech = save->GetTechSkillSave();
    // Without tech data or with a point level of 0 there is no output to show, so the tips panel
    // for the tech tree opens instead.
    if (!tech || tech->techPointlv <= 0)
      FunctionMerge::ShowUI<BattlePanel_PVP_Tips>(std::make_shared<BattlePanel_PVP_TipsData>(EActiveType::Techtree));
    else
      FunctionMerge::ShowUI<TechSkillPointOutputPanel>();
  } else if (Tagged(hit, TagType::windmillUi)) {
    WindmillUI::Ins()->ReceiveTechSkillPoint();
  } else if (Tagged(hit, TagType::Augur)) {
    WitchToggle::Ins()->OpenWishHouseUI();
  } else if (Tagged(hit, TagType::mache)) {
    FunctionMerge::ShowUI<HomePageEventPanel_RightAds>(
        std::make_shared<HomePageEventPanel_RightAdsData>(AdsEventType_Right::T_AddCustomer));
  } else if (Tagged(hit, TagType::zhengshuiguan)) {
    FunctionMerge::ShowUI<HomePageEventPanel_RightAds>(
        std::make_shared<HomePageEventPanel_RightAdsData>(AdsEventType_Right::T_Reward));
  } else if (Tagged(hit, TagType::lottery)) {
    // The lottery answers only once the room named by the constants table is owned; with no draws
    // left the player gets a tip and the error sound in place of the panel.
    if (!save->GetShopRoom_ID(Const_DataGetter::Data().LottoUnlockedRooms, -1)) return;
    LotterySave* lottery = save->GetLotteryDataSave();
    if (!lottery) return;
    if (lottery->LotteryCount <= 0) {
      TipsMgr::Ins()->OpenTips(LanguageMgr::GetTranstion(2, 7));
      FunctionMerge::PlayMusicEff(MusicEffType::M_Click_Error);
      return;
    }
    FunctionMerge::ShowUI<LuckySpinPanel>();
  } else if (Tagged(hit, TagType::CraftsmanHouse)) {
    const int index = GrandparentIndex(hit->transform());
    if (index >= 0) FunctionMerge::ShowUI<CraftsmanHousePanel>(std::make_shared<CraftsmanHousePanelData>(index));
  } else if (Tagged(hit, TagType::SceneMonster)) {
    if (auto* monster = hit->GetComponent<SceneMonsterBase>()) monster->ClickEvent();
  } else if (Tagged(hit, TagType::BossBox)) {
    // The BossBox component is looked for on the parent of the object hit, since the collider is
    // its child.
    engine::Transform* parent = hit->transform()->parent();
    if (BossBox* box = parent ? parent->gameObject()->GetComponent<BossBox>() : nullptr)
      FunctionMerge::ShowUI<BoxRewaedPanel>(std::make_shared<BoxRewaedPanelData>(box));
  }
}

}  // namespace Korvel
