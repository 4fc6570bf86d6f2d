// The top bar's rolling counters, reached through the bar while it exists.
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/screens/TopDataPanel.h"

namespace Korvel {

namespace {
TopDataPanel* HeadPanel() { return FunctionMerge::GetUI<TopDataPanel>(); }
}  // namespace

void GlobalFunction::GoldTextRefresh(const BigInt& endNum) {
  if (TopDataPanel* bar = HeadPanel()) bar->_GoldCount_Text.ChangeTo(endNum);
}
void GlobalFunction::GoldTextRefresh(const BigInt& starNum, const BigInt& endNum) {
  if (TopDataPanel* bar = HeadPanel()) bar->_GoldCount_Text.ChangeTo(starNum, endNum);
}
void GlobalFunction::JewelTextRefresh(int64_t endNum) {
  if (TopDataPanel* bar = HeadPanel()) bar->_jewelCount_Text.ChangeTo(BigIntFromInt64(endNum));
}
void GlobalFunction::JewelTextRefresh(int64_t starNum, int64_t endNum) {
  if (TopDataPanel* bar = HeadPanel()) bar->_jewelCount_Text.ChangeTo(BigIntFromInt64(starNum), BigIntFromInt64(endNum));
}
void GlobalFunction::StarTextRefresh(int32_t endNum) {
  if (TopDataPanel* bar = HeadPanel()) bar->_starCount_Text.ChangeTo(BigInt(endNum));
}
void GlobalFunction::StarTextRefresh(int32_t starNum, int32_t endNum) {
  if (TopDataPanel* bar = HeadPanel()) bar->_starCount_Text.ChangeTo(BigInt(starNum), BigInt(endNum));
}

}  // namespace Korvel
