#pragma once
// A number text that rolls from one big-integer value to another, one step
// per rendered frame (the top bar's counters, combat-power figures, a
// warrior's attack figure). It writes the text control on its own object.
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/numbers/BigInt.h"

namespace Korvel {

class ContentVariantEngine : public engine::Component {
 public:
  std::string TypeName() const override { return "ContentVariantEngine"; }

  BigInt endNum;    // target of the roll
  BigInt starNum;   // running value during a roll
  bool isStartChange = false;
  BigInt addNum;    // step added each frame
  BigInt curNum;    // the value on show
  // The object has no plain text control. Our engine has no separate
  // text-mesh control, so such a widget rolls its value and writes nothing.
  bool isTextmesh = false;
  bool init = false;

  // Shows value without rolling.
  void OnInit(const BigInt& value);
  // Rolls from the value on show to end.
  void ChangeTo(const BigInt& end);
  // Jumps to start and rolls to end.
  void ChangeTo(const BigInt& start, const BigInt& end);
  // Writes curNum in its short form; value only serves a widget never initialised.
  void SetText(const BigInt& value);
  // The text on show (of whichever control it writes).
  std::string shownText() const;

  // The step ChangeTo takes for a difference d: +-4 up to 100, else 7 per hundred.
  static BigInt StepFor(const BigInt& d);

  void Update() override;

 private:
  engine::Text* TextControl();
  void BeginRoll(const BigInt& start, const BigInt& end);
  engine::Ref<engine::Text> _Text;
  bool looked_ = false;
};

}  // namespace Korvel
