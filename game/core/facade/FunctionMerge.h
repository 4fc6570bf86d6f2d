#pragma once
// The facade through which subsystems reach screens, the pool, assets and
// sounds. Its amount and time texts share one implementation with
// GlobalFunction's (game/core/numbers).
#include <cstdint>
#include <string>

#include "game/core/numbers/BigInt.h"
#include "game/core/numbers/NumberText.h"
#include "game/core/numbers/Rounding.h"
#include "game/core/numbers/TimeText.h"
#include "game/core/ui/UIMgr.h"

namespace Korvel {

class FunctionMerge : public NumberText::AmountTextForms {
 public:
  FunctionMerge() = delete;

  static std::string TimeToString(int32_t time) { return TimeText::TimeToString(time); }
  static std::string TimeToString(float time) { return TimeText::TimeToString(time); }
  // Below a day as TimeToString; else whole days and hours: "{0}{1}/{2}{3}"
  // with the texts (1, 27) and (1, 1).
  static std::string TimeToString_Day(int32_t time);

  // Screens by type, through the screen manager.
  template <class T>
  static T* ShowUI(std::shared_ptr<UIDataBase> data = nullptr) {
    return UIMgr::Ins()->ShowUI<T>(std::move(data));
  }
  template <class T>
  static T* GetUI() {
    return UIMgr::Ins()->GetUI<T>();
  }
  template <class T>
  static void HideUI(std::function<void()> onHidden = nullptr) {
    UIMgr::Ins()->HideUI<T>(std::move(onHidden));
  }
  template <class T>
  static bool CheckUIIsShow() {
    return UIMgr::Ins()->CheckUIIsShow<T>();
  }

  static float CorrectFloat(float value, int keepNum) { return Rounding::CorrectFloat(value, keepNum); }
  static int32_t CeilToInt(float value) { return Rounding::CeilToInt(value); }
};

}  // namespace Korvel
