/*
 * Feeds every frame to the counter, adds up its reading at fixed intervals, and sets the quality
 * level from the average of a full round.
 */
#include "game/core/quality/QualityMgr.h"

#include "engine/platform/QualitySettings.h"
#include "engine/time/Time.h"

namespace Korvel {

void QualityMgr::Init() {
  timer = 0;
  recordCheckCount = 0;
  fpsDisplay = std::make_unique<FPSDisplay>();
  isStart = true;
  // 180 s over 9 samples is one every 20 s; later changes to either value need another Init.
  checkTimes = checkInter / static_cast<float>(checkCount);
}

void QualityMgr::Update() {
  if (!isStart || !fpsDisplay) return;
  const float dt = engine::Time::unscaledDeltaTime();
  fpsDisplay->Update(dt);
  timer += dt;
  if (timer < checkTimes) return;
  timer = 0;
  totalFPS += fpsDisplay->GetFPS();
  recordCheckCount += 1;
  if (recordCheckCount < checkCount) return;
  const float average = totalFPS / static_cast<float>(checkCount);
  // An average of 52 gives level 1.
  engine::QualitySettings::SetQualityLevel(average >= 55 ? 2 : (average >= 50 ? 1 : 0));
  recordCheckCount = 0;
  totalFPS = 0;
}

}  // namespace Korvel
