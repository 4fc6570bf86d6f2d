#include "game/guide/DialogBoxItem.h"

#include "engine/time/Time.h"
#include "engine/ui/Utf8.h"
#include "game/core/language/LanguageMgr.h"
#include "game/guide/GuideShow.h"

namespace Korvel {

using GuideShow::SetShown;

void DialogBoxItem::Start() {
  if (engine::Text* t = girlName_text.get()) LanguageMgr::SetTranstion(t, 59, 1);
  if (engine::Text* t = otherRoleName_text.get()) LanguageMgr::SetTranstion(t, 59, 2);
}

void DialogBoxItem::BeginSetTextDec(const std::string& dec, int roleId, int phiz, std::function<void()> done) {
  action = std::move(done);
  SetShown(arrow, false);
  if (engine::Text* t = GuideDec_Text.get()) t->text.clear();
  descText = dec;
  letters_.clear();
  for (size_t at = 0; at < dec.size();) {
    const size_t n = engine::Utf8::CharLength(dec, at);
    letters_.push_back(dec.substr(at, n));
    at += n;
  }
  i = 0;
  nowTime = 0;
  begin = true;
  if (!roleSpine) return;
  SetShown(girlName_text, roleId == 1);
  SetShown(otherRoleName_text, roleId == 2);
  const bool girl = roleId == 1;
  SetShown(roleSpine, girl);
  SetShown(GirlRole_obj, girl);
  SetShown(role2Spine, !girl);
  SetShown(otherRole_obj, !girl);
  if (phiz == 1)
    if (engine::SkeletonGraphic* shown = girl ? roleSpine.get() : role2Spine.get())
      shown->AnimationState().SetAnimation(0, "animation", true);
}

void DialogBoxItem::Update() {
  if (!begin) return;
  nowTime += engine::Time::deltaTime();
  if (nowTime <= kLetterTime) return;
  // One letter per frame at most: what gathered beyond the letter is dropped.
  nowTime = 0;
  if (i < letters_.size())
    if (engine::Text* t = GuideDec_Text.get()) t->text += letters_[i];
  if (!letters_.empty() && i == letters_.size() - 1) {
    begin = false;
    SetShown(arrow, true);
    if (action) action();
  }
  ++i;
}

bool DialogBoxItem::StopPrintText() {
  if (!begin) return true;
  if (engine::Text* t = GuideDec_Text.get()) t->text = descText;
  begin = false;
  nowTime = 0;
  return false;
}

}  // namespace Korvel
