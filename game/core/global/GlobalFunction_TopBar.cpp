// The top bar's rolling counters, reached through the bar while it exists.
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/screens/TopDataPanel.h"

namespace Korvel {

namespace {
// Passes new gold, jewel and star amounts to the counters on the top bar. Each call looks up the
// bar afresh and picks the counter through a member pointer, so nothing here holds on to a panel
// that may be closed. If the bar or its counter does not exist, the refresh is dropped and not
// kept for later.
ContentVariantEngine* Counter(engine::Ref<ContentVariantEngine> TopDataPanel::*counter) {
  TopDataPanel* bar = FunctionMerge::GetUI<TopDataPanel>();
  return bar ? (bar->*counter).get() : nullptr;
}
ContentVariantEngine* Gold() { return Counter(&TopDataPanel::_GoldCount_Text); }
ContentVariantEngine* Jewel() { return Counter(&TopDataPanel::_jewelCount_Text); }
ContentVariantEngine* Star() { return Counter(&TopDataPanel::_starCount_Text); }
}  // namespace

void GlobalFunction::GoldTextRefresh(const BigInt& endNum) {
  if (ContentVariantEngine* c = Gold()) c->ChangeTo(endNum);
}
// This form also hands the counter the number to start from; the one above gives only the end.
void GlobalFunction::GoldTextRefresh(const BigInt& starNum, const BigInt& endNum) {
  if (ContentVariantEngine* c = Gold()) c->ChangeTo(starNum, endNum);
}
// Jewel amounts arrive as 64-bit integers and are widened to BigInt, the type passed to all three
// counters.
void GlobalFunction::JewelTextRefresh(int64_t endNum) {
  if (ContentVariantEngine* c = Jewel()) c->ChangeTo(BigIntFromInt64(endNum));
}
void GlobalFunction::JewelTextRefresh(int64_t starNum, int64_t endNum) {
  if (ContentVariantEngine* c = Jewel()) c->ChangeTo(BigIntFromInt64(starNum), BigIntFromInt64(endNum));
}
void GlobalFunction::StarTextRefresh(int32_t endNum) {
  if (ContentVariantEngine* c = Star()) c->ChangeTo(BigInt(endNum));
}
void GlobalFunction::StarTextRefresh(int32_t starNum, int32_t endNum) {
  if (ContentVariantEngine* c = Star()) c->ChangeTo(BigInt(starNum), BigInt(endNum));
}

}  // namespace Korvel
