#pragma once
// The pay-the-difference screen, opened with a gold price the player could
// not pay. Three ways to the gold at once: a video for minutes of revenue
// (a few a day), the exact missing gold for gems priced by the minutes the
// town needs to earn it, or a fixed stack of revenue minutes for fixed gems.
// The gap, its price and the offers are fixed when the screen opens. It opens
// under the finger of a player tapping the button the gold was short for, so
// its gem offers take no tap for its first half second, and a tap that comes
// too early starts the half second again: a player who keeps tapping spends
// nothing until they stop and choose.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/templates/FieldIO.h"
#include "game/core/numbers/BigInt.h"
#include "game/core/ui/UIBase.h"
#include "game/screens/widgets/ComButton.h"

namespace Korvel {

struct PayTheDifferencePanelData : UIDataBase {
  BigInt gold;
};

class PayTheDifferencePanel : public UIBase {
 public:
  std::string TypeName() const override { return "PayTheDifferencePanel"; }
  static void Fields(PayTheDifferencePanel& p, engine::FieldIO& io);

  std::shared_ptr<PayTheDifferencePanelData> mPanelData;
  int32_t curJewel = 0;  // gem price of the exact gap
  BigInt makeGold;       // the exact gap

  engine::Ref<engine::Button> closeBg_btn, close_btn;
  engine::Ref<engine::Text> HeadName_Text, Desc_Text, AdsTillet1_Text, Ads1Gold_Text, Ads1Num_Text, Ads1Btn_Text,
      Gem1_Text, MakeCount_Text, gem1Num_Text, gold2_Text, gold2Time_Text, gem2num_Text;
  engine::Ref<engine::GameObject> Ads1_obj;
  engine::Ref<ComButton> Ads1_nbtn, Gem1_nbtn, Gem2_nbtn;

  // Gems for a gap of `gap` gold at `revenue` gold a minute: ipm for up to
  // baseTime minutes, ipm more for each further started minute. A revenue of
  // 0 (an endless number of minutes) adds nothing.
  static int32_t GapJewelPrice(const BigInt& gap, const BigInt& revenue, int32_t baseTime, int32_t ipm);

  void WatchAds();
  void PurchaseGold1();
  void PurchaseGold2();

  static constexpr float kPayLock = 0.5f;  // real seconds the gem offers wait for
  float payLock = 0;                       // real seconds left before they take a tap

  void Update() override;

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;
  void OnHide() override;

 private:
  void SetGoldText();
  void AdReward();
  void Close();
  // True (and the wait started again) while the gem offers wait.
  bool PayLocked();
};

}  // namespace Korvel
