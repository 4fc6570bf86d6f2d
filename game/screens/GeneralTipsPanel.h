#pragma once
// The overlay of short feedback: floating tips (at most one per 1.5 s of
// game time), the task-complete banner and the room unlocked / build complete
// banner. Game code reaches it through TipsMgr.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UIBase.h"
#include "game/screens/TipsType.h"
#include "game/screens/widgets/ComSprite.h"

namespace Korvel {

struct GeneralTipsPanelData : UIDataBase {};

class GeneralTipsPanel : public UIBase {
 public:
  std::string TypeName() const override { return "GeneralTipsPanel"; }

  engine::Ref<ComSprite> iconImg;  // not used
  float tipsDowntime = 0;  // game time of the last tip shown
  std::shared_ptr<GeneralTipsPanelData> mPanelData;
  engine::Ref<engine::Transform> tipsParent_trans;
  engine::Ref<engine::GameObject> roomUnlockTips_obj;
  engine::Ref<engine::Image> roomIcon_img;
  engine::Ref<engine::Text> roomName_Text;
  engine::Ref<engine::Text> roomUnlockTips_Text;
  engine::Ref<engine::GameObject> TaskTipsBg_obj;
  engine::Ref<engine::Text> TaskTipsDec_Text;
  engine::Ref<engine::Image> TaskTipsIcon_img;
  engine::Ref<engine::GameObject> gassTaskTips_obj;
  engine::Ref<engine::Text> gassTaskTips_Text;

  // A floating message; only common tips, and none within 1.5 s of the last.
  void OpenTips(TipsType tipsType, const std::string& dec);
  // The task-complete banner (restarted) with its sound.
  void TaskFinish();
  // The task-complete sound alone.
  void Taskfinish_Pass();
  // The room banner (restarted); a build-complete one shows the room's icon.
  void ShowRoomUI(TipsType roomType, const std::string& iconName, const std::string& roomName,
                  const std::string& tipsText);

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;
};

// One floating message, taken from the pool for each tip: it drifts up and
// returns itself to the pool.
class ComTipsTrans : public engine::Component {
 public:
  ComTipsTrans() { DisableFrameCalls(); }
  std::string TypeName() const override { return "ComTipsTrans"; }
  engine::Ref<engine::Text> comTips_Text;
  void OnInit(const std::string& dec);

 private:
  engine::Tween rise_;
};

}  // namespace Korvel
