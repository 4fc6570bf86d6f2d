#include "tests/support/ScreenSupport.h"

#include "game/core/assets/AssetMgr.h"
#include "game/core/ui/UIMgrLoader.h"

namespace korvel::test {

void StartScreens() {
  Korvel::AssetMgr::Ins()->Init();
  Korvel::UIMgrLoader::Init();
}

}  // namespace korvel::test
