/*
 * Runs one service countdown from BeginRunCD to its callback. BeginRunCD places the bar and fixes
 * the length, Update counts down and fills it, and at zero the callback runs before the bar is
 * unhooked from its agent and despawned.
 */
#include "game/shop/bubbles/AiBubble.h"

#include <algorithm>

#include "engine/util/Random.h"
#include "game/battle/HeroicBattleMgr.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/save/PlayerDataMgr.h"
#include "game/shop/bot/AiMove_Base.h"
#include "game/shop/bubbles/AiUISet.h"
#include "game/tables/sheets/AppConst.h"

namespace Korvel {

namespace {
// With ShopAdBonusDuration at 0.3 this is 0.7, so a 10 s service takes 7 s when it begins during
// the boost.
float BoostedShare() { return 1 - Const_DataGetter::Data().ShopAdBonusDuration; }
}  // namespace

void AiBubble::SetFill(size_t picture) {
  engine::Image* fill = CDFilled.get();
  if (fill && picture < filledSprite.size()) fill->sprite = filledSprite[picture];
}

void AiBubble::BeginRunCD(float cd, Callback callback, AiMove_Base* ai) {
  aiLogic = ai;
  m_CDing = false;
  pos = ai->uiPos;
  WordUIMgr::PlaceOver(transform(), pos.get());
  if (engine::Image* fill = CDFilled.get()) fill->setFillAmount(0);
  float length = cd;
  if (PlayerDataMgr::Ins()->CheckUpRevenue(-1)) {
    length = BoostedShare() * cd;
    SetFill(1);
  } else {
    SetFill(0);
  }
  // The floor also keeps m_TimeCD above zero, which Update divides by.
  m_TimeCD = Cur_CDDownTime = std::max(length, kShortest);
  finishCDAction = std::move(callback);
  m_CDing = true;
}

// Only the time left changes. m_TimeCD stays, so the bar opens partly filled: 4 s left of 10 shows
// 0.6.
void AiBubble::FakeData() { Cur_CDDownTime = engine::Random::Global().FloatClosed(0, Cur_CDDownTime); }

void AiBubble::AddSpeed() {
  const float share = BoostedShare();
  if (Cur_CDDownTime > share) Cur_CDDownTime = share;
  SetFill(1);
}

void AiBubble::Update() {
  if (!m_CDing) return;
  Follow();
  Cur_CDDownTime -= HeroicBattleMgr::deltaTime();
  if (engine::Image* fill = CDFilled.get()) fill->setFillAmount(1 - Cur_CDDownTime / m_TimeCD);
  if (Cur_CDDownTime > 0) return;
  m_CDing = false;
  AiMove_Base* ai = aiLogic.get();
  if (finishCDAction) {
    // Moved to a local first, so the running function stays alive even if the call replaces
    // finishCDAction.
    Callback done = std::move(finishCDAction);
    finishCDAction = nullptr;
    done(ai);
  }
  if (ai)
    if (AiUISet* ui = ai->aiBase_Col.get()) ui->_aiBubble.reset();
  FunctionMerge::Despawn(transform());
}

}  // namespace Korvel
