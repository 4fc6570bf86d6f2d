#include "game/core/boot/InputTestMgr.h"
#include "game/save/PlayerDataMgr.h"

namespace Korvel {

int32_t PlayerDataMgr::GetCurGuideRate() {
  if (!data) return 1;
  if (InputTestMgr::Ins()->isCloseGuide) data->CurGameGuide = 6;
  if (data->CurGameGuide > 0) return data->CurGameGuide;
  // A new game starts the tutorial at step 1.
  data->CurGameGuide = 1;
  return 1;
}

}  // namespace Korvel
