#pragma once
// The three settings a screen carries in its template: its layer, what its
// opening does to the other screens, and its opening animation.
#include <cstdint>

namespace Korvel {

// The layer a screen lies on; each maps to a layer object of the UI root.
enum class UILevel : int32_t { WorldToScreen = 0, Bottom = 1, View = 2, Dialog = 3, Front = 4, Guide = 5, Tips = 6 };

// What opening a screen does to the screens already showing.
enum class UIShowMode : int32_t {
  DoNothing = 0,
  HideAll = 1,           // hides every showing screen
  HideAllExceptTop = 2,  // hides every showing screen but those of the Bottom layer
};

enum class UIAnimType : int32_t { DoNothing = 0, DoScale = 1, DoHoriz = 2, DoVertl = 3, DoFade = 4 };

}  // namespace Korvel
