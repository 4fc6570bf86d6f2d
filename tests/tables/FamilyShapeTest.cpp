// Which operations each family has: the lookup by id only with an id key
// column, the run lookup only where declared, and the getter's missing
// column lists.
#include "game/save/PlayerDataMgr.h"
#include "game/tables/AllSheets.h"
#include "tests/tables/SheetTest.h"

using namespace Korvel;

namespace {

// G is a template parameter, so a getter without the member makes the requires-expression false
// instead of stopping the build. The call inside is only checked for validity and never runs, so
// no sheet is read.
template <class G>
constexpr bool kHasById = requires { G::GetDataByID(0); };
template <class G>
constexpr bool kHasBySameId = requires { G::GetDataBySameID(0, 0); };
// A table is probed through a reference because its lookups are called on an object, while the
// getters' are called on the class. No table is constructed for this.
template <class T>
constexpr bool kTableHasById = requires(T& t) { t.GetDataByID(0); };
template <class T>
constexpr bool kTableHasBySameId = requires(T& t) { t.GetDataBySameID(0, 0); };

TEST(FamilyShapeTest, SeventySixSingleSheetFamiliesPlusMap) {
  int families = 0, byId = 0, bySameId = 0;
// Each bool adds 0 or 1 to its counter at run time. The two static_asserts stop the build as soon
// as a getter and its table disagree about having a lookup.
#define KORVEL_COUNT(X)                                    \
  ++families;                                              \
  byId += kHasById<X##_DataGetter>;                        \
  bySameId += kHasBySameId<X##_DataGetter>;                \
  static_assert(kHasById<X##_DataGetter> == kTableHasById<X##_DataBase>); \
  static_assert(kHasBySameId<X##_DataGetter> == kTableHasBySameId<X##_DataBase>);
  KORVEL_FOR_EACH_SHEET_FAMILY(KORVEL_COUNT)
#undef KORVEL_COUNT
  EXPECT_EQ(families + 1, 77);     // Map is the 77th
  // 14 of the 77 families have no lookup by id, which leaves 63. Map is not in the list macro and
  // is added by hand, so the loop itself must find 62.
  EXPECT_EQ(byId + 1, 77 - 14);    // Map has ID
  // No 1 is added here: the 16 are all among the listed families.
  EXPECT_EQ(bySameId, 16);
}

// The compiler settles these checks, so a wrong one breaks the build rather than failing a test
// run.
TEST(FamilyShapeTest, KeyColumnsFollowTheFirstColumnsName) {
  // "Id", "id", "HeroID", "roomId", "TaskPhaseId", "monsgerGroupID", "unlockRoomId" key the lookup by id.
  static_assert(kHasById<Monster_DataGetter> && kHasById<QuestType_DataGetter> && kHasById<StoreManager_DataGetter>);
  static_assert(kHasById<skillTier4Level1_DataGetter> && kHasById<Quest_DataGetter>);
  static_assert(kHasById<SceneMonsterGroup_DataGetter> && kHasById<PassportConst_DataGetter>);
  // "lv", "Lv", "level", "Power", "PassLv", "Floor", "bz", "SoldierCount" (an array), "AdsButton" do not.
  static_assert(!kHasById<StoreManagerUpExp_DataGetter> && !kHasById<CustomerCome_DataGetter>);
  static_assert(!kHasById<MonsterGroup_DataGetter> && !kHasById<Arena_HeroBattle_DataGetter>);
  static_assert(!kHasById<Passport_DataGetter> && !kHasById<TowerAiWeightFloor_DataGetter>);
  static_assert(!kHasById<StoreAPI_DataGetter> && !kHasById<SoldierReward_DataGetter>);
  static_assert(!kHasById<CustomerComeAds_DataGetter> && !kHasById<TechStor_DataGetter>);
  // The two lookups are independent: Monster can be looked up by id but has no run lookup.
  static_assert(!kHasBySameId<Monster_DataGetter> && kHasBySameId<EquipmentStarLv_DataGetter>);
  SUCCEED();
}

// The column name is pasted as written, so case matters: Icon gives HasList_Icon, which holds when
// t.GetIconProptyList() compiles, and name and Name give two separate concepts. Calling through an
// object lets one concept serve getters and tables alike.
#define KORVEL_HAS_LIST(Col) \
  template <class T>         \
  concept HasList_##Col = requires(T& t) { t.Get##Col##ProptyList(); };
KORVEL_HAS_LIST(DamageDesc)
KORVEL_HAS_LIST(Des)
KORVEL_HAS_LIST(Icon)
KORVEL_HAS_LIST(LeastStar)
KORVEL_HAS_LIST(LevelToC)
KORVEL_HAS_LIST(MaxStar)
KORVEL_HAS_LIST(Model)
KORVEL_HAS_LIST(Name)
KORVEL_HAS_LIST(SkillDesc)
KORVEL_HAS_LIST(SkillName)
KORVEL_HAS_LIST(dec)
KORVEL_HAS_LIST(name)
#undef KORVEL_HAS_LIST

// The four families whose getter lacks some int[] column lists; their tables have them.
TEST(FamilyShapeTest, GetterGapsAreOnlyOnTheGetter) {
  static_assert(!HasList_SkillName<skillTier4Level2_DataGetter>);
  static_assert(!HasList_SkillDesc<skillTier4Level2_DataGetter>);
  static_assert(!HasList_DamageDesc<skillTier4Level2_DataGetter>);
  // A list the getter does have shows that the probe can succeed on this class, so the negative
  // checks above mean something.
  static_assert(HasList_Icon<skillTier4Level2_DataGetter>);
  // The same concept holds on the table, so its failure on the getter is a real gap and not a
  // misspelled column.
  static_assert(HasList_SkillName<skillTier4Level2_DataBase>);
  static_assert(!HasList_name<HandymanUP_DataGetter>);
  static_assert(HasList_name<HandymanUP_DataBase>);
  static_assert(HasList_dec<HandymanUP_DataGetter>);
  static_assert(!HasList_LeastStar<adEvent2_DataGetter>);
  static_assert(!HasList_MaxStar<adEvent2_DataGetter>);
  static_assert(HasList_MaxStar<adEvent2_DataBase>);
  static_assert(HasList_LevelToC<adEvent2_DataGetter>);
  static_assert(!HasList_Name<ForgerBase_DataGetter>);
  static_assert(!HasList_Des<ForgerBase_DataGetter>);
  static_assert(HasList_Model<ForgerBase_DataGetter>);
  static_assert(HasList_Des<ForgerBase_DataBase>);
  SUCCEED();
}

class MapFamilyTest : public korvel::test::SheetTest {};

TEST_F(MapFamilyTest, ChapterPicksTheSheetAndMissesNameTheFamily) {
  WriteSheet("Map_1", R"([{"ID":5,"Name":"one"}])");
  WriteSheet("Map_2", R"([{"ID":1,"Name":"two"}])");
  EXPECT_EQ(Map_DataGetter::GetDataByID(5, 1).Name, "one");
  EXPECT_EQ(Map_DataGetter::GetDataByID(5, 2).Name, "two");  // miss: row 0 of Map_2
  // Exactly one line also shows that the hit in chapter 1 logged nothing. The text names the
  // family, Map, without the chapter's number.
  EXPECT_EQ(log_.Count("表格：Map 中找不到ID： 5"), 1);
  EXPECT_EQ(Map_DataGetter::GetDataByIndex(3, 2).Name, "two");
  EXPECT_EQ(log_.Count("表格：Map 中下标越界： 3"), 1);
  EXPECT_EQ(Map_DataGetter().GetNameProptyList(1), (std::vector<std::string>{"one"}));
  // Each of the two chapters has a table object of its own.
  EXPECT_NE(Map_DataGetter::GetData(1), Map_DataGetter::GetData(2));

  EXPECT_EQ(Map_DataGetter::GetData(3), nullptr);
  // Counted before the chapter 0 calls below, so whatever they log plays no part.
  EXPECT_EQ(log_.Count("找不到数据"), 1);
  // A chapter without a sheet gives a null table from GetData, yet the length and the lookup still
  // answer, with 0 and a row of zeros.
  EXPECT_EQ(Map_DataGetter::GetArrayLenth(0), 0);
  EXPECT_EQ(Map_DataGetter::GetDataByID(1, 0).ID, 0);
}

TEST_F(MapFamilyTest, ChapterMinusOneIsTheSavedCurrentChapter) {
  WriteSheet("Map_1", R"([{"ID":1,"Name":"one"}])");
  WriteSheet("Map_2", R"([{"ID":1,"Name":"two"}])");
  EXPECT_EQ(Map_DataGetter::GetData(), nullptr);  // no save yet
  EXPECT_EQ(log_.Count("找不到数据"), 1);
  auto save = std::make_unique<PlayerData>();
  save->moduleRequest = Box<ModuleRequest>::Make(0);
  save->moduleRequest->curChapterID = 1;
  // The save is moved into the manager and the local pointer is empty afterwards, so the later
  // chapter change has to go through the manager.
  PlayerDataMgr::Ins()->data = std::move(save);
  EXPECT_EQ(Map_DataGetter::GetDataByID(1).Name, "one");
  PlayerDataMgr::Ins()->data->moduleRequest->curChapterID = 2;
  // The same call now answers from Map_2: the current chapter is looked up on each call, not
  // remembered from the first.
  EXPECT_EQ(Map_DataGetter::GetDataByID(1).Name, "two");
}

TEST_F(MapFamilyTest, OnlyTheChosenChaptersSheetIsRead) {
  WriteSheet("Map_2", R"([{"ID":1}])");
  EXPECT_EQ(Map_DataGetter::GetArrayLenth(2), 1);
  // Map_1 is written only after chapter 2 has loaded. Had that load also tried Map_1, the failed
  // read would not be repeated and the length below would be 0 instead of 2.
  WriteSheet("Map_1", R"([{"ID":1},{"ID":2}])");
  EXPECT_EQ(Map_DataGetter::GetArrayLenth(1), 2);  // read only now
}

}  // namespace
