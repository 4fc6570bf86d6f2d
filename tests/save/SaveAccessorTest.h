#pragma once
// A new game on sheets written by the test, with the analytics events caught.
#include <memory>
#include <string>
#include <vector>

#include "game/platform/EventAnalyticsMgr.h"
#include "game/save/PlayerDataMgr.h"
#include "tests/support/ScreenSupport.h"
#include "tests/tables/SheetTest.h"

namespace korvel::test {

class SaveAccessorTest : public SheetTest {
 protected:
  struct Event {
    std::string name, key, value;
    bool operator==(const Event&) const = default;
  };

  SaveAccessorTest() {
    Korvel::EventAnalyticsMgr::SetStringEventHook(
        [this](const std::string& n, const std::string& k, const std::string& v) { events_.push_back({n, k, v}); });
    StartScreens();
  }
  ~SaveAccessorTest() override { Korvel::EventAnalyticsMgr::SetStringEventHook(nullptr); }

  // Sheets must be written before this: tables load on first use.
  Korvel::PlayerDataMgr& NewGame() {
    Korvel::PlayerDataMgr& mgr = *Korvel::PlayerDataMgr::Ins();
    mgr.data = std::make_unique<Korvel::PlayerData>();
    mgr.data->Init();
    return mgr;
  }
  Korvel::ChapterData& Chapter() { return *Korvel::PlayerDataMgr::Ins()->curPlayerData(); }

  std::vector<Event> events_;
};

}  // namespace korvel::test
