#include "game/core/boot/InputTestMgr.h"

namespace Korvel {

void InputTestMgr::Awake() { engine::DontDestroyOnLoad(gameObject()); }

}  // namespace Korvel
