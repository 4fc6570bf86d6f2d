/*
 * Collects the dialogue lines and hand targets of one sub-step in plain lists, which are emptied
 * by OnInit before the next sub-step is filled in.
 */
#include "game/guide/GuideProcess.h"

namespace Korvel {

void GuideProcess::OnInit() {
  handPosArr.clear();
  clickHandBtnEvent.clear();
  waitTimeShow.clear();
  dialog.clear();
  sendIndex.clear();
  isWordPos.clear();
  restoreTarget.clear();
}

// Pushes to all five hand lists, even an absent restore, so that index k means the same target in
// each.
void GuideProcess::AddHandGuide(Target target, Action action, float delay, bool isWorld, Action restore) {
  handPosArr.push_back(std::move(target));
  clickHandBtnEvent.push_back(std::move(action));
  waitTimeShow.push_back(delay);
  isWordPos.push_back(isWorld);
  restoreTarget.push_back(std::move(restore));
}

void GuideProcess::AddDialogBoxGuide(std::vector<std::string> args) { dialog.push_back(std::move(args)); }

void GuideProcess::AddDialogBoxGuide(int count) {
  // Only the number of entries matters here; zero or less adds none.
  for (int i = 0; i < count; ++i) dialog.emplace_back();
}

void GuideProcess::AddDialogBoxGuide_Send(std::string id) { sendIndex.push_back(std::move(id)); }

}  // namespace Korvel
