// The reward screens of the store with the controls their templates set:
// the building-value pass and screen, the monthly card's daily gift, double
// income with its offer card, and pay-the-difference.
#include "engine/templates/ComponentRegistry.h"
#include "game/core/templates/GameComponents.h"
#include "game/core/ui/ScreenRegistry.h"
#include "game/store/BuildingValuePanel.h"
#include "game/store/BuildingValuePassPanel.h"
#include "game/store/DailyRewardMonthlyCardPanel.h"
#include "game/store/DoubleRewardPanel.h"
#include "game/store/PayTheDifferencePanel.h"
#include "game/store/VipMonthlyCard.h"

namespace Korvel::GameComponents {

using engine::FieldIO;

void RegisterStoreRewards() {
  RegisterScreen<BuildingValuePassPanel>(&BuildingValuePassPanel::Fields);
  engine::ComponentRegistry::Register<PassAwardItem>("PassAwardItem", &PassAwardItem::Fields);
  engine::ComponentRegistry::Register<PassAllAwardItem>("PassAllAwardItem", &PassAllAwardItem::Fields);
  RegisterScreen<BuildingValuePanel>([](BuildingValuePanel& p, FieldIO& io) {
    io("Close_btn", p.Close_btn);
    io("closeBG_btn", p.closeBG_btn);
    io("Name_text", p.Name_text);
    io("curNum_Text", p.curNum_Text);
    io("Desc1_Text", p.Desc1_Text);
    io("Desc2_Text", p.Desc2_Text);
    io("test1_btn", p.test1_btn);
    io("test2_btn", p.test2_btn);
    io("testCount1", p.testCount1);
    io("testCount2", p.testCount2);
    io("testCount3", p.testCount3);
  });
  RegisterScreen<DailyRewardMonthlyCardPanel>(&DailyRewardMonthlyCardPanel::Fields);
  RegisterScreen<DoubleRewardPanel>(&DoubleRewardPanel::Fields);
  engine::ComponentRegistry::Register<VipMonthlyCard>("VipMonthlyCard", &VipMonthlyCard::Fields);
  RegisterScreen<PayTheDifferencePanel>(&PayTheDifferencePanel::Fields);
}

}  // namespace Korvel::GameComponents
