/*
 * Plays the effects for gained resources: a burst with a number popup in SetEffShow, or a stream
 * of coins in PlayEffAnima2. Each coin floats up, flies to its counter on the home screen, sets
 * that counter rolling and returns to the pool.
 */
#include "game/screens/GetResEffPanel.h"

#include "engine/tween/Tweens.h"
#include "engine/util/Random.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/screens/HomeScreenPanel.h"
#include "game/screens/TopDataPanel.h"
#include "game/screens/resgain/AddResAnim.h"
#include "game/screens/resgain/GoldItem.h"
#include "game/screens/resgain/ResCounters.h"

namespace Korvel {

void GetResEffPanel::OnShow(const std::shared_ptr<UIDataBase>& data) {
  if (auto d = std::dynamic_pointer_cast<GetResEffPanelData>(data)) mPanelData = d;
}

void GetResEffPanel::SetEffShow(int32_t id, const BigInt& num) {
  transform()->SetAsLastSibling();
  transform()->setLocalPosition(engine::Vector3::zero());
  if (engine::ParticleSystem* eff = mindEff.get()) eff->Play();
  if (engine::GameObject* popup = FunctionMerge::Spawn("ResText_Obj", Num_trans.get()))
    if (auto* anim = popup->GetComponent<AddResAnim>()) anim->OnInit(id, num);
  for (int index = 0; index < kBurstIcons; ++index)
    if (engine::GameObject* icon = FunctionMerge::Spawn("ResItem", center_trans.get()))
      if (auto* item = icon->GetComponent<GoldItem>()) item->IsStart(id, index);
  transform()->SetAsLastSibling();
}

void GetResEffPanel::PlayEffAnima2(int32_t id, engine::Vector3 startPos) {
  transform()->SetAsLastSibling();
  // The lambda captures nothing and takes its values as parameters, which are copied into the
  // coroutine's frame. Captures would be lost with the temporary lambda at the first wait.
  StartCoroutine([](GetResEffPanel* self, int32_t id, engine::Vector3 startPos) -> engine::Routine {
    for (int i = 0; i < kCoins; ++i) {
      self->FlyCoin(id, startPos);
      co_await engine::WaitForSeconds{self->spawnInterval};
    }
  }(this, id, startPos));
}

void GetResEffPanel::FlyCoin(int32_t id, engine::Vector3 startPos) {
  engine::GameObject* coin = FunctionMerge::Spawn("ResItem2", center_trans.get());
  if (!coin) return;
  engine::Random& random = engine::Random::Global();
  engine::Transform* t = coin->transform();
  // The draw gives 0 or 1, so about half the coins are mirrored; the sideways scatter of up to 0.2
  // keeps them from overlapping exactly.
  const float mirror = random.IntHalfOpen(0, 2) == 0 ? -0.5f : 0.5f;
  t->setLocalScale({mirror, 0.5f, 0.5f});
  t->setPosition({startPos.x + random.FloatClosed(-0.2f, 0.2f), startPos.y, t->position().z});
  if (auto* item = coin->GetComponent<GoldItem>()) item->Start_Eff2(id);
  auto* rect = dynamic_cast<engine::RectTransform*>(t);
  engine::Ref<engine::GameObject> held(coin);
  // The second leg, run when the float ends. The target is looked up only now, so the coin heads
  // for where the counter is at that moment, and a coin gone in the meantime is left alone.
  auto fly = [this, id, held] {
    engine::GameObject* c = held.get();
    if (!c) return;
    HomeScreenPanel* home = FunctionMerge::GetUI<HomeScreenPanel>();
    engine::Transform* target = home ? home->GetAddResEndPos(id) : nullptr;
    if (!target) {  // no counter to fly to
      FunctionMerge::Despawn(c);
      return;
    }
    engine::DOMove(c->transform(), target->position(), flyDuration).SetEase(ease2).SetTarget(c).OnComplete([id, held] {
      ResCounters::RollTo(id);
      if (id == 3)
        if (TopDataPanel* bar = FunctionMerge::GetUI<TopDataPanel>()) bar->PlayEff(3);
      if (engine::GameObject* done = held.get()) FunctionMerge::Despawn(done);
    });
  };
  // A UI coin floats by its anchored position and another by its local position; both go on to the
  // same second leg.
  if (rect)
    engine::DOAnchorPos(rect, rect->anchoredPosition() + engine::Vector2{0, floatHeight}, floatDuration)
        .SetEase(ease)
        .SetTarget(coin)
        .OnComplete(fly);
  else
    engine::DOLocalMove(t, t->localPosition() + engine::Vector3{0, floatHeight, 0}, floatDuration)
        .SetEase(ease)
        .SetTarget(coin)
        .OnComplete(fly);
}

void GetResEffPanel::PlayEff(int32_t id) {
  // Resource 5 plays its effect on the home screen, the others on the top bar; if that screen is
  // absent, nothing plays.
  if (id == 5) {
    if (HomeScreenPanel* home = FunctionMerge::GetUI<HomeScreenPanel>()) home->PlayResEff(5);
    return;
  }
  if (TopDataPanel* bar = FunctionMerge::GetUI<TopDataPanel>()) bar->PlayEff(id);
}

}  // namespace Korvel
