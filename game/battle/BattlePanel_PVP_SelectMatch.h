#pragma once
// The choice of an arena opponent: the five offers of the arena, a free
// re-draw behind a cooldown, and the challenge that opens the battle screen.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UIBase.h"
#include "game/save/net/Shared.h"
#include "game/save/records/ArenaRobotData.h"
#include "game/screens/widgets/ComSprite.h"

namespace Korvel {

class BattlePVP_Match_Item : public engine::Component {
 public:
  BattlePVP_Match_Item() { DisableFrameCalls(); }
  std::string TypeName() const override { return "BattlePVP_Match_Item"; }

  engine::Ref<ComSprite> PlayerLevelBGType_Nimg;  // the medal of places 1 to 3
  engine::Ref<engine::Image> HeroIcon;
  engine::Ref<engine::Text> LevelText;
  engine::Ref<engine::Text> NameText;
  engine::Ref<engine::Text> fightPowerText;
  engine::Ref<engine::Text> ScoreText;
  engine::Ref<engine::Text> ChallengeText;
  engine::Ref<engine::Button> ChallengeBtn;
  Shared<ArenaRobotData> robotData;  // the ladder entry offered
  bool isInit = false;

  void Init();
  void FlashItem(Shared<ArenaRobotData> entry);
  void OnChallengeClick();
};

struct BattlePanel_PVP_SelectMatchData : UIDataBase {};

class BattlePanel_PVP_SelectMatch : public UIBase {
 public:
  static constexpr size_t kOffers = 5;

  std::string TypeName() const override { return "BattlePanel_PVP_SelectMatch"; }

  engine::Ref<ComSprite> flashBtnImg;  // the refresh button's look: 0 ready, 1 cooling
  std::vector<engine::Ref<BattlePVP_Match_Item>> mathItemList;
  std::shared_ptr<BattlePanel_PVP_SelectMatchData> mPanelData;

  engine::Ref<engine::Button> Close_Btn;
  engine::Ref<engine::Text> Title_Text;
  engine::Ref<engine::Text> TickCount_Text;
  engine::Ref<engine::Button> Flash_Btn;
  engine::Ref<engine::Text> FlashTime_Text;
  engine::Ref<engine::Transform> MiddleRobotList_Trans;
  engine::Ref<engine::Button> FlashDebug_btn;

  // Every row from the arena's offers, in their order.
  void FlashItem();
  // The refresh button ready (the cooldown over) or cooling with its countdown.
  void SetFlashBtnState();
  engine::Button* GetBtn_Guide();

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;

 private:
  engine::Routine FlashBtnState();
  engine::RoutineHandle cooldown_;
};

}  // namespace Korvel
