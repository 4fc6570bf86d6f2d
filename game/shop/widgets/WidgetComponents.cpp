// The town buildings' widgets with the fields their templates set.
#include "engine/templates/ComponentRegistry.h"
#include "game/core/templates/GameComponents.h"
#include "game/shop/widgets/GoddessUI.h"
#include "game/shop/widgets/LotteryUI.h"
#include "game/shop/widgets/WindmillUI.h"
#include "game/shop/widgets/WitchToggle.h"

namespace Korvel::GameComponents {

using engine::ComponentRegistry;
using engine::FieldIO;

void RegisterTownWidgets() {
  // num_text has no fallback: without it the windmill still gathers points but shows no number.
  ComponentRegistry::Register<WindmillUI>("WindmillUI", [](WindmillUI& w, FieldIO& io) {
    io("tipeUI", w.tipeUI);
    io("num_text", w.num_text);
  });
  // tipeUI may stay unset here, as StartMarker then takes the widget's first child.
  ComponentRegistry::Register<GoddessUI>("GoddessUI", [](GoddessUI& g, FieldIO& io) { io("tipeUI", g.tipeUI); });
  ComponentRegistry::Register<LotteryUI>("LotteryUI", [](LotteryUI& l, FieldIO& io) { io("tipeUI", l.tipeUI); });
  // Only model_Obj has a fallback, the first child, taken in WitchToggle::OnInit; the other three
  // are tested for null wherever they are used.
  ComponentRegistry::Register<WitchToggle>("WitchToggle", [](WitchToggle& w, FieldIO& io) {
    io("model_Obj", w.model_Obj);
    io("downTime_Obj", w.downTime_Obj);
    io("downTime_text", w.downTime_text);
    io("downTimeFill_img", w.downTimeFill_img);
  });
}

}  // namespace Korvel::GameComponents
