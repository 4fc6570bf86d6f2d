/*
 * Presents one learnt skill, then sends its icon to the matching button on the room screen. OnShow
 * fills the texts and icon from mPanelData and puts the first button forward. That button runs
 * Reveal, which brings up the second one, and the second runs Collect. Collect clears the
 * decoration, tweens the icon and hides the screen when the move completes. The screen can be
 * shown again, so OnShow undoes the button swap and the shrunken icon.
 */
#include "game/screens/StoreRoomPanel_UnlockSkill.h"

#include "engine/tween/Tweens.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/format/CompositeFormat.h"
#include "game/core/language/LanguageMgr.h"
#include "game/screens/StoreRoomPanel.h"
#include "game/screens/widgets/ScreenShow.h"
#include "game/tables/sheets/skillTier4Level1.h"

namespace Korvel {

using screenshow::SetShown;
using screenshow::SetText;

namespace {
// Switches the text's parent object, so whatever else sits under that parent appears and
// disappears with it.
void ShowParent(const engine::Ref<engine::Text>& t, bool shown) {
  if (t && t->transform()->parent()) SetShown(t->transform()->parent()->gameObject(), shown);
}
// Scaling and flight act on this parent, so everything under it moves with the icon.
engine::Transform* IconParent(const engine::Ref<engine::Image>& icon) {
  return icon ? icon->transform()->parent() : nullptr;
}
}  // namespace

void StoreRoomPanel_UnlockSkill::Fields(StoreRoomPanel_UnlockSkill& p, engine::FieldIO& io) {
  io("Receive_Text", p.Receive_Text);
  io("Skil_Text", p.Skil_Text);
  io("unlock_Text", p.unlock_Text);
  io("SkillName_Text", p.SkillName_Text);
  io("SkillDec_Text", p.SkillDec_Text);
  io("unlock1_btn", p.unlock1_btn);
  io("unlock2_btn", p.unlock2_btn);
  io("Receive_btn", p.Receive_btn);
  io("SkillIcon_img", p.SkillIcon_img);
  io("bgLight_obj", p.bgLight_obj);
  io("animator", p.animator);
}

void StoreRoomPanel_UnlockSkill::OnInit() {
  SetText(Receive_Text, LanguageMgr::GetTranstion(1, 15));
  SetText(Skil_Text, LanguageMgr::GetTranstion(31, 1));
  SetText(unlock_Text, LanguageMgr::GetTranstion(31, 2));
  if (unlock1_btn) unlock1_btn->onClick.AddListener([this] { Reveal(); });
  if (unlock2_btn) unlock2_btn->onClick.AddListener([this] { Collect(); });
}

void StoreRoomPanel_UnlockSkill::OnShow(const std::shared_ptr<UIDataBase>& data) {
  // mPanelData comes from the base class, so the base call has to precede the check and every
  // lookup below.
  RecordScreen::OnShow(data);
  if (!mPanelData) return;
  SetShown(unlock1_btn, true);
  SetShown(unlock2_btn, false);
  if (engine::Transform* p = IconParent(SkillIcon_img)) p->setLocalScale({1, 1, 1});
  const auto& row = skillTier4Level1_DataGetter::GetDataBySameID(mPanelData->roomID, mPanelData->skillIndex);
  FunctionMerge::RoomSkill176x176_(SkillIcon_img.get(), row.Icon);
  SetText(SkillName_Text, LanguageMgr::GetTranstion(row.SkillName));
  // The chance is passed as an argument to the translated sentence: a Probability of 15 arrives as
  // a green +15%.
  SetText(SkillDec_Text,
          LanguageMgr::GetTranstion(row.DamageDesc, {CompositeFormat("<color=#35F735>+{0}%</color>", {row.Probability})}));
  // Collect switches the animator off, so it has to be turned on again for each showing.
  if (animator) animator->setEnabled(true);
  FunctionMerge::PlayMusicEff(MusicEffType::M_unlockSoldierSkill);
}

// Changes visibility only; the texts and icon were filled in OnShow.
void StoreRoomPanel_UnlockSkill::Reveal() {
  SetShown(unlock1_btn, false);
  SetShown(unlock2_btn, true);
  SetShown(bgLight_obj, true);
  SetShown(SkillName_Text, true);
  ShowParent(unlock_Text, true);
  ShowParent(SkillDec_Text, true);
  SetShown(Receive_btn, true);
}

void StoreRoomPanel_UnlockSkill::Collect() {
  // A running animator could keep writing the transforms that the tweens below are about to drive.
  if (animator) animator->setEnabled(false);
  SetShown(unlock2_btn, true);
  SetShown(bgLight_obj, false);
  SetShown(SkillName_Text, false);
  ShowParent(unlock_Text, false);
  ShowParent(SkillDec_Text, false);
  SetShown(Receive_btn, false);
  engine::Transform* icon = IconParent(SkillIcon_img);
  auto* room = FunctionMerge::GetUI<StoreRoomPanel>();
  engine::Transform* target = room && mPanelData ? room->GetSkillBtn(mPanelData->skillIndex) : nullptr;
  // With no icon or no target there is no tween to finish, so the screen must be hidden here or it
  // would stay open.
  if (!icon || !target) {
    FunctionMerge::HideUI<StoreRoomPanel_UnlockSkill>();
    return;
  }
  // Shrink and move last equally long, 0.8 seconds, so hiding on the move's completion covers
  // both.
  engine::DOScale(icon, engine::Vector3{0.3f, 0.3f, 0.3f}, kFlight);
  engine::DOMove(icon, target->position(), kFlight).OnComplete([] { FunctionMerge::HideUI<StoreRoomPanel_UnlockSkill>(); });
}

}  // namespace Korvel
