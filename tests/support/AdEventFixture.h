#pragma once
// A new game for the home-page ad events: their sheets, a chapter with rooms
// that earn, the home screen, a town camera and the ad network.
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/camera/Camera.h"
#include "engine/camera/TouchCameraController.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/language/LanguageMgr.h"
#include "game/platform/AdsManager.h"
#include "game/save/PlayerDataMgr.h"
#include "game/screens/HomeScreenPanel.h"
#include "game/shop/camera/CameraExcursion.h"
#include "tests/save/SaveAccessorTest.h"
#include "tests/support/ScriptedAdNetwork.h"

namespace korvel::test {

class AdEventTest : public SaveAccessorTest {
 protected:
  AdEventTest() {
    Language();
    WriteSheet("AppConst", R"({"SpecialEventCooldown": [600, 300], "SpecialEventDuration": 1800,
        "AdCustomerCount": [3, 20], "FreeAdIncomeMultiplier": 2, "ShopIncomeMultiplier": 1})");
    WriteSheet("GameChapter", R"([{"ID": 1, "MaxLev": 100000}, {"ID": 2, "MaxLev": 100000}])");
    WriteSheet("adEvent1", R"([{"ID": 1, "RebuildTime": 60, "LeastStar": [10, 11], "MaxStar": [20, 21], "Reward": 2}])");
    WriteSheet("adEvent2", R"([{"ID": 1, "RebuildTime": 90, "LeastStar": [5, 6], "MaxStar": [7, 8], "CostGold": 1, "reward": 3}])");
  }
  // A new world on the sheets written so far.
  void NextWorld() {
    FreshWorld();
    StartScreens();
    Language();
  }
  static void Language() {
    std::string error;
    Korvel::LanguageMgr::SetLanguageData(Korvel::LanguageData::FromJson(
        R"({"_languageData":{"2":["","","","","","","","","No video"],"47":["","","","","","","","Customers {0}","Minutes {0}"]}})",
        error));
  }
  // The chapter's rooms 1 .. n, each earning (one clerk, one forger).
  static void Rooms(int n, int income = 100) {
    Korvel::ChapterData& c = *Korvel::PlayerDataMgr::Ins()->GetChapter(-1);
    c.shopRoomSaveList = Korvel::NetList<Korvel::Box<Korvel::ShopRoomSave>>::New();
    for (int id = 1; id <= n; ++id) {
      auto room = Korvel::Box<Korvel::ShopRoomSave>::Make();
      room->id = id;
      room->waiterNum = 1;
      room->waiterCd = Korvel::NetArray<float>{1.0f};
      room->forgeLv = 1;
      room->curforgeTime = 1;
      room->curIncome = income;
      c.shopRoomSaveList.Add(std::move(room));
    }
  }
  static Korvel::HomeScreenPanel& Home() { return *Korvel::FunctionMerge::ShowUI<Korvel::HomeScreenPanel>(); }
  static Korvel::BigInt Gold() { return Korvel::PlayerDataMgr::Ins()->GetGold(-1); }
  static void FreeAds(bool owned) { Korvel::PlayerDataMgr::Ins()->GetStoreDataSave()->freeAds = owned; }
  // The town camera that offers glide.
  static void TownCamera() {
    engine::GameObject* rig = engine::GameObject::Create("CameraRig");
    rig->setTag("MainCamera");
    rig->AddComponent<engine::Camera>()->orthographic = true;
    rig->AddComponent<engine::TouchCameraController>();
    rig->AddComponent<Korvel::CameraExcursion>()->Init();
  }
  // A network answering every video at once with the result given.
  static ScriptedAdNetwork& Videos(Korvel::EADShowResult result) {
    auto net = std::make_unique<ScriptedAdNetwork>();
    net->atOnce = result;
    ScriptedAdNetwork& held = *net;
    Korvel::AdsManager::Ins()->UseNetwork(std::move(net));
    return held;
  }
  // Game seconds in frames of 1/60 s.
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
};

}  // namespace korvel::test
