/*
 * Turns ordinary button taps into an occasional gold bonus. Awake hooks every button to
 * RandGetMoney, which either counts the tap or decides whether it pays, and AdGold pays and starts
 * the next round. The two methods share the time of the last bonus and the remaining tap count,
 * and AdGold resets both together.
 */
#include "game/screens/OtherBtnMgr_VT.h"

#include "engine/time/Time.h"
#include "engine/util/Random.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/save/PlayerDataMgr.h"
#include "game/shop/effects/EffectPrefab.h"
#include "game/shop/effects/WordUIMgr.h"

namespace Korvel {

void OtherBtnMgr_VT::Awake() {
  randClickNum = engine::Random::Global().IntHalfOpen(30, 100);
  // Each listener holds its own button, so the effect appears where the tap was.
  for (const auto& button : buttonArr)
    if (engine::Button* b = button.get()) b->onClick.AddListener([this, ref = button] { RandGetMoney(ref.get()); });
  // The first bonus can come once 30 s of game time have passed.
  getGoldTime = -30;
}

void OtherBtnMgr_VT::RandGetMoney(engine::Button* button) {
  // Taps are counted only during the 60 seconds after a bonus; later ones just try for it. A count
  // of 30 needs 31 counted taps to fall below 0, after which the first later tap pays for certain.
  // Otherwise the chance is 0.1 in 100 per tap.
  if (engine::Time::time() - getGoldTime > 60) {
    if (randClickNum < 0 || engine::Random::Global().FloatClosed(0, 100) <= 0.1f)
      AdGold(button ? button->transform() : transform());
    return;
  }
  FunctionMerge::PlayMusicEff(MusicEffType::M_Click);
  --randClickNum;
}

void OtherBtnMgr_VT::AdGold(engine::Transform* pos) {
  getGoldTime = engine::Time::time();
  randClickNum = engine::Random::Global().IntHalfOpen(30, 100);
  const engine::Vector3 at = pos ? pos->position() : engine::Vector3::zero();
  FunctionMerge::Spawn("RandMoney", at);
  // Revenue x (factor x 1000, truncated) / 1000.
  const BigInt bonus = GlobalFunction::Multiplication(PlayerDataMgr::Ins()->GetShoppingMallRevenue(-1),
                                                      engine::Random::Global().FloatClosed(0.1f, 0.5f));
  PlayerDataMgr::Ins()->SetGold(bonus, false, -1);
  FunctionMerge::Spawn("MoneyPool_Eff", at, WordUIMgr::Ins()->transform(), [bonus](engine::GameObject* popup) {
    popup->transform()->setRotation(engine::Quaternion::identity());
    if (auto* effect = popup->GetComponent<EffectPrefab>()) effect->PlayEff(bonus, nullptr);
  });
  GlobalFunction::FireBaseSendEvent("RandMoney", "EmptyKey", "EmptyValue");
  FunctionMerge::PlayMusicEff("money", 0.7f);
}

}  // namespace Korvel
