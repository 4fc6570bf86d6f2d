/*
 * Presents one prize card, driven by events from its own animation. OnStart fills in the prize,
 * hides its face and starts the opening. OpenBox then reacts to the "Open" event by showing the
 * face and to "End" by starting the idle loop.
 */
#include "game/store/GiftItem.h"

#include "engine/templates/FieldIO.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/ui/Controls.h"
#include "game/store/AwardMsg.h"
#include "game/store/DivinationPanel.h"
#include "game/tables/sheets/ResMoney.h"

namespace Korvel {

namespace {
constexpr float kChosenScale = 1.3f;
}  // namespace

void GiftItem::Fields(GiftItem& g, engine::FieldIO& io) {
  io("count_Text", g.count_Text);
  io("iconBg", g.iconBg);
  io("iconBtn", g.iconBtn);
  io("rotaBg_obj", g.rotaBg_obj);
  io("spine", g.spine);
}

void GiftItem::OnStart(const AwardMsg& award, int at, bool chosen) {
  index = at;
  // An index outside the award arrays leaves the icon and count as they were, while the animation
  // still runs.
  const bool inRange = at >= 0 && at < AwardMsg::kCards;
  if (inRange) {
    FunctionMerge::RewardIcon(iconBtn.get(), ResMoney_DataGetter::GetDataByID(award.award_ID[at]).MaxIcon);
    Controls::Say(count_Text.get(), GlobalFunction::NumberExtension(award.awardCount[at]));
  }
  Controls::Show(iconBg.get(), false);
  choose = chosen;
  const float scale = choose ? kChosenScale : 1.0f;
  transform()->setLocalScale({scale, scale, scale});
  if (engine::SkeletonGraphic* s = spine.get()) {
    engine::SkeletonAnimationState& state = s->AnimationState();
    // OnStart can run again on the same card. The flag keeps it to one listener; a second would
    // handle each event twice.
    if (!listening_) {
      // The listener holds a Ref and tests it, so an event arriving after the card is gone is
      // ignored.
      engine::Ref<GiftItem> self(this);
      state.EventFired.AddListener([self](engine::TrackEntry& entry, const engine::AnimationEvent& e) {
        if (self) self->OpenBox(entry, e);
      });
      listening_ = true;
    }
    s->Initialize();
    // The start pose at once: the entry from its beginning, applied with no time passed.
    if (auto current = state.GetCurrent(0)) current->trackTime = 0;
    state.Update(0, [] { return true; });
    Play(choose ? "Open_checked" : "Open", false);
  }
  Controls::Show(rotaBg_obj.get(), choose);
}

void GiftItem::OpenBox(engine::TrackEntry&, const engine::AnimationEvent& e) {
  if (e.functionName == "Open") {
    Controls::Show(iconBg.get(), true);
    // All the cards open, but only card 0 reports, so the panel's end step isn't run once per
    // card.
    if (index == 0)
      if (DivinationPanel* panel = FunctionMerge::GetUI<DivinationPanel>()) panel->OpenBoxEnd();
  } else if (e.functionName == "End") {
    Play(choose ? "Open_Idle_checked" : "Open_Idle", true);
  }
}

void GiftItem::Play(const std::string& animation, bool loop) {
  engine::SkeletonGraphic* s = spine.get();
  if (!s) return;
  s->Initialize();
  s->AnimationState().SetAnimation(0, animation, loop);
}

}  // namespace Korvel
