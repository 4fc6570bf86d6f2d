// Sale popups and their gold, room upgrade celebrations, anchors, the
// world-UI root and the room money-sound counter.
#include <memory>
#include <string>
#include <vector>

#include "engine/fx/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/music/MusicMgr.h"
#include "game/core/pool/PoolMgr.h"
#include "game/save/records/ShopRoomSave.h"
#include "game/shop/effects/EffectPrefab.h"
#include "game/shop/effects/EffectSystemMgr.h"
#include "game/shop/effects/RoomMoneySound.h"
#include "game/shop/effects/SceneEffertAnchor.h"
#include "game/shop/effects/WordUIMgr.h"
#include "game/shop/camera/CameraExcursion.h"
#include "game/shop/effects/LookAt_Update.h"
#include "game/shop/storage/Warehouse.h"
#include "game/battle/SuperSoiderUI.h"
#include "tests/shop/support/ShopTest.h"

using namespace Korvel;
using engine::Vector3;

namespace {

class EffectsTest : public korvel::test::ShopTest {
 protected:
  EffectsTest() {
    WriteSheet("SoldierAtkConst", R"([{"AttackID":1}])");
    // No idle mode (which pauses the sounds) within a test.
    WriteSheet("AppConst", R"({"NoOperation":3600})");
    // Sound k of the table is "sound<k>".
    std::string sounds = "[";
    for (int k = 0; k < 20; ++k) sounds += (k ? "," : "") + std::string(R"({"EventID":)") + std::to_string(k + 1) +
                                           R"(,"SoundFile":"sound)" + std::to_string(k) + R"(","Volume":1})";
    WriteSheet("MusicFile", sounds + "]");
    WriteSheet("StoreBasicInfo", R"([{"ID":1,"DecorModelLv":[10,30],"ShelfModelLv":[20]},
                                     {"ID":2,"DecorModelLv":[40],"ShelfModelLv":[30]}])");
    Pooled("MoneyPool_Eff", R"({"name":"MoneyPool_Eff","components":[{"type":"EffectPrefab","money_Text":"Text",
      "Text_CGroup":"Text","effect":"Fx","playAudioRender":"Fx"}],
      "children":[{"name":"Text","components":[{"type":"Text"},{"type":"CanvasGroup"}]},
                  {"name":"Fx","components":[{"type":"ParticleSystem"},{"type":"SpriteRenderer"},
                                             {"type":"PlayAudioRender"}]}]})");
    Pooled("jianzhao", R"({"name":"jianzhao"})");
    Save().gameSettingSave = Box<GameSetting>::Make(0);
    MusicMgr::Ins()->Init();
    customer = MakeCustomer();
    clerkHead = engine::GameObject::Create("ClerkHead")->transform();
    clerkHead->setPosition({5, 3, 1});
  }
  int Logged(const std::string& exact) const {
    int n = 0;
    for (const auto& e : log_.entries())
      if (e.message == exact) ++n;
    return n;
  }
  EffectPrefab* LastPopup() {
    auto& out = PoolMgr::Ins()->poolItemDic["MoneyPool_Eff"].spwanedList;
    return out.empty() ? nullptr : out.back()->GetComponent<EffectPrefab>();
  }
  AiMove_Warrior* customer = nullptr;
  engine::Transform* clerkHead = nullptr;
};

TEST_F(EffectsTest, ASaleCreditsItsGoldBeforeThePopupShows) {
  struct Case {
    bool boosted;
    int price;
    int credited;
    std::string text;
  };
  const Case cases[] = {
      {true, 120, 240, "<color=#F4F831>+120 <size=80>x2</size></color>"},
      {false, 120, 120, "+120"},
  };
  for (const Case& c : cases) {
    customer->superSoider = c.boosted;
    const BigInt before = PlayerDataMgr::Ins()->GetGold(-1);
    EffectSystemMgr::Ins()->PlayShoppingGoldEff(customer, 4, clerkHead, c.price);
    EXPECT_EQ(PlayerDataMgr::Ins()->GetGold(-1) - before, c.credited);
    EffectPrefab* popup = LastPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->money_Text->text, c.text);
    EXPECT_EQ(popup->transform()->parent(), WordUIMgr::Ins()->transform());
    EXPECT_EQ(popup->transform()->position(), (Vector3{5, 3, 1}));
    EXPECT_TRUE(popup->effect->isPlaying());
    PoolMgr::Ins()->Despawn(popup->transform());
  }
}

TEST_F(EffectsTest, APopupOfNothingStillSparklesAndChimes) {
  EffectSystemMgr::Ins()->PlayShoppingGoldEff(customer, 0, clerkHead, 0);
  EffectPrefab* popup = LastPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->money_Text->text, "");
  EXPECT_EQ(popup->Text_CGroup->alpha, 0);
  EXPECT_TRUE(popup->effect->isPlaying());
  ASSERT_NE(popup->playAudioRender.get(), nullptr);
  EXPECT_TRUE(popup->playAudioRender->IsVisible());
  EXPECT_EQ(Logged("money"), 0);  // no clip ships here: playing logs its name
  Frames(5);
  EXPECT_EQ(Logged("money"), 0);
  Frames(2);
  EXPECT_EQ(Logged("money"), 1);
  // Off screen nothing is heard.
  popup->playAudioRender->GetComponent<engine::Renderer>()->setEnabled(false);
  popup->PlayEff(5, nullptr);
  EXPECT_EQ(popup->money_Text->text, "+5");
  EXPECT_EQ(popup->Text_CGroup->alpha, 1);
  Frames(10);
  EXPECT_EQ(Logged("money"), 1);
}

TEST_F(EffectsTest, APopupMissingItsPartsSkipsThem) {
  auto* bare = engine::GameObject::Create("Bare")->AddComponent<EffectPrefab>();
  bare->PlayEff(10, customer);
  bare->SetEffGoldText(10);
  bare->SetEffScale(2);
  bare->Stop();
  bool called = false;
  bare->PlayEff([&] { called = true; }, 0.5f);
  Frames(29);
  EXPECT_FALSE(called);
  Frames(2);
  EXPECT_TRUE(called);
}

class UpgradeTest : public EffectsTest {
 protected:
  UpgradeTest() {
    // Two rooms, each with three decor groups of two spots at (room, group, spot).
    std::string rooms;
    for (int r = 0; r < 2; ++r) {
      std::string groups;
      for (int g = 0; g < 3; ++g)
        groups += std::string(g ? "," : "") + R"({"name":"g","children":[{"name":"s","position":[)" +
                  std::to_string(r) + "," + std::to_string(g) + R"(,0]},{"name":"s","position":[)" +
                  std::to_string(r) + "," + std::to_string(g) + R"(,1]}]})";
      rooms += std::string(r ? "," : "") + R"({"name":"room)" + std::to_string(r) + R"(","children":[)" + groups + "]}";
    }
    Loadable("SceneModelEffertPos_1", R"({"name":"Anchors","position":[7,7,7],"components":[{"type":"SceneEffertAnchor",
      "ShopRoomList":["room0","room1"],"LookDoorPos":"door"}],"children":[)" + rooms + R"(,{"name":"door"}]})");
  }
  size_t Decor() {
    size_t n = 0;
    for (auto& t : PoolMgr::Ins()->poolItemDic["jianzhao"].spwanedList)
      if (t && t->gameObject()->activeSelf()) ++n;
    return n;
  }
  std::vector<Vector3> DecorPlaces() {
    std::vector<Vector3> at;
    for (auto& t : PoolMgr::Ins()->poolItemDic["jianzhao"].spwanedList) at.push_back(t->position());
    return at;
  }
  static ShopRoomSave AtLevel(int level) {
    ShopRoomSave save(1);
    save.roomLevel = level;
    return save;
  }
};

TEST_F(UpgradeTest, TheAnchorSetLoadsOnceAtTheOrigin) {
  EffectSystemMgr* mgr = EffectSystemMgr::Ins();
  EXPECT_EQ(mgr->ModelEffPos(), nullptr);
  mgr->OnInit();
  SceneEffertAnchor* anchors = mgr->ModelEffPos();
  ASSERT_NE(anchors, nullptr);
  EXPECT_EQ(anchors->transform()->parent(), mgr->transform());
  EXPECT_EQ(anchors->transform()->position(), (Vector3{0, 0, 0}));
  ASSERT_EQ(anchors->ShopRoomArr.size(), 2u);
  ASSERT_EQ(anchors->ShopRoomArr[1].size(), 3u);
  ASSERT_EQ(anchors->ShopRoomArr[1][2].size(), 2u);
  EXPECT_EQ(anchors->ShopRoomArr[1][2][1]->position(), (Vector3{1, 2, 1}));
  EXPECT_EQ(anchors->LookDoorPos->name(), "door");
  mgr->OnInit();
  EXPECT_EQ(mgr->ModelEffPos(), anchors);
  EXPECT_EQ(mgr->transform()->childCount(), 1);
}

TEST_F(UpgradeTest, EveryTenthLevelCelebratesWithItsDecorGroup) {
  EffectSystemMgr* mgr = EffectSystemMgr::Ins();
  mgr->OnInit();
  // Level 25: nothing at all.
  mgr->UpShopRoomEff(0, AtLevel(25));
  EXPECT_EQ(Logged("sound13"), 0);
  EXPECT_EQ(Decor(), 0u);
  // Level 10 is position 0 of the row's decor levels: group 1's spots.
  mgr->UpShopRoomEff(0, AtLevel(10));
  EXPECT_EQ(Logged("sound13"), 1);
  EXPECT_EQ(DecorPlaces(), (std::vector<Vector3>{{0, 1, 0}, {0, 1, 1}}));
  // Level 20 and 40 are not among room 0's decor levels: the sound alone.
  mgr->UpShopRoomEff(0, AtLevel(20));
  mgr->UpShopRoomEff(0, AtLevel(40));
  EXPECT_EQ(Logged("sound13"), 3);
  EXPECT_EQ(Decor(), 2u);
  // Room 1 at level 40: position 0 again, its own group 1.
  mgr->UpShopRoomEff(1, AtLevel(40));
  EXPECT_EQ(Decor(), 4u);
  EXPECT_EQ(DecorPlaces()[3], (Vector3{1, 1, 1}));
}

TEST_F(UpgradeTest, WithoutAnAnchorSetOnlyTheSoundPlays) {
  EffectSystemMgr::Ins()->UpShopRoomEff(0, AtLevel(30));  // position 1: group 2
  EXPECT_EQ(Logged("sound13"), 1);
  EXPECT_EQ(Decor(), 0u);
  // A room past the anchor set's rooms shows nothing either.
  EffectSystemMgr::Ins()->OnInit();
  WriteSheet("StoreBasicInfo", "[]");
  EffectSystemMgr::Ins()->UpShopRoomEff(5, AtLevel(10));
  EXPECT_EQ(Decor(), 0u);
}

TEST_F(EffectsTest, AHiredTimberjackCelebratesAtTheLastOfItsHouse) {
  Pooled("Hero_up", R"({"name":"Hero_up"})");
  auto* houses = WarehouseMgr::Ins();
  for (int w = 0; w < 2; ++w) {
    auto* house = engine::GameObject::Create("house", houses->transform())->AddComponent<Warehouse>();
    for (int k = 0; k < w + 1; ++k) {
      auto* jack = engine::GameObject::Create("jack")->AddComponent<AIWaiter_Timberjack>();
      jack->transform()->setPosition({float(w), 0, float(k)});
      house->ai_lumberjack_List.emplace_back(jack);
    }
  }
  houses->OnInit();
  ASSERT_EQ(houses->warehouseList.size(), 2u);
  EXPECT_EQ(houses->warehouseList[1]->index, 1);
  EffectSystemMgr::Ins()->UnlockWareHouseWoreker(1);
  auto& shown = PoolMgr::Ins()->poolItemDic["Hero_up"].spwanedList;
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->position(), (Vector3{1, 0, 1}));
  EXPECT_EQ(Logged("sound17"), 1);
  // A house that is not there: the sound alone.
  EffectSystemMgr::Ins()->UnlockWareHouseWoreker(3);
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_EQ(Logged("sound17"), 2);
}

TEST_F(EffectsTest, ALookAtFacesItsTargetOrTheCameraRig) {
  auto* rig = CameraExcursion::Ins();
  rig->transform()->setPosition({0, 0, 10});
  auto* sign = engine::GameObject::Create("Sign")->AddComponent<LookAt_Update>();
  sign->lookAtCamera = true;
  auto* plain = engine::GameObject::Create("Plain")->AddComponent<LookAt_Update>();
  auto* target = engine::GameObject::Create("Target")->transform();
  target->setPosition({-5, 0, 0});
  plain->target = target;
  Frames(1);
  EXPECT_EQ(sign->target.get(), rig->transform());
  EXPECT_NEAR(sign->transform()->forward().z, 1, 1e-5f);
  EXPECT_NEAR(plain->transform()->forward().x, -1, 1e-5f);
  // It keeps facing a moving target.
  target->setPosition({0, 0, -5});
  Frames(1);
  EXPECT_NEAR(plain->transform()->forward().z, -1, 1e-5f);
}

TEST_F(EffectsTest, TheWorldUIRootKnowsItsBossBarSpots) {
  WordUIMgr* root = WordUIMgr::Ins();
  auto* spots = engine::GameObject::Create("Spots", root->transform());
  for (int i = 0; i < 3; ++i) engine::GameObject::Create("level" + std::to_string(i + 1), spots->transform());
  root->OnInit();
  ASSERT_EQ(root->MonsterProgress.size(), 3u);
  EXPECT_EQ(root->MonsterProgress[2]->name(), "level3");
}

TEST_F(EffectsTest, TheMoneySoundCountsItsVisibleRenderers) {
  auto* holder = engine::GameObject::Create("RoomMoney");
  auto* counter = holder->AddComponent<RoomMoneySound>();
  std::vector<engine::GameObject*> parts;
  for (int i = 0; i < 3; ++i) {
    auto* part = engine::GameObject::Create("part", holder->transform());
    part->AddComponent<RoomMoneySoundRender>();
    parts.push_back(part);
  }
  EXPECT_EQ(counter->renderNum, 3);
  parts[0]->SetActive(false);
  parts[1]->SetActive(false);
  EXPECT_EQ(counter->renderNum, 1);
  parts[0]->SetActive(true);
  EXPECT_EQ(counter->renderNum, 2);
}

TEST_F(EffectsTest, TheBoostedCustomersMarkerFollowsItUntilHidden) {
  Pooled("SuperSoider", R"({"name":"SuperSoider","components":[{"type":"SuperSoiderUI"}]})");
  customer->SetSuperSoider();
  EXPECT_TRUE(customer->superSoider);
  engine::Transform* marker = customer->superSoiderIcon.get();
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->parent(), WordUIMgr::Ins()->transform());
  customer->transform()->setPosition({3, 0, 0});
  Frames(1);
  EXPECT_EQ(marker->position(), (Vector3{3, 2, 0}));
  customer->HideSuperSoiderUI();
  EXPECT_EQ(customer->superSoiderIcon.get(), nullptr);
  EXPECT_FALSE(marker->gameObject()->activeSelf());
}

}  // namespace
