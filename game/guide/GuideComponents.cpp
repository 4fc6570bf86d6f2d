// The tutorial overlay and its typing box as templates name them.
#include "engine/templates/ComponentRegistry.h"
#include "game/core/templates/GameComponents.h"
#include "game/core/ui/ScreenRegistry.h"
#include "game/guide/DialogBoxItem.h"
#include "game/guide/GameGuidePanel.h"

namespace Korvel::GameComponents {

using engine::FieldIO;

// Each lambda pairs a template's field name with the member it fills. The strings are the keys, so
// renaming a member here is harmless only while its string stays as the templates spell it.
void RegisterGuide() {
  // The lambda names the type's fields and nothing more.
  engine::ComponentRegistry::Register<DialogBoxItem>("DialogBoxItem", [](DialogBoxItem& d, FieldIO& io) {
    io("GuideDec_Text", d.GuideDec_Text);
    io("girlName_text", d.girlName_text);
    io("otherRoleName_text", d.otherRoleName_text);
    io("GirlRole_obj", d.GirlRole_obj);
    io("otherRole_obj", d.otherRole_obj);
    io("arrow", d.arrow);
    io("roleSpine", d.roleSpine);
    io("role2Spine", d.role2Spine);
  });
  // Screens go through RegisterScreen, which takes no name string here. dialogBoxItem1 and
  // dialogBoxItem1_JuQing are two separate boxes of the type registered above.
  RegisterScreen<GameGuidePanel>([](GameGuidePanel& p, FieldIO& io) {
    io("Bg_btn", p.Bg_btn);
    io("DialogBG_obj", p.DialogBG_obj);
    io("dialogBoxItem1", p.dialogBoxItem1);
    io("DialogBox1_obj", p.DialogBox1_obj);
    io("HandSpine_obj", p.HandSpine_obj);
    io("Hand_btn", p.Hand_btn);
    io("handSpine", p.handSpine);
    io("handParent_Rect", p.handParent_Rect);
    io("HeadTips_obj", p.HeadTips_obj);
    io("HeadTips_Text", p.HeadTips_Text);
    io("GuQing_btn", p.GuQing_btn);
    io("GuQing_Text", p.GuQing_Text);
    io("dialogBoxItem1_JuQing", p.dialogBoxItem1_JuQing);
  });
}

}  // namespace Korvel::GameComponents
