#pragma once
// The daily prize wheel of the lottery stand. Each day gives DailyLottoPlays
// spins: the first is free and lands on prize 2, the later ones cost a video
// (or, for owners of the ad-free pass, the day's gem price of that spin). A
// spin draws a slot by weight, turns the wheel onto it, shows the prize and
// grants it when the prize is tapped; one spin per opening.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UIBase.h"
#include "game/screens/widgets/ComButton.h"
#include "game/store/LotteryItem.h"
#include "game/tables/sheets/Lottery.h"

namespace engine {
class FieldIO;
}

namespace Korvel {

struct LotterySave;

struct LuckySpinPanelData : UIDataBase {};

class LuckySpinPanel : public UIBase {
 public:
  std::string TypeName() const override { return "LuckySpinPanel"; }

  static constexpr int kSlots = 6;
  static constexpr float kSpinSeconds = 2.5f;

  std::array<engine::Ref<LotteryItem>, kSlots> ItemArr;
  std::vector<const Lottery_PropertyBase*> Lottery_ProperArr;
  LotterySave* lotterySave = nullptr;
  bool playRota = false;
  int rollID = 0;
  float item_rangle = 360.0f / kSlots;
  int lastSector = -1;  // the highlighted sector while the wheel turns
  int paidGems = 0;     // what the spin under way cost, given back when it draws nothing
  float spinTarget = 0;  // the angle the wheel turns to
  engine::Tween spinTween;

  engine::Ref<engine::Button> Shadow_btn, Close_btn, RewardEffPanel_Btn;
  engine::Ref<engine::Text> LotteryTitle_Text, Lottery_Text, LotteryTimes_Text, reward_Text;
  engine::Ref<engine::RectTransform> rotate_trans;
  engine::Ref<ComButton> Lottery_Nbtn;
  engine::Ref<engine::GameObject> adsIcon_obj, jewelIcon_obj;
  engine::Ref<engine::Image> RewardIcon_img;

  void FillLotteryItem();
  void SetBtnState();
  void LotteryCountText();
  void HandleTimesReset();
  void ClickLotteryBtn();
  // paid: the gems this spin took, given back if the draw finds no prize.
  void StartSpin(int paid = 0);
  // The row id of this spin's prize: 2 for the first spin of the day, else a
  // draw by weight; -1 when nothing can be drawn.
  int GetRanId();
  int GetTotalWeight() const;
  void ShowRewardPanel();
  void Claim();
  void Close();
  // The slot whose index is rewardId, and its position (null and 0 for none).
  static LotteryItem* GetDataById(const std::array<engine::Ref<LotteryItem>, kSlots>& list, int rewardId, int& index);
  // The sector under the pointer at a wheel angle.
  static int Sector(float angle);
  // The gem price of a spin after `used` spins today (0 past the list).
  static int SpinCost(int used);

  static void Fields(LuckySpinPanel& p, engine::FieldIO& io);

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;
  void OnHide() override;

 private:
  void Highlight(int sector);
  float WheelAngle() const;
  void SetWheelAngle(float angle);
};

}  // namespace Korvel
