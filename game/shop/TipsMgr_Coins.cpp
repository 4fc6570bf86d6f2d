// The gold coins of a burst: thrown from a point in the town, they land
// after a short random delay (their gold then counts as held), wait, and fly
// in together every 2 s once five have landed or 5 s have passed since the
// last fly-in; the first to arrive credits all the gold held at that moment.
#include <cmath>
#include <numbers>

#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Random.h"
#include "game/core/effects/AutoDespawn.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/pool/PoolMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "game/shop/TipsMgr.h"
#include "game/shop/effects/EffectPrefab.h"
#include "game/shop/effects/WordUIMgr.h"

namespace Korvel {

namespace {
// Radians per degree, since std::cos and std::sin take radians: 45 degrees becomes about 0.785.
constexpr float kDegrees = std::numbers::pi_v<float> / 180;
constexpr float kFlyInHeight = 11.5f;
constexpr float kGlide = 0.5f;
}  // namespace

// Only x and z follow the burst; the height is fixed. A burst at (3, 0, 8) sends the coins to (3,
// 11.5, 8).
engine::Vector3 TipsMgr::CoinDestination() const {
  const engine::Vector3 at = uiPos ? uiPos->position() : lastBurstPos_;
  return {at.x, kFlyInHeight, at.z};
}

void TipsMgr::PlayMonsterMoneyEff(const BigInt& gold, engine::Transform* pos) {
  uiPos = pos;
  // Remembered as a plain value, so it outlives the node. If pos is already gone, the previous
  // burst's place is used for this one too.
  if (engine::Alive(pos)) lastBurstPos_ = pos->position();
  auto coin = std::make_shared<engine::Ref<engine::Rigidbody>>();
  // The landing timer: when it runs out the coin's gold is held and the coin waits.
  FunctionMerge::Spawn("AutoDespawn_Action", lastBurstPos_, [&](engine::GameObject* timer) {
    timer->transform()->setLocalRotation(engine::Quaternion::identity());
    if (auto* landing = timer->GetComponent<AutoDespawn_Action>())
      landing->SetAutoDespawn(engine::Random::Global().FloatClosed(0.5f, 1.2f), [this, coin, gold] {
        // The plain name is the lambda's own copy of the amount, the qualified one the running
        // total. The amount is added before the coin is looked up, so it counts even if no coin
        // model could be made or the coin has gone. The shared holder is needed because the timer
        // is set up before the coin exists.
        this->gold += gold;
        if (engine::Rigidbody* body = coin->get()) {
          // Strong drag brakes the spin of a coin that has landed.
          body->angularDrag = 10;
          goldObj.emplace_back(body);
        }
      });
  });
  if (engine::Time::time() - moneyGoldTime > 1) moneyGoldTime = engine::Time::time();
  if (engine::GameObject* made = FunctionMerge::Spawn("MonsterMoney_Model")) {
    made->transform()->SetParent(PoolMgr::Ins()->transform());
    if (auto* body = made->GetComponent<engine::Rigidbody>()) {
      *coin = body;
      // A coin from the pool may still carry the drag of 10 from its last landing.
      body->angularDrag = 0;
      ApplyRandomDirectionForce(body, pos);
    }
  }
  // One loop serves all bursts; the flag keeps a second one from starting.
  if (!PlayGoldEff) engine::Routines::Start(StartMoveToUI(), this);
}

void TipsMgr::ApplyRandomDirectionForce(engine::Rigidbody* rb, engine::Transform* starPos) {
  if (!engine::Alive(rb)) return;
  // The fly-in makes bodies kinematic, and forces do not move those, so a reused coin would stay
  // put without this.
  rb->isKinematic = false;
  const float azimuth = engine::Random::Global().FloatClosed(0, 360) * kDegrees;
  // Old velocities are cleared before the impulse, so the throw starts from rest and does not add
  // to earlier motion.
  ResetToStarPos(rb, engine::Alive(starPos) ? starPos->position() : lastBurstPos_);
  const float m = engine::Random::Global().FloatClosed(0.8f * forceMagnitude, forceMagnitude);
  const float e = elevationAngle * kDegrees;
  // Splits strength m into a horizontal part m·cos(e), turned by the azimuth, and an upward part
  // m·sin(e), so the total length stays m. At the default 45 degrees, with m = 50 and azimuth 0,
  // the impulse is about (35.4, 35.4, 0).
  rb->AddForce({std::cos(azimuth) * std::cos(e) * m, std::sin(e) * m, std::sin(azimuth) * std::cos(e) * m},
               engine::ForceMode::Impulse);
}

void TipsMgr::ResetToStarPos(engine::Rigidbody* rb, engine::Vector3 starPos) {
  rb->transform()->setPosition(starPos);
  rb->velocity = engine::Vector3::zero();
  rb->angularVelocity = engine::Vector3::zero();
}

engine::Routine TipsMgr::StartMoveToUI() {
  // Set before the first wait, so bursts during those two seconds already see the loop as running.
  PlayGoldEff = true;
  co_await waitMoveGold;
  while (true) {
    // Tested only every two seconds, so a lone coin can wait longer than five: after a flight at
    // 10, the checks at 12 and 14 fail and the one at 16 passes.
    if (!goldObj.empty() && (goldObj.size() > 4 || engine::Time::time() - despdownTime >= 5)) {
      despdownTime = engine::Time::time();
      // Taken once for the whole batch, so a burst elsewhere during the glide does not redirect
      // it.
      const engine::Vector3 destination = CoinDestination();
      for (size_t j = 0; j < goldObj.size(); ++j) {
        engine::Rigidbody* body = goldObj[j].get();
        if (!body) continue;
        // Physics must let go of the body, or gravity and collisions would work against the tween.
        body->isKinematic = true;
        engine::Ref<engine::Rigidbody> kept(body);
        engine::DOMove(body->transform(), destination, kGlide).OnComplete([this, j, kept, destination] {
          // Index 0 alone pays, so one flight credits at most once. Gold that lands during the
          // half-second glide is paid as well, though its coins fly later.
          if (j == 0) CreditHeldGold(destination);
          if (engine::Rigidbody* arrived = kept.get()) FunctionMerge::Despawn(arrived->gameObject());
        });
      }
      // The callbacks hold their own references, so the list can be emptied at once and gather the
      // next batch; otherwise the same coins would be sent again.
      goldObj.clear();
    }
    co_await waitMoveGold;
  }
}

void TipsMgr::CreditHeldGold(engine::Vector3 at) {
  PlayerDataMgr::Ins()->SetGold(gold, false, -1);
  FunctionMerge::Spawn("MonsterMoney", at);
  engine::Transform* layer = WordUIMgr::Ins()->transform();
  FunctionMerge::Spawn("MoneyPool_Eff", at, layer, [this](engine::GameObject* popup) {
    popup->transform()->setLocalRotation(engine::Quaternion::identity());
    // Reads the held total through this, which is why the reset below comes after the spawn.
    if (auto* eff = popup->GetComponent<EffectPrefab>()) eff->PlayEff(gold, nullptr);
  });
  gold = 0;
}

void TipsMgr::ChangeNextRoom() {
  for (auto& coin : goldObj)
    if (engine::Rigidbody* body = coin.get()) FunctionMerge::Despawn(body->gameObject());
  // Restarts the five-second count, as a flight would.
  despdownTime = engine::Time::time();
  goldObj.clear();
  PlayerDataMgr::Ins()->SetGold(gold, false, -1);
  // Coins already in flight are no longer in the list and finish their glide; with the total back
  // at 0, their arrival cannot pay the same gold twice.
  gold = 0;
}

void TipsMgr::StartFlyAnimation(engine::Transform* obj, engine::Transform* goldUI) {
  if (!engine::Alive(obj)) return;
  engine::Camera* ui = uiCamera();
  engine::Camera* main = mainCamera();
  if (!engine::Alive(goldUI) || !ui || !main) {
    // The object returns to the pool here too, so the caller never has to release it.
    FunctionMerge::Despawn(obj);
    return;
  }
  // The control is seen by the UI camera and the object by the main one, so the target goes
  // through screen space: the control's screen point becomes a ray from the main camera, and the
  // goal lies 5 units along it.
  const engine::Vector3 screen = ui->WorldToScreenPoint(goldUI->position());
  const engine::Vector3 point = main->ScreenPointToRay(screen).GetPoint(5);
  // Parented to the camera and moved in its local space, the object keeps heading for the same
  // screen point while the camera moves.
  obj->SetParent(main->transform());
  engine::Ref<engine::Transform> kept(obj);
  engine::DOLocalMove(obj, main->transform()->InverseTransformPoint(point), kGlide).OnComplete([kept] {
    if (engine::Transform* t = kept.get()) FunctionMerge::Despawn(t);
  });
}

}  // namespace Korvel
