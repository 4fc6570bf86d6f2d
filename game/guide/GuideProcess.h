#pragma once
// One sub-step of a guide script: dialogue lines with their analytics ids,
// and hand targets (element k of the four hand lists describes target k).
// A sub-step empties it and adds its own entries.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"

namespace Korvel {

class GuideProcess {
 public:
  using Target = std::function<engine::Transform*()>;  // looked up when the hand shows
  using Action = std::function<void()>;

  std::vector<Target> handPosArr;
  std::vector<Action> clickHandBtnEvent;
  std::vector<float> waitTimeShow;  // seconds of game time before target k shows
  std::vector<std::vector<std::string>> dialog;  // one entry per line; the lines take no arguments
  std::vector<std::string> sendIndex;  // the n-th id belongs to the n-th line
  std::vector<bool> isWordPos;  // target k is in the town (else on a screen)
  // What brings target k back when it has gone (its screen closed under the
  // guide); may be absent, and is then looked for on the earlier targets.
  std::vector<Action> restoreTarget;

  void OnInit();
  void AddHandGuide(Target target, Action action, float delay, bool isWorld, Action restore = nullptr);
  void AddDialogBoxGuide(std::vector<std::string> args);
  void AddDialogBoxGuide(int count);
  void AddDialogBoxGuide_Send(std::string id);
};

}  // namespace Korvel
