// The profile and settings screen: its tabs, the music and sound switches,
// the language chooser, the name change with its limits and fee, the head
// icon picker, and the ladder entry that follows the name and the icon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/boot/GameConfig.h"
#include "game/core/facade/FunctionMerge.h"
#include "game/core/global/GlobalFunction.h"
#include "game/core/language/LanguageMgr.h"
#include "game/save/records/ArenaRankData.h"
#include "game/save/records/GameSetting.h"
#include "game/screens/ChangePlayerNamePanel.h"
#include "game/screens/GeneralTipsPanel.h"
#include "game/screens/LanguageSettingItem.h"
#include "game/screens/PlayerInfoSelectHeroItem.h"
#include "game/screens/PlayerProfileAndSettingsPanel.h"
#include "tests/save/SaveAccessorTest.h"
#include "tests/support/EffectSounds.h"
#include "tests/support/LogCapture.h"

using namespace Korvel;

namespace {

using State = PlayerInfoAndGameSettingOpenState;

// Drives the profile panel and the rename panel through their buttons' click events, then compares
// the widgets with the save record those clicks write. SetUp writes the sheets, starts a new game
// on them and gives the player a name and a worn icon. A test changes the save first (language,
// gems, owned heroes) and opens the panel afterwards, because highlights, limits and grid order
// come from the save. Open shows the panel on a tab, Click fires a button, and Shown, Item and
// LastTip read back the result. Tips are rate limited, so tests that expect several in a row run
// frames between them.
class ProfileScreenTest : public korvel::test::SaveAccessorTest {
 protected:
  void SetUp() override {
    // The fee of 100 is the number behind the second rename: 99 gems are refused, one more gem
    // makes 100 and the rename leaves 0.
    WriteSheet("AppConst", R"({"NameChangeFee": 100, "NoOperation": 100000})");
    // The chooser sorts by Order and leaves out Order 0, so these rows appear as ID 16 (1), ID 1
    // (2), ID 5 (3), and ID 3 is missing.
    WriteSheet("LanguageConfig", R"([{"ID": 1, "CountryName": "English", "Order": 2},
                                     {"ID": 3, "CountryName": "Nihongo", "Order": 0},
                                     {"ID": 5, "CountryName": "Deutsch", "Order": 3},
                                     {"ID": 16, "CountryName": "Hanyu", "Order": 1}])");
    // The volume 0.7 differs from both 0 and 1, so the music test can tell that switching on
    // restores this row's value and not a default.
    WriteSheet("BGMusic", R"([{"EventID": 1, "SoundFile": "bgm_1", "Volume": 0.7}])");
    // In the grid by rarity: hero 1 (1), hero 3 (2), hero 2 (3).
    WriteSheet("StoreManager", R"([{"HeroID": 1, "Rarity": 1, "HeroName": [15, 1], "UnlockCond": [41, 15]},
                                   {"HeroID": 2, "Rarity": 3, "HeroName": [15, 2], "UnlockCond": [41, 15]},
                                   {"HeroID": 3, "Rarity": 2, "HeroName": [15, 3], "UnlockCond": [41, 15]}])");
    WriteSheet("TacticalDossier", R"([{"ID": 1, "HeadIcon": 101, "HeroName": [32, 1], "UnlockCond": [41, 16]},
                                      {"ID": 2, "HeadIcon": 102, "HeroName": [32, 1], "UnlockCond": [41, 16]}])");
    UseTexts("");
    PlayerDataMgr& mgr = NewGame();
    mgr.data->CurGameGuide = 6;
    korvel::test::HearEffectSounds();
    // The key equals the SoundFile of the BGMusic row; the music test expects a clip of this name
    // on the background source.
    MusicMgr::Ins()->allMusicDictionary["bgm_1"] = std::make_shared<engine::AudioClip>("bgm_1", 1.0f, 1, 8000);
    // The record must exist before the next two lines, because Info() dereferences it.
    mgr.data->playerInfoData = Box<PlayerInfoData>::Make();
    Info().playerIconID = 1003;
    Info().playerName = "Player1";
  }
  // The screens' texts; section 41's first entry may be replaced.
  static void UseTexts(const std::string& first41) {
    // Text references are a section and a position counted from 1: [15, 2] is "Mira" and [41, 15]
    // is "Recruit {0} to unlock". Adding or removing an entry in the middle of a list shifts every
    // reference after it. The argument is pasted into the JSON as it stands, so it must already be
    // escaped.
    std::string error;
    LanguageMgr::SetLanguageData(LanguageData::FromJson(R"({"_languageData": {
        "1": ["", "", "", "", "", "", "", "Confirm", "Cancel", "", "Free"],
        "2": ["", "", "No gems"],
        "15": ["Brann", "Mira", "Torvald"], "19": ["Duelist", "Caller", "Vanguard"],
        "32": ["Pip", "Portrait of Pip", "Portrait of Bram"],
        "41": [")" + (first41.empty() ? "Profile" : first41) + R"(", "Recruit first", "", "", "", "Length {0}",
               "Too short", "Too long", "", "Win it first", "Recruit", "Veteran", "Captain", "Same name",
               "Recruit {0} to unlock", "Get {0} to unlock"],
        "42": ["Settings"]}})", error));
    // A fatal failure here returns from this helper alone; the calling test carries on.
    ASSERT_EQ(error, "");
  }
  static PlayerInfoData& Info() { return *PlayerDataMgr::Ins()->data->playerInfoData; }
  // The state travels in the panel data, where later tab taps change it too; the tabs test reads
  // it back from mPanelData.
  static PlayerProfileAndSettingsPanel& Open(State state) {
    return *FunctionMerge::ShowUI<PlayerProfileAndSettingsPanel>(std::make_shared<PlayerProfileAndSettingsPanelData>(state));
  }
  // Fires the event directly, with no tap position involved, so a click says nothing about whether
  // the button can be seen. A missing button fails the test here and is not dereferenced.
  static void Click(const engine::Ref<engine::Button>& b) {
    ASSERT_TRUE(b);
    b->onClick.Invoke();
  }
  // Looks at the whole parent chain, so a widget that is on inside a hidden tab counts as not
  // shown. A null reference also gives false.
  static bool Shown(const engine::Ref<engine::GameObject>& g) { return g && g->activeInHierarchy(); }
  template <class C>
  static bool Shown(const engine::Ref<C>& c) {
    return c && c->gameObject()->activeInHierarchy();
  }
  // Finds the grid entry by icon id and not by position, because owned icons move to the front. An
  // unknown id records a failure and returns the first entry to keep the reference valid, which
  // needs a list that is not empty.
  static PlayerInfoSelectHeroItem& Item(PlayerProfileAndSettingsPanel& p, int icon) {
    for (const auto& i : p.playerInfoSelectHeroItemList)
      if (i->iconID == icon) return *i;
    ADD_FAILURE() << "no grid entry " << icon;
    return *p.playerInfoSelectHeroItemList.front();
  }
  // The id is stored twice, as the key and inside the record, and the two must agree. Call it
  // before Open, since the grid is ordered and locked by ownership.
  static void OwnHero(int id) {
    auto h = Box<HeroicRoleSave>::Make();
    h->id = id;
    PlayerDataMgr::Ins()->GetAllHeroicRoleSave().Set(id, std::move(h));
  }
  static void OwnSoldier(int id) {
    auto s = Box<SoldierCardData>::Make();
    s->id = id;
    PlayerDataMgr::Ins()->GetAllSodilerSave().Set(id, std::move(s));
  }
  // The newest floating tip on show ("" when none shows).
  static std::string LastTip() {
    // The panel may not exist before the first tip, so a null panel gives an empty list and "".
    // The loop keeps overwriting its result, which leaves the text of the last active child in
    // sibling order.
    GeneralTipsPanel* panel = FunctionMerge::GetUI<GeneralTipsPanel>();
    engine::Transform* parent = panel ? panel->tipsParent_trans.get() : nullptr;
    std::string last;
    for (engine::Transform* child : parent ? parent->children() : std::vector<engine::Transform*>{})
      if (auto* tip = child->gameObject()->GetComponent<ComTipsTrans>(); tip && child->gameObject()->activeSelf())
        last = tip->comTips_Text->text;
    return last;
  }
};

TEST_F(ProfileScreenTest, TabsShowOneContentAfterASwitchAndTheSwitchesKeepTheMusicPlaying) {
  PlayerProfileAndSettingsPanel& p = Open(State::GameSetting);
  EXPECT_TRUE(Shown(p.GameSetting_obj));
  EXPECT_TRUE(Shown(p.PlayerInfo_obj)) << "the profile's content is switched on at every opening";
  EXPECT_TRUE(Shown(p.GameInfoShow_btn));
  EXPECT_FALSE(Shown(p.GameInfoHide_btn));
  // The button named Hide belongs to the tab that is not selected, so tapping PlayerInfoHide_btn
  // selects the profile. With the settings selected, GameInfoShow_btn is the visible one of its
  // pair.
  Click(p.PlayerInfoHide_btn);
  EXPECT_EQ(p.mPanelData->openState, State::PlayerInfo);
  EXPECT_TRUE(Shown(p.PlayerInfo_obj));
  EXPECT_FALSE(Shown(p.GameSetting_obj));
  Click(p.GameInfoHide_btn);
  EXPECT_FALSE(Shown(p.PlayerInfo_obj));
  EXPECT_TRUE(Shown(p.GameSetting_obj));

  GameSetting& s = *PlayerDataMgr::Ins()->GetGameSetting();
  engine::AudioSource* bg = MusicMgr::Ins()->defaultBGAudioSource.get();
  // Taken before the four switch taps and compared after them, so sounds heard earlier do not
  // matter.
  const int clicks = korvel::test::TimesHeard(MusicEffType::M_Click);
  ASSERT_TRUE(Shown(p.MisicOn_btn));
  Click(p.MisicOn_btn);
  EXPECT_FALSE(s.isMusicOn);
  EXPECT_TRUE(Shown(p.MusicOff_obj));
  EXPECT_FALSE(Shown(p.MusicOn_obj));
  // Switching off works through the volume: the source keeps its clip and goes on playing at 0.
  // The assertion also protects the name check on the next line from a null clip.
  ASSERT_NE(bg->clip, nullptr);
  EXPECT_EQ(bg->clip->name(), "bgm_1");
  EXPECT_TRUE(bg->isPlaying()) << "the clip plays on, silent";
  EXPECT_FLOAT_EQ(bg->volume(), 0.0f);
  Click(p.MisicOff_btn);
  EXPECT_TRUE(s.isMusicOn);
  EXPECT_FLOAT_EQ(bg->volume(), 0.7f) << "the row's volume";

  Click(p.SoundOn_btn);
  EXPECT_FALSE(s.isEffectOn);
  EXPECT_TRUE(Shown(p.SoundOff_obj));
  EXPECT_FALSE(Shown(p.SoundOn_obj));
  Click(p.SoundOff_btn);
  EXPECT_TRUE(s.isEffectOn);
  EXPECT_EQ(korvel::test::TimesHeard(MusicEffType::M_Click), clicks) << "the switches make no click sound";
}

TEST_F(ProfileScreenTest, TheChooserOffersOrderedLanguagesAndAConfirmAppliesOnlyARowTappedSinceItOpened) {
  PlayerDataMgr::Ins()->data->playerGameLanguageID = 1;
  PlayerProfileAndSettingsPanel& p = Open(State::GameSetting);
  Click(p.Language_btn);
  EXPECT_TRUE(Shown(p.ChoseLanguage_obj));
  std::vector<std::string> names;
  std::vector<bool> lit;
  for (const auto& item : p.m_LanguageSettingItems) {
    names.push_back(item->countryNameText->text);
    lit.push_back(item->curSelectBG->activeSelf());
  }
  // These positions are the indices used in the rest of the test: 0 is ID 16, 1 is the saved ID 1,
  // 2 is ID 5.
  EXPECT_EQ(names, (std::vector<std::string>{"Hanyu", "English", "Deutsch"})) << "ascending Order, 0 not offered";
  EXPECT_EQ(lit, (std::vector<bool>{false, true, false})) << "the saved language is highlighted";

  Click(p.confirm_btn);
  EXPECT_FALSE(Shown(p.ChoseLanguage_obj));
  EXPECT_EQ(PlayerDataMgr::Ins()->data->playerGameLanguageID, 1) << "no row tapped: the confirm only closes";

  // A row tapped and cancelled is not applied by the next opening's confirm.
  Click(p.Language_btn);
  // The tap moves the highlight at once but saves nothing. If the cancel did not drop the choice,
  // the confirm after the next opening would save ID 5.
  Click(p.m_LanguageSettingItems[2]->selectBtn);
  EXPECT_TRUE(p.m_LanguageSettingItems[2]->curSelectBG->activeSelf());
  EXPECT_FALSE(p.m_LanguageSettingItems[1]->curSelectBG->activeSelf());
  Click(p.cancel_btn);
  Click(p.Language_btn);
  EXPECT_TRUE(p.m_LanguageSettingItems[1]->curSelectBG->activeSelf()) << "the highlight starts from the saved language";
  EXPECT_EQ(p.m_LanguageSettingItems.size(), 3u) << "the entries are made once";
  Click(p.confirm_btn);
  EXPECT_EQ(PlayerDataMgr::Ins()->data->playerGameLanguageID, 1);

  {
    // The capture lives in this block, so it covers a confirm of the language already saved. The
    // choice is still logged, while the loading message must be absent.
    korvel::test::LogCapture log;
    Click(p.Language_btn);
    Click(p.m_LanguageSettingItems[1]->selectBtn);
    Click(p.confirm_btn);
    EXPECT_TRUE(log.Contains("选择的语言为：English"));
    EXPECT_FALSE(log.Contains("加载")) << "the saved language is not loaded again";
    EXPECT_FALSE(Shown(p.ChoseLanguage_obj));
  }
  Click(p.Language_btn);
  // ID 16 differs from the saved 1, so this confirm has to reach two places: the player's save and
  // the game configuration's own setting.
  Click(p.m_LanguageSettingItems[0]->selectBtn);
  Click(p.confirm_btn);
  EXPECT_EQ(PlayerDataMgr::Ins()->data->playerGameLanguageID, 16);
  EXPECT_EQ(GameConfig::GameSetting()->gameLanguageID, 16);
}

TEST_F(ProfileScreenTest, NamesAreCheckedInOrderAndOnlyTheFirstRenameIsFree) {
  PlayerDataMgr& mgr = *PlayerDataMgr::Ins();
  mgr.data->playerGameLanguageID = 16;  // limits fixed when the screen is made: 3 to 9
  Info().frist = true;
  // SetJewel adds its argument to the balance, so passing the negated balance empties it. The 99
  // and the 1 further down add up to 100 in the same way.
  mgr.SetJewel(-mgr.GetJewel());
  PlayerProfileAndSettingsPanel& profile = Open(State::PlayerInfo);
  Click(profile.ChangeName_btn);
  ChangePlayerNamePanel* screen = FunctionMerge::GetShowingUI<ChangePlayerNamePanel>();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->inputField->text(), "Player1");
  // The field displays the old name, but the text to be confirmed is still empty until OnEndEditor
  // delivers one. That is why a confirm at this point has nothing to check and shows no tip.
  EXPECT_TRUE(screen->inputStr.empty());
  EXPECT_TRUE(Shown(screen->fristDesc_Text));
  EXPECT_FALSE(Shown(screen->CostGemGroup_obj));

  const int errors = korvel::test::TimesHeard(MusicEffType::M_Click_Error);
  Click(screen->Confirm_Btn);
  EXPECT_EQ(korvel::test::TimesHeard(MusicEffType::M_Click_Error), errors + 1) << "confirm before typing: the error sound only";
  EXPECT_EQ(LastTip(), "");

  // With limits of 3 and 9, "ab" has 2 units and "abcdefghij" has 10. The last name is 6 code
  // points but 2 + 4 x 2 = 10 UTF-16 units, so counting code points would wrongly let it through.
  struct Case {
    std::string name, tip;
  } cases[] = {
      {"Player1", "Same name"},
      {"ab", "Too short"},
      {"abcdefghij", "Too long"},  // 10 units
      {"ab\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80", "Too long"},  // 2 + 4 x 2 units
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // 7 x 0.25 s is 1.75 s, past the 1.5 s gap; without the wait the next tip would be held back
    // and LastTip would not return this case's text.
    Frames(7, 0.25f);  // one floating tip per 1.5 s
    screen->OnEndEditor(c.name);
    Click(screen->Confirm_Btn);
    EXPECT_EQ(LastTip(), c.tip);
    EXPECT_EQ(Info().playerName, "Player1");
    EXPECT_TRUE(screen->isShow());
  }
  // Nine units is the upper limit itself, so the limit is inclusive. The balance is 0, which shows
  // that the fee is not asked while frist is true; success clears that flag.
  screen->OnEndEditor("abcdefghi");  // 9 units, with 0 gems on the free rename
  Click(screen->Confirm_Btn);
  EXPECT_EQ(Info().playerName, "abcdefghi");
  EXPECT_FALSE(Info().frist);
  EXPECT_EQ(mgr.GetJewel(), 0);
  EXPECT_FALSE(screen->isShow());
  EXPECT_EQ(profile.HeroName_Text->text, "abcdefghi") << "the profile shows the new name on closing";
  Frames(7, 0.25f);

  // The second rename with fewer gems than the fee stops before the text.
  mgr.SetJewel(99);
  // The pointer from the first opening is used again, so this relies on the closed panel being
  // kept and reopened. The cost group replaces the free text now that frist is false.
  Click(profile.ChangeName_btn);
  EXPECT_TRUE(Shown(screen->CostGemGroup_obj));
  // This is the current name, which would earn "Same name" if the text were looked at first. The
  // gem tip proves that the fee is checked before it.
  screen->OnEndEditor("abcdefghi");
  Click(screen->Confirm_Btn);
  EXPECT_EQ(LastTip(), "No gems");
  Frames(7, 0.25f);
  // 99 + 1 equals the fee exactly, and "xyz" is exactly the minimum of 3 units, so both
  // comparisons are tested on their edge.
  mgr.SetJewel(1);
  screen->OnEndEditor("xyz");
  Click(screen->Confirm_Btn);
  EXPECT_EQ(Info().playerName, "xyz");
  EXPECT_EQ(mgr.GetJewel(), 0) << "the fee";
}

TEST_F(ProfileScreenTest, OtherLanguagesTakeFiveToFourteenUnits) {
  // The four characters take 1, 2, 3 and 4 bytes in UTF-8, 10 in all. Only the last lies outside
  // the basic plane and needs a surrogate pair.
  EXPECT_EQ(ChangePlayerNamePanel::Utf16Length("a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80"), 5) << "1 + 1 + 1 + 2";
  PlayerDataMgr::Ins()->data->playerGameLanguageID = 1;
  Info().frist = true;
  ChangePlayerNamePanel& screen = *FunctionMerge::ShowUI<ChangePlayerNamePanel>();
  EXPECT_EQ(screen.GetMinAndMaxLenth(), std::make_pair(5, 14));
  Frames(7, 0.25f);  // one floating tip per 1.5 s
  screen.OnEndEditor("abcd");
  Click(screen.Confirm_Btn);
  EXPECT_EQ(LastTip(), "Too short");
  // Five units is the inclusive minimum. No frames are needed before this confirm, because its
  // success is read from the saved name and not from a tip.
  screen.OnEndEditor("abcde");
  Click(screen.Confirm_Btn);
  EXPECT_EQ(Info().playerName, "abcde");
}

TEST_F(ProfileScreenTest, TheGridOrdersAndLocksIconsAndAppliesOnlyOwnedOnes) {
  OwnHero(3);
  OwnSoldier(2);
  PlayerProfileAndSettingsPanel& p = Open(State::PlayerInfo);
  std::vector<int> order;
  // Walks the layout's children and not the item list, since sibling order is what the player
  // sees. Children without the component or switched off are skipped.
  for (int i = 0; i < p.Layout_trans->childCount(); ++i)
    if (auto* item = p.Layout_trans->GetChild(i)->gameObject()->GetComponent<PlayerInfoSelectHeroItem>();
        item && item->gameObject()->activeSelf())
      order.push_back(item->iconID);
  // Unsorted, the grid is 1001 to 1003, the soldiers 101 and 102, then heroes 1, 3, 2 by rarity.
  // Soldier 2 and hero 3 are owned, so 102 and 3 move ahead of 101, 1 and 2, and neither group is
  // reordered within itself.
  EXPECT_EQ(order, (std::vector<int>{1001, 1002, 1003, 102, 3, 101, 1, 2})) << "owned first, each group in grid order";
  for (int icon : {1001, 1002, 1003}) EXPECT_FALSE(Item(p, icon).BlackMaskObj->activeSelf()) << icon;
  EXPECT_TRUE(Item(p, 1003).CurrSelectOutLineObj->activeSelf()) << "the worn icon";
  EXPECT_EQ(p.recordClickID, 1003);
  EXPECT_EQ(p.OtherDesc_Text->text, "Captain");

  // Locked icons: only the tip.
  Click(Item(p, 2).SelectBtn);
  EXPECT_TRUE(Shown(p.UnlockTips_Trans));
  EXPECT_EQ(p.unlockTips_Text->text, "Recruit Mira to unlock");
  EXPECT_EQ(p.recordClickID, 1003);
  EXPECT_FALSE(Item(p, 2).CurrSelectOutLineObj->activeSelf());
  EXPECT_TRUE(Item(p, 1003).CurrSelectOutLineObj->activeSelf());
  Click(Item(p, 101).SelectBtn);
  EXPECT_EQ(p.unlockTips_Text->text, "Get Pip to unlock");
  EXPECT_EQ(p.recordClickID, 1003);

  // Owned icons: preview, outline and details.
  Click(Item(p, 3).SelectBtn);
  EXPECT_EQ(p.recordClickID, 3);
  EXPECT_FALSE(Item(p, 1003).CurrSelectOutLineObj->activeSelf());
  EXPECT_TRUE(Item(p, 3).CurrSelectOutLineObj->activeSelf());
  EXPECT_EQ(p.HeroDesc_Text->text, "Torvald\n<color=#FFCD54>Vanguard</color>");
  EXPECT_TRUE(Shown(p.Quilty2_obj));
  EXPECT_TRUE(p.Replacement_Btn->interactable);
  Click(Item(p, 102).SelectBtn);
  EXPECT_EQ(p.OtherDesc_Text->text, "Portrait of Bram");
  EXPECT_FALSE(Shown(p.HeroDesc_Text));
  EXPECT_FALSE(Item(p, 3).CurrSelectOutLineObj->activeSelf());

  Click(Item(p, 1002).SelectBtn);
  Click(p.Replacement_Btn);
  EXPECT_EQ(Info().playerIconID, 1002);
  EXPECT_FALSE(Item(p, 1003).CurrSelectOutLineObj->activeSelf()) << "the old worn icon loses its outline";
  // The count is taken after the first replacement, so equality shows that a repeat with the
  // selected icon already worn ends before the click sound.
  const int clicks = korvel::test::TimesHeard(MusicEffType::M_Click);
  Click(p.Replacement_Btn);
  EXPECT_EQ(korvel::test::TimesHeard(MusicEffType::M_Click), clicks) << "the worn icon again changes nothing";
}

TEST_F(ProfileScreenTest, TheUnlockTipTakesItsHeightAndPivotFromItsLines) {
  PlayerProfileAndSettingsPanel& p = Open(State::PlayerInfo);
  const float width = p.unlockTips_Text->rectTransform()->rect().width;
  // One and two lines share the smallest box. With the pivot as a fraction of the height, a
  // negative y lifts the box above its position: 0.6 x 80 is 48 for one line, 0.2 x 170 is 34 for
  // six.
  struct Case {
    int lines;
    float pivotY, height;
  } cases[] = {{1, -0.6f, 80}, {2, -0.6f, 80}, {3, -0.5f, 100}, {4, -0.4f, 130}, {5, -0.3f, 150}, {6, -0.2f, 170}};
  for (const Case& c : cases) {
    std::string text = "x";
    // Adds a backslash and an n, not a line break; parsing the JSON turns the pair into one. Three
    // lines are built as x\nx\nx.
    for (int i = 1; i < c.lines; ++i) text += "\\nx";
    UseTexts(text);
    p.SetTips(2, {41, 1}, {15, 1}, {});
    // Checks the premise first: a different line count, for example through wrapping at this
    // width, would make the expected sizes meaningless.
    ASSERT_EQ(p.unlockTips_Text->GetLineCount(width), c.lines);
    EXPECT_NEAR(p.UnlockTips_Trans->pivot().y, c.pivotY, 1e-5) << c.lines;
    EXPECT_FLOAT_EQ(p.UnlockTips_Trans->pivot().x, 0.5f);
    EXPECT_FLOAT_EQ(p.UnlockTips_Trans->sizeDelta().y, c.height) << c.lines;
  }
}

TEST_F(ProfileScreenTest, TheLadderEntryFollowsTheNameAndIconOnlyWhileTheArenaIsActive) {
  ArenaRankData& arena = *PlayerDataMgr::Ins()->data->arenaRankData;
  arena.arenaRobotDataList = NetList<Shared<ArenaRobotData>>::New();
  arena.arenaRobotDataList.Add(Shared<ArenaRobotData>::Make(1, 1, 3000, 10, "robot", 1001, false));
  arena.arenaRobotDataList.Add(Shared<ArenaRobotData>::Make(1001, 2, 1000, 10, "Player1", 1003, true));
  ArenaRobotData& me = *arena.arenaRobotDataList[1];
  // The inactive pass runs first, so the entry can be compared with its starting values "Player1"
  // and 1003. The active pass then changes both.
  for (const bool active : {false, true}) {
    SCOPED_TRACE(active ? "active" : "inactive");
    arena.ArenaRankActive = active;
    Info().playerName = active ? "Second" : "First";
    // The name change takes no argument and reads the saved name, so playerName has to be set
    // before the call; the icon change receives its id directly.
    GlobalFunction::OnPlayerNameChange();
    GlobalFunction::OnPlayerIconChange(active ? 102 : 101);
    EXPECT_EQ(me.robotName, active ? "Second" : "Player1");
    EXPECT_EQ(me.iconID, active ? 102 : 1003);
    EXPECT_EQ(arena.arenaRobotDataList[0]->robotName, "robot");
    EXPECT_EQ(arena.arenaRobotDataList[0]->iconID, 1001);
  }
  // Compares addresses: the function must hand out the list's own entry, here the second one,
  // since changes to a copy would be lost.
  EXPECT_EQ(GlobalFunction::PlayerArenaData(), &me);
}

}  // namespace
