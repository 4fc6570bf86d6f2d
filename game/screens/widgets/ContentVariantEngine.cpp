/*
 * Sets up a roll from a start and an end value, then moves it by one fixed step per frame until
 * the target is reached or passed. BeginRoll takes the step from the whole difference, so it does
 * not shrink on the way.
 */
#include "game/screens/widgets/ContentVariantEngine.h"

#include "game/core/global/GlobalFunction.h"

namespace Korvel {

engine::Text* ContentVariantEngine::TextControl() {
  if (!looked_) {
    looked_ = true;
    _Text = GetComponent<engine::Text>();
  }
  return _Text.get();
}

void ContentVariantEngine::OnInit(const BigInt& value) {
  curNum = value;
  isTextmesh = TextControl() == nullptr;
  // Set before SetText, which would otherwise call OnInit again without end.
  init = true;
  SetText(value);
}

BigInt ContentVariantEngine::StepFor(const BigInt& d) {
  if (d > 0 && d <= 100) return 4;
  if (d < 0 && d >= -100) return -4;
  // For d = 250 the division gives 2 and the step is 14, so the roll takes 18 frames.
  return BigInt(d / 100) * 7;  // truncates toward zero: 0 for d = 0
}

void ContentVariantEngine::BeginRoll(const BigInt& start, const BigInt& end) {
  endNum = end;
  starNum = start;
  curNum = start;
  isStartChange = true;
  SetText(curNum);
  addNum = StepFor(endNum - starNum);
}

void ContentVariantEngine::ChangeTo(const BigInt& end) {
  if (!init) OnInit(0);
  BeginRoll(curNum, end);
}

void ContentVariantEngine::ChangeTo(const BigInt& start, const BigInt& end) {
  if (!init) OnInit(start);
  BeginRoll(start, end);
}

void ContentVariantEngine::SetText(const BigInt& value) {
  if (!init) {
    OnInit(value);  // shows it
    return;
  }
  if (isTextmesh) return;
  if (engine::Text* t = TextControl()) t->text = GlobalFunction::NumberExtension(curNum);
}

std::string ContentVariantEngine::shownText() const {
  return _Text ? _Text->text : GlobalFunction::NumberExtension(curNum);
}

void ContentVariantEngine::Update() {
  if (!isStartChange) return;
  starNum += addNum;
  curNum = starNum;
  // An overshoot lands on the target: a roll from 0 to 10 shows 4, 8, 10. A zero step meets the
  // second test and ends at once.
  if ((addNum > 0 && starNum >= endNum) || (addNum <= 0 && starNum <= endNum)) {
    starNum = endNum;
    curNum = endNum;
    isStartChange = false;
  }
  SetText(curNum);
}

}  // namespace Korvel
