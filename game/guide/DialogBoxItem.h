#pragma once
// The typing box of the guide's dialogue and story boxes: it types a line a
// letter at a time on game time and shows who speaks. Parts a box lacks
// (name plates, characters, the continue arrow) are skipped.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Korvel {

class DialogBoxItem : public engine::Component {
 public:
  std::string TypeName() const override { return "DialogBoxItem"; }
  static constexpr float kLetterTime = 0.05f;  // seconds of game time per letter

  engine::Ref<engine::Text> GuideDec_Text;
  engine::Ref<engine::Text> girlName_text;
  engine::Ref<engine::Text> otherRoleName_text;
  engine::Ref<engine::GameObject> GirlRole_obj;
  engine::Ref<engine::GameObject> otherRole_obj;
  engine::Ref<engine::GameObject> arrow;
  engine::Ref<engine::SkeletonGraphic> roleSpine;
  engine::Ref<engine::SkeletonGraphic> role2Spine;
  std::function<void()> action;  // runs when the line completes by itself
  bool begin = false;            // typing
  float nowTime = 0;
  std::string descText;
  size_t i = 0;  // the next letter

  // Starts typing dec; roleId 1 is the girl, any other the second character;
  // phiz 1 animates the one shown.
  void BeginSetTextDec(const std::string& dec, int roleId, int phiz, std::function<void()> action);
  // True when the line was already complete; else it completes at once
  // (no arrow, no callback) and answers false.
  bool StopPrintText();

  void Start() override;
  void Update() override;

 private:
  std::vector<std::string> letters_;  // descText split into characters
};

}  // namespace Korvel
