// The home, management and store screens with the controls their templates set.
#include "game/core/templates/GameComponents.h"
#include "game/core/ui/ScreenRegistry.h"
#include "engine/templates/ComponentRegistry.h"
#include "game/screens/GeneralTipsPanel.h"
#include "game/screens/HomeScreenPanel.h"
#include "game/screens/RecruitmentSpeedSceneUI.h"
#include "game/screens/TopDataPanel.h"
#include "game/store/PayTheDifferencePanel.h"

namespace Korvel::GameComponents {

using engine::FieldIO;

void RegisterScreens() {
  RegisterScreen<HomeScreenPanel>([](HomeScreenPanel& p, FieldIO& io) {
    io("TaskDec_Text", p.TaskDec_Text);
    io("TaskTips_obj", p.TaskTips_obj);
    io("TaskTips2_obj", p.TaskTips2_obj);
    io("TaskSuccEff_obj", p.TaskSuccEff_obj);
    io("DivinationTipsSpine_obj", p.DivinationTipsSpine_obj);
    io("DivinationTips_btn", p.DivinationTips_btn);
    io("TechtreeUpIcon_obj", p.TechtreeUpIcon_obj);
    io("TechtreeShadow_obj", p.TechtreeShadow_obj);
    io("Boss_btn", p.Boss_btn);
    io("bossIcon_Nimg", p.bossIcon_Nimg);
    io("bossEff1", p.bossEff1);
    io("bossEff2", p.bossEff2);
    io("CombatBegin_autoHide", p.CombatBegin_autoHide);
  });
  RegisterScreen<GeneralTipsPanel>([](GeneralTipsPanel& p, FieldIO& io) {
    io("tipsParent_trans", p.tipsParent_trans);
    io("roomUnlockTips_obj", p.roomUnlockTips_obj);
    io("roomIcon_img", p.roomIcon_img);
    io("roomName_Text", p.roomName_Text);
    io("roomUnlockTips_Text", p.roomUnlockTips_Text);
    io("TaskTipsBg_obj", p.TaskTipsBg_obj);
    io("TaskTipsDec_Text", p.TaskTipsDec_Text);
    io("TaskTipsIcon_img", p.TaskTipsIcon_img);
    io("gassTaskTips_obj", p.gassTaskTips_obj);
    io("gassTaskTips_Text", p.gassTaskTips_Text);
  });
  engine::ComponentRegistry::Register<RecruitmentSpeedSceneUI>("RecruitmentSpeedSceneUI");
  engine::ComponentRegistry::Register<ComTipsTrans>("ComTipsTrans",
                                                    [](ComTipsTrans& t, FieldIO& io) { io("comTips_Text", t.comTips_Text); });
  RegisterScreen<PayTheDifferencePanel>();
  RegisterScreen<TopDataPanel>([](TopDataPanel& p, FieldIO& io) { io("UI_click_trans", p.UI_click_trans); });
}

}  // namespace Korvel::GameComponents
