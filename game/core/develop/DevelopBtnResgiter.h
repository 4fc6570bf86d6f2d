#pragma once
// The cheats of the console's second tab: named actions in registration
// order, one button each. The registry is filled on first use; its buttons
// are reachable only through the console, which only the debug model makes.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Korvel {

class DevelopBtnResgiter {
 public:
  DevelopBtnResgiter() = delete;
  using BtnList = std::vector<std::pair<std::string, std::function<void()>>>;

  // A name already present is logged ("按钮名字重复:") and the registry kept.
  static void ResgiterBtn(const std::string& btnName, std::function<void()> clickAction);
  static const BtnList& GetDevelopResgiterBtnDic();
  // The action of a button by its text; null when there is none.
  static std::function<void()> Find(const std::string& btnName);

 private:
  static BtnList& developBtnDic();
};

}  // namespace Korvel
