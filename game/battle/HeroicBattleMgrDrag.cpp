// The lineup drag before a hero battle: press a taken slot, drag the hero
// with its soldiers over the ground and drop it on another slot; onto a
// taken slot the two heroes swap, onto an empty one the hero moves, and the
// saved lineup follows.
#include <utility>

#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "game/battle/AiBattle_ShopManager.h"
#include "game/battle/HeroicBattleMgr.h"
#include "game/battle/HeroicPosUI.h"
#include "game/battle/SetHeroicAnimatEvent.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/scene/TagMgr.h"

namespace Korvel {

namespace {
// Ray length and drag height are distances; the two glide times are seconds, the dropped hero
// settling faster than the one moved aside.
constexpr float kRayLength = 1000;
constexpr float kDropGlide = 0.1f;
constexpr float kAsideGlide = 0.3f;
constexpr float kDragHeight = 0.4f;
}  // namespace

void HeroicBattleMgr::Update() {
  // Runs ahead of the drag check, so the fight's clock advances while canMoveRole is off too.
  CountFightTime();
  if (!canMoveRole) return;
  // One step a frame: the press frame only picks a hero up, and moving it starts with the next
  // frame.
  if (engine::Input::GetMouseButtonDown(0)) DragPress();
  else if (engine::Input::GetMouseButton(0)) DragHold();
  else if (engine::Input::GetMouseButtonUp(0)) DragRelease();
}

HeroicPosUI* HeroicBattleMgr::Widget(size_t slot) const {
  return slot < heroicPosUIList.size() ? heroicPosUIList[slot].get() : nullptr;
}

engine::Transform* HeroicBattleMgr::SlotObject(size_t slot) const {
  return slot < MyHeroicModel_parent.size() ? MyHeroicModel_parent[slot].get() : nullptr;
}

// A negative index from GetIndex becomes the list size, one past the end, which SlotObject answers
// with null.
size_t HeroicBattleMgr::SlotOf(const engine::Transform* slotObject) const {
  const int i = SetHeroicAnimatEvent::GetIndex(MyHeroicModel_parent, slotObject);
  return i < 0 ? MyHeroicModel_parent.size() : static_cast<size_t>(i);
}

// Home is the spot at the object's present index in MyHeroicModel_parent. That list is reordered
// only on the drop, so during a drag an object goes back to where it started. An empty reference
// is accepted.
void HeroicBattleMgr::GlideBack(engine::Ref<engine::Transform>& moved, float seconds) {
  if (engine::Transform* t = moved.get())
    if (engine::Transform* home = Spot(HeroicPos_main, SlotOf(t), -1)) engine::DOMove(t, home->position(), seconds);
  moved = nullptr;
}

void HeroicBattleMgr::ClearDrag() {
  curChoseDragRole = nullptr;
  curChosePathUI = nullptr;
  tempAlternateRole = nullptr;
}

void HeroicBattleMgr::DragPress() {
  ClearDrag();
  // Raised before the screen control test, so the early return leaves it set and DragHold and
  // DragRelease ignore the rest of this press.
  clickUI = true;
  if (engine::EventSystem::IsPointerOverGameObject()) return;
  FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
  clickUI = false;
  Aim();
}

// Aim runs first because it refreshes the ray used below and settles which hero has to step aside.
void HeroicBattleMgr::DragHold() {
  if (clickUI || !curChoseDragRole) return;
  Aim();
  if (!engine::Physics::Raycast(ray, &raycastHit, kRayLength, engine::Physics::AllLayers)) return;
  // The offset taken at the press keeps the hero from jumping to the pointer. With the widget at x
  // 2.0 and the press hitting x 1.7, the offset is 0.3, so a hit at x 5.0 puts the hero at 5.3.
  // Height is fixed, whatever the ray hits.
  setHeroicPos = {raycastHit.point.x + offset.x, kDragHeight, raycastHit.point.z + offset.z};
  if (engine::Transform* dragged = curChoseDragRole.get()) dragged->setPosition(setHeroicPos);
}

// Serves both press and hold: with nothing held it picks up the hero under the pointer, otherwise
// it previews the swap by moving the other hero aside.
void HeroicBattleMgr::Aim() {
  engine::Camera* cam = _camera.get();
  if (!cam) return;
  const engine::Vector2 pointer = engine::Input::mousePosition();
  ray = cam->ScreenPointToRay({pointer.x, pointer.y, 0});
  if (!engine::Physics::Raycast(ray, &raycastHit, kRayLength, engine::Physics::AllLayers)) return;
  engine::GameObject* hit = raycastHit.gameObject();
  HeroicPosUI* widget = hit && hit->CompareTag(TagMgr::GetTag(TagType::HeroicPosUI)) ? hit->GetComponent<HeroicPosUI>() : nullptr;
  if (!widget) {
    GlideBack(tempAlternateRole, kAsideGlide);
    curChosePathUI = nullptr;
    return;
  }
  // Acts only when the pointer enters another widget, so the glides aren't restarted each frame.
  if (widget == curChosePathUI.get()) return;
  curChosePathUI = widget;
  // The widget's place among its siblings is its slot number, so the scene order must match the
  // slot lists.
  const size_t slot = static_cast<size_t>(widget->transform()->GetSiblingIndex());
  engine::Transform* under = SlotObject(slot);
  if (!curChoseDragRole) {
    if (widget->Ai_Heroic()) {
      curChoseDragRole = under;
      offset = widget->transform()->position() - raycastHit.point;
    }
  } else if (under == curChoseDragRole.get()) {
    GlideBack(tempAlternateRole, kAsideGlide);
  } else if (widget->Ai_Heroic() && under != tempAlternateRole.get()) {
    // Only one hero stands aside at a time, so the former one goes home before the new one takes
    // the dragged hero's spot.
    GlideBack(tempAlternateRole, kAsideGlide);
    tempAlternateRole = under;
    if (engine::Transform* home = Spot(HeroicPos_main, SlotOf(curChoseDragRole.get()), -1))
      if (under) engine::DOMove(under, home->position(), kAsideGlide);
  }
}

// A hero standing aside means a swap, an empty slot under the pointer means a move, and otherwise
// the hero glides back. Slot objects, units, widgets and saved ids must change together, as they
// share one index.
void HeroicBattleMgr::DragRelease() {
  engine::Transform* dragged = curChoseDragRole.get();
  if (clickUI || !dragged) return ClearDrag();
  NetArray<int32_t>* lineup = myHeroicId();
  const size_t from = SlotOf(dragged);
  // Null without a save or past its end; the drop then still happens on screen and only the saving
  // is skipped.
  auto entry = [lineup](size_t slot) -> int32_t* { return lineup && slot < lineup->size() ? &(*lineup)[slot] : nullptr; };
  auto glideTo = [this, dragged](size_t slot) {
    if (engine::Transform* spot = Spot(HeroicPos_main, slot, -1)) engine::DOMove(dragged, spot->position(), kDropGlide);
  };
  HeroicPosUI* target = curChosePathUI.get();
  if (engine::Transform* aside = tempAlternateRole.get(); aside && from < kSlots) {
    const size_t to = SlotOf(aside);
    if (to < kSlots) {
      std::swap(MyHeroicModel_parent[from], MyHeroicModel_parent[to]);
      glideTo(to);
      std::swap(All_heroic[from], All_heroic[to]);
      for (size_t slot : {from, to}) {
        AiBattle_ShopManager* hero = All_heroic[slot] ? All_heroic[slot]->Ai_heroic.get() : nullptr;
        HeroicPosUI* w = Widget(slot);
        if (hero) hero->SetChooseUI(w);
        else if (w) w->SetHeroic(nullptr);
        // Read back from the widget, so it has to follow the rebinding above. Dragging role 11
        // from slot 0 onto role 14 in slot 2 saves 14 in slot 0 and 11 in slot 2; -1 marks an
        // empty slot.
        if (int32_t* e = entry(slot)) *e = w && w->Ai_Heroic() ? w->Ai_Heroic()->m_RoleID : -1;
      }
    }
  } else if (target && !target->Ai_Heroic() && from < kSlots) {
    const size_t to = static_cast<size_t>(target->transform()->GetSiblingIndex());
    // The index comes from the scene, not from a list, so it is checked against both; a negative
    // one turns huge in the cast and fails too.
    if (to < kSlots && to < MyHeroicModel_parent.size()) {
      // Swapped, not overwritten, so the empty slot's object takes the vacated index and no object
      // is lost from the list.
      std::swap(MyHeroicModel_parent[from], MyHeroicModel_parent[to]);
      glideTo(to);
      All_heroic[to] = std::move(All_heroic[from]);
      All_heroic[from].reset();
      // Bound to its new widget too, so that a reset puts it back on its new spot.
      if (AiBattle_ShopManager* hero = All_heroic[to] ? All_heroic[to]->Ai_heroic.get() : nullptr) {
        hero->SetChooseUI(target);
        if (int32_t* e = entry(to)) *e = hero->m_RoleID;
      }
      if (HeroicPosUI* old = Widget(from)) old->OnInit();
      if (int32_t* e = entry(from)) *e = -1;
    }
  } else {
    glideTo(from);
  }
  ClearDrag();
}

}  // namespace Korvel
