#pragma once
// The idle screen: shown when nobody touched the device for a while. The
// town runs at 1 % speed while it shows (held there every frame); the time
// spent idle counts as time away, and closing it offers the offline earnings.
#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/time/TimeHelp.h"
#include "game/core/ui/UIBase.h"

namespace Korvel {

struct AFKModePanelData : UIDataBase {};

class AFKModePanel : public UIBase {
 public:
  std::string TypeName() const override { return "AFKModePanel"; }

  DateTime openTime{};
  engine::Ref<engine::Button> CloseBtn_Btn;  // the whole screen
  engine::Ref<engine::Text> Click_Text, Desc1_Text;

  // The tap (or back key): full speed, the screen closes, the idle watch
  // resumes and the offline earnings are offered.
  void LeaveIdleMode();
  void Update() override;

 protected:
  void OnInit() override;
  void OnShow(const std::shared_ptr<UIDataBase>& data) override;
  void OnHide() override;

 private:
  std::shared_ptr<AFKModePanelData> mPanelData;
};

}  // namespace Korvel
