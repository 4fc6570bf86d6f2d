#pragma once
// The start-up: the frame rate, then every manager initialised in a fixed
// order, synchronously, inside the entry's creation. Each step handles and
// reports its own failures and returns; the start-up itself catches nothing.
#include <span>
#include <string_view>

namespace Korvel {

class GameEntry_Real {
 public:
  struct Step {
    std::string_view name;
    void (*run)();
  };

  static void Launch();
  static void SetFrameRate();
  static void InitModules();
  // The steps of InitModules in the order they run.
  static std::span<const Step> Steps();
};

}  // namespace Korvel
