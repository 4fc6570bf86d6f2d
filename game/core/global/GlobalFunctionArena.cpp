#include "engine/core/Runtime.h"
#include "game/core/global/GlobalFunction.h"

namespace Korvel {

namespace {
struct ArenaResults {
  std::vector<bool> results;
};
}  // namespace

std::vector<bool>& GlobalFunction::arenaChallengeResults() {
  return engine::Runtime::Get().Extension<ArenaResults>().results;
}

void GlobalFunction::OnArenaChanllengeSuccess() { arenaChallengeResults().push_back(true); }
void GlobalFunction::OnArenaChanllengeFail() { arenaChallengeResults().push_back(false); }

}  // namespace Korvel
