// The profile and settings screen's and the name change screen's controls,
// and their list entries', as their templates name them.
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldIO.h"
#include "game/core/effects/AutoHide.h"
#include "game/screens/ChangePlayerNamePanel.h"
#include "game/screens/LanguageSettingItem.h"
#include "game/screens/PlayerInfoSelectHeroItem.h"
#include "game/screens/PlayerProfileAndSettingsPanel.h"

namespace Korvel {

// Ties each template name to its member. The string is the template's side and the member the
// code's, so renaming a member leaves the string alone, while a changed string needs the same
// change in the template. State built at run time, such as recordClickID, the item lists and
// tipsLayout, is not listed.
void PlayerProfileAndSettingsPanel::Fields(PlayerProfileAndSettingsPanel& p, engine::FieldIO& io) {
  io("m_ModelItem", p.m_ModelItem);
  // May stay unset: SetTips then activates the tip box itself.
  io("tips_autoHide", p.tips_autoHide);
  io("closeBg_btn", p.closeBg_btn);
  io("PlayerInfoShow_btn", p.PlayerInfoShow_btn);
  io("PlayerInfoBtn2_Text", p.PlayerInfoBtn2_Text);
  io("PlayerInfoHide_btn", p.PlayerInfoHide_btn);
  io("PlayerInfoBtn_Text", p.PlayerInfoBtn_Text);
  io("GameInfoShow_btn", p.GameInfoShow_btn);
  io("GameInfoBtn2_Text", p.GameInfoBtn2_Text);
  io("GameInfoHide_btn", p.GameInfoHide_btn);
  io("GameInfoBtn_Text", p.GameInfoBtn_Text);
  io("PlayerInfo_obj", p.PlayerInfo_obj);
  io("PlayerInfoTitle_Text", p.PlayerInfoTitle_Text);
  io("ClosePlayerInfo_btn", p.ClosePlayerInfo_btn);
  io("HeroIcon_img", p.HeroIcon_img);
  io("FightPower_Text", p.FightPower_Text);
  io("ChangeName_btn", p.ChangeName_btn);
  io("HeroName_Text", p.HeroName_Text);
  io("HeroNameDesc_Text", p.HeroNameDesc_Text);
  // InitAllHeroIcon clones this transform's first child, so the template must keep the icon entry
  // in first place.
  io("Layout_trans", p.Layout_trans);
  // The number is the rarity: SetSelectBtnState shows Quilty1_obj for rarity 1 and so on up to 3.
  io("Quilty1_obj", p.Quilty1_obj);
  io("Quilty2_obj", p.Quilty2_obj);
  io("Quilty3_obj", p.Quilty3_obj);
  io("HeroDesc_Text", p.HeroDesc_Text);
  io("OtherDesc_Text", p.OtherDesc_Text);
  io("Replacement_Btn", p.Replacement_Btn);
  io("Replacement_img", p.Replacement_img);
  io("Replacement_Text", p.Replacement_Text);
  io("UnlockTips_Trans", p.UnlockTips_Trans);
  io("unlockTips_Text", p.unlockTips_Text);
  io("GameSetting_obj", p.GameSetting_obj);
  io("SettingTitle_Text", p.SettingTitle_Text);
  io("CloseGameSetting_btn", p.CloseGameSetting_btn);
  io("Set_Text", p.Set_Text);
  io("MusicName_Text", p.MusicName_Text);
  io("MusicOff_obj", p.MusicOff_obj);
  // The two music buttons are spelt Misic while their objects are spelt Music; the strings have to
  // stay as the template has them.
  io("MisicOff_btn", p.MisicOff_btn);
  io("MusicOn_obj", p.MusicOn_obj);
  io("MisicOn_btn", p.MisicOn_btn);
  io("SoundName_Text", p.SoundName_Text);
  io("SoundOff_obj", p.SoundOff_obj);
  io("SoundOff_btn", p.SoundOff_btn);
  io("SoundOn_obj", p.SoundOn_obj);
  io("SoundOn_btn", p.SoundOn_btn);
  io("FeedBackDesc_Text", p.FeedBackDesc_Text);
  io("FeedBack_btn", p.FeedBack_btn);
  io("FeedBack_Text", p.FeedBack_Text);
  io("LanguageDesc1_Text", p.LanguageDesc1_Text);
  io("Language_btn", p.Language_btn);
  io("Language_Text", p.Language_Text);
  io("ChoseLanguage_obj", p.ChoseLanguage_obj);
  io("choseLanguageHead_Text", p.choseLanguageHead_Text);
  io("closeChoseLang_btn", p.closeChoseLang_btn);
  io("choseLanguageDesc_Text", p.choseLanguageDesc_Text);
  io("LanguageLayout_trans", p.LanguageLayout_trans);
  io("cancel_btn", p.cancel_btn);
  io("cancel_Text", p.cancel_Text);
  io("confirm_btn", p.confirm_btn);
  io("confirm_Text", p.confirm_Text);
}

// Bound for each language entry; m_ModelItem, the first one, is also the template for the others.
void LanguageSettingItem::Fields(LanguageSettingItem& e, engine::FieldIO& io) {
  io("countryNameText", e.countryNameText);
  io("selectBtn", e.selectBtn);
  io("curSelectBG", e.curSelectBG);
}

// Holds only the entry's controls. Its iconID is not among them, because InitAllHeroIcon assigns
// it to each copy.
void PlayerInfoSelectHeroItem::Fields(PlayerInfoSelectHeroItem& e, engine::FieldIO& io) {
  io("SelectBtn", e.SelectBtn);
  io("CellImg", e.CellImg);
  io("HeroIconImg", e.HeroIconImg);
  io("CurrSelectOutLineObj", e.CurrSelectOutLineObj);
  // FlashHeroItemIcon reads this object's active state as the sign of a locked icon, so it must
  // serve no other purpose in the template.
  io("BlackMaskObj", e.BlackMaskObj);
}

// The names mix _btn with _Btn and include spellings such as LenthDesc_Text and fristDesc_Text;
// they are keys and must match the template letter for letter.
void ChangePlayerNamePanel::Fields(ChangePlayerNamePanel& p, engine::FieldIO& io) {
  io("inputField", p.inputField);
  io("Title_Text", p.Title_Text);
  io("Close_btn", p.Close_btn);
  io("LenthDesc_Text", p.LenthDesc_Text);
  io("fristDesc_Text", p.fristDesc_Text);
  io("Rename_Btn", p.Rename_Btn);
  io("Confirm_Btn", p.Confirm_Btn);
  io("Confirm_Text", p.Confirm_Text);
  io("CostGemGroup_obj", p.CostGemGroup_obj);
  io("CostGem_Text", p.CostGem_Text);
  io("Cancel_Btn", p.Cancel_Btn);
  io("Cancel_Text", p.Cancel_Text);
}

}  // namespace Korvel
