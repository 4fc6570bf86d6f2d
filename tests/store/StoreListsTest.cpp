// The store's lists as set at creation (gift value badges and cells, gem,
// gold and experience texts), an entry's icon and frame for resources and
// weapons, the item-tips bubble, the overlay's cells and the screen's layer.
#include <gtest/gtest.h>

#include "game/core/global/GlobalFunction.h"
#include "game/core/ui/UIMgr.h"
#include "tests/store/StoreTestSupport.h"

using namespace Korvel;

namespace {

// Replaces the resource, weapon and text data of the base fixture with small known sets, so that
// each icon, colour and label on the screen can be traced to one row. Frames are picked by sprite
// index, which is the quality or colour minus one.
class StoreListsTest : public korvel::test::StoreTest {
 protected:
  StoreListsTest() {
    // The qualities 2, 4, 5 and 3 for ids 1 to 4 differ on purpose: a frame or name colour then
    // tells which resource it was taken from.
    WriteSheet("ResMoney", R"([{"ID":1,"Quality":2,"MaxIcon":"1_gold","Name":[50,1],"Des":[50,2]},
      {"ID":2,"Quality":4,"MaxIcon":"2_gem","Name":[50,3],"Des":[50,4]},{"ID":3,"Quality":5,"MaxIcon":"3_star","Name":[50,5]},
      {"ID":4,"Quality":3,"MaxIcon":"4_exp","Name":[50,6]}])");
    // The sheet name contains a zero-width non-joiner and must keep it to match. Two rows share
    // the id 1001 and differ in level and colour, level 2 having colour 3, so a mix-up of the two
    // shows.
    WriteSheet("Equipment\u200CStarLv", R"([{"ID":1001,"Lv":1,"Color":1,"Icon":"sword_1","Name":[50,7],"Desc":[50,8]},
      {"ID":1001,"Lv":2,"Color":3,"Icon":"sword_2","Name":[50,9],"Desc":[50,8]}])");
    // Texts builds a complete language set from this map alone, so texts of the base fixture that
    // are still wanted, such as the one at section 42, are given again.
    Texts({{{50, 1}, "Gold"}, {{50, 2}, "Coins"}, {{50, 3}, "Gems"}, {{50, 4}, "Shiny"}, {{50, 5}, "Star"},
           {{50, 7}, "Sword"}, {{50, 8}, "Sharp"}, {{50, 9}, "Sword+"}, {{48, 55}, " more"}, {{48, 63}, "x"},
           {{48, 30}, "Bonus {0}"}, {{48, 67}, "Extra"}, {{48, 29}, "Gems"}, {{42, 11}, "Purchase failed"}});
  }
};

TEST_F(StoreListsTest, CreationFillsTheGiftGemAndExperienceLists) {
  StorePanel& store = OpenStore();
  // The pack's ShowValue of 300 followed by the text at section 48, index 55. The percent sign is
  // added by the store.
  EXPECT_EQ(store.giftValue_Text[0]->text, "300% more");
  EXPECT_EQ(store.giftValue_Text[2]->text, "500% more");
  // Pack 1: gems 100 (its first cell shows its own amount), gold 5000 shown as the revenue multiple.
  EXPECT_EQ(store.giftAmount_Text[0][0]->text, GlobalFunction::NumberExtension(100));
  const BigInt revenue = PlayerDataMgr::Ins()->GetShoppingMallRevenue(-1);
  // Pack 1 lists gems first and gold second. Gold outside the first cell is shown as 5000 times
  // the revenue, while the gem cell above shows its plain 100.
  EXPECT_EQ(store.giftAmount_Text[0][1]->text, GlobalFunction::NumberExtension(revenue * BigInt(5000)));
  EXPECT_EQ(store.giftAmount_Text[1][2]->text, GlobalFunction::NumberExtension(900)) << "experience, not gold";
  EXPECT_EQ(store.giftPrice_Text[0][0]->text, "");
  EXPECT_EQ(store.gemAmount_Text[5]->text, GlobalFunction::NumberExtension2(6000));
  EXPECT_EQ(store.gemBonus_Text[5]->text, "Bonus <color=#F0FF00>+" + GlobalFunction::NumberExtension2(3000) + "</color>");
  EXPECT_EQ(store.gemBonus_Text[0]->text, "Bonus <color=#F0FF00>+" + GlobalFunction::NumberExtension(60) + "</color>");
  EXPECT_EQ(store.expBonus_Text[1]->text, "Extra+" + GlobalFunction::NumberExtension(800));
  EXPECT_EQ(store.expPrice_Text[2]->text, GlobalFunction::NumberExtension(500));
  // Experience badges by the gems held.
  PlayerDataMgr::Ins()->SetJewel(150 - PlayerDataMgr::Ins()->GetJewel(), false);
  store.ExpOnShow();
  EXPECT_EQ(store.expBadge_sprite[1]->curSpriteIndex, 0);
  EXPECT_EQ(store.expBadge_sprite[2]->curSpriteIndex, 1);
  // The screen stands above the screens it opens over.
  EXPECT_EQ(store.transform()->parent(), UIMgr::Ins()->GetPanelParen(UILevel::Front));
}

TEST_F(StoreListsTest, IconsAndFramesOfResourcesAndWeapons) {
  // Filled beforehand, so the checks prove that the call writes the icon name, also when it has
  // none to give.
  std::string icon = "stale";
  EXPECT_EQ(StorePanel::GetCurrentMoneyIcon(2, 0, icon), "RewardIcon");
  EXPECT_EQ(icon, "2_gem");
  EXPECT_EQ(StorePanel::GetCurrentMoneyIcon(1001, 2, icon), "weaponIcon");
  EXPECT_EQ(icon, "sword_2");
  // The id is known but has no level 9 row. The atlas name still comes back, the icon is emptied
  // and one error is logged.
  EXPECT_EQ(StorePanel::GetCurrentMoneyIcon(1001, 9, icon), "weaponIcon");
  EXPECT_EQ(icon, "") << "a level the sheet lacks";
  EXPECT_EQ(log_.Count("错误"), 1);

  StorePanel& store = OpenStore();
  ComSprite* frame = store.goodsFrame_sprite[0].get();
  StorePanel::SetWeaponBgIcon(frame, 4, 0);
  EXPECT_EQ(frame->curSpriteIndex, 2) << "quality 3";
  // For a weapon the last argument is a colour, not the level that GetCurrentMoneyIcon takes: 3
  // finds the level 2 row and gives index 2.
  StorePanel::SetWeaponBgIcon(frame, 1001, 3);
  EXPECT_EQ(frame->curSpriteIndex, 2) << "the weapon's colour-3 row";
  StorePanel::SetWeaponBgIcon(frame, 1001, 1);
  EXPECT_EQ(frame->curSpriteIndex, 0);
  // This relies on the call before it having left the frame at 0. With no matching row the sprite
  // isn't touched, so a reused cell keeps its last frame.
  StorePanel::SetWeaponBgIcon(frame, 1001, 2);
  EXPECT_EQ(frame->curSpriteIndex, 0) << "no colour-2 row: the frame stays";

  // A plain Image takes a different path from a ComSprite: it is switched off for a resource and
  // on again for a weapon.
  engine::Image* plain = store.giftIcon_img[0][0].get();
  StorePanel::SetWeaponBgIcon(plain, 1, 0);
  EXPECT_FALSE(plain->gameObject()->activeSelf()) << "resources have no weapon background";
  StorePanel::SetWeaponBgIcon(plain, 1001, 1);
  EXPECT_TRUE(plain->gameObject()->activeSelf());
}

TEST_F(StoreListsTest, ItemTipsNameTheEntryInItsQualityColour) {
  StorePanel& store = OpenStore();
  EXPECT_FALSE(store.goodsTips_hide->gameObject()->activeSelf());
  store.giftCell_btn[0][0]->onClick.Invoke();  // pack 1's gems
  EXPECT_TRUE(store.goodsTips_hide->gameObject()->activeSelf());
  // There is one bubble for the whole screen, moved under the cell that was pressed so that it
  // appears there.
  EXPECT_EQ(store.goodsTips_hide->transform()->parent(), store.giftCell_btn[0][0]->transform());
  EXPECT_EQ(store.goodsTipsName_Text->text, "<color=#FFD83D>Gems</color>");
  EXPECT_EQ(store.goodsTipsDesc_Text->text, "Shiny");
  EXPECT_EQ(store.goodsTipsNum_Text->text, "x" + GlobalFunction::NumberExtension(100));

  // For a weapon num is its level, so the bubble shows x1 and not x2. A null amount stands for the
  // usual text, x followed by the formatted num.
  struct Case {
    int id, num;
    const char* name;
    const char* amount;
  } cases[] = {
      {1, 5000, "<color=#26B1DF>Gold</color>", nullptr},
      {3, 7, "Star", nullptr},  // quality 5 has no colour
      {1001, 2, "<color=#A759CC>Sword+</color>", "x1"},
      {1001, 1, "<color=#44E025>Sword</color>", "x1"},
  };
  for (const Case& c : cases) {
    // The cell just gives the bubble its place. The entry shown comes from the id and num, so one
    // cell can serve for the four cases.
    store.ShowuiGoodsTipsUI(store.giftCell_btn[1][0]->transform(), c.id, c.num);
    EXPECT_EQ(store.goodsTipsName_Text->text, c.name) << c.id;
    EXPECT_EQ(store.goodsTipsNum_Text->text, c.amount ? c.amount : "x" + GlobalFunction::NumberExtension(c.num)) << c.id;
  }
  EXPECT_EQ(store.goodsTipsDesc_Text->text, "Sharp");
}

TEST_F(StoreListsTest, OverlayCellsTakeTheQualityFrame) {
  StorePanel& store = OpenStore();
  Buy(store, StoreType::S_jewel_2);
  EXPECT_EQ(store.goodsFrame_sprite[0]->curSpriteIndex, 3);
  // Closes the first overlay, so that the next one starts from its own cells.
  store.award_btn->onClick.Invoke();
  Buy(store, StoreType::S_Gift2);  // gold (quality 2), gems (4), experience (3)
  // The cells follow the pack's order, ids 1, 2 and 4, so the qualities 2, 4 and 3 become the
  // sprite indexes 1, 3 and 2.
  EXPECT_EQ(store.goodsFrame_sprite[0]->curSpriteIndex, 1);
  EXPECT_EQ(store.goodsFrame_sprite[1]->curSpriteIndex, 3);
  EXPECT_EQ(store.goodsFrame_sprite[2]->curSpriteIndex, 2);
  EXPECT_FALSE(store.goodsCell_obj[3]->activeSelf());
}

}  // namespace
