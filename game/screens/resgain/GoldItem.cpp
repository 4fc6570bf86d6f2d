/*
 * Moves one burst icon through a chain of tweens: IsStart finds the target and spreads the icon
 * out, OnSpread sends it to that target, and OnArrive sets off the effects tied to its index and
 * despawns it. The IsStart without an index shares the spread but then fades on the spot, and
 * Update despawns it. The flags beginHide and beginHide2 tell Update which of the two fades is
 * running.
 */
#include "game/screens/resgain/GoldItem.h"

#include <functional>

#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Random.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/screens/GetResEffPanel.h"
#include "game/screens/HomeScreenPanel.h"
#include "game/screens/resgain/GoldPanelResBtnIcon.h"
#include "game/screens/resgain/ResCounters.h"
#include "game/tables/sheets/ResMoney.h"

namespace Korvel {

namespace {
constexpr float kSpreadTime = 0.8f;
constexpr int32_t kPassId = 16;
float Draw(float min, float max) { return engine::Random::Global().FloatClosed(min, max); }
}  // namespace

engine::Vector3 GoldItem::GetLocalScale() {
  const float r = Draw(0.8f, 1.5f);
  return {r, r, r};
}

engine::Vector3 GoldItem::GetLocalPosition() {
  engine::Vector2 p;
  // Points outside the unit circle are drawn again, such as (0.9, 0.9) with a squared length of
  // 1.62. Without this the corners of the square would make diagonal directions more frequent.
  do {
    p = {Draw(-1, 1), Draw(-1, 1)};
  } while (p.x * p.x + p.y * p.y > 1);
  const float length = std::sqrt(p.x * p.x + p.y * p.y);
  // A point almost at the centre has no usable direction; it becomes zero, which avoids dividing
  // by a tiny length and leaves the icon in the centre.
  p = length <= 0.00001f ? engine::Vector2{} : engine::Vector2{p.x / length, p.y / length};
  const float distance = Draw(150, 350) * (engine::Random::Global().IntHalfOpen(0, 2) == 0 ? 1.0f : -1.0f);
  return {p.x * distance, p.y * distance, 0};
}

void GoldItem::Spread(std::function<void()> then) {
  transform()->setLocalScale(GetLocalScale());
  engine::DOLocalMove(transform(), GetLocalPosition(), kSpreadTime).SetUpdate(true).SetTarget(this).OnComplete(std::move(then));
}

void GoldItem::IsStart(int32_t id, int index) {
  IconBtn = nullptr;
  gameObject()->SetActive(true);
  if (alpha) alpha->alpha = 1;
  beginHide = false;
  if (_id != id) {
    _id = id;
    FunctionMerge::RewardIcon(Iocn_img.get(), ResMoney_DataGetter::GetDataByID(id).MaxIcon);
  }
  HomeScreenPanel* home = FunctionMerge::GetUI<HomeScreenPanel>();
  // The flight target comes from the home screen, so it is shown if it is not there yet. Without a
  // target the icon still spreads, and OnSpread then despawns it.
  if (!home) home = FunctionMerge::ShowUI<HomeScreenPanel>();
  engine::Transform* button = nullptr;
  posCom = home ? home->GetAddResEndPos(id, &button) : nullptr;
  IconBtn = button;
  Spread([this, id, index] { OnSpread(id, index); });
}

void GoldItem::OnSpread(int32_t id, int index) {
  // Tying the copy to one index gives a burst a single button copy instead of one per icon.
  if (id != kPassId && index == kPulseIndex)
    if (engine::Transform* target = IconBtn.get())
      if (engine::GameObject* copy = FunctionMerge::Spawn("ResBtnIcon_Obj")) {
        if (auto* holder = copy->GetComponent<GoldPanelResBtnIcon>()) holder->SetResBtn(target);
        // The parent is set before scale and position, so changing it cannot disturb the final
        // values.
        copy->transform()->SetParent(transform()->parent(), true);
        copy->transform()->setLocalScale(engine::Vector3::one());
        copy->transform()->setPosition(target->position());
      }
  beginHide = true;
  HideCurtime = 0;
  engine::Transform* target = posCom.get();
  if (!target) {
    FunctionMerge::Despawn(gameObject());
    return;
  }
  // With hideTime at 0.45 the flight takes 0.2 to 0.65 s, drawn per icon, so the icons of a burst
  // arrive spread out in time.
  engine::DOMove(transform(), target->position(), Draw(0.2f, hideTime + 0.2f))
      .SetUpdate(true)
      .SetTarget(this)
      .OnComplete([this, id, index] { OnArrive(id, index); });
}

void GoldItem::OnArrive(int32_t id, int index) {
  if (index == kPulseIndex)
    if (GetResEffPanel* overlay = FunctionMerge::GetUI<GetResEffPanel>()) overlay->PlayEff(id);
  if (index == kRollIndex) ResCounters::RollTo(id);
  FunctionMerge::Despawn(gameObject());
}

void GoldItem::IsStart(int32_t id) {
  FunctionMerge::GoldIcon(Iocn_img.get(), "workerClip_" + std::to_string(id));
  beginHide2 = false;
  Spread([this] {
    beginHide2 = true;
    HideCurtime2 = 0;
  });
}

void GoldItem::Start_Eff2(int32_t id) {
  beginHide = false;
  beginHide2 = false;
  FunctionMerge::RewardIcon(Iocn_img.get(), ResMoney_DataGetter::GetDataByID(id).MaxIcon);
}

void GoldItem::Update() {
  const float dt = engine::Time::deltaTime();
  if (beginHide) {
    HideCurtime += dt;
    // The fade starts after 0.25 s and takes 0.1 per frame, so about ten frames lead from 1 to 0.
    // This branch does not despawn, because OnArrive does that when the flight ends.
    if (HideCurtime > hideTime - 0.2f && alpha) alpha->alpha -= 0.1f;
  }
  if (beginHide2) {
    HideCurtime2 += dt;
    if (HideCurtime2 > hideTime - 0.2f && alpha) alpha->alpha -= 0.1f;
    // This icon has no flight to end it, so it leaves when its opacity is used up, or at once if
    // it has no opacity group.
    if (!alpha || alpha->alpha <= 0) {
      beginHide2 = false;
      FunctionMerge::Despawn(gameObject());
    }
  }
}

}  // namespace Korvel
