#pragma once
// The outcome of an arena challenge: win or loss, the score change, the new
// score, the places before and after, and on a win the fixed gold reward,
// paid when the screen shows it.
#include <memory>

#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UIBase.h"
#include "game/screens/widgets/ComSprite.h"

namespace Korvel {

struct BattlePanel_PVP_SuccessData : UIDataBase {
  BattlePanel_PVP_SuccessData(bool win, int32_t addScore, int32_t addRanding)
      : playerAddScore(addScore), playerAddRanding(addRanding), success(win) {}
  int32_t playerAddScore = 0;    // size of the score change
  int32_t playerAddRanding = 0;  // new place minus old place: negative moved up
  bool success = false;
};

class BattlePanel_PVP_Success : public UIBase {
 public:
  std::string TypeName() const override { return "BattlePanel_PVP_Success"; }

  engine::Ref<engine::SkeletonGraphic> spine;
  std::shared_ptr<BattlePanel_PVP_SuccessData> mPanelData;
  engine::Ref<ComSprite> MidIBG_Nimg;
  engine::Ref<engine::Text> CurScore_Text;
  engine::Ref<engine::Text> ScoreUp_Text;
  engine::Ref<ComSprite> randingBg_nimg;
  engine::Ref<engine::Text> randling_Text;
  engine::Ref<engine::Text> oldRandlingCount_Text;
  engine::Ref<engine::Text> newRandlingCount_Text;
  engine::Ref<ComSprite> up_nimg;
  engine::Ref<ComSprite> Line_Nimg;
  engine::Ref<engine::GameObject> winReward_obj;
  engine::Ref<engine::Text> awardNum_Text;
  engine::Ref<engine::GameObject> FaliiDes_obj;
  engine::Ref<engine::Text> upRoleLv_Text;
  engine::Ref<engine::Text> advRole_Text;
  engine::Ref<engine::Button> Confirm_Btn;
  engine::Ref<engine::Text> Confirm_Text;

  void PlayAnimation();
  // The sprites, the reward or the hint, and the score and place texts; a win pays its gold here.
  void SetScore();

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;
};

}  // namespace Korvel
