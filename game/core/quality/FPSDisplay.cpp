/*
 * Averages frames over the time they really took: 31 frames in 0.51 s give 60.8, kept as 61.
 */
#include "game/core/quality/FPSDisplay.h"

#include "game/core/format/DotNetRound.h"

namespace Korvel {

void FPSDisplay::Update(float deltaTime) {
  m_FrameCount += 1;
  timePassed += deltaTime;
  if (timePassed > fpsMeasuringDelta) {
    m_FPS = DotNet::MathfRound(static_cast<float>(m_FrameCount) / timePassed);
    timePassed = 0;
    m_FrameCount = 0;
  }
}

}  // namespace Korvel
