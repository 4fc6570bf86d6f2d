#pragma once
// The arena's home screen: the top 50 places of the ladder, the player's own
// row, the season and daily countdowns and the challenges left. It only reads
// the ladder; the arena logic moves it and calls the refreshes below.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/BattlePvp_Main_Item.h"
#include "game/core/ui/UIBase.h"

namespace Korvel {

struct ArenaRankData;

struct BattlePanel_PVP_MainData : UIDataBase {
  explicit BattlePanel_PVP_MainData(bool tween = true) : tweenPlayerSocre(tween) {}
  bool tweenPlayerSocre = true;  // only the record's presence is read
};

class BattlePanel_PVP_Main : public UIBase {
 public:
  static constexpr int kListRows = 50;
  static constexpr int kFirstRows = 10;

  std::string TypeName() const override { return "BattlePanel_PVP_Main"; }

  std::array<engine::Ref<BattlePvp_Main_Item>, 3> topItems;  // places 1 to 3, their own look
  engine::Ref<BattlePvp_Main_Item> playerItem;
  std::string dailyDescStr;
  std::vector<engine::Ref<BattlePvp_Main_Item>> robotItemList;
  bool initFinish = false;
  std::shared_ptr<BattlePanel_PVP_MainData> mPanelData;

  engine::Ref<engine::Text> ArenaChallengeCount_Text;
  engine::Ref<engine::Text> ArenaName_Text;
  engine::Ref<engine::Button> Info_btn;
  engine::Ref<engine::Text> CountDown_Text;
  engine::Ref<engine::Button> AddTickCountDebug_btn;
  engine::Ref<engine::Button> FlashtDebug_btn;
  engine::Ref<engine::Transform> MiddleRobotList_Trans;
  engine::Ref<engine::Button> Close_Btn;
  engine::Ref<engine::Button> Challenge_Btn;
  engine::Ref<engine::Text> ChallengeName_Text;
  engine::Ref<engine::Text> ChallengeCount_Text;
  engine::Ref<engine::Text> DailyCountDownTime_Text;
  engine::Ref<engine::Button> RewardPriview_Btn;

  // Every list row from its ladder entry, then the own row; nothing before all rows exist.
  void FlashAllItem();
  // The own row at once, only until the first result record arrived.
  void FlashPlayerItem();
  // The own row counted to its new place and score, once a result record arrived.
  void FlashPlayerItemByTween();
  // The challenges left and the day's allowance.
  void FlashTickCount();
  engine::Button* GetBtn_Guide() { return Challenge_Btn.get(); }

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;
  void OnHide() override;

 private:
  void InitMainItem();
  BattlePvp_Main_Item* NewRow();
  engine::Routine OneSecondRoutine();
  engine::Routine LaterInitLeftRobotList(size_t firstCount);
  engine::Ref<BattlePvp_Main_Item> template_;
};

}  // namespace Korvel
