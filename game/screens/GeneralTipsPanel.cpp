#include "game/screens/GeneralTipsPanel.h"

#include "game/core/music/MusicMgr.h"

namespace Korvel {

void GeneralTipsPanel::TaskFinish() {
  MusicMgr::Ins()->PlayMusicEff(MusicEffType::M_TaskComp);
  ++taskFinishBanners;
}

}  // namespace Korvel
