// The chests' drop-chance screen: the hero list by rarity, the chances and
// headers of a chest with two or three rarities, the locks by chapter and
// room, the description bubble and the chest info buttons that open it.
#include <gtest/gtest.h>

#include "game/store/StorePanel_Prizedraw.h"
#include "tests/store/StoreTestSupport.h"

using namespace Korvel;

namespace {

// Sets up six heroes so that the split of a rarity's chance, the order of the list and the lock
// rules each have a distinct case. The tests hide and reopen one panel, and the references they
// hold to it and its entries are used across those reopenings.
class StorePrizedrawTest : public korvel::test::StoreTest {
 protected:
  StorePrizedrawTest() {
    // Rarity 1: heroes 1 and 6; rarity 2: heroes 2, 4 (no room) and 5 (a
    // room the chapter lacks); rarity 3: hero 3.
    WriteSheet("StoreManager", R"([{"HeroID":1,"ShopID1":1,"Rarity":1,"HeroName":[50,1],"Desc":[50,2]},
      {"HeroID":2,"ShopID1":2,"Rarity":2},{"HeroID":3,"ShopID1":1,"Rarity":3,"Class":2,"CombatType":3},
      {"HeroID":4,"ShopID1":0,"Rarity":2},{"HeroID":5,"ShopID1":9,"Rarity":2,"HeroName":[50,3]},
      {"HeroID":6,"ShopID1":1,"Rarity":1}])");
    // Codes and chances pair up by position: in row 2 rarity 1 has 60, rarity 2 has 10 and rarity
    // 3 has 30. Row 3 gives rarity 1 a chance of 0, which is not the same as leaving it out as row
    // 1 does with rarity 3.
    WriteSheet("StoreManagerRecruitment\u200C", R"([{"ID":1,"ColorCode":[1,2],"ColorProb":[90,10]},
      {"ID":2,"ColorCode":[1,2,3],"ColorProb":[60,10,30]},{"ID":3,"ColorCode":[1,2,3],"ColorProb":[0,50,50]}])");
    // Room 9 alone has a name with a text behind it, so the bubble's lock line can't be right by
    // picking another room.
    WriteSheet("StoreBasicInfo", R"([{"ID":1,"StoreName":[50,5]},{"ID":2,"StoreName":[50,5]},{"ID":9,"StoreName":[50,4]}])");
    Texts({{{50, 1}, "Ada"}, {{50, 2}, "Sharp"}, {{50, 3}, "Bram"}, {{50, 4}, "Smithy"}, {{67, 3}, "Needs {0}"}});
    // A new game whose chapter has rooms 1 and 2.
    PlayerDataMgr& mgr = NewGame();
    auto* rooms = mgr.GetAllShopRoomData(-1);
    rooms->Clear();
    rooms->Add(Box<ShopRoomSave>::Make(1));
    rooms->Add(Box<ShopRoomSave>::Make(2));
  }
  // The box index counts from 0 and the sheet's ID from 1: Open(1) shows the chances of row 2.
  StorePanel_Prizedraw& Open(int box) {
    return *FunctionMerge::ShowUI<StorePanel_Prizedraw>(std::make_shared<StorePanel_PrizedrawData>(box));
  }
  static BoxProbabilityItem& Hero(StorePanel_Prizedraw& p, int id) {
    for (auto& item : p.items)
      if (item->data.HeroID == id) return *item;
    // Records the failure and hands back the first entry, since a reference has to be returned.
    // The test goes on, so its later checks on that hero may fail as well. The list must not be
    // empty.
    ADD_FAILURE() << "no entry for hero " << id;
    return *p.items.front();
  }
  // Joins the names of the list's children in sibling order, which is the order on the screen, so
  // a single string compares headers and heroes together.
  static std::string Order(StorePanel_Prizedraw& p) {
    std::string names;
    engine::Transform* list = p.list_trans.get();
    for (int i = 0; i < list->childCount(); ++i) names += (i ? " " : "") + list->GetChild(i)->gameObject()->name();
    return names;
  }
};

// The headers run from the rarest down: header 1 is rarity 3 and header 3 is rarity 1. Within a
// rarity the heroes keep the order of their rows.
TEST_F(StorePrizedrawTest, HeroesListUnderTheirRarityHeaderInTableOrder) {
  StorePanel_Prizedraw& p = Open(1);
  EXPECT_EQ(Order(p),
            "header1_obj BoxProbabilityItem_3 header2_obj BoxProbabilityItem_2 BoxProbabilityItem_4 BoxProbabilityItem_5 "
            "header3_obj BoxProbabilityItem_1 BoxProbabilityItem_6");
}

TEST_F(StorePrizedrawTest, ChancesAndHeadersByChest) {
  // Three rarities: 10 over three rarity-2 heroes, 60 over two rarity-1 heroes.
  StorePanel_Prizedraw& p = Open(1);
  // A rarity's chance is divided evenly among its heroes, also those that are locked: 10 / 3 gives
  // 3.33%, and 60 / 2 gives the 30% below.
  for (int id : {2, 4, 5}) EXPECT_EQ(Hero(p, id).rate_Text->text, "3.33%") << id;
  EXPECT_EQ(Hero(p, 1).rate_Text->text, "30%");
  EXPECT_EQ(Hero(p, 3).rate_Text->text, "30%");
  EXPECT_TRUE(Hero(p, 3).gameObject()->activeSelf());
  EXPECT_TRUE(p.header_obj[0]->activeSelf());
  EXPECT_EQ(p.headerRate_Text[0]->text, "30%");
  EXPECT_EQ(p.headerRate_Text[1]->text, "10%");
  EXPECT_EQ(p.headerRate_Text[2]->text, "60%");

  // Two rarities: header 1 and the rarity-3 hero go, the others follow the chest.
  FunctionMerge::HideUI<StorePanel_Prizedraw>();
  // The panel returned is the one p already refers to, so the result can be dropped.
  Open(0);
  EXPECT_FALSE(p.header_obj[0]->activeSelf());
  EXPECT_FALSE(Hero(p, 3).gameObject()->activeSelf());
  // Row 1 gives rarity 1 a chance of 90, so each of its two heroes has 45%, while the header keeps
  // the undivided 90%.
  EXPECT_EQ(Hero(p, 1).rate_Text->text, "45%");
  EXPECT_EQ(p.headerRate_Text[1]->text, "10%");
  EXPECT_EQ(p.headerRate_Text[2]->text, "90%");

  // A chest that gives rarity 3 again shows it again.
  FunctionMerge::HideUI<StorePanel_Prizedraw>();
  Open(2);
  EXPECT_TRUE(Hero(p, 3).gameObject()->activeSelf());
  EXPECT_EQ(Hero(p, 3).rate_Text->text, "50%");
  // A rarity listed with chance 0 still has its heroes' text set, to 0%, unlike a rarity the chest
  // does not list, whose heroes are hidden.
  EXPECT_EQ(Hero(p, 1).rate_Text->text, "0%");
}

TEST_F(StorePrizedrawTest, LocksFollowTheChaptersRoomsAndASecondChapterLocksAll) {
  StorePanel_Prizedraw& p = Open(1);
  // Hero 4 has room 0 and hero 5 room 9, neither of them in the chapter. The others belong to
  // rooms 1 and 2, which it has.
  struct Case {
    int hero;
    bool locked;
  } cases[] = {{1, false}, {2, false}, {3, false}, {4, true}, {5, true}, {6, false}};
  for (const Case& c : cases) EXPECT_EQ(Hero(p, c.hero).lock_obj->activeSelf(), c.locked) << "hero " << c.hero;

  // Hidden before the chapter is added and opened again after, so that the locks are worked out
  // anew on opening.
  FunctionMerge::HideUI<StorePanel_Prizedraw>();
  PlayerDataMgr::Ins()->data->AddChapter(2);
  Open(1);
  for (const Case& c : cases) EXPECT_TRUE(Hero(p, c.hero).lock_obj->activeSelf()) << "hero " << c.hero;
}

TEST_F(StorePrizedrawTest, TheBubbleShowsTheDescriptionOrTheMissingRoom) {
  StorePanel_Prizedraw& p = Open(1);
  EXPECT_FALSE(p.tips_hide->gameObject()->activeSelf());
  Hero(p, 1).click_btn->onClick.Invoke();
  EXPECT_TRUE(p.tips_hide->gameObject()->activeSelf());
  // As with the store's item tips, one bubble is moved under the entry that was pressed.
  EXPECT_EQ(p.tips_hide->transform()->parent(), Hero(p, 1).transform());
  EXPECT_EQ(p.tipsName_Text->text, "Ada");
  EXPECT_EQ(p.tipsDesc_Text->text, "Sharp");
  EXPECT_EQ(p.tipsLock_Text->text, "");

  Hero(p, 5).click_btn->onClick.Invoke();
  EXPECT_EQ(p.tipsName_Text->text, "Bram");
  EXPECT_EQ(p.tipsDesc_Text->text, "");
  // Hero 5's room 9 is missing, so its name fills the placeholder of the text at section 67. Hero
  // 1's room exists and leaves the line empty.
  EXPECT_EQ(p.tipsLock_Text->text, "Needs Smithy");

  Hero(p, 3).click_btn->onClick.Invoke();
  // The sprite indexes count from 0 and the sheet's values from 1: Class 2 gives 1, CombatType 3
  // gives 2 and Rarity 3 gives 2.
  EXPECT_EQ(p.tipsCareer_sprite->curSpriteIndex, 1);
  EXPECT_EQ(p.tipsDamage_sprite->curSpriteIndex, 2);
  EXPECT_EQ(Hero(p, 3).frame_sprite->curSpriteIndex, 2) << "the frame by rarity";

  // Reopening hides the bubble.
  FunctionMerge::HideUI<StorePanel_Prizedraw>();
  Open(2);
  EXPECT_FALSE(p.tips_hide->gameObject()->activeSelf());
}

TEST_F(StorePrizedrawTest, EachChestsInfoButtonOpensItsChances) {
  PlayerDataMgr::Ins()->GetGuideRateDic().Set(static_cast<int32_t>(GuideStep::unlockShopManager), true);
  StorePanel& store = OpenStore(std::make_shared<StorePanelData>(PurchaseOpenState::Box));
  for (int box = 0; box < 3; ++box) {
    store.boxInfo_btn[static_cast<size_t>(box)]->onClick.Invoke();
    auto* p = UIMgr::Ins()->GetUIByAllUIDic<StorePanel_Prizedraw>();
    ASSERT_TRUE(p && p->isShow()) << box;
    EXPECT_EQ(p->mPanelData->boxindex, box);
    // Closed again in each round, so that the panel found showing in the next one was opened by
    // that chest's own button.
    p->closeBg_btn->onClick.Invoke();
    EXPECT_FALSE(p->isShow());
  }
}

}  // namespace
